/*
 * Keeps the device copy of the player record, the optional cloud copy and the upload switch in one
 * Records object, which the static methods reach through State. The Fields table ties a member to
 * its cloud key and its device key; LoadLocalData walks it, picks a Load overload by the member's
 * type, and ends in CorrectProgress, which pulls stage, stars and mission into range. Changes made
 * through Store reach memory and DB together. UploadUserData has the progress keepers save into
 * the record before it turns to CloudSession. Both resets must read what they keep before
 * DB::DeleteAll runs.
 */
#include "core/player/LocalUser.h"

#include "core/GlobalVars.h"
#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/player/GameUserItemManager.h"
#include "engine/util/Numbers.h"
#include "engine/util/OrderedSet.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

using Field = LocalUser::Field;

// Steps read as chapter * 1000 + step, so 40001 is chapter 40, step 1. The prologue has the higher
// numbers but is played first, so comparing two steps as plain numbers does not tell which comes
// earlier.
constexpr int FirstPrologueStep = 40001;
constexpr int FirstChapterStep = 1001;
constexpr int LastValidStep = 42999;
constexpr size_t MostDeviceIds = 10;

// A row gives the cloud key, the member, the device key and the int for an absent key. The two
// keys may differ, as for CurStar. LoadLocalData skips rows without a device key, but computes two
// of them itself: ABTest_Server and EnergyLottery_LoginDay.
constexpr Field Fields[] = {
    {&keys::AvailabeStage, &LocalUser::CurStage, &keys::StageAvailableCount},
    {&keys::CurStar, &LocalUser::CurStar, &keys::StarAvailableCount},
    {&keys::VipStartDay, &LocalUser::VipStartDay, &keys::VipStartDay},
    {&keys::VipRewardedDay, &LocalUser::VipRewardedDay, &keys::VipRewardedDay},
    {&keys::VipGetRewardDay, &LocalUser::VipGetRewardDay, &keys::VipGetRewardDay},
    {&keys::RemoveAD, &LocalUser::RemoveADS, &keys::RemoveAD},
    {&keys::displayName, &LocalUser::DisplayName, &keys::DisplayName},
    {&keys::Items, &LocalUser::Items},
    {&keys::Items_Get, &LocalUser::Items_Get},
    {&keys::Items_Use, &LocalUser::Items_Use},
    {&keys::ParrotName, &LocalUser::ParrotName, &keys::ParrotName},
    {&keys::MissionProgress, &LocalUser::MissionProgress, &keys::MissionProgress, FirstPrologueStep},
    {&keys::MissionFinished, &LocalUser::MissionFinished, &keys::MissionFinished},
    {&keys::BuildingGroupSelect, &LocalUser::BuildingGroupSelect},
    {&keys::BuildingSel0, &LocalUser::BuildingSel0},
    {&keys::BuildingSel1, &LocalUser::BuildingSel1},
    {&keys::BuildingSel2, &LocalUser::BuildingSel2},
    {&keys::BuildingSel3, &LocalUser::BuildingSel3},
    {&keys::BuildingSel4, &LocalUser::BuildingSel4},
    {&keys::BuildingSel5, &LocalUser::BuildingSel5},
    {&keys::BuildingSel20, &LocalUser::BuildingSel20},
    {&keys::UnlockedBuildingFlags, &LocalUser::UnlockedBuildingFlags},
    {&keys::Coins, &LocalUser::Coins, &keys::Coins},
    {&keys::Coins_Get, &LocalUser::Coins_Get, &keys::Coins_Get},
    {&keys::Coins_Use, &LocalUser::Coins_Use, &keys::Coins_Use},
    {&keys::HeartCount, &LocalUser::HeartCount},
    {&keys::GetHeartSec, &LocalUser::GetHeartSec},
    {&keys::LastLoginDay, &LocalUser::LastLoginDay, &keys::ADSLastLoginDay},
    {&keys::DailyRewardDay, &LocalUser::DailyRewardDay, &keys::DailyRewardDay},
    {&keys::DailyGetRewardToday, &LocalUser::DailyGetRewardToday, &keys::DailyGetRewardToday},
    {&keys::ABTest_Server, &LocalUser::ABTest_Server},
    {&keys::UsedDeviceID, &LocalUser::UsedDeviceID},
    {&keys::IsLocalGenerateID, &LocalUser::IsLocalGenerateID},
    {&keys::BundleDownload, &LocalUser::BundleDownload, &keys::BundleDownload},
    {&keys::OrderChallenge_ID, &LocalUser::OrderChallenge_ID, &keys::OrderChallenge_OrderID},
    {&keys::OrderChallenge_IsOpen, &LocalUser::OrderChallenge_IsOpen, &keys::OrderChallenge_IsOpen},
    {&keys::OrderChallenge_StartTime, &LocalUser::OrderChallenge_StartTime, &keys::OrderChallenge_StartTime},
    {&keys::OrderChallenge_CurrentStage, &LocalUser::OrderChallenge_CurrentStage, &keys::OrderChallenge_Stage},
    {&keys::OrderChallenge_CurrentReward, &LocalUser::OrderChallenge_CurrentReward, &keys::OrderChallenge_RewardIndex},
    {&keys::EnergyLottery_LoginDay, &LocalUser::EnergyLottery_LoginDay},
    {&keys::EnergyLottery_Value, &LocalUser::EnergyLottery_Value, &keys::EnergyLottery_Value},
    {&keys::EnergyLottery_NormalTimes, &LocalUser::EnergyLottery_NormalTimes, &keys::EnergyLottery_NormalTimes},
    {&keys::EnergyLottery_ADTimes, &LocalUser::EnergyLottery_ADTimes, &keys::EnergyLottery_ADTimes},
    {&keys::EnergyLottery_Free, &LocalUser::EnergyLottery_Free, &keys::EnergyLottery_Free},
    {&keys::EnergyLottery_SequenceLast, &LocalUser::EnergyLottery_SequenceLast, &keys::EnergyLottery_SequenceLast, -1},
    {&keys::EnergyLottery_SequenceNow, &LocalUser::EnergyLottery_SequenceNow, &keys::EnergyLottery_SequenceNow, -1},
    {&keys::EnergyLottery_IDInSequence, &LocalUser::EnergyLottery_IDInSequence, &keys::EnergyLottery_IDInSequence},
    {&keys::Sandwich_StartTime, &LocalUser::Sandwich_StartTime, &keys::Sandwich_StartTime},
    {&keys::Sandwich_StartStage, &LocalUser::Sandwich_StartStage, &keys::Sandwich_StartStage},
    {&keys::AntiIndulgenceName, &LocalUser::AntiIndulgenceName},
    {&keys::AntiIndulgenceID, &LocalUser::AntiIndulgenceID},
    {&keys::HasGotAntiIndulgenceReward, &LocalUser::HasGotAntiIndulgenceReward},
    {&keys::PurchaseTotal, &LocalUser::PurchaseTotal, &keys::PurchaseTotal},
    {&keys::PurchaseTimes, &LocalUser::PurchaseTimes, &keys::PurchaseTimes},
    {&keys::LastPurchaseInfo, &LocalUser::LastPurchaseInfo, &keys::LastPurchaseInfo},
    {&keys::LastPurchaseSuccessInfo, &LocalUser::LastPurchaseSuccessInfo, &keys::LastPurchaseSuccessInfo},
    {&keys::BattlePass_HasVIP, &LocalUser::BattlePass_HasVIP, &keys::DB_BattlePass_HasVIP},
    {&keys::BattlePass_EndTime, &LocalUser::BattlePass_EndTime, &keys::DB_BattlePass_EndTime},
    {&keys::BattlePass_Score, &LocalUser::BattlePass_Score, &keys::DB_BattlePass_Score},
    {&keys::BattlePass_RewardState_Normal, &LocalUser::BattlePass_RewardState_Normal, &keys::DB_BattlePass_RewardID},
    {&keys::BattlePass_RewardState_VIP, &LocalUser::BattlePass_RewardState_VIP, &keys::DB_BattlePass_RewardID_VIP},
    {&keys::BattlePass_Reward_NoPurchase, &LocalUser::BattlePass_Reward_NoPurchase,
     &keys::DB_BattlePass_Reward_NoPurchase},
    {&keys::BattlePass_BuyTimes, &LocalUser::BattlePass_BuyTimes, &keys::DB_BattlePass_BuyTimes},
    {&keys::PiggyBank_BuyTimes, &LocalUser::PiggyBank_BuyTimes, &keys::DB_PiggyBank_BuyTimes},
    {&keys::PiggyBank_Coins, &LocalUser::PiggyBank_Coins, &keys::DB_PiggyBank_Coins},
};

