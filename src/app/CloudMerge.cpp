/*
 * Merges the server's player record into the device's and writes the merged values to local
 * storage. SyncDataFromServer runs one step for each group of fields, each with its own rule: the
 * larger value, the later start, the union of two id lists, or a whole set taken from one side.
 * Fields that belong together are taken together, so that a group does not mix two histories. The
 * steps report whether they changed something, which gives the summary text and the result. The
 * guard on the level comes last, after the merge has settled it.
 */
#include "app/CloudMerge.h"

#include "account/real_name/AntiIndulgenceManager.h"
#include "buildings/groups/BuildingManager.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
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
    // The tuple compares from left to right. 40003 gives (0, 40, 3) and 1002 gives (1, 1, 2), so
    // the prologue's mission counts as the earlier one although its number is larger.
    const int chapter = progress / 1000;
    return {chapter >= PrologueChapter ? 0 : 1, chapter, progress % 1000};
}

using Field = LocalUser::Field;

// The travelling field of a member, with the key that holds it on the device.
template <class T>
const Field& FieldOf(T LocalUser::*member) {
    for (const Field& field : LocalUser::CloudFields()) {
        // Fields of different types share one list, so the type is matched first and then the
        // member itself. A field without a stored key is passed over, and asking for one ends in
        // the throw below.
        const auto* held = std::get_if<T LocalUser::*>(&field.member);
        if (held && *held == member && field.stored)
            return field;
    }
    throw std::logic_error("a merged field has no stored key");
}

void StoreValue(const core::StoredKey& key, int value) {
    DB::SetInt(key, value);
}

void StoreValue(const core::StoredKey& key, int64_t value) {
    DB::SetLong(key, value);
}

void StoreValue(const core::StoredKey& key, float value) {
    DB::SetFloat(key, value);
}

void StoreValue(const core::StoredKey& key, const std::string& value) {
    // The record carries such a list as text, while the device keeps it as numbers.
    if (key.kind != core::KeyKind::IntArray) {
        DB::SetString(key, value);
        return;
    }
    try {
        DB::SetIntArray(key, Util::StringToIntArray(value));
    } catch (const std::exception&) {
        // A text that does not parse stays in the record only.
    }
}

// Stores the device's value of a field under its key.
template <class T>
void Store(const LocalUser& c, T LocalUser::*member) {
    StoreValue(*FieldOf(member).stored, c.*member);
}

template <class T>
void Take(LocalUser& c, const LocalUser& s, T LocalUser::*member) {
    // Record and storage are changed together, so that the next launch loads what the merge
    // decided. The member must have a stored key, or FieldOf throws.
    c.*member = s.*member;
    Store(c, member);
}

template <class T>
bool TakeLarger(LocalUser& c, const LocalUser& s, T LocalUser::*member) {
    // The visit in MergeLarger compiles this for each type that a field can have, texts included,
    // so the choice is made at compile time and a text fails only when it is really merged this
    // way.
    if constexpr (std::is_arithmetic_v<T>) {
        // Equal values are not taken and do not count as a change; nor does a float that is not a
        // number.
        if (!(s.*member > c.*member))
            return false;
        Take(c, s, member);
        return true;
    } else {
        throw std::logic_error("a text has no larger value");
    }
}

// The fields whose keys the tables merge by the larger value alone. Gives those that changed.
std::vector<const Field*> MergeLarger(LocalUser& c, const LocalUser& s) {
    std::vector<const Field*> changed;
    for (const Field& field : LocalUser::CloudFields()) {
        if (!field.stored || field.stored->cloud != core::Cloud::Larger)
            continue;
        if (std::visit([&c, &s](auto member) { return TakeLarger(c, s, member); }, field.member))
            changed.push_back(&field);
    }
    return changed;
}

std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::string current;
    for (const char c : text) {
        // Both separators are read, because missions are joined with a comma and buildings with a
        // bar. Empty pieces are dropped: "1,2||3" gives 1, 2 and 3.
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
        // The list is searched as it grows, so an id that stands twice in the second list is added
        // once. "3,1" with "1,5" gives 3, 1, 5.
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
    // A plain number is taken as it stands. A date becomes the seconds since the earliest time,
    // with the fraction cut off.
    if (const std::optional<int64_t> seconds = engine::TryParseLong(text))
        return *seconds;
    return static_cast<int64_t>((DateOf(text) - engine::DateTime()).TotalSeconds());
}

