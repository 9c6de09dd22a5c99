/*
 * Runs the window that names the player or the parrot, with one text field, a verdict line and an
 * OK button shared by both. Each edit judges the length alone, while OnOk puts the text through
 * checkInput, which also refuses default names, before anything is stored. A parrot's name goes
 * straight to LocalUser and the local store. A player's name goes through NamePlayer, which may
 * pay a one-time bonus, switch developer mode on or treat the text as a command.
 */
#include "account/windows/names/UIChangeName.h"

#include "account/StoredKeys.h"
#include "account/login/CloudLoginManager.h"
#include "ads_analytics/Analytics.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/GameEnviroment.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"
#include "core/text/FilterWord.h"
#include "core/text/Localization.h"
#include "engine/platform/Settings.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "story/StoryManager.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;
using core::DB;
using core::LocalUser;

namespace {

constexpr int LongestName = 16;
constexpr int NamingBonus = 2000;
constexpr const char* NamingStep = "40-1-1";

// Finds "user" anywhere and in any case, so "User1024" and "SuperUser" both count as default
// names.
bool IsDefault(const std::string& text) {
    return ToLower(text).find("user") != std::string::npos;
}

// Both limits are inclusive: lengths 1 and 16 pass, 0 and 17 do not. The unit is the UTF-16 one,
// in which an emoji outside the basic plane counts as two.
bool IsLengthOk(const std::string& text) {
    const int length = Utf16Length(text);
    return length >= 1 && length <= LongestName;
}

// Empty when there is no story manager, which NamePlayer takes as not being at the naming step.
std::string CurrentStory() {
    const story::StoryManager* story = story::StoryManager::Find();
    return story ? story->CurrentStory() : std::string();
}

} // namespace

UIChangeName::UIChangeName(NameType type, Action callback, bool canClose)
    : PopupWindow("UIChangeName"), m_nameTxt(Child<TextInput>("NameTxt")), m_okBt(Child<Button>("OKBtn")),
      m_closeBtn(&Child("CloseBtn")), m_messageLabel(&Child("MessageLabel")), m_roleTxt(&Child("RoleTxt")),
      m_titleTxt(&Child("Tile/TitleTxt")), m_cb(std::move(callback)), m_canExit(canClose), m_type(type) {
    m_nameTxt.Changed.Subscribe(Bind([this](const std::string& text) { OnTextChanged(text); }));
    SetButttonEvent("OKBtn", [this] { OnOk(); });
    ConfirmOnReturn("OKBtn");
    const LocalUser& user = LocalUser::Current();
    const bool isPlayer = type == NameType::Player;
    m_nameTxt.SetText(isPlayer ? user.DisplayName : user.ParrotName);
    m_roleTxt->Get<Label>()->SetText(core::Localization::Get(isPlayer ? "Role" : "Parrot_Simple"));
    m_titleTxt->Get<Label>()->SetText(core::Localization::Get(isPlayer ? "ChangeNameTitle1" : "ChangeNameTitle4"));
    if (IsDefault(m_nameTxt.Text()))
        m_nameTxt.SetText({});
    // Comes after the texts are set, so that it has the last word over any verdict that
    // OnTextChanged wrote in the meantime. A default name was blanked just above, so OK then
    // starts out disabled.
    ShowVerdict("ChangeNameHint", !m_nameTxt.Text().empty());
    m_closeBtn->SetActive(canClose);
}

void UIChangeName::OnBackKey() {
    if (m_canExit)
        Pop();
}

// Default names are not judged here, so a text that passes through "user" while being typed is
// refused only on OK.
void UIChangeName::OnTextChanged(const std::string& text) {
    m_nameTxt.SetInteractable(true);
    if (IsLengthOk(text))
        ShowVerdict("ChangeNameHint", true);
    else
        ShowVerdict("ChangeNameCount", false);
}

void UIChangeName::ShowVerdict(std::string_view messageKey, bool canAccept) {
    m_messageLabel->Get<Label>()->SetText(core::Localization::Get(messageKey));
    m_okBt.SetInteractable(canAccept);
}

bool UIChangeName::checkInput(const std::string& text) {
    if (!IsLengthOk(text)) {
        ShowVerdict("ChangeNameCount", false);
        return false;
    }
    std::string_view refusal;
    if (core::GameEnviroment::Instance().StoreCN && !core::FilterWord::Instance().IsIllegal(text))
        refusal = "ChangeNameForbid";
    else if (IsDefault(text))
        refusal = "ChangeNameNoDefault";
    if (refusal.empty())
        return true;
    // Cleared before the verdict is shown: if clearing raises Changed, OnTextChanged writes the
    // length message, and the refusal has to replace it.
    m_nameTxt.SetText({});
    ShowVerdict(refusal, false);
    return false;
}

void UIChangeName::OnOk() {
    const std::string text = m_nameTxt.Text();
    if (!checkInput(text))
        return;
    SetCloseTrigger("move_out_play");
    // Read before NamePlayer, which sets the key itself. A key that is missing here and present
    // afterwards means that this very call paid the bonus.
    const bool bonusDue = m_type == NameType::Player && !DB::HasKey(keys::NewPlayerCoin);
    if (m_type == NameType::Parrot) {
        LocalUser::Current().ParrotName = text;
        DB::SetString(core::keys::ParrotName, text);
    } else if (!NamePlayer(text)) {
        return;
    }
    ui::UIManager::Instance().CloseAll();
    // The story goes on at once and the HUD is hidden; without a word the coins would turn up unexplained.
    if (bonusDue && DB::HasKey(keys::NewPlayerCoin))
        ui::UIManager::Instance().ShowTips(
            core::Localization::GetReplace("ChangeNameCoins", {std::to_string(NamingBonus)}));
}

bool UIChangeName::NamePlayer(const std::string& text) {
    // The story step decides what a text can trigger. At the naming step the bonus and DevModeName
    // apply, elsewhere only WipeDataName does, so a later rename pays nothing even if the key was
    // never set.
    const bool namingStep = CurrentStory() == NamingStep;
    if (namingStep && !DB::HasKey(keys::NewPlayerCoin)) {
        core::PaymentManager::Instance().AddCoins(NamingBonus, "NewPlayer", "NewPlayer");
        // This key makes the bonus a one-time one; without it, each confirmation at this step
        // would pay 2000 again.
        DB::SetInt(keys::NewPlayerCoin, 1);
        ads_analytics::Analytics::InvokeStarterStep(ads_analytics::Analytics::StarterStep::Named);
    }
    if (namingStep && text == Settings::Text("DevModeName")) {
        // The text is not used up by this: it goes on to ChangeName below like an ordinary name.
        core::GameEnviroment::Instance().OpenDevModeOnMobile = true;
        if (ui::TownHud* hud = ui::TownHud::Find())
            hud->RefreshTestBtn();
        DB::SetInt(core::keys::HasOpenDevMode, 1);
    } else if (!namingStep && text == Settings::Text("WipeDataName")) {
        core::Util::ClearServerDataAlert();
        // Leaves before ChangeName, so the command word does not become the player's name.
        return false;
    }
    // The upload depends on ChangeName reporting true, but the answer to OnOk does not: the
    // windows close either way.
    if (CloudLoginManager::Instance().ChangeName(text))
        LocalUser::UploadUserData(nullptr, nullptr, true);
    return true;
}

} // namespace account
