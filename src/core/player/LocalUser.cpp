#include "core/player/LocalUser.h"

#include "core/GlobalVars.h"
#include "core/Ports.h"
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

constexpr std::string_view StageKey = "StageAvailableCount";
constexpr std::string_view StarKey = "StarAvailableCount";
constexpr int FirstPrologueStep = 40001;
constexpr int FirstChapterStep = 1001;
constexpr int LastValidStep = 42999;
constexpr size_t MostDeviceIds = 10;

constexpr Field Fields[] = {
    {"AvailabeStage", &LocalUser::CurStage, StageKey},
    {"CurStar", &LocalUser::CurStar, StarKey},
    {"VipStartDay", &LocalUser::VipStartDay, "VipStartDay"},
    {"VipRewardedDay", &LocalUser::VipRewardedDay, "VipRewardedDay"},
    {"VipGetRewardDay", &LocalUser::VipGetRewardDay, "VipGetRewardDay"},
    {"RemoveAD", &LocalUser::RemoveADS, "RemoveAD"},
    {"displayName", &LocalUser::DisplayName, "DisplayName"},
    {"Items", &LocalUser::Items},
    {"Items_Get", &LocalUser::Items_Get},
    {"Items_Use", &LocalUser::Items_Use},
    {"ParrotName", &LocalUser::ParrotName, "ParrotName"},
    {"MissionProgress", &LocalUser::MissionProgress, "MissionProgress", FirstPrologueStep},
    {"MissionFinished", &LocalUser::MissionFinished, "MissionFinished"},
    {"BuildingGroupSelect", &LocalUser::BuildingGroupSelect},
    {"BuildingSel0", &LocalUser::BuildingSel0},
    {"BuildingSel1", &LocalUser::BuildingSel1},
    {"BuildingSel2", &LocalUser::BuildingSel2},
    {"BuildingSel3", &LocalUser::BuildingSel3},
    {"BuildingSel4", &LocalUser::BuildingSel4},
    {"BuildingSel5", &LocalUser::BuildingSel5},
    {"BuildingSel20", &LocalUser::BuildingSel20},
    {"UnlockedBuildingFlags", &LocalUser::UnlockedBuildingFlags},
    {"Coins", &LocalUser::Coins, "Coins"},
    {"Coins_Get", &LocalUser::Coins_Get, "Coins_Get"},
    {"Coins_Use", &LocalUser::Coins_Use, "Coins_Use"},
    {"HeartCount", &LocalUser::HeartCount},
    {"GetHeartSec", &LocalUser::GetHeartSec},
    {"LastLoginDay", &LocalUser::LastLoginDay, "ADSLastLoginDay"},
    {"DailyRewardDay", &LocalUser::DailyRewardDay, "DailyRewardDay"},
    {"DailyGetRewardToday", &LocalUser::DailyGetRewardToday, "DailyGetRewardToday"},
    {"ABTest_Server", &LocalUser::ABTest_Server},
    {"UsedDeviceID", &LocalUser::UsedDeviceID},
    {"IsLocalGenerateID", &LocalUser::IsLocalGenerateID},
    {"BundleDownload", &LocalUser::BundleDownload, "BundleDownload"},
    {"OrderChallenge_ID", &LocalUser::OrderChallenge_ID, "OrderChallenge_OrderID"},
    {"OrderChallenge_IsOpen", &LocalUser::OrderChallenge_IsOpen, "OrderChallenge_IsOpen"},
    {"OrderChallenge_StartTime", &LocalUser::OrderChallenge_StartTime, "OrderChallenge_StartTime"},
    {"OrderChallenge_CurrentStage", &LocalUser::OrderChallenge_CurrentStage, "OrderChallenge_Stage"},
    {"OrderChallenge_CurrentReward", &LocalUser::OrderChallenge_CurrentReward, "OrderChallenge_RewardIndex"},
    {"EnergyLottery_LoginDay", &LocalUser::EnergyLottery_LoginDay},
    {"EnergyLottery_Value", &LocalUser::EnergyLottery_Value, "EnergyLottery_Value"},
    {"EnergyLottery_NormalTimes", &LocalUser::EnergyLottery_NormalTimes, "EnergyLottery_NormalTimes"},
    {"EnergyLottery_ADTimes", &LocalUser::EnergyLottery_ADTimes, "EnergyLottery_ADTimes"},
    {"EnergyLottery_Free", &LocalUser::EnergyLottery_Free, "EnergyLottery_Free"},
    {"EnergyLottery_SequenceLast", &LocalUser::EnergyLottery_SequenceLast, "EnergyLottery_SequenceLast", -1},
    {"EnergyLottery_SequenceNow", &LocalUser::EnergyLottery_SequenceNow, "EnergyLottery_SequenceNow", -1},
    {"EnergyLottery_IDInSequence", &LocalUser::EnergyLottery_IDInSequence, "EnergyLottery_IDInSequence"},
    {"Sandwich_StartTime", &LocalUser::Sandwich_StartTime, "Sandwich_StartTime"},
    {"Sandwich_StartStage", &LocalUser::Sandwich_StartStage, "Sandwich_StartStage"},
    {"AntiIndulgenceName", &LocalUser::AntiIndulgenceName},
    {"AntiIndulgenceID", &LocalUser::AntiIndulgenceID},
    {"HasGotAntiIndulgenceReward", &LocalUser::HasGotAntiIndulgenceReward},
    {"PurchaseTotal", &LocalUser::PurchaseTotal, "PurchaseTotal"},
    {"PurchaseTimes", &LocalUser::PurchaseTimes, "PurchaseTimes"},
    {"LastPurchaseInfo", &LocalUser::LastPurchaseInfo, "LastPurchaseInfo"},
    {"LastPurchaseSuccessInfo", &LocalUser::LastPurchaseSuccessInfo, "LastPurchaseSuccessInfo"},
    {"BattlePass_HasVIP", &LocalUser::BattlePass_HasVIP, "DB_BattlePass_HasVIP"},
    {"BattlePass_EndTime", &LocalUser::BattlePass_EndTime, "DB_BattlePass_EndTime"},
    {"BattlePass_Score", &LocalUser::BattlePass_Score, "DB_BattlePass_Score"},
    {"BattlePass_RewardState_Normal", &LocalUser::BattlePass_RewardState_Normal},
    {"BattlePass_RewardState_VIP", &LocalUser::BattlePass_RewardState_VIP},
    {"BattlePass_Reward_NoPurchase", &LocalUser::BattlePass_Reward_NoPurchase, "DB_BattlePass_Reward_NoPurchase"},
    {"BattlePass_BuyTimes", &LocalUser::BattlePass_BuyTimes, "DB_BattlePass_BuyTimes"},
    {"PiggyBank_BuyTimes", &LocalUser::PiggyBank_BuyTimes, "DB_PiggyBank_BuyTimes"},
    {"PiggyBank_Coins", &LocalUser::PiggyBank_Coins, "DB_PiggyBank_Coins"},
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
    try {
        return read();
    } catch (const FormatError& error) {
        Debug::LogErrorFormat("the stored value {} is unreadable ({}) and counts as absent", key, error.what());
        return {};
    }
}

