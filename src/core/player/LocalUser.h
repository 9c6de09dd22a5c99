#pragma once

#include "core/base/StoredKey.h"
#include "engine/util/Event.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace core {

// The player record: the progress, balances and feature states that travel between the device and the cloud. Whoever
// changes a field of the device copy also writes it to the store.
class LocalUser {
public:
    using Member = std::variant<int LocalUser::*, int64_t LocalUser::*, float LocalUser::*, std::string LocalUser::*>;

    struct Field {
        // The field's name in the cloud record, which a restored backup also stores under.
        const StoredKey* cloud;
        Member member;
        // The key that holds it on the device; none for a field that LoadLocalData does not read. An int array holds
        // a text of ids joined by ",".
        const StoredKey* stored = nullptr;
        // What an absent key gives for an int.
        int absent = 0;
    };

    // The device copy. It keeps its address, also through a reset.
    static LocalUser& Current();
    // The cloud copy; throws until NewServer has made one.
    static LocalUser& Server();
    static LocalUser* FindServer();
    static LocalUser& NewServer();

    // The fields that travel, in a fixed order.
    static std::span<const Field> CloudFields();

    // Brings Current up to date with Server. True when progress, coins or a feature's round changed; items and
    // building styles do not count.
    static bool SyncDataFromServer();
    // What the last merge changed, for analytics.
    static const std::string& SyncFlagStr();
    static void SetSyncFlagStr(std::string summary);

    // Erases all game data but the highest level reached.
    static void Reset();
    // The same, keeping the login, the first-open date and the language.
    static void ResetGameData();

    static void UploadUserData(engine::Action onSuccess = nullptr, engine::Action onError = nullptr,
                               bool needTryLogin = true);
    // For the rest of the run, requests do nothing and call nobody back.
    static void StopUpload();
    static bool IsUploadStopped();

    void LoadLocalData();

    // Past the last level that the installed campaign has.
    bool AreAllStagesCleared() const;
    bool IsDefaultName() const;
    std::string GetDisplayName();

    // These keep the totals that the merge uses. The balance belongs to PaymentManager.
    void AddCoins(int count);
    void AddCoinsCharge(int count) { AddCoins(count); }
    void ConsumeCoins(int count);

    void AddStar(int count);
    void UseStar(int count) { AddStar(-count); }
    int GetStar() const { return CurStar; }
    int RefreshStar() const { return CurStar; }
    // The count on the HUD, which lags behind while stars are in flight.
    int GetStarShow() const { return CurStar + m_starChangeTemp; }
    void ChangeStarTemp(int delta) { m_starChangeTemp += delta; }
    void ClearTempStar() { m_starChangeTemp = 0; }

    // Joins ids separated by "," into UsedDeviceID, which keeps the first ten.
    void CombineDeviceID(std::string_view ids);

    // The highest level that the player may play.
    int CurStage = 1;
    int CurStar = 1;
    int VipStartDay = 0;
    int VipRewardedDay = 0;
    int VipGetRewardDay = -1;
    int RemoveADS = 0;
    std::string DisplayName = "User";
    std::string ParrotName;

    // Per slot, joined by "|": held, ever received, ever used.
    std::string Items;
    std::string Items_Get;
    std::string Items_Use;

    // Chapter * 1000 + step. The prologue's chapters 40 to 42 come before chapter 1.
    int MissionProgress = 40001;
    std::string MissionFinished;
    std::string BuildingGroupSelect;
    std::string BuildingSel0;
    std::string BuildingSel1;
    std::string BuildingSel2;
    std::string BuildingSel3;
    std::string BuildingSel4;
    std::string BuildingSel5;
    std::string BuildingSel20;
    std::string UnlockedBuildingFlags;

    int Coins = 0;
    int Coins_Get = 0;
    int Coins_Use = 0;
    int HeartCount = 0;
    int64_t GetHeartSec = 0;

    std::string LastLoginDay;
    int DailyRewardDay = 0;
    int DailyGetRewardToday = 0;

    // The A/B group plus one, so that 0 means "not set" in the cloud.
    int ABTest_Server = 0;
    std::string UsedDeviceID;
    int IsLocalGenerateID = 0;
    std::string BundleDownload;

    int OrderChallenge_ID = 0;
    int OrderChallenge_IsOpen = 0;
    std::string OrderChallenge_StartTime;
    int OrderChallenge_CurrentStage = 0;
    int OrderChallenge_CurrentReward = 0;

    int EnergyLottery_LoginDay = 0;
    int EnergyLottery_Value = 0;
    int EnergyLottery_NormalTimes = 0;
    int EnergyLottery_ADTimes = 0;
    int EnergyLottery_Free = 0;
    int EnergyLottery_SequenceLast = 0;
    int EnergyLottery_SequenceNow = 0;
    int EnergyLottery_IDInSequence = 0;

    std::string Sandwich_StartTime;
    int Sandwich_StartStage = 0;

    std::string AntiIndulgenceName;
    std::string AntiIndulgenceID;
    int HasGotAntiIndulgenceReward = 0;

    float PurchaseTotal = 0;
    int PurchaseTimes = 0;
    std::string LastPurchaseInfo;
    std::string LastPurchaseSuccessInfo;

    int BattlePass_HasVIP = 0;
    int64_t BattlePass_EndTime = 0;
    int BattlePass_Score = 0;
    std::string BattlePass_RewardState_Normal;
    std::string BattlePass_RewardState_VIP;
    int BattlePass_Reward_NoPurchase = 0;
    int BattlePass_BuyTimes = 0;

    int PiggyBank_BuyTimes = 0;
    int PiggyBank_Coins = 0;

    // These stay on the device.
    int ABTest = 0;
    int StageFTUEFinished = 0;
    // The highest level ever reached here.
    int StageBackup = 0;

private:
    void CorrectProgress();

    int m_starChangeTemp = 0;
};

} // namespace core