bool SyncMission(LocalUser& c, const LocalUser& s) {
    // A server record that never earned a coin cannot move the missions. When it is ahead,
    // progress, finished missions and stars come over as one set, since they describe the same
    // point in the story.
    if (s.Coins_Get != 0 && MissionOrder(s.MissionProgress) > MissionOrder(c.MissionProgress)) {
        Take(c, s, &LocalUser::MissionProgress);
        Take(c, s, &LocalUser::MissionFinished);
        Take(c, s, &LocalUser::CurStar);
        return true;
    }
    if (s.MissionProgress != c.MissionProgress)
        return false;
    // At the same progress each side may have finished different missions, so the ids are united.
    // Nothing is written when the server's list adds none.
    std::vector<std::string> finished = SplitIds(c.MissionFinished);
    if (!Join(finished, SplitIds(s.MissionFinished)))
        return false;
    c.MissionFinished = JoinIds(finished, ",");
    Store(c, &LocalUser::MissionFinished);
    return true;
}

bool MergeCoins(LocalUser& c, const LocalUser& s) {
    // Each side's totals are taken at their larger value, and the balance moves by what this
    // device had not counted. With 100 earned, 40 spent and 60 held here, and 150 and 70 on the
    // server, the change is 50 - 30 = 20 and the balance becomes 80.
    const int earned = std::max(c.Coins_Get, s.Coins_Get);
    const int spent = std::max(c.Coins_Use, s.Coins_Use);
    // Totals wrap like every other sum of the record.
    const int difference = engine::WrappingSubtract(engine::WrappingSubtract(earned, c.Coins_Get),
                                                    engine::WrappingSubtract(spent, c.Coins_Use));
    if (difference == 0)
        return false;
    c.Coins_Use = spent;
    // Spending known only to the server can exceed the coins held here; the balance then stops at
    // 0.
    c.Coins = std::max(engine::WrappingAdd(c.Coins, difference), 0);
    c.Coins_Get = earned;
    Store(c, &LocalUser::Coins);
    Store(c, &LocalUser::Coins_Get);
    Store(c, &LocalUser::Coins_Use);
    return true;
}

void TakeDailyReward(LocalUser& c, const LocalUser& s, bool withDay) {
    if (withDay)
        Take(c, s, &LocalUser::LastLoginDay);
    Take(c, s, &LocalUser::DailyRewardDay);
    Take(c, s, &LocalUser::DailyGetRewardToday);
}

bool MergeDailyReward(LocalUser& c, const LocalUser& s) {
    if (Seconds(c.LastLoginDay) == Seconds(s.LastLoginDay)) {
        if (c.DailyRewardDay == s.DailyRewardDay)
            return TakeLarger(c, s, &LocalUser::DailyGetRewardToday);
        // On the same login day the further reward day wins, and its claim mark comes with it even
        // if smaller: day 3 with 1 here and day 4 with 0 there becomes day 4 with 0.
        if (s.DailyRewardDay > c.DailyRewardDay) {
            TakeDailyReward(c, s, false);
            return true;
        }
        return false;
    }
    // On different login days the later one wins whole. A server record without a day never wins,
    // and a device without one always gives way to a day that is present.
    if (s.LastLoginDay.empty() || (!c.LastLoginDay.empty() && Seconds(c.LastLoginDay) >= Seconds(s.LastLoginDay)))
        return false;
    TakeDailyReward(c, s, true);
    return true;
}

void TakeOrderRound(LocalUser& c, const LocalUser& s) {
    Take(c, s, &LocalUser::OrderChallenge_IsOpen);
    Take(c, s, &LocalUser::OrderChallenge_StartTime);
    Take(c, s, &LocalUser::OrderChallenge_CurrentStage);
    Take(c, s, &LocalUser::OrderChallenge_CurrentReward);
}

