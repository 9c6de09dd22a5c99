/*
 * Fills the settings window and wires its buttons while it is built, reading managers and flags
 * that live outside it. The three switches share one path: a tap reaches SetSwitch, which changes
 * the run-time flag, stores it and has RefreshButtons redraw them all from the flags. The social
 * part chooses a portrait first, and ShowOwnHead depends on that choice. Separately, a run of taps
 * on two hidden buttons opens the reward code window.
 */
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
#include "cloud/records/CloudGameUser.h"
#include "cloud/rest/CloudInitializing.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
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
#include "engine/widgets/Label.h"
#include "engine/widgets/RawImage.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;
using core::DB;

// One of the three switches: its buttons, its stored key and the run-time flag that mirrors it.
struct UISetting::Switch {
    // The node under "Body/Items" that holds this switch's OnBtn and OffBtn.
    std::string_view button;
    // A reference, because SetSwitch recognises the music switch by the address of its key; a copy
    // would not match.
    const core::StoredKey& key;
    // Hands out the flag itself, so one function serves for reading and writing. The singleton
    // behind it is looked up on each call and not when the table is built.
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

// How many taps in a row each hidden button needs: three on the first, then three on the second.
constexpr int TapsInARun = 3;

void SetText(const NodeHandle& node, std::string text) {
    node->Get<Label>()->SetText(std::move(text));
}

} // namespace

UISetting::UISetting()
    : PopupWindow("UISetting"), m_openEffectOn(&Child("Body/Items/OpenEffectBtn/OnBtn")),
      m_openEffectOff(&Child("Body/Items/OpenEffectBtn/OffBtn")), m_musicOn(&Child("Body/Items/MusicBtn/OnBtn")),
      m_musicOff(&Child("Body/Items/MusicBtn/OffBtn")), m_soundOn(&Child("Body/Items/SoundBtn/OnBtn")),
      m_soundOff(&Child("Body/Items/SoundBtn/OffBtn")), versionNumber(&Child("VersionNumber")),
      m_Debug_NumberID(&Child("NumberID")), m_HotfixID(&Child("HotfixID")), m_FBBtn(&Child("FBBtn")),
      m_SocialBtn(&Child("SocialBtn")), m_LogoutBtn(&Child("LogoutBtn")), m_ComplaintBtn(&Child("ComplaintBtn")),
      m_protrait_FB(&Child("Portrait_FB")), m_protrait_Apple(&Child("Portrait_Apple")), m_userName(&Child("Name")),
      m_ABTest(&Child("ABTest")), m_Debug_AccountID(&Child("AccountID")), m_Debug_TokenID(&Child("TokenID")),
      m_Debug_HasLogin(&Child("HasLogin")), m_Debug_HasSocialLogin(&Child("HasSocialLogin")),
      m_Server(&Child("Server")), m_DebugRoot(&Child("DebugRoot")) {
    InitSwitches();
    SetButttonEvent("ComplaintBtn", [this] { OnComplaintBtn(); });
    m_ComplaintBtn->SetActive(false);
    InitSocialButton();
    SetButttonEvent("ChangeLanguageBtn", [this] { OnChangeLanguageBtn(); });
    SetButttonEvent("ChangeNameBtn", [] { ui::UIManager::Instance().Push<UIChangeNamePanel>(); });
    SetButttonEvent("RewardCodeBtn_1", [this] { OnFirstHiddenBtn(); });
    SetButttonEvent("RewardCodeBtn_2", [this] { OnSecondHiddenBtn(); });
    SetButttonEvent("VersionNumber", [] { ui::UIManager::Instance().Push<UIRewardCode>(); });
    SetText(versionNumber, core::BuildVersion::androidVersion());
    const CloudLoginManager* login = CloudLoginManager::Find();
    const int64_t number = login ? login->CurrentUser()->NumberId() : 0;
    // Without an account (an offline game) there is no id to quote to support, and a 0 would read as one.
    m_Debug_NumberID->SetActive(number > 0);
    if (number > 0)
        SetText(m_Debug_NumberID, "UserID: " + std::to_string(number));
    SetText(m_HotfixID, "RID: " + std::to_string(DB::GetInt(core::keys::DownloadedConfigVersion)));
    // Draws the switches for the first time, since the layout's sprites know nothing of the flags;
    // later redraws come from SetSwitch.
    RefreshButtons();
    InitDeveloperArea();
    SetButttonEvent("SupportBtn", OnSupportBtn);
}

