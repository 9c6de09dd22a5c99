#pragma once

#include "core/base/SingletonClass.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace core {

// The values that can be changed without a new client, with their built-in defaults. A field's name is its key in
// "GameConfig", in "BuildConfig" and at the remote service; FirebaseSyncManager fills them in. Times are in seconds.
class FirebaseConfig : public SingletonClass<FirebaseConfig> {
public:
    struct Field {
        std::string_view name;
        std::variant<int FirebaseConfig::*, float FirebaseConfig::*, std::string FirebaseConfig::*,
                     std::vector<int> FirebaseConfig::*>
            member;
    };

    // Every value, in the order below.
    static std::span<const Field> Fields();

    // Versions of the sources, for the debug window
    std::string GameConfigVersion = "built-in";
    std::string BuildConfigVersion = "built-in";
    std::string RemoteConfigVersion = "built-in";

    // Levels and their windows
    int SkipUnLockLevel = 10;
    int BoosterTipUnLockLevel = 11;
    std::vector<int> BoosterTipFailTimes{1, 3, 5};
    int GiveupConfirmUnLockLevel = 12;
    int GiveupConfirmCount = 2;
    float GiveupConfirmPercent = 0.4f;
    int ItemInGame_SpoonUnLockLevel = 33;
    int ItemInGame_KnivesAndForksUnLockLevel = 36;
    int ItemInGame_GlovesUnLockLevel = 43;
    std::vector<int> PreGameItemUnLockLevel{20, 40, 60};
    std::vector<int> LevelABTest;
    int UIStageWinGiveUpStyle = 1;
    int SkipStoryOpenProgress = 0;
    std::vector<int> CommentStage{30};
    std::vector<int> GotoStoreStage{31, 61, 91};
    std::string ChapterRewards =
        "gold:1000, item:14-1, item:12-1|gold:1000,item:14-1,item:1-1|gold:1000,item:1-1,item:12-1|"
        "gold:1000,item:14-1,item:12-1|gold:1000,item:14-1,item:12-1|gold:1000,item:14-1,item:12-1|"
        "gold:1000,item:14-1,item:12-1|gold:1000,item:14-1,item:12-1|gold:1000,item:14-1,item:12-1|"
        "gold:1000,item:14-1,item:12-1|gold:1000,item:14-1,item:12-1";

    // Map, loading and texts
    float LoadingTextInterval = 0.2f;
    int PrivacyPolicyOpen = 1;
    float DynamicLoadMemory = 2000;
    float DynamicLoadMapSpeed = 200;
    std::string LoadingText = "Loading_Tolbek,10,1,1|Loading_Girl,11,1,3|Loading_Parrot,12,5,1|Loading_Butler,12,5,1|"
                              "Loading_Customer3,5,5,1";
    std::string Localization_ABTest = "true";

    // Ads
    int AdsBubbleUnLockLevel = 4;
    std::vector<int> AdsBubbleFailTimes{1, 2, 3, 4, 5};
    int AdsBubbleLeftSteps = 50;
    std::vector<int> AdsBubbleRandomWeight{1, 1, 1, 1, 1, 100, 1};
    int AdsBubbleNormalTime = 5;
    int AdsFreeCoinsUnLockLevel = 4;
    int AdsFreeCoinsCDTime = 10;
    int AdsFreeCoinsActivityTime = 30;
    std::vector<int> AdsFreeCoinsBackToMapTimes{1, 2, 3, 4, 5};
    int ADGetItemInterval = 0;
    int ADGetItemMaxPerDay = 0;
    int ADGetStepsInterval = 0;
    int ADGetStepsMaxPerDay = 0;
    std::vector<int> ADGetStepsFailTimes;
    int ADGetCoinsUnlockLevel = 0;
    int InterstitialADWinUnlockLevel = 20;
    int InterstitialADFailedUnlockLevel = 50;
    int InterstitialADInterval = 300;
    std::vector<int> InterstitialADFailedTimes{2, 4};
    std::vector<int> InterstitialADIntervalNew{2, 4};
    int ADGetHeartsInterval = 10;
    int ADGetHeartsMaxPerDay = 3;
    int OpenFBPurchaseEvent = 1;
    std::string AdsBubbleABTest = "true";
    std::string AdsFreeCoinsRewardItems = "item:21-3, item:1-1, item:12-1";
    std::string WallABTest = "true";
    std::string TipsADS_ABTest = "false";

