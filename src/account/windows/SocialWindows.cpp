#include "account/windows/SocialWindows.h"

#include "account/social/SocialLoginManager.h"
#include "core/base/Debug.h"
#include "core/text/Localization.h"
#include "engine/widgets/AnchoredRect.h"
#include "ui/windows/UIManager.h"

namespace account {

using core::Localization;

UISocial::UISocial(bool showBG) : PopupWindow("UISocial") {
    SetButttonEvent("FacebookBtn", [] {
        Pop();
        SocialLoginManager::Instance().SocialLogin("UILogin", false, ESocialPlatform::Facebook);
    });
    SetButttonEvent("AppleBtn", [] {});
    SetChildActive("BG", showBG);
    Child<engine::AnchoredRect>("Body").SetAnchoredPosition({0, 0});
}

UISocialLoginConnect::UISocialLoginConnect() : UI("UISocialLoginConnect", HudState::Hide) {
    SetButttonEvent("OKBtn", [] { ui::UIManager::Instance().CloseAll(); });
    SetButttonEvent("CancelBtn", [] { ui::UIManager::Instance().Pop(); });
    SetButttonEvent("RetryBtn", [this] { OnRetry(); });
    Logining();
}

void UISocialLoginConnect::SetFrom(const std::string& from) {
    m_from = from;
    SetChildActive("Mask", from == "UILogin");
}

void UISocialLoginConnect::Logining() {
    ShowStage(Stage::Connecting, "UISocialLoginConnecting", Localization::Get("UISocialLoginConnectingText"));
}

void UISocialLoginConnect::LoginSuccess() {
    const SocialLoginManager* social = SocialLoginManager::Find();
    const std::string platform = social ? social->GetLoginPlatformString() : std::string();
    ShowStage(Stage::Success, "UISocialLoginConnectSuccessTitle",
              Localization::GetReplace("UISocialLoginConnectSuccessText", {platform}));
}

void UISocialLoginConnect::LoginError(const std::string& reason) {
    core::Debug::Log("社交登陆失败：" + reason);
    ShowStage(Stage::Failure, "UISocialLoginConnectFailedTitle", Localization::Get("UISocialLoginConnectFailedText"));
}

void UISocialLoginConnect::ShowStage(Stage stage, std::string_view titleKey, const std::string& detail) {
    const bool connecting = stage == Stage::Connecting;
    SetChildActive("Connecting", connecting);
    SetChildActive("ConnectDone", !connecting);
    SetChildActive("OKBtn", stage == Stage::Success);
    SetChildActive("FailedGroup", stage == Stage::Failure);
    SetChildActive("ImageOK", stage != Stage::Failure);
    SetChildActive("ImageFailed", stage == Stage::Failure);
    SetChildText("LoadingTxt", Localization::Get(titleKey));
    SetChildText("DetailTxt", detail);
}

void UISocialLoginConnect::OnRetry() {
    Logining();
    SocialLoginManager::Instance().SocialLogin(m_from, true, ESocialPlatform::Default);
}

} // namespace account
