/*
 * Decides which window opens by itself while the player is in the town. Each check first passes a
 * row of gates, then takes a window that is already queued, and otherwise asks groups of
 * candidates in a fixed order: tutorial, store prompts, daily reward, streak, notices, features.
 * The order of the branches is the priority, and the first candidate that is due and allowed ends
 * the search. Many candidates go through Admit, which ties being due to CanPop and AddPop.
 * LastCheckPopTime spaces the checks, and a window that opens usually clears it so that the next
 * can follow closely.
 */
#include "app/MapPopManager.h"

#include "account/login/CloudLoginManager.h"
#include "account/real_name/AntiIndulgenceManager.h"
#include "account/windows/UICommentStar.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/offers/WallManager.h"
#include "ads_analytics/reporting/GA.h"
#include "ads_analytics/sdk/AppStoreBinding.h"
#include "app/QuesselApplication.h"
#include "app/states/MapState.h"
#include "content/DownloadManager.h"
#include "content/GameBundleLoadManager.h"
#include "content/atlases/ArrivalPictures.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Timer.h"
#include "core/config/GameEnviroment.h"
#include "core/text/Localization.h"
#include "engine/platform/Host.h"
#include "levelui/tutorial/FtueManager.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/consecutive_pass/windows/ConsencutivePassSideWindows.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "live/daily_reward/windows/UIDailyReward.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/energy_lottery/windows/UIEnergyLottery.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/order/windows/OrderChallengeWindows.h"
#include "live/piggy_bank/PiggyBankManager.h"
#include "live/returning_user/ReturnUserManager.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/subscription/SubscriptionManager.h"
#include "live/version_update/VersionUpdateManager.h"
#include "live/version_update/windows/UIVersionUpdate.h"
#include "mapwindows/UIDownload.h"
#include "mapwindows/UIGetReward.h"
#include "story/StoryManager.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