struct Records {
    LocalUser current;
    std::optional<LocalUser> server;
    std::string syncFlagStr;
    bool m_stopUpload = false;
};

Records& State() {
    return Singletons::Get<Records>();
}

// A stored text of the wrong form must not keep the game from starting.
template <class Read>
auto ReadOrDefault(std::string_view key, Read read) -> decltype(read()) {
    // Only a FormatError is turned into a default, which is 0 for a number and "" for a text; any
    // other exception still reaches the caller. The key serves just the log line.
    try {
        return read();
    } catch (const FormatError& error) {
        Debug::LogErrorFormat("the stored value {} is unreadable ({}) and counts as absent", key, error.what());
        return {};
    }
}

std::string LoadRewardStates(const StoredKey& key) {
    return ReadOrDefault(key.name, [key] { return CapsConfig::IntArrayToString(DB::GetIntArray(key)); });
}

// Only this overload uses `absent`. It replaces the member's initial value: with no stored key,
// EnergyLottery_SequenceLast loads as -1 although a new record starts it at 0.
void Load(const Field& field, int& value) {
    value = DB::GetInt(*field.stored, field.absent);
}

// A malformed 64-bit value loads as 0 and is logged, so the remaining fields still get read.
void Load(const Field& field, int64_t& value) {
    value = ReadOrDefault(field.stored->name, [&field] { return DB::GetLong(*field.stored); });
}

