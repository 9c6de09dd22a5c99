#include "levelui/common/StageKind.h"

#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/order/OrderChallengeManager.h"

namespace levelui {

bool StageKind::IsOrderChallenge() {
    const live::OrderChallengeManager* order = live::OrderChallengeManager::Find();
    return order && order->isChallengeStage;
}

bool StageKind::IsConsencutivePass() {
    const live::ConsencutivePassManager* pass = live::ConsencutivePassManager::Find();
    return pass && pass->isChallengeStage;
}

} // namespace levelui
