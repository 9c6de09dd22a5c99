#include "account/windows/settings/UISetting.h"

#include "account/login/CloudLoginManager.h"
#include "account/social/SocialHeadTexture.h"
#include "account/social/SocialLoginManager.h"
#include "account/windows/NoticeWindows.h"
#include "account/windows/SocialWindows.h"
#include "account/windows/names/UIChangeNamePanel.h"
#include "account/windows/settings/SupportMail.h"
#include "account/windows/settings/UIChangeLanguage.h"
#include "account/windows/settings/UIRewardCode.h"
#include "ads_analytics/Analytics.h"
#include "buildings/messages/UIMessageBox.h"
#include "cloud/records/CloudGameUser.h"
#include "cloud/rest/CloudInitializing.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/config/BuildVersion.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceInfo.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RawImage.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;
using core::DB;

// One of the three switches: its buttons, its stored key and the run-time flag that mirrors it.
struct UISetting::Switch {
    std::string_view button;
    std::string_view key;
    bool& (*flag)();
};

namespace {

bool& Effects() {
    return core::GameEnviroment::Instance().UseShaderEffects;
}

bool& Music() {
    return core::GlobalVars::Instance().UseMusic;
}

bool& Sound() {
    return core::GlobalVars::Instance().UseSFX;
}

constexpr int TapsInARun = 3;

} // namespace

UISetting::UISetting() : PopupWindow("UISetting") {
    InitSwitches();
    SetButttonEvent("ComplaintBtn", [this] { OnComplaintBtn(); });
    SetChildActive("ComplaintBtn", false);
    InitSocialButton();
    SetButttonEvent("ChangeLanguageBtn", [this] { OnChangeLanguageBtn(); });
    SetButttonEvent("ChangeNameBtn", [] { ui::UIManager::Instance().Push<UIChangeNamePanel>(); });
    SetButttonEvent("RewardCodeBtn_1", [this] { OnFirstHiddenBtn(); });
    SetButttonEvent("RewardCodeBtn_2", [this] { OnSecondHiddenBtn(); });
    SetButttonEvent("VersionNumber", [] { ui::UIManager::Instance().Push<UIRewardCode>(); });
    SetChildText("VersionNumber", core::BuildVersion::androidVersion());
    const CloudLoginManager* login = CloudLoginManager::Find();
    const int64_t number = login ? login->CurrentUser()->NumberId() : 0;
    SetChildText("NumberID", "UserID: " + std::to_string(number));
    SetChildText("HotfixID", "RID: " + std::to_string(DB::GetInt("DownloadedConfigVersion")));
    RefreshButtons();
    InitDeveloperArea();
    SetButttonEvent("SupportBtn", OnSupportBtn);
}

void UISetting::InitSwitches() {
    static constexpr std::array<Switch, 3> Switches{{
        {"OpenEffectBtn", "MoreEffect", Effects},
        {"MusicBtn", "Music", Music},
        {"SoundBtn", "SFX", Sound},
    }};
    for (const Switch& setting : Switches) {
        const std::string path = "Body/Items/" + std::string(setting.button);
        SetButttonEvent(Child(path + "/OnBtn").Get<Button>(), [this, &setting] { SetSwitch(setting, true); });
        SetButttonEvent(Child(path + "/OffBtn").Get<Button>(), [this, &setting] { SetSwitch(setting, false); });
    }
}

void UISetting::SetSwitch(const Switch& setting, bool on) {
    core::Util::PlaySound("Button");
    bool& flag = setting.flag();
    if (flag == on)
        return;
    flag = on;
    DB::SetInt(setting.key, on ? 1 : 0);
    if (setting.key == "Music") {
        if (on)
            core::Util::PlayDefaultMusic();
        else
            Audio::StopMusic();
    }
    RefreshButtons();
}

void UISetting::RefreshButtons() {
    const std::pair<std::string_view, bool> states[] = {
        {"OpenEffectBtn", Effects()}, {"MusicBtn", Music()}, {"SoundBtn", Sound()}};
    for (const auto& [button, on] : states) {
        const std::string path = "Body/Items/" + std::string(button);
        SetChildActive(path + "/OnBtn/sprite", on);
        SetChildActive(path + "/OffBtn/sprite", !on);
    }
}

