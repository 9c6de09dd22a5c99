/*
 * Sends cloud code's events to game analytics, and nothing at all while EnableGA is off.
 */
#include "cloud/CloudAnalytics.h"

#include "ads_analytics/reporting/GA.h"
#include "core/config/GameEnviroment.h"
#include "core/player/PurchasedItem.h"

namespace cloud {

using namespace ads_analytics;
using namespace core;

void ReportDesignEvent(const std::string& name) {
    if (GameEnviroment::Instance().EnableGA)
        GA::AddDesignEvent(name);
}

void ReportHeartFromFriend() {
    if (!GameEnviroment::Instance().EnableGA)
        return;
    GA::AddDesignEvent("Social:Fill A Heart From Inbox");
    // Books the heart as a gain of one; the item id is the enumerator's name, so renaming that
    // changes the reports.
    GA::LogResourceEvent(GAResourceFlow::Source, engine::EnumName(PurchasedItem::Item_AddOneHeart), 1, "Social",
                         "HeartFromFriends");
}

} // namespace cloud