namespace app {

using namespace core;
using namespace live;
using mapwindows::UIDownload;
using ui::UIManager;
using ui::UIMessageBox;

namespace {

// Long enough ago for the next check not to be throttled.
constexpr float LongAgo = -100;
// How long the first window of an arrival waits for its pictures before it opens without them.
constexpr float MostArrivalWait = 1;

// Shared by both answers to the store prompt. The event is sent only with analytics on and a
// stored rating of 5; the default of -1 stands for no rating. On the second showing, a player who
// accepts gives "Comment:UICommentPop2:OkToStoreWith5Star". The prompt is popped in any case.
void AnswerStorePrompt(std::string_view answer) {
    if (GameEnviroment::Instance().EnableGA && DB::GetInt(core::keys::UICommentSubmitStar, -1) == 5)
        ads_analytics::GA::AddDesignEvent(
            fmt::format("Comment:UICommentPop{}{}", DB::GetInt(core::keys::UICommentShowTimes, 0), answer));
    UIManager::Instance().Pop();
}

void GoToStore() {
    ads_analytics::AppStoreBinding::GotoComment(GameEnviroment::Instance().RateUrl);
    // Stored whether or not analytics is on, and without knowing what the player does in the
    // store.
    DB::SetInt(core::keys::UICommentHasGoToStore, 1);
    AnswerStorePrompt(":OkToStoreWith5Star");
}

// Without the right to cancel, the box has a single button, and its only way on is through
// GoToStore.
void ShowStorePrompt(bool mayCancel) {
    if (!mayCancel) {
        UIMessageBox::ShowConfirm("GoToStoreText", GoToStore, "ToStoreTitle");
        return;
    }
    const auto cancel = [] { AnswerStorePrompt(":CancelToStoreWith5Star"); };
    UIMessageBox::ShowCancleConfirmText("GoToStoreText", cancel, GoToStore, "CancelToStore", "OkToStore",
                                        "ToStoreTitle");
}

void ShowVersionPrompt() {
    if (GameEnviroment::Instance().Channel == GameEnviroment::GameChannel::IOSPellun) {
        // The text itself is given here, not a key as in the other prompts; it tells the player to
        // update in the App Store to go on. The address is asked for when the button is pressed,
        // not when the box opens.
        UIMessageBox::ShowConfirm("检测到游戏已有最新版本，请您前往appstore更新至最新版本继续游戏！",
                                  [] { engine::Host::OpenAddress(VersionUpdateManager::Instance().GetURL()); });
        return;
    }
    UIManager::Instance().Push<live::UIVersionUpdate>();
}

// The last window's pictures go in the frame after its close has ended, a few frames after this check: before then,
// the town's pages out of sight would be decoded beside them.
engine::Routine PrepareTheTownOutOfSight() {
    co_await engine::RealSeconds(1);
    content::ArrivalPictures::PrepareOutOfSight();
}

} // namespace

// The handler only sets a flag, and the next check that gets through opens the download window. If
// that window is already there, the flag stays unset, so that a second one does not follow it.
MapPopManager::MapPopManager() {
    content::GameBundleLoadManager::Instance().OnBlocked.Subscribe([] {
        if (!UIManager::Instance().HasUI(UIDownload::Name))
            Instance().m_isForceDownloadingNewBundle = true;
    });
}

void MapPopManager::CheckPopUpWindow() {
    // A window opened on arrival keeps the player from dragging to what the town's first frame left out: told from
    // the frame that opens it, as the loading screen may go in the next.
    const auto tellCovered = [] {
        if (UIManager::Instance().HasUI())
            content::ArrivalPictures::TownCovered();
    };
    // This first call covers a window that something else has opened, in which case PushDueWindow
    // may return at once; the call after it covers one opened just now.
    tellCovered();
    PushDueWindow();
    tellCovered();
}

// A gate that returns before LastCheckPopTime is set costs no waiting time: the next call tries
// again at once.
void MapPopManager::PushDueWindow() {
    // Comes before the spacing and the busy test, so the restart message appears even over an open
    // window, and nothing else is opened from then on.
    if (MapState::Instance().m_QuitGame) {
        ShowMustRestartOnce();
        return;
    }
    UIManager& windows = UIManager::Instance();
    const float now = Timer::GetSysTimeSinceStartUp();
    // At 40.0 with the last check at 39.5, the difference of 0.5 is too small. After a reset to
    // LongAgo it is 140, so the check goes ahead.
    if (now - LastCheckPopTime < 1 || IsBusy())
        return;

    // A forced download goes ahead of everything below, including windows already queued.
    if (m_isForceDownloadingNewBundle || content::DownloadManager::Instance().IsForceDownloading()) {
        windows.Push<UIDownload>();
        return;
    }
    if (live::UIConsencutivePass_Manager::Instance().IsInConsencutivePassMenu())
        return;
    if (story::StoryManager::Instance().IsStoryMode())
        return;
    // The windows that open on arrival draw large pictures from their first frames: opened before those are in, they
    // would hold the town's frames back for them, while until then the town's frames go on.
    if (content::ArrivalPictures::WaitForWindows(MostArrivalWait))
        return;

    LastCheckPopTime = now;
    mapwindows::UIGetReward::OfferOwed();
    // One window per check: the rest of the queue waits until this one is gone, as IsBusy holds
    // back the checks in between.
    if (PushFirst(GlobalVars::Instance().InMapNeedPopWindowQueue))
        return;
    PushFirst(m_uiShowInMap);
    EnergyLotteryManager::Instance().CheckRewardFree();

    // Each group is asked only if those before it showed nothing, since asking can itself open a
    // window or use up a flag.
    const bool shownFirst = StartTutorial() || ShowPrompt();
    const bool dailyReward = !shownFirst && ShowDailyReward();
    // After most windows the spacing is cleared, so the next check can follow as soon as the
    // player has closed them. The daily reward leaves it at the present time. Only when no group
    // had anything to show has the arrival come to its end.
    if (shownFirst || (!dailyReward && (ShowStreak() || ShowNotice() || ShowFeature())))
        LastCheckPopTime = LongAgo;
    else if (!dailyReward)
        ArriveOnce();
}

// Reached at every check that finds nothing to show; Arrived() decides whether the routine is
// started. The application runs it.
void MapPopManager::ArriveOnce() {
    // Nothing opens by itself any more: what the town had ready for its arrival and did not show can go.
    if (content::ArrivalPictures::Arrived())
        QuesselApplication::Singleton().StartRoutine(PrepareTheTownOutOfSight());
}

// The window stays hidden while it waits. Later checks push from the front, so windows appear in
// the order in which they were added.
void MapPopManager::AddUIShowInMap(std::shared_ptr<ui::UI> window) {
    engine::Require(window).Hide();
    m_uiShowInMap.push_back(std::move(window));
}

void MapPopManager::ShowMustRestartOnce() {
    // The flag is set in the same step that reads it, because every check after the quit mark
    // comes through here.
    if (std::exchange(m_hasShowQuitGame, true))
        return;
    UIManager::Instance().ForceDestory("UIFTUENew");
    // The login manager's own message has precedence; the general text fills in when it is empty.
    const std::string& message = account::CloudLoginManager::Instance().GetNewProgressMsg;
    UIMessageBox::ShowConfirm(message.empty() ? "DownloadProgress1" : message);
}

// Without a tutorial manager only the windows count.
bool MapPopManager::IsBusy() {
    const levelui::FtueManager* tutorial = levelui::FtueManager::Instance();
    return (tutorial && tutorial->HasFtue()) || UIManager::Instance().HasUI() || UIManager::Instance().HasShowUI();
}

bool MapPopManager::PushFirst(std::deque<std::shared_ptr<ui::UI>>& queue) {
    if (queue.empty())
        return false;
    // Taken out of the queue before the push, so that anything the push sets off finds the queue
    // already in order, even if it adds to it.
    std::shared_ptr<ui::UI> window = std::move(queue.front());
    queue.pop_front();
    UIManager::Instance().Push(std::move(window));
    return true;
}

// Tries the tutorials in turn until one starts. They do not ask CanPop, but one that starts is
// counted through AddPop like any other window.
bool MapPopManager::StartTutorial() {
    levelui::FtueManager* tutorial = levelui::FtueManager::Instance();
    if (!tutorial)
        return false;
    bool started = tutorial->CheckMapFTUE(-1);
    if (!started) {
        live::EnergyLotteryManager* lottery = live::EnergyLotteryManager::Find();
        if (lottery && lottery->CanLotteryNormal() && tutorial->CheckEnergyLotteryFTUE()) {
            // The tutorial already leads to the lottery, so ShowFeature must not open it once
            // more.
            m_showEnergyLottery = false;
            started = true;
        }
    }
    if (!started)
        started = tutorial->CheckConsencutivePassFTUE();
    if (!started && tutorial->CheckBattlePassFTUE()) {
        // For the same reason the level-up mark goes: ShowFeature would open the battle pass
        // because of it.
        live::BattlePassManager::Instance().RemoveLevelUpMark();
        started = true;
    }
    if (!started)
        started = tutorial->CheckFeastFTUE();
    if (started)
        AddPop();
    return started;
}

// A flag is cleared only once its prompt is admitted. If CanPop refuses, the wish is kept for a
// later check.
bool MapPopManager::ShowPrompt() {
    if (Admit(m_isLocalComment)) {
        m_isLocalComment = false;
        // Only queued here. The spacing is cleared after this returns true, and a following check
        // pushes the window.
        AddUIShowInMap(std::make_shared<account::UICommentStar>());
    } else if (Admit(m_isGotoAppStore)) {
        m_isGotoAppStore = false;
        ShowStorePrompt(!m_isGotoAppStoreNoCancel);
    } else {
        return false;
    }
    return true;
}

// A negative day means that there is nothing to collect; day 0 is a valid one. CanPop is asked,
// but the board is not counted with AddPop.
bool MapPopManager::ShowDailyReward() const {
    const int day = DailyRewardManager::Instance().CheckDailyRewardAvailable();
    if (day < 0 || !CanPop())
        return false;
    const auto board = std::make_shared<live::UIDailyReward>();
    // Set before the push, so that the window knows its day from the start.
    board->SetDay(day);
    UIManager::Instance().Push(board);
    return true;
}

// The start window has precedence over the menu, which is asked about only when the start is not
// shown.
bool MapPopManager::ShowStreak() {
    ConsencutivePassManager& pass = ConsencutivePassManager::Instance();
    if (Admit(pass.CheckShowStart())) {
        UIManager::Instance().Push<live::UIConsencutivePassStart>();
    } else if (Admit(pass.CheckShowMenu())) {
        live::UIConsencutivePass_Manager::Instance().PushConsencutivePass(false);
    } else {
        return false;
    }
    return true;
}

bool MapPopManager::ShowNotice() {
    VersionUpdateManager& versions = VersionUpdateManager::Instance();
    // A map reload ends the search as a window would, but without asking CanPop or being counted.
    if (content::DownloadManager::Instance().CheckReloadMap())
        return true;

    if (Admit(!account::AntiIndulgenceManager::Instance().CanPlay())) {
        UIMessageBox::ShowConfirm(
            "AntiIndulgence_CanNotPlay", [] { account::AntiIndulgenceManager::Instance().ShowUI(); },
            "AntiIndulgence_CanNotPayTitle");
    } else if (Admit(versions.CanGetReward())) {
        // The reward is marked as taken by the window's callback, not on opening.
        UIManager::Instance().Push<live::UIVersionUpdateGetReward>(
            versions.GetGameRewards(), [] { VersionUpdateManager::Instance().SetGetRewardMark(); });
    } else if (Admit(versions.CanShowUI())) {
        ShowVersionPrompt();
    } else if (Admit(ReturnUserManager::Instance().CanShowUI())) {
        ReturnUserManager& returning = ReturnUserManager::Instance();
        const auto window = UIManager::Instance().Push<live::UIDailyRewardOPen>(
            0, returning.GetGameRewards(), nullptr, live::UIDailyRewardOPen::TitleType::ReturnUser);
        // Taken in the frame that credits the gift, so that a kill during the flight can neither lose nor repeat it.
        window->SetCreditedAction([] { ReturnUserManager::Instance().SetGetRewardMark(); });
    } else if (std::exchange(m_loadWall, false)) {
        // The request was used up by the exchange above, so it is tried once, whether or not the
        // wall can be shown.
        if (ads_analytics::GameADS::CanShowWall())
            ads_analytics::GameADS::ShowWall();
    } else if (Admit(ads_analytics::WallManager::Instance().HasWallCoin())) {
        ads_analytics::WallManager& wall = ads_analytics::WallManager::Instance();
        const auto window = UIManager::Instance().Push<live::UIDailyRewardOPen>(
            0, wall.GetGameRewards(), nullptr, live::UIDailyRewardOPen::TitleType::WallCoins);
        // As with the gift above, the coins are used up in the frame that credits them.
        window->SetCreditedAction([] { ads_analytics::WallManager::Instance().UseWallCoin(); });
    } else {
        return false;
    }
    return true;
}

// The last group, asked only when nothing more pressing was shown.
bool MapPopManager::ShowFeature() {
    if (Admit(PiggyBankManager::Instance().CheckPopUp())) {
        PiggyBankManager::Instance().PopUp();
    } else if (Admit(BattlePassManager::Instance().HasLevelUpMark())) {
        BattlePassManager::Instance().ShowUI();
    } else if (Admit(m_showEnergyLottery)) {
        // Cleared on opening, so that one request opens the lottery once.
        m_showEnergyLottery = false;
        UIManager::Instance().Push<live::UIEnergyLottery>();
    } else if (Admit(SandwichChallengeManager::Instance().GetOwedReward() != nullptr)) {
        // A reward still owed comes before the start of a new round of the same challenge.
        SandwichChallengeManager::Instance().ShowOwedReward();
    } else if (Admit(SandwichChallengeManager::Instance().CheckShowStart())) {
        SandwichChallengeManager::Instance().ShowUI();
    } else if (Admit(FeastChallengeManager::Instance().CheckShowStart())) {
        FeastChallengeManager::Instance().ShowUI();
    } else if (Admit(OrderChallengeManager::Instance().CheckShowOrderChallengeStart())) {
        UIManager::Instance().Push<live::UIOrderChallengeStart>();
    } else if (Admit(OrderChallengeManager::Instance().CheckShowOrderChallengeMenu())) {
        OrderChallengeManager::Instance().ShowUI();
    } else if (Admit(SubscriptionManager::Instance().CanShowFirstReward())) {
        SubscriptionManager::Instance().ShowFirstReward();
    } else {
        return false;
    }
    return true;
}

// The caller must show something when this returns true, because AddPop has then been called. The
// argument is worked out before CanPop is asked, so the managers are queried even when no window
// is allowed. In that case each Admit in a chain fails in turn, and only branches without it can
// still be taken.
bool MapPopManager::Admit(bool isDue) {
    if (!isDue || !CanPop())
        return false;
    AddPop();
    return true;
}

} // namespace app
