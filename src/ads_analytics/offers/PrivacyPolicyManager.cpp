/*
 * Keeps a flag for this run that consent must be asked for, and a stored key that remembers the
 * answer across runs.
 */
#include "ads_analytics/offers/PrivacyPolicyManager.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/StoredKeys.h"
#include "core/base/DB.h"

namespace ads_analytics {

namespace {} // namespace

bool PrivacyPolicyManager::HasConsent() {
    return core::DB::HasKey(keys::AdsGdpr);
}

void PrivacyPolicyManager::ShowPrivacyPolicy() {
    // Debug mode raises the flag even when consent is stored, and reports nothing.
    if (GameADS::IsOpenDebug()) {
        m_needShow = true;
    } else if (!HasConsent()) {
        m_needShow = true;
        Analytics::PrivacyPolicy_NeedShow();
    }
}

void PrivacyPolicyManager::MarkPrivacyPolicyShown() {
    m_needShow = false;
    core::DB::SetInt(keys::AdsGdpr, 1);
}

} // namespace ads_analytics
