#include "ads_analytics/reporting/PlayFacts.h"

#include "account/login/CloudLoginManager.h"
#include "account/social/SocialLoginState.h"
#include "core/GlobalVars.h"

namespace ads_analytics {

bool PlayFacts::IsConsencutivePassStage() {
    // TODO(live): ConsencutivePassManager's isChallengeStage, when it exists
    return false;
}

bool PlayFacts::IsOrderChallengeStage() {
    // TODO(live): OrderChallengeManager's isChallengeStage, when it exists
    return false;
}

int PlayFacts::AnalyticsStageNum() {
    // TODO(live): StageEventManager's GetAnalyticsStageNum, when it exists
    return core::GlobalVars::Instance().CurStageNum;
}

int PlayFacts::AnalyticsStageNum_ABTest() {
    // TODO(live): StageEventManager's GetAnalyticsStageNum_ABTest, when it exists
    return -1;
}

PlayFacts::ItemUse PlayFacts::ItemsOfLevel() {
    // TODO(live): GameStaticsManager's getUserItemsCount, GetUsedItemCount, ItemAfterGame_PlusStep and ADS_PlusStep
    return {};
}

int PlayFacts::MissionUniqueId(int chapter, int id) {
    // TODO(buildings): call MissionManager::MissionUniqueId instead
    return chapter * 10000 + id;
}

bool PlayFacts::IsLoginingToSDK(account::SocialLoginState state) {
    return state == account::SocialLoginState::LoginingToSDK;
}

bool PlayFacts::IsLoginingToKii(account::SocialLoginState state) {
    return state == account::SocialLoginState::LoginingToKii;
}

bool PlayFacts::IsCloudLoginAlive() {
    const account::CloudLoginManager* login = account::CloudLoginManager::Find();
    return login && (login->CurrLoginState() == account::KiiLoginState::Logining ||
                     login->CurrLoginState() == account::KiiLoginState::LoginSuccess);
}

} // namespace ads_analytics