bool MergeOrderChallenge(LocalUser& c, const LocalUser& s) {
    if (c.OrderChallenge_ID != s.OrderChallenge_ID) {
        // The larger id wins with its whole round, and a smaller one on the server is ignored.
        if (s.OrderChallenge_ID <= c.OrderChallenge_ID)
            return false;
        Take(c, s, &LocalUser::OrderChallenge_ID);
        TakeOrderRound(c, s);
        return true;
    }
    if (c.OrderChallenge_IsOpen != s.OrderChallenge_IsOpen) {
        // Within one id, a server round that is open replaces one here that is not. The reverse
        // changes nothing.
        if (s.OrderChallenge_IsOpen != 1)
            return false;
        TakeOrderRound(c, s);
        return true;
    }
    const std::string& theirs = s.OrderChallenge_StartTime;
    // Worked out before the takes below, which overwrite the device's values that it compares.
    const bool changed = !theirs.empty() && (theirs != c.OrderChallenge_StartTime ||
                                             s.OrderChallenge_CurrentStage != c.OrderChallenge_CurrentStage ||
                                             s.OrderChallenge_CurrentReward != c.OrderChallenge_CurrentReward);
    // Equal start times are the same round played further elsewhere: its progress must not be dropped.
    if (!theirs.empty() &&
        (c.OrderChallenge_StartTime.empty() || Seconds(c.OrderChallenge_StartTime) <= Seconds(theirs))) {
        Take(c, s, &LocalUser::OrderChallenge_StartTime);
        // With equal start times, stage 3 here and stage 5 there give 5, while 5 here and 3 there
        // keep 5.
        TakeLarger(c, s, &LocalUser::OrderChallenge_CurrentStage);
        TakeLarger(c, s, &LocalUser::OrderChallenge_CurrentReward);
    }
    return changed;
}

bool MergeEnergyLottery(LocalUser& c, const LocalUser& s) {
    // The counts belong to one login day, so those of different days are not compared and the
    // device keeps its own.
    if (c.EnergyLottery_LoginDay != s.EnergyLottery_LoginDay)
        return false;
    bool grew = TakeLarger(c, s, &LocalUser::EnergyLottery_Value);
    // The call stands before the "or", because the other order would skip it once an earlier value
    // had grown.
    grew = TakeLarger(c, s, &LocalUser::EnergyLottery_NormalTimes) || grew;
    grew = TakeLarger(c, s, &LocalUser::EnergyLottery_ADTimes) || grew;
    grew = TakeLarger(c, s, &LocalUser::EnergyLottery_Free) || grew;
    if (!grew)
        return false;
    // The place in the sequence has no larger value to go by, so it follows the server whenever
    // one of the counts did.
    Take(c, s, &LocalUser::EnergyLottery_SequenceLast);
    Take(c, s, &LocalUser::EnergyLottery_SequenceNow);
    Take(c, s, &LocalUser::EnergyLottery_IDInSequence);
    return true;
}

bool MergeSandwich(LocalUser& c, const LocalUser& s) {
    // The later start wins, together with its stage. When the device has a start, an unreadable
    // one from the server counts as the earliest time and loses.
    if (s.Sandwich_StartTime.empty() ||
        (!c.Sandwich_StartTime.empty() && DateOf(s.Sandwich_StartTime) <= DateOf(c.Sandwich_StartTime)))
        return false;
    Take(c, s, &LocalUser::Sandwich_StartTime);
    Take(c, s, &LocalUser::Sandwich_StartStage);
    return true;
}

bool MergeBattlePass(LocalUser& c, const LocalUser& s) {
    // A paid pass with an end time on this device is never replaced.
    if (c.BattlePass_HasVIP != 0 && c.BattlePass_EndTime > 0)
        return false;
    // Otherwise the server's pass is taken when it is paid and has an end time, or when the device
    // has no end time and the server has one. All its fields come over together, even a lower
    // score.
    const bool theirsIsBetter = (s.BattlePass_HasVIP != 0 && s.BattlePass_EndTime >= 1) ||
                                (c.BattlePass_EndTime == 0 && s.BattlePass_EndTime > 0);
    if (!theirsIsBetter)
        return false;
    Take(c, s, &LocalUser::BattlePass_HasVIP);
    Take(c, s, &LocalUser::BattlePass_EndTime);
    Take(c, s, &LocalUser::BattlePass_Score);
    Take(c, s, &LocalUser::BattlePass_RewardState_Normal);
    Take(c, s, &LocalUser::BattlePass_RewardState_VIP);
    Take(c, s, &LocalUser::BattlePass_Reward_NoPurchase);
    Take(c, s, &LocalUser::BattlePass_BuyTimes);
    return true;
}

