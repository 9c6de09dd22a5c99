/*
 * Runs the bookkeeping around each level: it advances the player, updates counters in the DB,
 * tells the live features and sends reports. An attempt passes through DoLevelStart and
 * DoGameStart, then ends in DoStageWin or DoGameEnd. The order challenge and the consecutive pass
 * are looked up through their managers on each call, so the answers of the static helpers can
 * change within a hook. Two stored marks outlive the process, one for unpaid win coins and one for
 * a level in play, and the constructor settles both.
 */
#include "live/stage/StageEventManager.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/reporting/AdjustTracker.h"
#include "ads_analytics/sinks/AnalyticsFireBase.h"
#include "board/StoredKeys.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/TGameFlow.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/CustomConfig.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"
#include "live/StoredKeys.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/common/LevelWindows.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/hearts/HeartManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "ui/hud/TownHud.h"

#include <algorithm>
#include <array>

namespace live {

using namespace core;
using ads_analytics::Analytics;

namespace {

// Added to a challenge's own level number so that the reports keep the series apart: order level
// 12 is sent as 30012 and pass level 12 as 40012. The ranges stay separate while level numbers are
// below 10000.
constexpr int OrderStageBase = 30000;
constexpr int PassStageBase = 40000;
constexpr int ABTestStageBaseA = 50000;
constexpr int ABTestStageBaseB = 60000;

constexpr std::array<int, 13> MilestoneStages{30, 40, 50, 70, 100, 200, 300, 400, 500, 600, 700, 800, 900};

bool IsOrderStage() {
    const OrderChallengeManager* order = OrderChallengeManager::Find();
    return order && order->IsChallengeStage();
}

bool IsPassStage() {
    const ConsencutivePassManager* pass = ConsencutivePassManager::Find();
    return pass && pass->IsChallengeStage();
}

bool IsFeastOpen() {
    FeastChallengeManager* feast = FeastChallengeManager::Find();
    return feast && feast->IsOpen();
}

void Increment(const core::StoredKey& key) {
    DB::SetInt(key, DB::GetInt(key) + 1);
}

void RefreshHudMenu() {
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->RefreshMenu(false);
}

// The stage lives in the user, in the globals and under two stored keys, and all are written
// together. SetGameWinMark relies on the user's and the globals' numbers agreeing after a win.
void SetStage(int stage) {
    LocalUser& user = LocalUser::Current();
    user.CurStage = stage;
    GlobalVars::Instance().CurStageNum = stage;
    DB::SetInt(core::keys::StageAvailableCount, stage);
    user.StageBackup = stage;
    DB::SetInt(core::keys::StageBackup, stage);
}

} // namespace

StageEventManager::StageEventManager() {
    CheckGameWinMark();
    CheckForceQuit();
}

void StageEventManager::CheckGameWinMark() {
    const int coins = DB::GetInt(keys::GameWinMarkCoin, -1);
    if (coins > 0) {
        // The wallet is made early in start-up; without it the mark waits for the next start.
        PaymentManager* wallet = PaymentManager::Find();
        if (!wallet)
            return;
        wallet->AddCoins(coins, "WinMark", "WinMark", {}, {}, false, false);
    }
    DB::DeleteKey(keys::GameWinMarkCoin);
}

void StageEventManager::CheckForceQuit() {
    // Both end hooks delete this key, so finding it here means that a level counting for the feast
    // was started and neither won nor lost.
    if (!DB::HasKey(keys::GameStart))
        return;
    FeastChallengeManager* feast = FeastChallengeManager::Find();
    // Returning before the delete keeps the mark for a later start.
    if (!feast)
        return;
    DB::DeleteKey(keys::GameStart);
    feast->LevelFailed();
}

bool StageEventManager::IsNormalStage() {
    return !IsOrderStage() && !IsPassStage();
}

int StageEventManager::CurStageNum() {
    if (IsOrderStage())
        return OrderChallengeManager::Instance().GetLevelStage();
    if (IsPassStage())
        return ConsencutivePassManager::Instance().GetLevelStage();
    return GlobalVars::Instance().CurStageNum;
}

int StageEventManager::GetAnalyticsStageNum() {
    if (IsOrderStage())
        return OrderStageBase + OrderChallengeManager::Instance().GetLevelStage();
    if (IsPassStage())
        return PassStageBase + ConsencutivePassManager::Instance().GetLevelStage();
    return GlobalVars::Instance().CurStageNum;
}

int StageEventManager::GetAnalyticsStageNum_ABTest() const {
    if (!IsABTestLevel)
        return -1;
    // For level 25 this gives 60025 when ABTest is 1 and 50025 otherwise.
    const int base = LocalUser::Current().ABTest == 1 ? ABTestStageBaseB : ABTestStageBaseA;
    return base + GlobalVars::Instance().CurStageNum;
}

const core::StoredKey& StageEventManager::FailCountKey() {
    return IsPassStage() ? board::keys::FailInCurrentLevel_ConsencutivePass : board::keys::FailInCurrentLevel;
}

// With bombNum 7 the result is the base plus 14, and a hard level adds its own reward on top.
int StageEventManager::CalCoin(int bombNum) {
    int coins = CustomConfig::LevelPassBaseGold + 2 * bombNum;
    if (board::GameUtil::IsHardLevel(GlobalVars::Instance().WonStageNum()))
        coins += CustomConfig::Instance().HardLevelReward;
    return coins;
}

void StageEventManager::SetGameWinMark(int coin) {
    // After a first win both numbers have moved on together, so the mark is stored. On a replay of
    // level 12 by a player at 30 they differ, and no mark is written.
    if (GlobalVars::Instance().CurStageNum == LocalUser::Current().CurStage)
        DB::SetInt(keys::GameWinMarkCoin, coin);
}

void StageEventManager::RemoveGameWinMark() {
    DB::DeleteKey(keys::GameWinMarkCoin);
}

void StageEventManager::JumpStage(int num) {
    SetStage(std::max(1, num));
    RefreshHudMenu();
}

void StageEventManager::DoLevelStart() {
    Analytics::LevelStart(GetAnalyticsStageNum());
    // Counts attempts until a win resets it; a loss leaves it to grow.
    Increment(keys::StageTryTime);
    buyStepCount = 0;
}

void StageEventManager::DoGameStart() {
    if (IsNormalStage() && IsFeastOpen())
        DB::SetInt(keys::GameStart, 1);
}

void StageEventManager::DoStageWin(int bombNum) {
    // Cleared first, so that a kill later in this hook is not taken for a forced quit at the next
    // start.
    DB::DeleteKey(keys::GameStart);

    const std::shared_ptr<board::Match3Logic> logic = m_logic.lock();
    // Taken before the stage advances: a first win of level 12 must be reported as 12, though
    // CurStageNum is 13 once WinMainStage has run.
    const int stageNum = GetAnalyticsStageNum();
    const int stepsLeft = logic && logic->PlayingStageData ? logic->PlayingStageData->StepLimit : 0;
    // Added moves are taken off, so 8 left with 5 added reports 3, and 2 left with 5 added reports
    // -3.
    Analytics::LevelSuccess(stageNum, DB::GetInt(keys::StageTryTime), stepsLeft - buyStepCount);
    ads_analytics::AdjustTracker::TrackLevel(stageNum);
    DB::SetInt(keys::StageTryTime, 0);

    // The features' own win hooks may clear their flags.
    const bool isOrderStage = IsOrderStage();
    const bool isPassStage = !isOrderStage && IsPassStage();
    if (isOrderStage)
        OrderChallengeManager::Instance().DoChallengeWin();
    else if (isPassStage)
        ConsencutivePassManager::Instance().DoChallengeWin();
    else
        WinMainStage();

    if (logic && logic->runtimeStageData)
        EnergyLotteryManager::Instance().AddEnergy(logic->runtimeStageData->LotteryEnery);

    // The points depend on the failures, so they are taken before those are cleared.
    if (BattlePassManager* pass = BattlePassManager::Find())
        pass->AddScore(pass->GetScoreCount());

    // Picked by the flag taken earlier, because FailCountKey would ask the pass again after its
    // win hook has run.
    DB::SetInt(isPassStage ? board::keys::FailInCurrentLevel_ConsencutivePass : board::keys::FailInCurrentLevel, 0);
    DB::SetInt(isPassStage ? keys::GetItemRetryTimes_ConsencutivePass : keys::GetItemRetryTimes, 0);
    m_continueByAD = 0;

    // A consecutive-pass win pays no coins, and its window would never remove the mark.
    if (!isPassStage) {
        // Has to follow WinMainStage: CalCoin reads the level just won, and the mark compares the
        // advanced numbers.
        SetGameWinMark(CalCoin(bombNum));
        // That level spent no heart.
        HeartManager::Instance().ExitStageRecoverHeart();
    }
    LocalUser::UploadUserData();
}

void StageEventManager::WinMainStage() {
    ads_analytics::AnalyticsFireBase::PurchaseUserStageWin();
    GlobalVars& globals = GlobalVars::Instance();
    // Copied because SetStage below changes CurStageNum.
    const int stage = globals.CurStageNum;
    if (stage == 1)
        Analytics::InvokeStarterStep(Analytics::StarterStep::Stage1Win);
    if (stage == 8)
        Analytics::StageComplete8();
    else if (stage == 20)
        Analytics::StageComplete20();
    else if (stage == 40)
        Analytics::StageComplete40();
    else if (std::ranges::find(MilestoneStages, stage) != MilestoneStages.end())
        Analytics::StageComplete(stage);
    // Must come before SetStage, since it reports the user's CurStage.
    CheckUseFTUEAnalytics(true);

    LocalUser& user = LocalUser::Current();
    // Replaying an older level advances nothing.
    if (stage == user.CurStage) {
        user.AddStar(1);
        user.ChangeStarTemp(-1);
        SetStage(user.CurStage + 1);
    }

    // These two hear of replays as well, since they stand outside the test above.
    if (SandwichChallengeManager* sandwich = SandwichChallengeManager::Find(); sandwich && sandwich->IsOpen())
        sandwich->SetWinStage();
    if (FeastChallengeManager* feast = FeastChallengeManager::Find(); feast && feast->IsOpen())
        feast->StageWin();
}

void StageEventManager::DoGameEnd(board::TGameFailReason failReason) {
    DB::DeleteKey(keys::GameStart);
    Analytics::LevelFail(GetAnalyticsStageNum(), DB::GetInt(keys::StageTryTime), engine::EnumName(failReason));

    if (IsPassStage()) {
        ConsencutivePassManager::Instance().DoChallengeFailed();
        Increment(board::keys::FailInCurrentLevel_ConsencutivePass);
    } else {
        Increment(board::keys::FailInCurrentLevel);
        // The heart spent at the start stays spent.
        Analytics::UseHeart();
        RefreshHudMenu();
        CheckUseFTUEAnalytics(false);
        // The pass took the other branch, so this leaves just the main levels.
        if (!IsOrderStage() && IsFeastOpen())
            FeastChallengeManager::Instance().LevelFailed();
    }
    m_continueByAD = 0;
    LocalUser::UploadUserData();
}

void StageEventManager::CheckUseFTUEAnalytics(bool isWin) {
    // The pre-level boosters and the in-level items each have tutorial levels of their own.
    LevelWindows& windows = LevelWindows::Get();
    // The second call runs only on a tutorial level, and the report goes out when it returns
    // false.
    if (windows.IsBoosterTutorialStage() && !windows.TakeBoosterTutorialUse())
        Analytics::FTUEStageUseItem(LocalUser::Current().CurStage, isWin);
    if (windows.IsItemTutorialStage() && !windows.TakeItemTutorialUse())
        Analytics::FTUEStageUseItem(LocalUser::Current().CurStage, isWin);
}

} // namespace live
