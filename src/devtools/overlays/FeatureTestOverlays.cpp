/*
 * Builds the text rows of the feature test overlays and attaches the overlay that a feature switch
 * names. Each overlay with rows collects captions and values from its manager or the stored player
 * data, and the shared Draw lays them out from top to bottom. The rows are built anew on each
 * Draw, so nothing is cached between frames. AttachedOverlays::Init is the way in: it maps the
 * switch to an overlay class and asks for that class's instance.
 */
#include "devtools/overlays/FeatureTestOverlays.h"

#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"
#include "engine/platform/WallClock.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/OverlayText.h"
#include "live/StoredKeys.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/version_update/VersionUpdateManager.h"

namespace devtools {

using engine::DateTime;

REGISTER_COMPONENT(TestBattlePass);
REGISTER_COMPONENT(TestConsencutivePass);
REGISTER_COMPONENT(TestPiggyBank);
REGISTER_COMPONENT(TestVersionUpdate);
REGISTER_COMPONENT(TestFeastChallenge);
REGISTER_COMPONENT(TestSandwichChallenge);

namespace {

constexpr float Left = 20;
constexpr float Top = 80;
constexpr float RowStep = 50;

std::string Text(const DateTime& time) {
    return time.ToString();
}

std::string Text(int value) {
    return std::to_string(value);
}

// Without this overload a bool would be promoted to int and shown as 0 or 1.
std::string Text(bool value) {
    return engine::ToText(value);
}

template <class Overlay>
void AttachOne() {
    // Init is empty in all the overlay classes used here, so the effect of attaching comes from
    // Instance. An empty handle is skipped.
    if (const engine::Handle<Overlay> overlay = Overlay::Instance())
        overlay->Init();
}

} // namespace

// Row k sits at Top + RowStep * k, so the first is at 80 and the fourth at 80 + 50 * 3 = 230. The
// closing tag is added here, so a caption must open exactly one colour tag. No rows means nothing
// is drawn.
void FeatureTestOverlay::Draw(float fontSize) const {
    const std::vector<OverlayRow> rows = Rows();
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        engine::OverlayText::Add({Left, Top + RowStep * static_cast<float>(k)},
                                 rows[k].caption + rows[k].value + "</color>", fontSize);
    }
}

void TestBattlePass::Awake() {
    // A manager that already exists is kept, along with its state.
    if (!live::BattlePassManager::Find())
        live::BattlePassManager::Create();
}

std::vector<OverlayRow> TestBattlePass::Rows() const {
    live::BattlePassManager* pass = live::BattlePassManager::Find();
    // The manager may be missing on any frame, and the overlay then has no rows.
    if (!pass)
        return {};
    return {
        {"<color=red>服务器时间：", Text(core::GlobalVars::ServerTime())},
        {"<color=red>本轮结束时间：", Text(pass->GetThisRoundLeftTime())},
        {"<color=red>活动结束时间：", Text(pass->GetLeftTime())},
        {"<color=red>总赞数：", Text(core::LocalUser::Current().BattlePass_Score)},
    };
}

std::vector<OverlayRow> TestConsencutivePass::Rows() const {
    const live::ConsencutivePassManager* pass = live::ConsencutivePassManager::Find();
    if (!pass)
        return {};
    return {
        {"<color=red>原始时间：", Text(pass->GetOriginalTime())},
        {"<color=red>服务器时间：", Text(core::GlobalVars::ServerTime())},
        {"<color=red>本次随机关数：", pass->GetRealStage()},
        {"<color=red>当前关卡数：", Text(pass->GetCurrentChallengeStage())},
    };
}

std::vector<OverlayRow> TestPiggyBank::Rows() const {
    const core::LocalUser& user = core::LocalUser::Current();
    // Stored in seconds, while DateTime is built from ticks, hence the factor: a stored 60 means
    // 60 * TicksPerSecond ticks. When the conversion to local time throws, the plain number of
    // seconds is shown instead.
    const int64_t next = core::DB::GetLong(live::keys::DB_PiggyBank_NextBuyTime);
    std::string nextText;
    try {
        nextText = Text(engine::WallClock::ToLocal(DateTime(next * engine::TimeSpan::TicksPerSecond)));
    } catch (const std::out_of_range&) {
        // The start of the calendar has no local time west of universal time.
        nextText = std::to_string(next);
    }
    return {
        {"<color=red>购买次数：", Text(user.PiggyBank_BuyTimes)},
        {"<color=red>当前金币数：", Text(user.PiggyBank_Coins)},
        {"<color=red>下次开启时间：", nextText},
    };
}

std::vector<OverlayRow> TestVersionUpdate::Rows() const {
    // Nothing is created here, so the overlay stays blank until the feature has made its own
    // manager.
    const live::VersionUpdateManager* versions = live::VersionUpdateManager::Find();
    if (!versions)
        return {};
    return {
        {"<color=red>当前版本：", Text(core::GameEnviroment::Instance().clientVersionNumber)},
        {"<color=red>是否获取过下载信息：", Text(versions->HasDownloadFromServer())},
        {"<color=red>新版本最低版本号：", versions->GetNewVersionLowVersion()},
        {"<color=red>新版本最高版本号：", versions->GetNewVersionLatestVersion()},
        {"<color=red>新版本最低等级：", Text(versions->GetLevel())},
        {"<color=red>新版本下载地址：", versions->GetURL()},
        {"<color=red>是否可以领取奖励：", Text(versions->CanGetReward())},
    };
}

void AttachedOverlays::Init(live::FeatureOverlay overlay) {
    using live::FeatureOverlay;
    // A value without a case attaches nothing, so a new feature needs its own line here.
    switch (overlay) {
    case FeatureOverlay::BattlePass:
        AttachOne<TestBattlePass>();
        break;
    case FeatureOverlay::ConsencutivePass:
        AttachOne<TestConsencutivePass>();
        break;
    case FeatureOverlay::Feast:
        AttachOne<TestFeastChallenge>();
        break;
    case FeatureOverlay::PiggyBank:
        AttachOne<TestPiggyBank>();
        break;
    case FeatureOverlay::Sandwich:
        AttachOne<TestSandwichChallenge>();
        break;
    case FeatureOverlay::VersionUpdate:
        AttachOne<TestVersionUpdate>();
        break;
    }
}

} // namespace devtools
