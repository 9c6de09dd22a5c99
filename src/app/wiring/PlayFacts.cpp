/*
 * Answers what analytics wants to know about play by asking the managers of the higher layers, and
 * stores nothing itself. Most questions about live managers and login use Find, so that a manager
 * that doesn't exist gives a plain default, false or -1.
 */
#include "ads_analytics/reporting/PlayFacts.h"

#include "account/login/CloudLoginManager.h"
#include "account/social/SocialLoginState.h"
#include "core/GlobalVars.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/stage/GameStaticsManager.h"
#include "live/stage/StageEventManager.h"
#include "missions/MissionManager.h"

namespace ads_analytics {

bool PlayFacts::IsConsencutivePassStage() {
    const live::ConsencutivePassManager* pass = live::ConsencutivePassManager::Find();
    return pass && pass->isChallengeStage;
}

bool PlayFacts::IsOrderChallengeStage() {
    const live::OrderChallengeManager* order = live::OrderChallengeManager::Find();
    return order && order->isChallengeStage;
}

int PlayFacts::AnalyticsStageNum() {
    return live::StageEventManager::GetAnalyticsStageNum();
}

int PlayFacts::AnalyticsStageNum_ABTest() {
    const live::StageEventManager* hooks = live::StageEventManager::Find();
    // Without the manager the result is -1, so callers must not take this number for a stage
    // unchecked.
    return hooks ? hooks->GetAnalyticsStageNum_ABTest() : -1;
}

PlayFacts::ItemUse PlayFacts::ItemsOfLevel() {
    // This query goes through Instance and has no default for a missing manager, unlike the ones
    // that use Find.
    const live::GameStaticsManager& stats = live::GameStaticsManager::Instance();
    // Designated initialisers must follow the order in which ItemUse declares its fields;
    // reordering the struct means reordering these.
    return {.held = stats.getUserItemsCount(),
            .used = stats.GetUsedItemCount(),
            .stepsBought = stats.ItemAfterGame_PlusStep,
            .stepsWatched = stats.ADS_PlusStep};
}

int PlayFacts::MissionUniqueId(int chapter, int id) {
    return missions::MissionManager::MissionUniqueId(chapter, id);
}

bool PlayFacts::IsLoginingToSDK(account::SocialLoginState state) {
    return state == account::SocialLoginState::LoginingToSDK;
}

bool PlayFacts::IsLoginingToKii(account::SocialLoginState state) {
    return state == account::SocialLoginState::LoginingToKii;
}

bool PlayFacts::IsCloudLoginAlive() {
    const account::CloudLoginManager* login = account::CloudLoginManager::Find();
    // An attempt still under way counts as alive, as does a finished login; any other state, or no
    // manager, gives false.
    return login && (login->CurrLoginState() == account::KiiLoginState::Logining ||
                     login->CurrLoginState() == account::KiiLoginState::LoginSuccess);
}

} // namespace ads_analytics
