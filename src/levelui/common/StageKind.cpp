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

#include "core/player/GameUserItemManager.h"

namespace levelui {

int ItemPrice(core::PurchasedItem item) {
    const std::vector<core::ItemData>& table = core::GameUserItemManager::Instance().ConfigItems;
    const int id = engine::ToInt(item);
    return id >= 0 && id < static_cast<int>(table.size()) ? table[id].Price : 0;
}

} // namespace levelui