void Load(const Field& field, float& value) {
    value = DB::GetFloat(*field.stored);
}

// The record holds reward states as text while the device may hold them as an int array, so the
// key's kind decides whether a conversion is needed.
void Load(const Field& field, std::string& value) {
    value = field.stored->kind == KeyKind::IntArray ? LoadRewardStates(*field.stored) : DB::GetString(*field.stored);
}

// Sets the member and its stored value in one step, so that a later LoadLocalData finds what
// memory held.
void Store(const StoredKey& key, int& field, int value) {
    field = value;
    DB::SetInt(key, value);
}

} // namespace

LocalUser& LocalUser::Current() {
    return State().current;
}

LocalUser& LocalUser::Server() {
    return Require(State().server);
}

// Tests first because Server throws while there is no cloud copy.
LocalUser* LocalUser::FindServer() {
    return State().server ? &Server() : nullptr;
}

// A repeated call discards the previous cloud copy and begins again with the initial values, so
// nothing from an earlier download is left in fields that the next one omits.
LocalUser& LocalUser::NewServer() {
    return State().server.emplace();
}

std::span<const Field> LocalUser::CloudFields() {
    return Fields;
}

bool LocalUser::SyncDataFromServer() {
    return CloudCopyMerge::Get().SyncDataFromServer();
}

const std::string& LocalUser::SyncFlagStr() {
    return State().syncFlagStr;
}

void LocalUser::SetSyncFlagStr(std::string summary) {
    State().syncFlagStr = std::move(summary);
}

void LocalUser::Reset() {
    // Assigning into the existing object keeps references from Current valid. The cloud copy and
    // the upload switch are not touched.
    Current() = LocalUser();
    // Must be read before DeleteAll, which would erase it; Store then puts it back into both the
    // new record and the emptied DB.
    const int stageBackup = DB::GetInt(keys::StageBackup);
    DB::DeleteAll();
    Store(keys::StageBackup, Current().StageBackup, stageBackup);

    ProgressKeepers::Get().Reset();
    if (GameUserItemManager* items = GameUserItemManager::Find())
        items->Reset();
}

void LocalUser::ResetGameData() {
    // These three are read ahead of Reset, which empties the store. The -1 tells an absent
    // language from language 0, which is a value to keep.
    const std::string token = DB::GetString(keys::kiitoken);
    const std::string startDate = DB::GetString(keys::StartDate);
    const int language = DB::GetInt(keys::CurLanguage, -1);

    Reset();

    // Values that were absent are not written back, so their keys stay absent after the reset as
    // well.
    if (!startDate.empty())
        DB::SetString(keys::StartDate, startDate);
    if (!token.empty())
        DB::SetString(keys::kiitoken, token);
    if (language >= 0)
        DB::SetInt(keys::CurLanguage, language);
    SocialSession::Get().ReWriteUserData();
}

void LocalUser::UploadUserData(Action onSuccess, Action onError, bool needTryLogin) {
    // Leaves before anything is saved, and neither callback runs.
    if (State().m_stopUpload)
        return;
    // Comes before the session check, so the record is brought up to date even when the upload
    // cannot start.
    ProgressKeepers::Get().SaveToRecord();

    CloudSession& cloud = CloudSession::Get();
    if (cloud.AcceptsUpload()) {
        // This branch hands onError to the session and returns, so the call at the end of the
        // method is reached only while onError is still held here.
        cloud.UploadUserData([onSuccess = std::move(onSuccess)] { Invoke(onSuccess); }, std::move(onError));
        return;
    }
    // The login attempt takes no callbacks. The caller is therefore told of the failure below in
    // either case, even if the login succeeds later.
    if (needTryLogin)
        cloud.LoginAndUpload();
    SocialSession::Get().DebugPrint(needTryLogin ? "发现用户没有登陆，重新登陆稍后再试"
                                                 : "上传用户数据失败，账号没有登陆");
    Invoke(std::move(onError));
}

