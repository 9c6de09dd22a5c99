/*
 * Answers questions about the state of the game for the analytics code, so that it needs no
 * knowledge of the login, mission and live-event managers. Each answer is worked out at the time
 * of the call and nothing is kept, so the same question may get another answer later.
 */
#include "ads_analytics/reporting/PlayFacts.h"

#include "account/login/CloudLoginManager.h"
#include "account/social/SocialLoginState.h"
#include "buildings/missions/MissionManager.h"
#include "core/GlobalVars.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/order/OrderChallengeManager.h"

namespace ads_analytics {

bool PlayFacts::IsConsencutivePassStage() {
    // The manager may not exist, and then the answer is no. The order challenge and the cloud
    // login are handled in the same way.
    const live::ConsencutivePassManager* pass = live::ConsencutivePassManager::Find();
    return pass && pass->isChallengeStage;
}

bool PlayFacts::IsOrderChallengeStage() {
    const live::OrderChallengeManager* order = live::OrderChallengeManager::Find();
    return order && order->isChallengeStage;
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
    return buildings::MissionManager::MissionUniqueId(chapter, id);
}

bool PlayFacts::IsLoginingToSDK(account::SocialLoginState state) {
    return state == account::SocialLoginState::LoginingToSDK;
}

bool PlayFacts::IsLoginingToKii(account::SocialLoginState state) {
    return state == account::SocialLoginState::LoginingToKii;
}

bool PlayFacts::IsCloudLoginAlive() {
    // Alive covers a login still in progress as well as a finished one; any other state gives
    // false.
    const account::CloudLoginManager* login = account::CloudLoginManager::Find();
    return login && (login->CurrLoginState() == account::KiiLoginState::Logining ||
                     login->CurrLoginState() == account::KiiLoginState::LoginSuccess);
}

} // namespace ads_analytics
