/*
 * Checks the level windows' rules as plain calls on static functions, with no window opened: when
 * an interstitial may show, when a target counts as nearly reached, what a continue costs, what a
 * win pays and which cue a move count plays. Most tests walk a table of cases. Rules that depend
 * on stored values or global settings read them from the shared storage and singletons, so a test
 * has to set or delete those entries before each call.
 */
#include "ads_analytics/StoredKeys.h"
#include "board/StoredKeys.h"
#include "board/data/StageRecords.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "levelui/StoredKeys.h"
#include "levelui/common/ADSDefine.h"
#include "levelui/common/TargetBoards.h"
#include "levelui/ingame/UIBloomingTime.h"
#include "levelui/ingame/UIGameHead.h"
#include "levelui/windows/UIGameEnd.h"
#include "levelui/windows/UIStageWin.h"
#include "levelui/windows/UIStageWin_ConsencutivePass.h"
#include "live/subscription/SubscriptionManager.h"
#include "support/EngineTest.h"

namespace levelui {
namespace {

using board::CollectData;
using board::TBlockColor;

class LevelWindowRulesTest : public test::EngineTest {};

// A video's stored time that cannot be read counts as no video watched, rather than throwing on every frame.
TEST_F(LevelWindowRulesTest, ADamagedVideoTimeCountsAsNone) {
    core::DB::SetString(levelui::keys::GetHeartsTimeStamp, "not a time");
    // The result is minus the whole interval, as if the 600 seconds had run out twice over, so the
    // video is available at once.
    EXPECT_EQ(ADSDefine::SecondsToWait(levelui::keys::GetHeartsTimeStamp, 600), -600);
    EXPECT_TRUE(ADSDefine::TimeAvailable(levelui::keys::GetHeartsTimeStamp, 600));
}

// The built-in plan: wins from stage 20, losses from stage 50 at the second and fourth failure, four seconds apart.
TEST_F(LevelWindowRulesTest, LevelEndInterstitialsPassTheirGatesInOrder) {
    using core::DB;
    const auto secondsAgo = [](int seconds) {
        DB::SetString(levelui::keys::InsertTimeStamp,
                      core::Util::ParseDateTimeToString(core::Util::Now().AddSeconds(-seconds)));
    };
    // A negative lastShownAgo means that no interstitial has been shown yet, and its time is then
    // left out of storage.
    struct Case {
        bool afterWin;
        int stage, fails, lastShownAgo;
        bool rewardWatched;
        InterstitialGate gate;
    };
    // The last case is both too recent and blocked by a watched reward, and expects TooSoon: the
    // time gate has to be asked before the reward gate. Three failures on stage 50 stay locked
    // although two are enough, so the failure count is matched exactly and is not a minimum.
    for (const Case c :
         {Case{true, 19, 0, -1, false, InterstitialGate::Locked}, Case{true, 20, 0, -1, false, InterstitialGate::Open},
          Case{true, 20, 0, 3, false, InterstitialGate::TooSoon}, Case{true, 20, 0, 5, false, InterstitialGate::Open},
          Case{true, 20, 0, 5, true, InterstitialGate::BlockedByReward},
          Case{false, 50, 2, -1, false, InterstitialGate::Open},
          Case{false, 50, 3, -1, false, InterstitialGate::Locked},
          Case{false, 49, 4, -1, false, InterstitialGate::Locked},
          Case{false, 60, 4, 3, true, InterstitialGate::TooSoon}}) {
        core::GlobalVars::Instance().CurStageNum = c.stage;
        DB::SetInt(board::keys::FailInCurrentLevel, c.fails);
        // The cases share one storage. Without this and the deletion of the reward flag below, a
        // case would inherit the time or the reward of the one before it.
        DB::DeleteKey(levelui::keys::InsertTimeStamp);
        if (c.lastShownAgo >= 0)
            secondsAgo(c.lastShownAgo);
        DB::DeleteKey(ads_analytics::keys::RewardVideoShown);
        if (c.rewardWatched)
            DB::SetInt(ads_analytics::keys::RewardVideoShown, 1);
        EXPECT_EQ(CheckInterstitialGate(c.afterWin), c.gate) << c.afterWin << " " << c.stage << " " << c.fails;
    }
}

TEST_F(LevelWindowRulesTest, NearlyDoneDependsOnTheKindOfTarget) {
    struct Case {
        int kind, count, rest;
        bool nearlyDone;
    };
    // Counted kinds are judged by what is left, kinds from 7 to 48 are always close, the rest by their share left.
    for (const Case c : {Case{32, 30, 2, true}, Case{32, 30, 3, false}, Case{100, 5, 2, true}, Case{88, 9, 4, false},
                         Case{8, 50, 50, true}, Case{48, 10, 10, true}, Case{1, 100, 40, true}, Case{1, 100, 41, false},
                         Case{19, 10, 4, true}, Case{19, 10, 5, false}, Case{49, 5, 2, true}, Case{1, 0, 0, true}}) {
        // For kind 1 the limit is 40 percent: 40 left of 100 passes and 41 does not. A count of 0
        // has no share to work out and must still come out as nearly done. Kind 32 lies between 7
        // and 48 yet fails with 3 left, so the counted kinds must be told apart before that range
        // applies.
        const CollectData target{static_cast<TBlockColor>(c.kind), c.count};
        EXPECT_EQ(UIGameEnd::IsTargetAlmostDone(target, c.rest), c.nearlyDone) << c.kind << " " << c.rest;
    }
    EXPECT_TRUE(UIGameEnd::IsCheckByCount(TBlockColor::Box));
    EXPECT_FALSE(UIGameEnd::IsCheckByPercent(TBlockColor::Box));
    EXPECT_TRUE(UIGameEnd::IsCheckByPercent(TBlockColor::Block1));
}

TEST_F(LevelWindowRulesTest, TheFirstContinueOfADayIsHalfPriceWhileTheRemoteNumberAllows) {
    core::ItemPack pack;
    // An odd price shows the rounding: half of 501 is 250, with the remainder dropped in the
    // player's favour.
    pack.Coin = 501;
    EXPECT_EQ(UIGameEnd::Price(pack, 0), 250);
    EXPECT_EQ(UIGameEnd::Price(pack, 1), 501);
    core::DB::SetInt(levelui::keys::Subscription_AddStepCoins_Times, 2);
    EXPECT_EQ(UIGameEnd::Price(pack, 0), 501);
    // The badge and the price follow one rule: at three a day the third is still half.
    core::FirebaseConfig::Instance().SubscriptionGameEndDiscountTimes = 3;
    EXPECT_TRUE(UIGameEnd::IsDiscount(0));
    EXPECT_EQ(UIGameEnd::Price(pack, 0), 250);
    core::FirebaseConfig::Instance().SubscriptionGameEndDiscountTimes = 0;
    // With the day's counter gone as well, only the limit of 0 can refuse the discount.
    core::DB::DeleteKey(levelui::keys::Subscription_AddStepCoins_Times);
    EXPECT_FALSE(UIGameEnd::IsDiscount(0));
}

TEST_F(LevelWindowRulesTest, ProgressShowsWhatWasDoneUnlessMoreAreLeftThanAsked) {
    const CollectData target{TBlockColor::Box, 10};
    // With 10 asked and 4 left, 6 are done. With 12 left the plain difference would be -2, so done
    // stays at 0 and the goal grows to 12.
    const auto progress = [&target](int rest) { return TargetBoards::ProgressOf(target, rest); };
    EXPECT_EQ(progress(4).done, 6);
    EXPECT_EQ(progress(4).goal, 10);
    EXPECT_EQ(progress(0).done, 10);
    EXPECT_EQ(progress(12).done, 0);
    EXPECT_EQ(progress(12).goal, 12);
}

TEST_F(LevelWindowRulesTest, WinOffersAndPays) {
    struct Case {
        int stage;
        bool order, debug;
        int unlock, times;
    };
    // Stage 5 lies below the unlock level of 8 and gets 1, which is no multiplier, while the debug
    // flag lifts it to 2. Stage 20 gets only 2 with the order flag set, though stages 10 and 40
    // get 4 without it.
    for (const Case c : {Case{10, false, false, 0, 4}, Case{11, false, false, 0, 2}, Case{20, true, false, 0, 2},
                         Case{5, false, false, 8, 1}, Case{5, false, true, 8, 2}, Case{40, false, true, 8, 4}})
        EXPECT_EQ(UIStageWin::OfferedMultiplier(c.stage, c.order, c.debug, c.unlock), c.times) << c.stage;
    // A multiplier pays one multiple more: 34 coins become 102 and 170.
    EXPECT_EQ(34 * UIStageWin::PaidMultiple(2), 102);
    EXPECT_EQ(34 * UIStageWin::PaidMultiple(4), 170);
    // The extra multiple comes only with a real multiplier: 2 pays 3 and 4 pays 5, but a plain
    // collect stays at 1.
    EXPECT_EQ(UIStageWin::PaidMultiple(1), 1);
}

TEST_F(LevelWindowRulesTest, MovesCuesFollowTheCountDown) {
    struct Case {
        int from, to;
        const char* cue;
    };
    // NoStep stands for having no earlier count: a first count of 20 sounds like added moves,
    // while a first count of 4 is silent. Reaching 5 from above gives the warning, and the step
    // from 5 to 4 has the ordinary low-count cue.
    for (const Case c : {Case{UIGameHead::NoStep, 20, "step_add"}, Case{UIGameHead::NoStep, 4, nullptr},
                         Case{6, 5, "step_few"}, Case{5, 4, "use_step"}, Case{1, 0, "step_failed"},
                         Case{3, 8, "step_add"}, Case{8, 7, nullptr}, Case{5, 5, nullptr}}) {
        const char* cue = UIGameHead::StepCue(c.from, c.to);
        // A null cue means silence. It is turned into an empty string because a std::string cannot
        // be built from null, and comparing the raw pointers would compare addresses instead of
        // text.
        EXPECT_EQ(cue ? std::string(cue) : "", c.cue ? std::string(c.cue) : "") << c.from << " to " << c.to;
    }
}

TEST_F(LevelWindowRulesTest, PraiseGradesAndTheTapHintWidth) {
    // The last entry is out of order and adds no grade of its own: a combo of 4 gets grade 1, and
    // 12, which is above every entry, gets 4 and not 5.
    const std::vector<int> thresholds{3, 5, 7, 9, 4};
    for (const auto& [combo, grade] : std::vector<std::pair<int, int>>{{2, 0}, {4, 1}, {6, 2}, {8, 3}, {12, 4}})
        EXPECT_EQ(UIBloomingTime::GradeOf(combo, thresholds), grade) << combo;
    EXPECT_EQ(UIBloomingTime::GradeOf(100, {}), 0);
    EXPECT_FLOAT_EQ(UIStageWin_ConsencutivePass::HintWidth(600, 1080), 180);
    EXPECT_FLOAT_EQ(UIStageWin_ConsencutivePass::HintWidth(300, 1080), 50);
    EXPECT_FLOAT_EQ(UIStageWin_ConsencutivePass::HintWidth(600, 2400), 840);
}

} // namespace
} // namespace levelui