void Load(const Field& field, int& value) {
    value = DB::GetInt(field.storedKey, field.absent);
}

void Load(const Field& field, int64_t& value) {
    value = ReadOrDefault(field.storedKey, [&field] { return DB::GetLong(field.storedKey); });
}

void Load(const Field& field, float& value) {
    value = DB::GetFloat(field.storedKey);
}

void Load(const Field& field, std::string& value) {
    value = DB::GetString(field.storedKey);
}

std::string LoadRewardStates(std::string_view key) {
    return ReadOrDefault(key, [key] { return CapsConfig::IntArrayToString(DB::GetIntArray(key)); });
}

void Store(std::string_view key, int& field, int value) {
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

LocalUser* LocalUser::FindServer() {
    return State().server ? &Server() : nullptr;
}

LocalUser& LocalUser::NewServer() {
    return State().server.emplace();
}

std::span<const Field> LocalUser::CloudFields() {
    return Fields;
}

const std::string& LocalUser::SyncFlagStr() {
    return State().syncFlagStr;
}

void LocalUser::SetSyncFlagStr(std::string summary) {
    State().syncFlagStr = std::move(summary);
}

void LocalUser::Reset() {
    Current() = LocalUser();
    const int stageBackup = DB::GetInt("StageBackup");
    DB::DeleteAll();
    Store("StageBackup", Current().StageBackup, stageBackup);

    ProgressKeepers::Get().Reset();
    if (GameUserItemManager* items = GameUserItemManager::Find())
        items->Reset();
}

void LocalUser::ResetGameData() {
    const std::string token = DB::GetString("kiitoken");
    const std::string startDate = DB::GetString("StartDate");
    const int language = DB::GetInt("CurLanguage", -1);

    Reset();

    if (!startDate.empty())
        DB::SetString("StartDate", startDate);
    if (!token.empty())
        DB::SetString("kiitoken", token);
    if (language >= 0)
        DB::SetInt("CurLanguage", language);
    SocialSession::Get().ReWriteUserData();
}

void LocalUser::UploadUserData(Action onSuccess, Action onError, bool needTryLogin) {
    if (State().m_stopUpload)
        return;
    ProgressKeepers::Get().SaveToRecord();

    CloudSession& cloud = CloudSession::Get();
    if (cloud.AcceptsUpload()) {
        cloud.UploadUserData([onSuccess = std::move(onSuccess)] { Invoke(onSuccess); }, std::move(onError));
        return;
    }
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
        if (!field.storedKey.empty())
            std::visit([this, &field](auto member) { Load(field, this->*member); }, field.member);
    }
    StageFTUEFinished = DB::GetInt("StageFTUEFinished");
    ABTest = DB::GetInt("ABTest");
    ABTest_Server = WrappingAdd(ABTest, 1);
    EnergyLottery_LoginDay = GlobalVars::TimeNow().DayOfYear();
    BattlePass_RewardState_Normal = LoadRewardStates("DB_BattlePass_RewardID");
    BattlePass_RewardState_VIP = LoadRewardStates("DB_BattlePass_RewardID_VIP");
    CorrectProgress();
}

