/*
 * Picks the level's challenges by precedence: a consecutive-pass stage gives an empty list, an
 * order stage gives the order challenge or nothing, and otherwise the feast and the sandwich may
 * both appear, in that order.
 */
#include "live/challenge_list/ChallengeListManager.h"

#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/sandwich/SandwichChallengeManager.h"

namespace live {

std::vector<ChallengeListManager::ChallengeItem> ChallengeListManager::GetChallengeList() const {
    std::vector<ChallengeItem> list;
    // Find can give null, and a manager that is not there counts as not running.
    const ConsencutivePassManager* pass = ConsencutivePassManager::Find();
    if (pass && pass->isChallengeStage)
        return list;
    const OrderChallengeManager* order = OrderChallengeManager::Find();
    if (order && order->isChallengeStage) {
        if (order->IsOpen())
            list.push_back(ChallengeItem::OrderChallenge);
        // Returns even when the order is closed, so an order stage never falls through to the
        // others.
        return list;
    }
    // Asking the feast may enter its new round.
    if (FeastChallengeManager* feast = FeastChallengeManager::Find(); feast && feast->IsOpen())
        list.push_back(ChallengeItem::FeastChallenge);
    if (const SandwichChallengeManager* sandwich = SandwichChallengeManager::Find();
        sandwich && sandwich->IsSandWichStage())
        list.push_back(ChallengeItem::SandwichChallenge);
    return list;
}

} // namespace live
