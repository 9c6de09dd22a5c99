#include "cloud/CloudAnalytics.h"

#include "core/config/GameEnviroment.h"

namespace cloud {

void ReportDesignEvent([[maybe_unused]] const std::string& name) {
    if (!core::GameEnviroment::Instance().EnableGA)
        return;
    // TODO(ads_analytics): send the design event `name`, without a value, straight to the game-analytics service.
}

void ReportHeartFromFriend() {
    if (!core::GameEnviroment::Instance().EnableGA)
        return;
    ReportDesignEvent("Social:Fill A Heart From Inbox");
    // TODO(ads_analytics): send the game-analytics service a resource event: the gaining flow, currency
    // EnumName(PurchasedItem::Item_AddOneHeart), amount 1, item type "Social", item id "HeartFromFriends".
}

} // namespace cloud