void LocalUser::StopUpload() {
    State().m_stopUpload = true;
}

bool LocalUser::IsUploadStopped() {
    return State().m_stopUpload;
}

void LocalUser::LoadLocalData() {
    for (const Field& field : Fields) {
        // The generic lambda receives the member pointer with its real type, and that selects the
        // Load overload. A new type in Member needs an overload of its own.
        if (field.stored)
            std::visit([this, &field](auto member) { Load(field, this->*member); }, field.member);
    }
    StageFTUEFinished = DB::GetInt(keys::StageFTUEFinished);
    ABTest = DB::GetInt(keys::ABTest);
    // Needs ABTest from the line above. Group 0 becomes 1 in the cloud, where 0 stands for "not
    // set".
    ABTest_Server = WrappingAdd(ABTest, 1);
    EnergyLottery_LoginDay = GlobalVars::TimeNow().DayOfYear();
    // Runs last because it judges the values just loaded.
    CorrectProgress();
}

bool LocalUser::AreAllStagesCleared() const {
    return CurStage > CapsConfig::Instance().TotalStageCount;
}

void LocalUser::CorrectProgress() {
    // A configuration without the number of levels must not cost the player theirs.
    const int levelCount = CapsConfig::Instance().TotalStageCount;
    // One past the last level is allowed and means that all are cleared: with 100 levels, 101
    // stays and 102 becomes 101. An absent key loads as 0 and is raised to 1 here. Corrections are
    // stored at once, not only held in memory.
    if (CurStage < 1)
        Store(keys::StageAvailableCount, CurStage, 1);
    else if (levelCount > 0 && CurStage - 1 > levelCount)
        Store(keys::StageAvailableCount, CurStage, levelCount + 1);

    // The stage must already be corrected, since it bounds the stars. At stage 10, 11 stars stay
    // and 12 become 10. Negative counts are dealt with first, so the subtraction cannot overflow.
    if (CurStar < 0)
        Store(keys::StarAvailableCount, CurStar, 0);
    else if (CurStar - 1 > CurStage)
        Store(keys::StarAvailableCount, CurStar, CurStage);

    // Anything outside 1001 to 42999 goes to the first step of chapter 1, not to the prologue. A
    // player without a stored step has 40001 from the Fields table and passes unchanged.
    if (MissionProgress < FirstChapterStep || MissionProgress > LastValidStep)
        Store(keys::MissionProgress, MissionProgress, FirstChapterStep);
}

bool LocalUser::IsDefaultName() const {
    return DisplayName.empty() || HasText(DisplayName, "User");
}

// The placeholder "User0" gives way to "User" plus the short id once the store has one, so id 123
// yields "User123". Any other name that is not empty is returned as it is.
std::string LocalUser::GetDisplayName() {
    if (DisplayName == "User0" && DB::HasKey(keys::UserShortId))
        DisplayName = "User" + DB::GetString(keys::UserShortId);
    if (DisplayName.empty())
        DisplayName = "User0";
    return DisplayName;
}

// Raises the running total of coins received and leaves Coins alone; PaymentManager has already
// changed the balance when it calls this.
void LocalUser::AddCoins(int count) {
    Store(keys::Coins_Get, Coins_Get, WrappingAdd(Coins_Get, count));
}

void LocalUser::ConsumeCoins(int count) {
    Store(keys::Coins_Use, Coins_Use, WrappingAdd(Coins_Use, count));
}

// UseStar arrives here with a negative count. No bound is applied at this point; the range is
// enforced by CorrectProgress.
void LocalUser::AddStar(int count) {
    Store(keys::StarAvailableCount, CurStar, WrappingAdd(CurStar, count));
}

// The record's own ids go in first, so they win when the limit of ten is reached. Duplicates keep
// their first place: "a,b" joined with "b,c" gives "a,b,c".
void LocalUser::CombineDeviceID(std::string_view ids) {
    OrderedSet<std::string> joined;
    for (const std::string_view list : {std::string_view(UsedDeviceID), ids}) {
        // A record that has no list yet adds nothing, not an empty id.
        if (list.empty())
            continue;
        for (const std::string& id : Split(list, ',')) {
            if (joined.size() < MostDeviceIds)
                joined.insert(id);
        }
    }
    // The store is written only if the joined text differs, so merging ids that are already known
    // costs no write.
    if (std::string list = Join(joined.Items(), ","); list != UsedDeviceID) {
        UsedDeviceID = std::move(list);
        DB::SetString(keys::UsedDeviceID, UsedDeviceID);
    }
}

} // namespace core
