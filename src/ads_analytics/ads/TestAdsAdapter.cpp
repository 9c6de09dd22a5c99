#include "ads_analytics/ads/TestAdsAdapter.h"

#include "core/player/LocalUser.h"

namespace ads_analytics {

void TestAdsAdapter::UploadRecord() {
    core::LocalUser::UploadUserData(nullptr, nullptr, true);
}

} // namespace ads_analytics