void UISetting::InitSwitches() {
    // Static, because the button handlers keep references to these entries long after this method
    // has returned; a local table would leave them dangling.
    static constexpr std::array<Switch, 3> Switches{{
        {"OpenEffectBtn", core::keys::MoreEffect, Effects},
        {"MusicBtn", core::keys::Music, Music},
        {"SoundBtn", core::keys::SFX, Sound},
    }};
    for (const Switch& setting : Switches) {
        const std::string path = "Body/Items/" + std::string(setting.button);
        // Bound through the button itself and not by name, as "OnBtn" and "OffBtn" occur once
        // under each of the three switches.
        SetButttonEvent(Child(path + "/OnBtn").Get<Button>(), [this, &setting] { SetSwitch(setting, true); });
        SetButttonEvent(Child(path + "/OffBtn").Get<Button>(), [this, &setting] { SetSwitch(setting, false); });
    }
}

void UISetting::SetSwitch(const Switch& setting, bool on) {
    core::Util::PlaySound("Button");
    bool& flag = setting.flag();
    // A tap on the side already in force ends after the click sound: nothing is stored, and music
    // that is playing does not start over.
    if (flag == on)
        return;
    flag = on;
    DB::SetInt(setting.key, on ? 1 : 0);
    // Music needs an action at once, to start or stop the track. For the other two switches,
    // setting the flag is all that happens here.
    if (&setting.key == &core::keys::Music) {
        if (on)
            core::Util::PlayDefaultMusic();
        else
            Audio::StopMusic();
    }
    RefreshButtons();
}

// Both buttons of a pair stay active and only their "sprite" child changes. With music on, the
// sprite under MusicBtn/OnBtn shows and the one under MusicBtn/OffBtn is hidden, so one side of
// each pair is lit.
void UISetting::RefreshButtons() {
    const std::tuple<const NodeHandle&, const NodeHandle&, bool> states[] = {
        {m_openEffectOn, m_openEffectOff, Effects()},
        {m_musicOn, m_musicOff, Music()},
        {m_soundOn, m_soundOff, Sound()}};
    for (const auto& [onButton, offButton, on] : states) {
        onButton->Find("sprite")->SetActive(on);
        offButton->Find("sprite")->SetActive(!on);
    }
}

void UISetting::InitSocialButton() {
    SetButttonEvent("FBBtn",
                    [] { SocialLoginManager::Instance().SocialLogin("UISetting", false, ESocialPlatform::Facebook); });
    SetButttonEvent("SocialBtn", [] { ui::UIManager::Instance().Push<UISocial>(false); });
    // Logging out has never been offered.
    SetButttonEvent("LogoutBtn", [] {});
    // Without a social manager the player counts as not logged in: both login buttons show and the
    // logout button is hidden.
    const SocialLoginManager* social = SocialLoginManager::Find();
    const bool held = social && social->HasLogined();
    m_FBBtn->SetActive(!held);
    m_SocialBtn->SetActive(!held);
    m_LogoutBtn->SetActive(held);
    // A platform other than Apple or Facebook, None included, enters neither branch below and
    // leaves both portraits as the layout has them.
    const ESocialPlatform platform = social ? social->AdapterLogining() : ESocialPlatform::None;
    if (platform == ESocialPlatform::Apple) {
        m_protrait_Apple->SetActive(true);
        m_protrait_FB->SetActive(false);
    } else if (platform == ESocialPlatform::Facebook) {
        m_protrait_Apple->SetActive(false);
        const CloudLoginManager* login = CloudLoginManager::Find();
        // Without a picture the built-in head stays in its place.
        const bool hasPicture = login && login->MyHeadImg();
        m_protrait_FB->SetActive(hasPicture);
        if (hasPicture) {
            RawImage& portrait = *m_protrait_FB->Get<RawImage>();
            portrait.SetTexture(login->MyHeadImg());
            portrait.SetRegion({0, 0, 1, 1});
        }
    }
    // Without a social nickname the place shows the name that the player gave themselves in the story.
    std::string name = social ? social->MyInfo().NickName : std::string();
    if (name.empty() && !core::LocalUser::Current().IsDefaultName())
        name = core::LocalUser::Current().DisplayName;
    // Stays empty when there is no nickname and the player still has a default name.
    SetText(m_userName, name);
    // Has to follow the portrait choice above: the stored head is displayed only when the Facebook
    // portrait is not active.
    ShowOwnHead(!m_protrait_FB->IsActiveSelf());
}

