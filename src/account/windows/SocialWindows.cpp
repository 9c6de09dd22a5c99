/*
 * Starts a social login and shows its progress. UISocial closes itself and hands the request to
 * SocialLoginManager, while UISocialLoginConnect has three stages, connecting, success and
 * failure, which all pass through ShowStage. A retry returns it to the connecting stage and asks
 * for the login again with the remembered origin.
 */
#include "account/windows/SocialWindows.h"

#include "account/social/SocialLoginManager.h"
#include "core/base/Debug.h"
#include "core/text/Localization.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "ui/windows/UIManager.h"

namespace account {

using core::Localization;

UISocial::UISocial(bool showBG) : PopupWindow("UISocial") {
    SetButttonEvent("FacebookBtn", [] {
        // The chooser leaves the stack before the login starts, so that it is not on top of what
        // the login may open.
        Pop();
        SocialLoginManager::Instance().SocialLogin("UILogin", false, ESocialPlatform::Facebook);
    });
    SetButttonEvent("AppleBtn", [] {});
    SetChildActive("BG", showBG);
    Child<engine::AnchoredRect>("Body").SetAnchoredPosition({0, 0});
}

UISocialLoginConnect::UISocialLoginConnect()
    : UI("UISocialLoginConnect", HudState::Hide), m_Mask(&Child("Mask")), m_Connecting(&Child("Connecting")),
      m_ConnectDone(&Child("ConnectDone")), m_ImageOK(&Child("ImageOK")), m_ImageFailed(&Child("ImageFailed")),
      m_OKBtn(&Child("OKBtn")), m_FailedGroup(&Child("FailedGroup")), m_LoadingTxt(&Child("LoadingTxt")),
      m_DetailTxt(&Child("DetailTxt")) {
    // OK closes the whole stack, whereas Cancel takes off only the top window.
    SetButttonEvent("OKBtn", [] { ui::UIManager::Instance().CloseAll(); });
    SetButttonEvent("CancelBtn", [] { ui::UIManager::Instance().Pop(); });
    SetButttonEvent("RetryBtn", [this] { OnRetry(); });
    // The window starts out connecting, so its texts and groups are set before any result arrives.
    Logining();
}

void UISocialLoginConnect::SetFrom(const std::string& from) {
    this->from = from;
    // The mask is active only for a login started from "UILogin". SetFrom also has to run before a
    // retry, which passes this name on.
    m_Mask->SetActive(from == "UILogin");
}

void UISocialLoginConnect::Logining() {
    ShowStage(Stage::Connecting, "UISocialLoginConnecting", Localization::Get("UISocialLoginConnectingText"));
}

void UISocialLoginConnect::LoginSuccess() {
    const SocialLoginManager* social = SocialLoginManager::Find();
    // Without a manager the platform name is empty, and the success text is still shown.
    const std::string platform = social ? social->GetLoginPlatformString() : std::string();
    ShowStage(Stage::Success, "UISocialLoginConnectSuccessTitle",
              Localization::GetReplace("UISocialLoginConnectSuccessText", {platform}));
}

void UISocialLoginConnect::LoginError(const std::string& reason) {
    // The reason goes to the log only; the player sees a general failure text.
    core::Debug::Log("社交登陆失败：" + reason);
    ShowStage(Stage::Failure, "UISocialLoginConnectFailedTitle", Localization::Get("UISocialLoginConnectFailedText"));
}

// Sets every stage-dependent node on each call, so stages can follow in any order. ImageOK is
// active while connecting too, but its parent group, ConnectDone, is the one meant for results.
void UISocialLoginConnect::ShowStage(Stage stage, std::string_view titleKey, const std::string& detail) {
    const bool connecting = stage == Stage::Connecting;
    m_Connecting->SetActive(connecting);
    m_ConnectDone->SetActive(!connecting);
    m_OKBtn->SetActive(stage == Stage::Success);
    m_FailedGroup->SetActive(stage == Stage::Failure);
    m_ImageOK->SetActive(stage != Stage::Failure);
    m_ImageFailed->SetActive(stage == Stage::Failure);
    m_LoadingTxt->Get<engine::Label>()->SetText(Localization::Get(titleKey));
    m_DetailTxt->Get<engine::Label>()->SetText(detail);
}

void UISocialLoginConnect::OnRetry() {
    Logining();
    // The origin is kept from SetFrom, and the platform is left at Default instead of being named
    // again.
    SocialLoginManager::Instance().SocialLogin(from, true, ESocialPlatform::Default);
}

} // namespace account