void UISetting::InitSocialButton() {
    SetButttonEvent("FBBtn",
                    [] { SocialLoginManager::Instance().SocialLogin("UISetting", false, ESocialPlatform::Facebook); });
    SetButttonEvent("SocialBtn", [] { ui::UIManager::Instance().Push<UISocial>(false); });
    // Logging out has never been offered.
    SetButttonEvent("LogoutBtn", [] {});
    const SocialLoginManager* social = SocialLoginManager::Find();
    const bool held = social && social->HasLogined();
    SetChildActive("FBBtn", !held);
    SetChildActive("SocialBtn", !held);
    SetChildActive("LogoutBtn", held);
    const ESocialPlatform platform = social ? social->AdapterLogining() : ESocialPlatform::None;
    if (platform == ESocialPlatform::Apple) {
        SetChildActive("Portrait_Apple", true);
        SetChildActive("Portrait_FB", false);
    } else if (platform == ESocialPlatform::Facebook) {
        SetChildActive("Portrait_FB", true);
        SetChildActive("Portrait_Apple", false);
        const CloudLoginManager* login = CloudLoginManager::Find();
        // Without a picture the built-in head stays in its place.
        const bool hasPicture = login && login->MyHeadImg();
        SetChildActive("Portrait_FB", hasPicture);
        if (hasPicture) {
            RawImage& portrait = Child<RawImage>("Portrait_FB");
            portrait.SetTexture(login->MyHeadImg());
            portrait.SetRegion({0, 0, 1, 1});
        }
    }
    SetChildText("Name", social ? social->MyInfo().NickName : std::string());
}

void UISetting::InitDeveloperArea() {
    const SocialDebugMono* panel = SocialDebugMono::Instance();
    const bool shown = (panel && panel->isShowLoginState) || core::GameEnviroment::Instance().OpenDevModeOnMobile ||
                       core::LocalUser::Current().DisplayName == Settings::Text("DeveloperAreaName");
    SetChildActive("DebugRoot", shown);
    const CloudLoginManager* login = CloudLoginManager::Find();
    if (!login || !login->CurrentUser())
        return;
    const SocialLoginManager* social = SocialLoginManager::Find();
    SetChildText("ABTest", "ABTest: " + std::to_string(core::LocalUser::Current().ABTest));
    SetChildText("AccountID", "Account: " + login->Account());
    SetChildText("TokenID", {});
    SetChildText("HasLogin", "LoginState: " + EnumName(login->CurrLoginState()));
    SetChildText("HasSocialLogin",
                 "SocialLoginState: " + (social ? EnumName(social->CurrentLoginState()) : std::string()));
    SetChildText("Server", "Server: " + cloud::CloudInitializing::Instance().AppID);
    SetChildText("Memory", "Memory:" + std::to_string(core::DeviceInfo::Instance().systemMemorySize));
}

void UISetting::OnChangeLanguageBtn() {
    OnBackKey();
    ui::UIManager::Instance().Push<UIChangeLanguage>();
}

void UISetting::OnComplaintBtn() {
    SetCloseTrigger("complaint");
    ui::UIManager::Instance().Push<UIComplaint>();
}

void UISetting::OnFirstHiddenBtn() {
    m_secondTaps = 0;
    m_isFirstRunComplete = m_firstTaps == TapsInARun - 1;
    ++m_firstTaps;
}

void UISetting::OnSecondHiddenBtn() {
    m_firstTaps = 0;
    const bool opens = m_secondTaps == TapsInARun - 1 && m_isFirstRunComplete;
    ++m_secondTaps;
    if (!opens)
        return;
    m_firstTaps = m_secondTaps = 0;
    m_isFirstRunComplete = false;
    ui::UIManager::Instance().Push<UIRewardCode>();
}

void UISetting::OnSupportBtn() {
    if (core::GameEnviroment::Instance().Channel == core::GameEnviroment::GameChannel::IOSPellun) {
        buildings::UIMessageBox::ShowConfirm("UIPellunSupport", nullptr, "UIMessageTitle");
        return;
    }
    Host::OpenAddress(SupportMailAddress());
    ads_analytics::Analytics::SupportSend();
}

} // namespace account