// The player's own head: a built-in one by its number, or the published picture.
void UISetting::ShowOwnHead(bool showStored) {
    const CloudLoginManager* login = CloudLoginManager::Find();
    SocialHeadTexture* widget = Child("PlayerHead").Get<SocialHeadTexture>().Get();
    if (!showStored || !login || !widget)
        return;
    // A web address is passed on whole. A single digit from 1 to 6 stands for a built-in head, so
    // "3" becomes "Head3". Anything else, such as "7", "12" or an empty text, leaves the widget as
    // it is.
    const std::string head = login->CurrentUser()->HeadUrl();
    if (CloudLoginManager::IsWebAddress(head))
        widget->TryDisplayHead(head);
    else if (head.size() == 1 && head[0] >= '1' && head[0] <= '6')
        widget->TryDisplayHead("Head" + head);
}

void UISetting::InitDeveloperArea() {
    const SocialDebugMono* panel = SocialDebugMono::Instance();
    // Any one of the three conditions is enough. They decide only whether the area is visible; the
    // labels below are filled for a present user even while it is hidden.
    const bool shown = (panel && panel->isShowLoginState) || core::GameEnviroment::Instance().OpenDevModeOnMobile ||
                       core::LocalUser::Current().DisplayName == Settings::Text("DeveloperAreaName");
    m_DebugRoot->SetActive(shown);
    const CloudLoginManager* login = CloudLoginManager::Find();
    if (!login || !login->CurrentUser())
        return;
    const SocialLoginManager* social = SocialLoginManager::Find();
    SetText(m_ABTest, "ABTest: " + std::to_string(core::LocalUser::Current().ABTest));
    SetText(m_Debug_AccountID, "Account: " + login->Account());
    // The token is not for any screen.
    SetText(m_Debug_TokenID, {});
    SetText(m_Debug_HasLogin, "LoginState: " + EnumName(login->CurrLoginState()));
    SetText(m_Debug_HasSocialLogin,
            "SocialLoginState: " + (social ? EnumName(social->CurrentLoginState()) : std::string()));
    SetText(m_Server, "Server: " + cloud::CloudInitializing::Instance().AppID);
    SetChildText("Memory", "Memory:" + std::to_string(core::DeviceInfo::Instance().systemMemorySize));
}

// This window handles the back key before the next one is pushed, so that the language window is
// not yet on the stack at that point. Nothing of this window is used afterwards.
void UISetting::OnChangeLanguageBtn() {
    OnBackKey();
    ui::UIManager::Instance().Push<UIChangeLanguage>();
}

void UISetting::OnComplaintBtn() {
    SetCloseTrigger("complaint");
    ui::UIManager::Instance().Push<UIComplaint>();
}

// From a count of 0, the taps find 0, 1 and 2, and the third sets isCount_1_OK. A fourth finds 3
// and clears it again, so the run must be exactly three. Each tap also restarts the count of the
// second button.
void UISetting::OnFirstHiddenBtn() {
    count_2 = 0;
    isCount_1_OK = count_1 == TapsInARun - 1;
    ++count_1;
}

// Resets the first count but keeps isCount_1_OK, which still has to hold at the third tap here.
// Three taps on the first button and three on this one open the window; a tap on the first in
// between starts the run over.
void UISetting::OnSecondHiddenBtn() {
    count_1 = 0;
    const bool opens = count_2 == TapsInARun - 1 && isCount_1_OK;
    // Counted even when nothing opens, so without a valid first run further taps go past three and
    // the window stays shut until the first button resets the count.
    ++count_2;
    if (!opens)
        return;
    // Clears the whole run before the window opens, so that opening it again takes all six taps.
    count_1 = count_2 = 0;
    isCount_1_OK = false;
    ui::UIManager::Instance().Push<UIRewardCode>();
}

void UISetting::OnSupportBtn() {
    // On this channel a message box takes the place of the letter, and no support event is sent.
    if (core::GameEnviroment::Instance().Channel == core::GameEnviroment::GameChannel::IOSPellun) {
        ui::UIMessageBox::ShowConfirm("UIPellunSupport", nullptr, "UIMessageTitle");
        return;
    }
    Host::OpenAddress(SupportMailAddress());
    // Reports that the letter was requested; whether the player sends it is not known here.
    ads_analytics::Analytics::SupportSend();
}

} // namespace account
