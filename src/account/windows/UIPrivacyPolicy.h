#pragma once

#include "ui/windows/UI.h"

namespace account {

// The notice that links to the terms of service and the privacy policy. Leaving it, in any way, is consent.
class UIPrivacyPolicy : public ui::UI {
public:
    UIPrivacyPolicy();

    void OnBackKey() override;

private:
    static void OnTermsBtn();
    static void OnPolicyBtn();
};

} // namespace account
