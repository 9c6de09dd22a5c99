/*
 * Answers from the live challenge managers which kind of stage is on, and gives item prices and
 * numbered texts. A manager that does not exist counts as its challenge not being played.
 */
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
    // The item's number is the index into the table, so a negative one is refused as well.
    return id >= 0 && id < static_cast<int>(table.size()) ? table[id].Price : 0;
}

} // namespace levelui

#include "core/text/Localization.h"

namespace levelui {

// Every "{0}" is replaced: "{0} / {0}" with 5 becomes "5 / 5". The digits written never contain
// the mark, so the search ends.
std::string FormatNumber(std::string_view key, int number) {
    std::string text = core::Localization::Get(key);
    // Translations are data: a stray brace must not break the window, so no format parser reads them.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at))
        text.replace(at, 3, std::to_string(number));
    return text;
}

} // namespace levelui