    // Ads: the second plan
    std::vector<int> PlanB_Leveles;
    int ADGetItemInterval_PlanB = 0;
    int ADGetItemMaxPerDay_PlanB = 0;
    int ADGetStepsInterval_PlanB = 0;
    int ADGetStepsMaxPerDay_PlanB = 0;
    std::vector<int> ADGetStepsFailTimes_PlanB;
    int ADGetCoinsUnlockLevel_PlanB = 0;
    int InterstitialADWinUnlockLevel_PlanB = 20;
    int InterstitialADFailedUnlockLevel_PlanB = 50;
    int InterstitialADInterval_PlanB = 300;
    std::vector<int> InterstitialADFailedTimes_PlanB{2, 4};
    std::vector<int> InterstitialADIntervalNew_PlanB{2, 4};
    int ADGetHeartsInterval_PlanB = 10;
    int ADGetHeartsMaxPerDay_PlanB = 3;

    // Energy lottery
    int EnergyLotteryUnLockLevel = 10;
    std::vector<int> EnergyLotteryNormalConsume{10, 20, 30};
    int EnergyLotteryADSTimes = 2;
    int EnergyLotteryADSInterval = 3600;
    float EnergyLotteryRotateTurns = 3;
    float EnergyLotteryStartSpeed = 700;
    float EnergyLotteryAccelerate = -500;
    float EnergyLotteryGiveupConfirmCount = 15;
    int EnergyLotteryADSTimes_PlanB = 2;
    int EnergyLotteryADSInterval_PlanB = 3600;
    std::string EnergyLotteryRewards =
        "item:12-1|item:1-2|item:14-1,item:0-1|item:21-5,item:5-1|item:12-1,item:1-1|gold:800|"
        "item:12-1,item:1-1,item:0-1";
    std::string EnergyLotterySequences = "1,2,3,4,5,6,7,8|8,7,6,5,4,3,2,1|1,1,1,1,1,1,1,1|2,2,2,2,2,2,2,2";

    // Challenges
    int OrderChallengeActivityTime = 3000;
    int SandwichChallengeUnLockLevel = 1;
    int SandwichChallengeCDTime = 120;
    int SandwichChallengeActivityTime = 60;
    int FeastChallengeUnLockLevel = 1;
    std::string OrderChallengeRewardItems =
        "1@gold:99,item:14-1,item:12-1|2@gold:99,item:14-1,item:1-1|3@gold:99,item:1-1,item:12-1";
    std::string OrderChallengeStageGroup = "22,22,22|11,12,13,14,15,16,17,18,19,20|21,22,23,24,25,26,27,28,29,30";
    std::string OrderChallengeStageInfo = "1,1|1,2|1,3|2,1|2,1|2,1|2,1|2,1|2,1|2,1|2,1|3,3|3,3|3,3|3,3";
    std::string OrderChallengeStageInfo_PlanB = "1,1|1,2|1,3|2,1|2,1|2,1|2,1|2,1|2,1|2,1|2,1|3,3|3,3|3,3|3,3";
    std::string SandwichChallengeRewardItems =
        "1@gold:99,item:14-1,item:12-1|2@gold:99,item:14-1,item:1-1|3@gold:99,item:1-1,item:12-1";
    std::string FeastChallengeRewardItems =
        "1@gold:99,item:14-1,item:12-1|2@gold:99,item:14-1,item:1-1|3@gold:99,item:1-1,item:12-1";
    std::string FeastChallengeRewardItems_FTUE = "@gold:99,item:14-1,item:12-1";

