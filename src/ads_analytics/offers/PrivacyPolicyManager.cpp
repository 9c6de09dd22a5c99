#include "ads_analytics/offers/PrivacyPolicyManager.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "core/base/DB.h"

namespace ads_analytics {

namespace {

constexpr Text ConsentKey = "AdsGdpr";

} // namespace

bool PrivacyPolicyManager::HasConsent() {
    return core::DB::HasKey(ConsentKey);
}

void PrivacyPolicyManager::ShowPrivacyPolicy() {
    if (GameADS::IsOpenDebug()) {
        m_needShow = true;
    } else if (!HasConsent()) {
        m_needShow = true;
        Analytics::PrivacyPolicy_NeedShow();
    }
}

void PrivacyPolicyManager::MarkPrivacyPolicyShown() {
    m_needShow = false;
    core::DB::SetInt(ConsentKey, 1);
}

} // namespace ads_analytics
