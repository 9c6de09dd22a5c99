/*
 * Hands the given address unchanged to the host, which opens it.
 */
#include "ads_analytics/sdk/AppStoreBinding.h"

#include "engine/platform/Host.h"

namespace ads_analytics {

void AppStoreBinding::GotoComment(const std::string& url) {
    engine::Host::OpenAddress(url);
}

} // namespace ads_analytics