void LocalUser::CorrectProgress() {
    // A configuration without the number of levels must not cost the player theirs.
    const int levelCount = CapsConfig::Instance().TotalStageCount;
    if (CurStage < 1)
        Store(StageKey, CurStage, 1);
    else if (levelCount > 0 && CurStage - 1 > levelCount)
        Store(StageKey, CurStage, levelCount + 1);

    if (CurStar < 0)
        Store(StarKey, CurStar, 0);
    else if (CurStar - 1 > CurStage)
        Store(StarKey, CurStar, CurStage);

    if (MissionProgress < FirstChapterStep || MissionProgress > LastValidStep)
        Store("MissionProgress", MissionProgress, FirstChapterStep);
}

bool LocalUser::IsDefaultName() const {
    return DisplayName.empty() || HasText(DisplayName, "User");
}

std::string LocalUser::GetDisplayName() {
    if (DisplayName == "User0" && DB::HasKey("UserShortId"))
        DisplayName = "User" + DB::GetString("UserShortId");
    if (DisplayName.empty())
        DisplayName = "User0";
    return DisplayName;
}

void LocalUser::AddCoins(int count) {
    Store("Coins_Get", Coins_Get, WrappingAdd(Coins_Get, count));
}

void LocalUser::ConsumeCoins(int count) {
    Store("Coins_Use", Coins_Use, WrappingAdd(Coins_Use, count));
}

void LocalUser::AddStar(int count) {
    Store(StarKey, CurStar, WrappingAdd(CurStar, count));
}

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
    if (std::string list = Join(joined.Items(), ","); list != UsedDeviceID) {
        UsedDeviceID = std::move(list);
        DB::SetString("UsedDeviceID", UsedDeviceID);
    }
}

} // namespace core
