#include "app/CloudMerge.h"

#include "account/real_name/AntiIndulgenceManager.h"
#include "buildings/groups/BuildingManager.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "engine/util/Numbers.h"
#include "live/returning_user/ReturnUserManager.h"

namespace app {

using core::DB;
using core::LocalUser;
using core::Util;

namespace {

constexpr int PrologueChapter = 40;

bool IsNew(const LocalUser& user) {
    return user.CurStage < 2 && user.MissionProgress < 1002;
}

// The prologue's chapters come before the first chapter.
std::tuple<int, int, int> MissionOrder(int progress) {
    const int chapter = progress / 1000;
    return {chapter >= PrologueChapter ? 0 : 1, chapter, progress % 1000};
}

bool TakeLarger(int& mine, int theirs, std::string_view key) {
    if (theirs <= mine)
        return false;
    mine = theirs;
    if (!key.empty())
        DB::SetInt(key, mine);
    return true;
}

std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::string current;
    for (const char c : text) {
        if (c == ',' || c == '|') {
            if (!current.empty())
                ids.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        ids.push_back(current);
    return ids;
}

std::string JoinIds(const std::vector<std::string>& ids, std::string_view separator) {
    std::string joined;
    for (const std::string& id : ids) {
        if (!joined.empty())
            joined += separator;
        joined += id;
    }
    return joined;
}

// Both lists, the first's ids in their order and then the second's new ones. False when the second adds nothing.
bool Join(std::vector<std::string>& mine, const std::vector<std::string>& theirs) {
    bool added = false;
    for (const std::string& id : theirs) {
        if (std::find(mine.begin(), mine.end(), id) == mine.end()) {
            mine.push_back(id);
            added = true;
        }
    }
    return added;
}

// A shared date text; the earliest time for an empty or unreadable one.
engine::DateTime DateOf(const std::string& text) {
    try {
        return text.empty() ? engine::DateTime() : Util::ParseStringToDateTime(text);
    } catch (const std::exception&) {
        return engine::DateTime();
    }
}

// Stored times are whole seconds, though a date text is read too.
int64_t Seconds(const std::string& text) {
    if (const std::optional<int64_t> seconds = engine::TryParseLong(text))
        return *seconds;
    return static_cast<int64_t>((DateOf(text) - engine::DateTime()).TotalSeconds());
}

bool SyncMission(LocalUser& c, const LocalUser& s) {
    if (s.Coins_Get != 0 && MissionOrder(s.MissionProgress) > MissionOrder(c.MissionProgress)) {
        c.MissionProgress = s.MissionProgress;
        c.MissionFinished = s.MissionFinished;
        c.CurStar = s.CurStar;
        DB::SetInt("MissionProgress", c.MissionProgress);
        DB::SetString("MissionFinished", c.MissionFinished);
        DB::SetInt("StarAvailableCount", c.CurStar);
        return true;
    }
    if (s.MissionProgress != c.MissionProgress)
        return false;
    std::vector<std::string> finished = SplitIds(c.MissionFinished);
    if (!Join(finished, SplitIds(s.MissionFinished)))
        return false;
    c.MissionFinished = JoinIds(finished, ",");
    DB::SetString("MissionFinished", c.MissionFinished);
    return true;
}

bool MergeCoins(LocalUser& c, const LocalUser& s) {
    const int earned = std::max(c.Coins_Get, s.Coins_Get);
    const int spent = std::max(c.Coins_Use, s.Coins_Use);
    // Totals wrap like every other sum of the record.
    const int difference = engine::WrappingSubtract(engine::WrappingSubtract(earned, c.Coins_Get),
                                                    engine::WrappingSubtract(spent, c.Coins_Use));
    if (difference == 0)
        return false;
    c.Coins_Use = spent;
    c.Coins = std::max(engine::WrappingAdd(c.Coins, difference), 0);
    c.Coins_Get = earned;
    DB::SetInt("Coins", c.Coins);
    DB::SetInt("Coins_Get", c.Coins_Get);
    DB::SetInt("Coins_Use", c.Coins_Use);
    return true;
}

void TakeDailyReward(LocalUser& c, const LocalUser& s, bool withDay) {
    if (withDay) {
        c.LastLoginDay = s.LastLoginDay;
        DB::SetString("ADSLastLoginDay", c.LastLoginDay);
    }
    c.DailyRewardDay = s.DailyRewardDay;
    c.DailyGetRewardToday = s.DailyGetRewardToday;
    DB::SetInt("DailyRewardDay", c.DailyRewardDay);
    DB::SetInt("DailyGetRewardToday", c.DailyGetRewardToday);
}

bool MergeDailyReward(LocalUser& c, const LocalUser& s) {
    if (Seconds(c.LastLoginDay) == Seconds(s.LastLoginDay)) {
        if (c.DailyRewardDay == s.DailyRewardDay)
            return TakeLarger(c.DailyGetRewardToday, s.DailyGetRewardToday, "DailyGetRewardToday");
        if (s.DailyRewardDay > c.DailyRewardDay) {
            TakeDailyReward(c, s, false);
            return true;
        }
        return false;
    }
    if (s.LastLoginDay.empty() || (!c.LastLoginDay.empty() && Seconds(c.LastLoginDay) >= Seconds(s.LastLoginDay)))
        return false;
    TakeDailyReward(c, s, true);
    return true;
}

void TakeOrderRound(LocalUser& c, const LocalUser& s) {
    c.OrderChallenge_IsOpen = s.OrderChallenge_IsOpen;
    c.OrderChallenge_StartTime = s.OrderChallenge_StartTime;
    c.OrderChallenge_CurrentStage = s.OrderChallenge_CurrentStage;
    c.OrderChallenge_CurrentReward = s.OrderChallenge_CurrentReward;
    DB::SetInt("OrderChallenge_IsOpen", c.OrderChallenge_IsOpen);
    DB::SetString("OrderChallenge_StartTime", c.OrderChallenge_StartTime);
    DB::SetInt("OrderChallenge_Stage", c.OrderChallenge_CurrentStage);
    DB::SetInt("OrderChallenge_RewardIndex", c.OrderChallenge_CurrentReward);
}

bool MergeOrderChallenge(LocalUser& c, const LocalUser& s) {
    if (c.OrderChallenge_ID != s.OrderChallenge_ID) {
        if (s.OrderChallenge_ID <= c.OrderChallenge_ID)
            return false;
        c.OrderChallenge_ID = s.OrderChallenge_ID;
        DB::SetInt("OrderChallenge_OrderID", c.OrderChallenge_ID);
        TakeOrderRound(c, s);
        return true;
    }
    if (c.OrderChallenge_IsOpen != s.OrderChallenge_IsOpen) {
        if (s.OrderChallenge_IsOpen != 1)
            return false;
        TakeOrderRound(c, s);
        return true;
    }
    const std::string& theirs = s.OrderChallenge_StartTime;
    const bool changed = !theirs.empty() && (theirs != c.OrderChallenge_StartTime ||
                                             s.OrderChallenge_CurrentStage != c.OrderChallenge_CurrentStage ||
                                             s.OrderChallenge_CurrentReward != c.OrderChallenge_CurrentReward);
    // Equal start times are the same round played further elsewhere: its progress must not be dropped.
    if (!theirs.empty() &&
        (c.OrderChallenge_StartTime.empty() || Seconds(c.OrderChallenge_StartTime) <= Seconds(theirs))) {
        c.OrderChallenge_StartTime = theirs;
        DB::SetString("OrderChallenge_StartTime", theirs);
        TakeLarger(c.OrderChallenge_CurrentStage, s.OrderChallenge_CurrentStage, "OrderChallenge_Stage");
        TakeLarger(c.OrderChallenge_CurrentReward, s.OrderChallenge_CurrentReward, "OrderChallenge_RewardIndex");
    }
    return changed;
}

bool MergeEnergyLottery(LocalUser& c, const LocalUser& s) {
    if (c.EnergyLottery_LoginDay != s.EnergyLottery_LoginDay)
        return false;
    bool grew = TakeLarger(c.EnergyLottery_Value, s.EnergyLottery_Value, "EnergyLottery_Value");
    grew = TakeLarger(c.EnergyLottery_NormalTimes, s.EnergyLottery_NormalTimes, "EnergyLottery_NormalTimes") || grew;
    grew = TakeLarger(c.EnergyLottery_ADTimes, s.EnergyLottery_ADTimes, "EnergyLottery_ADTimes") || grew;
    grew = TakeLarger(c.EnergyLottery_Free, s.EnergyLottery_Free, "EnergyLottery_Free") || grew;
    if (!grew)
        return false;
    c.EnergyLottery_SequenceLast = s.EnergyLottery_SequenceLast;
    c.EnergyLottery_SequenceNow = s.EnergyLottery_SequenceNow;
    c.EnergyLottery_IDInSequence = s.EnergyLottery_IDInSequence;
    DB::SetInt("EnergyLottery_SequenceLast", c.EnergyLottery_SequenceLast);
    DB::SetInt("EnergyLottery_SequenceNow", c.EnergyLottery_SequenceNow);
    DB::SetInt("EnergyLottery_IDInSequence", c.EnergyLottery_IDInSequence);
    return true;
}

bool MergeSandwich(LocalUser& c, const LocalUser& s) {
    if (s.Sandwich_StartTime.empty() ||
        (!c.Sandwich_StartTime.empty() && DateOf(s.Sandwich_StartTime) <= DateOf(c.Sandwich_StartTime)))
        return false;
    c.Sandwich_StartTime = s.Sandwich_StartTime;
    c.Sandwich_StartStage = s.Sandwich_StartStage;
    DB::SetString("Sandwich_StartTime", c.Sandwich_StartTime);
    DB::SetInt("Sandwich_StartStage", c.Sandwich_StartStage);
    return true;
}

void StoreRewardStates(std::string_view key, const std::string& text) {
    try {
        DB::SetIntArray(key, Util::StringToIntArray(text));
    } catch (const std::exception&) {
        // A text that does not parse stays in the record only.
    }
}

bool MergeBattlePass(LocalUser& c, const LocalUser& s) {
    if (c.BattlePass_HasVIP != 0 && c.BattlePass_EndTime > 0)
        return false;
    const bool theirsIsBetter = (s.BattlePass_HasVIP != 0 && s.BattlePass_EndTime >= 1) ||
                                (c.BattlePass_EndTime == 0 && s.BattlePass_EndTime > 0);
    if (!theirsIsBetter)
        return false;
    c.BattlePass_HasVIP = s.BattlePass_HasVIP;
    c.BattlePass_EndTime = s.BattlePass_EndTime;
    c.BattlePass_Score = s.BattlePass_Score;
    c.BattlePass_RewardState_Normal = s.BattlePass_RewardState_Normal;
    c.BattlePass_RewardState_VIP = s.BattlePass_RewardState_VIP;
    c.BattlePass_Reward_NoPurchase = s.BattlePass_Reward_NoPurchase;
    c.BattlePass_BuyTimes = s.BattlePass_BuyTimes;
    DB::SetInt("DB_BattlePass_HasVIP", c.BattlePass_HasVIP);
    DB::SetLong("DB_BattlePass_EndTime", c.BattlePass_EndTime);
    DB::SetInt("DB_BattlePass_Score", c.BattlePass_Score);
    StoreRewardStates("DB_BattlePass_RewardID", c.BattlePass_RewardState_Normal);
    StoreRewardStates("DB_BattlePass_RewardID_VIP", c.BattlePass_RewardState_VIP);
    DB::SetInt("DB_BattlePass_Reward_NoPurchase", c.BattlePass_Reward_NoPurchase);
    DB::SetInt("DB_BattlePass_BuyTimes", c.BattlePass_BuyTimes);
    return true;
}

bool MergePiggyBank(LocalUser& c, const LocalUser& s) {
    if (s.PiggyBank_BuyTimes > c.PiggyBank_BuyTimes) {
        c.PiggyBank_BuyTimes = s.PiggyBank_BuyTimes;
        c.PiggyBank_Coins = s.PiggyBank_Coins;
        DB::SetInt("DB_PiggyBank_BuyTimes", c.PiggyBank_BuyTimes);
        DB::SetInt("DB_PiggyBank_Coins", c.PiggyBank_Coins);
        return true;
    }
    return s.PiggyBank_BuyTimes == c.PiggyBank_BuyTimes &&
           TakeLarger(c.PiggyBank_Coins, s.PiggyBank_Coins, "DB_PiggyBank_Coins");
}

void MergeOtherData(LocalUser& c, const LocalUser& s) {
    std::vector<std::string> unlocked = SplitIds(c.UnlockedBuildingFlags);
    Join(unlocked, SplitIds(s.UnlockedBuildingFlags));
    c.UnlockedBuildingFlags = JoinIds(unlocked, "|");
    if (buildings::BuildingManager* manager = buildings::BuildingManager::Find())
        manager->LoadUnlockedBuilding();

    if (c.IsDefaultName() && !s.IsDefaultName()) {
        c.DisplayName = s.DisplayName;
        DB::SetString("DisplayName", c.DisplayName);
    }
    if (c.ParrotName.empty() && !s.ParrotName.empty()) {
        c.ParrotName = s.ParrotName;
        DB::SetString("ParrotName", c.ParrotName);
    }
    if (s.ABTest_Server != 0) {
        c.ABTest = s.ABTest_Server - 1;
        DB::SetInt("ABTest", c.ABTest);
    }
    c.CombineDeviceID(s.UsedDeviceID);
    if (s.PurchaseTotal > c.PurchaseTotal) {
        c.PurchaseTotal = s.PurchaseTotal;
        DB::SetFloat("PurchaseTotal", c.PurchaseTotal);
    }
    TakeLarger(c.PurchaseTimes, s.PurchaseTimes, "PurchaseTimes");
}

// The highest level ever reached here is never lost to a merge.
void GuardStage(LocalUser& c) {
    const int backup = DB::GetInt("StageBackup");
    if (c.CurStage < backup) {
        c.CurStage = backup;
        core::GlobalVars::Instance().CurStageNum = backup;
    } else {
        DB::SetInt("StageBackup", c.CurStage);
    }
    c.StageBackup = DB::GetInt("StageBackup");
}

} // namespace

bool CloudMerge::SyncDataFromServer() {
    LocalUser& c = LocalUser::Current();
    const LocalUser& s = LocalUser::Server();
    const bool wasNew = IsNew(c);

    TakeLarger(c.RemoveADS, s.RemoveADS, "RemoveAD");
    if (c.IsLocalGenerateID == 0 && s.IsLocalGenerateID == 1)
        c.IsLocalGenerateID = 1;

    const bool stage = TakeLarger(c.CurStage, s.CurStage, "StageAvailableCount");
    if (stage)
        core::GlobalVars::Instance().CurStageNum = c.CurStage;
    const bool missions = SyncMission(c, s);
    const bool coins = MergeCoins(c, s);
    if (live::ReturnUserManager* returning = live::ReturnUserManager::Find())
        returning->SyncLoad();
    if (account::AntiIndulgenceManager* realName = account::AntiIndulgenceManager::Find())
        realName->SyncLoad();
    const bool daily = MergeDailyReward(c, s);
    const bool order = MergeOrderChallenge(c, s);
    const bool lottery = MergeEnergyLottery(c, s);
    const bool sandwich = MergeSandwich(c, s);
    const bool battlePass = MergeBattlePass(c, s);
    const bool piggyBank = MergePiggyBank(c, s);
    core::GameUserItemManager* itemManager = core::GameUserItemManager::Find();
    const bool items = itemManager && itemManager->MergeFromServer();
    buildings::BuildingManager* buildingManager = buildings::BuildingManager::Find();
    const bool styles = buildingManager && buildingManager->SyncServerBuildingGroupSel(s);
    MergeOtherData(c, s);

    std::string summary;
    if (wasNew) {
        summary = "new";
    } else if (stage || missions) {
        summary = "stage_mission";
    } else {
        for (const bool step :
             {stage, missions, coins, daily, order, lottery, sandwich, battlePass, piggyBank, items, styles})
            summary += step ? '1' : '0';
    }
    LocalUser::SetSyncFlagStr(std::move(summary));

    GuardStage(c);
    return stage || missions || coins || daily || order || lottery || sandwich || battlePass || piggyBank;
}

} // namespace app
