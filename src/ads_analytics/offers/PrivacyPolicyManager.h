#pragma once

#include "core/base/SingletonClass.h"

namespace ads_analytics {

// Remembers that an ad back end wants the player's consent, until the login window has asked for it.
class PrivacyPolicyManager : public core::SingletonClass<PrivacyPolicyManager> {
public:
    static bool HasConsent();

    // Raises the need, unless consent was given before.
    void ShowPrivacyPolicy();
    bool CanShowPrivacyPolicy() const { return m_needShow; }
    // Records the consent for good.
    void MarkPrivacyPolicyShown();

private:
    bool m_needShow = false;
};

} // namespace ads_analytics