    // Consecutive pass
    int ConsencutivePass_UnlockLevel = 100;
    int ConsencutivePass_ADGetHeartsInterval = 10000;
    int ConsencutivePass_ADGetHeartsMaxPerDay = 3;
    int ConsencutivePass_ADGetItemInterval = 7200;
    int ConsencutivePass_ADGetItemMaxPerDay = 2;
    int ConsencutivePass_ADGetItemFailTimes = 1;
    int ConsencutivePass_ADGetStepsInterval = 3600;
    int ConsencutivePass_ADGetStepsMaxPerDay = 2;
    int ConsencutivePass_ADGetStepsFailTimes = 2;
    std::string ConsencutivePass_RewardItems =
        "1@gold:99,item:14-1,item:12-1|2@gold:99,item:14-1,item:1-1|3@gold:99,item:1-1,item:12-1";
    std::string ConsencutivePass_StageGroup = "22,22,22|11,12,13,14,15,16,17,18,19,20|21,22,23,24,25,26,27,28,29,30";
    std::string ConsencutivePass_StageInfo = "1,1|1,2|1,3|2,1|2,1|2,1|2,1|2,1|2,1|2,1|2,1|3,3|3,3|3,3|3,3";
    std::string ConsencutivePass_StageInfo_PlanB = "1,1|1,2|1,3|2,1|2,1|2,1|2,1|2,1|2,1|2,1|2,1|3,3|3,3|3,3|3,3";

    // Battle pass
    int BattlePass_OneRoundTime = 3600;
    int BattlePass_UnlockLevel = 50;
    std::vector<int> BattlePass_Score{1, 2, 3, 4, 5};
    int BattlePass_Score_Base = 2;
    std::string BattlePass_RewardItems =
        "gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|"
        "gold:1000|gold:1000|gold:1000|gold:1000|gold:1000";
    std::string BattlePass_RewardItems_VIP =
        "gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|gold:1000|"
        "gold:1000|gold:1000|gold:1000|gold:1000|gold:1000";
    std::string BattlePass_PlanB = "true";
    std::string BattlePass_Score_Info = "0,3|1,2|2,3";

    // Gift boxes and the piggy bank
    int GiftBoxPrompt_UnlockLevel = 30;
    int GiftBoxPrompt_OpenStoreTimes = 5;
    int GiftBoxPrompt_FailedTimes = 4;
    int GiftBoxPrompt_NoPurchaseDays = 10;
    int GiftBoxPrompt_ActivityTime = 86400;
    int GiftBoxPrompt_CDTime = 691200;
    int GiftBoxAddStep_Level_Min = 50;
    int GiftBoxAddStep_Coin_Max = 700;
    int GiftBoxAddStep_Coin_Max_OnSale = 899;
    int GiftBoxAddStep_FailedTimes = 2;
    int GiftBoxAddStep_ActivityTime = 86400;
    int GiftBoxAddStep_CDTime = 604800;
    int PiggyBankUnLockLevel = 30;
    int PiggyBankCDTime = 30;
    int PiggyBankCoinMul = 100;
    std::string PiggyBank_Reward = "3000,5000|7000,12000|16000,32000";

    // Rewards and benefits
    int DailyRewardsUnlockLevel = 19;
    int ReturnUserDays = 7;
    int SubscriptionUnLockLevel = 1;
    int SubscriptionGameEndDiscountTimes = 2;
    int SubscriptionMaxHeart = 1;
    int AntiIndulgencePlayTime = 5400;
    std::string DailyRewards = "item:21-2|item:32-1|gold:50,item:5-1,item:13-1|item:29-1|gold:50,item:28-1|item:0-1|"
                               "gold:150,item:12-1,item:1-1,item:0-1,item:13-1";
    std::string DailyRewardsABTest = "false";
    std::string ReturnUserRewardItems = "item:21-3, item:1-1, item:12-1";
    std::string SubscriptionRewardItems = "item:21-3, item:1-1, item:12-1";
    std::string SubscriptionIOSTextForSubmit = "true";
    std::string VersionUpdateRewardItems = "item:14-1,item:0-1,item:12-1";
    std::string AntiIndulgenceRewardItems = "item:21-3, item:1-1, item:12-1";
    std::string AntiIndulgencePayTag = "true";
};

} // namespace core
