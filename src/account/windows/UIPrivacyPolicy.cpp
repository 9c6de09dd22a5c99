/*
 * Shows the privacy notice and records that the player has left it. Confirm and Back share
 * OnBackKey, so either one marks the notice as shown and reports the same events. The two link
 * buttons report the tap, open an address from the settings and leave the window open.
 */
#include "account/windows/UIPrivacyPolicy.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/offers/PrivacyPolicyManager.h"
#include "core/base/Debug.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "ui/windows/UIManager.h"

namespace account {

using ads_analytics::Analytics;

UIPrivacyPolicy::UIPrivacyPolicy() : UI("UIPrivacyPolicy", HudState::Hide) {
    SetScale();
    SetButttonEvent("ConfirmBtn", [this] { OnBackKey(); });
    SetButttonEvent("TermsBtn", OnTermsBtn);
    SetButttonEvent("PolicyBtn", OnPolicyBtn);
    Analytics::InvokeStarterStep(Analytics::StarterStep::ShowPricacyPolicy);
    Analytics::PrivacyPolicy_Show();
}

void UIPrivacyPolicy::OnBackKey() {
    core::Debug::Log("OnBackKey");
    ui::UIManager::Instance().Pop();
    // The mark is made on leaving and not on opening, so a game that ends with the notice still up
    // has not recorded it as shown.
    ads_analytics::PrivacyPolicyManager::Instance().MarkPrivacyPolicyShown();
    Analytics::InvokeStarterStep(Analytics::StarterStep::ClickPricacyPolicy);
    Analytics::PrivacyPolicy_ClickConfirm();
}

void UIPrivacyPolicy::OnTermsBtn() {
    Analytics::PrivacyPolicy_ClickTerms();
    core::Debug::Log("OnTermsBtn");
    engine::Host::OpenAddress(engine::Settings::Text("TermsUrl"));
}

void UIPrivacyPolicy::OnPolicyBtn() {
    Analytics::PrivacyPolicy_ClickPolicy();
    core::Debug::Log("OnPolicyBtn");
    engine::Host::OpenAddress(engine::Settings::Text("PrivacyUrl"));
}

} // namespace account