bool MergePiggyBank(LocalUser& c, const LocalUser& s) {
    // More purchases win first, whatever the coins: 2 purchases with 10 coins replace 1 purchase
    // with 500. The coins are compared only when the purchases are equal.
    if (s.PiggyBank_BuyTimes > c.PiggyBank_BuyTimes) {
        Take(c, s, &LocalUser::PiggyBank_BuyTimes);
        Take(c, s, &LocalUser::PiggyBank_Coins);
        return true;
    }
    return s.PiggyBank_BuyTimes == c.PiggyBank_BuyTimes && TakeLarger(c, s, &LocalUser::PiggyBank_Coins);
}

void MergeOtherData(LocalUser& c, const LocalUser& s) {
    std::vector<std::string> unlocked = SplitIds(c.UnlockedBuildingFlags);
    Join(unlocked, SplitIds(s.UnlockedBuildingFlags));
    c.UnlockedBuildingFlags = JoinIds(unlocked, "|");
    // Called after the union, so that a manager which exists loads its buildings once the record
    // holds both lists.
    if (buildings::BuildingManager* manager = buildings::BuildingManager::Find())
        manager->LoadUnlockedBuilding();

    // A name, and the parrot's, travel up but come down only to a device that has none.
    if (c.IsDefaultName() && !s.IsDefaultName())
        Take(c, s, &LocalUser::DisplayName);
    if (c.ParrotName.empty() && !s.ParrotName.empty())
        Take(c, s, &LocalUser::ParrotName);
    // The server counts the groups from 1 and uses 0 for none, so its 1 becomes 0 here and its 2
    // becomes 1.
    if (s.ABTest_Server != 0) {
        c.ABTest = s.ABTest_Server - 1;
        DB::SetInt(core::keys::ABTest, c.ABTest);
    }
    c.CombineDeviceID(s.UsedDeviceID);
}

// The highest level ever reached here is never lost to a merge.
void GuardStage(LocalUser& c) {
    // The backup only rises. With a backup of 9, a level of 7 is lifted back to 9, while a level
    // of 12 makes the backup 12.
    const int backup = DB::GetInt(core::keys::StageBackup);
    if (c.CurStage < backup) {
        c.CurStage = backup;
        core::GlobalVars::Instance().CurStageNum = backup;
    } else {
        DB::SetInt(core::keys::StageBackup, c.CurStage);
    }
    c.StageBackup = DB::GetInt(core::keys::StageBackup);
}

} // namespace

bool CloudMerge::SyncDataFromServer() {
    LocalUser& c = LocalUser::Current();
    const LocalUser& s = LocalUser::Server();
    // Read before the first step, because the merge itself may raise the level and the missions
    // that this looks at.
    const bool wasNew = IsNew(c);

    // Ads removed, the level and the purchase totals.
    const std::vector<const Field*> larger = MergeLarger(c, s);
    if (c.IsLocalGenerateID == 0 && s.IsLocalGenerateID == 1)
        c.IsLocalGenerateID = 1;

    // Compares addresses, which works because both sides point into the one list of cloud fields.
    // The global copy of the level has to follow the record when the merge raised it.
    const bool stage = std::find(larger.begin(), larger.end(), &FieldOf(&LocalUser::CurStage)) != larger.end();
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
    // The items and the building styles are merged by their own managers, and count as unchanged
    // while such a manager does not exist.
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
        // One digit for each step, in this order. If only the coins and the sandwich changed, the
        // text is "00100010000". The first two digits are always 0 here, as a change in either
        // takes the branch above.
        for (const bool step :
             {stage, missions, coins, daily, order, lottery, sandwich, battlePass, piggyBank, items, styles})
            summary += step ? '1' : '0';
    }
    LocalUser::SetSyncFlagStr(std::move(summary));

    GuardStage(c);
    // The items and styles appear in the summary but do not count in the result, and neither does
    // a level that the guard restored.
    return stage || missions || coins || daily || order || lottery || sandwich || battlePass || piggyBank;
}

} // namespace app
