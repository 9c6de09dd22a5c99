/*
 * Keeps a shared pointer to the adapter constructed last and loads the stored entitlement on
 * construction.
 */
#include "ads_analytics/ads/TestAdsAdapter.h"

#include "core/player/LocalUser.h"
#include "engine/util/Singletons.h"

namespace ads_analytics {

namespace {

struct LastAdapter {
    TestAdsAdapter* adapter = nullptr;
};

} // namespace

TestAdsAdapter::TestAdsAdapter() {
    engine::Singletons::Get<LastAdapter>().adapter = this;
    LoadEntitlement();
}

TestAdsAdapter::~TestAdsAdapter() {
    LastAdapter* last = engine::Singletons::Find<LastAdapter>();
    // Only the current holder clears the slot: if A is built, then B, destroying A leaves
    // Instance() answering B.
    if (last && last->adapter == this)
        last->adapter = nullptr;
}

TestAdsAdapter* TestAdsAdapter::Instance() {
    const LastAdapter* last = engine::Singletons::Find<LastAdapter>();
    return last ? last->adapter : nullptr;
}

void TestAdsAdapter::UploadRecord() {
    core::LocalUser::UploadUserData(nullptr, nullptr, true);
}

} // namespace ads_analytics
