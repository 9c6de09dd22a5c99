/*
 * Builds a button for each supported language and carries a choice through the whole game. A tap
 * changes the language in Localization first, then reloads the texts that depend on it, refreshes
 * the tutorials and the HUD, closes the windows and stores the choice. The handlers are static, so
 * nothing in that chain needs the window that was tapped.
 */
#include "account/windows/settings/UIChangeLanguage.h"

#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/GameEnviroment.h"
#include "core/text/Localization.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "levelui/tutorial/FtueManager.h"
#include "missions/MissionManager.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;
using core::Localization;
using core::SystemLanguage;

UIChangeLanguage::UIChangeLanguage()
    : PopupWindow("UIChangeLanguage"), atlas(LoadUIAtlas("UILanguages")), m_mark(&Child("template/icon/Mark")) {
    AddList();
}

// Each copy of the template carries its own mark, which shows on the language in use.
void UIChangeLanguage::AddList() {
    Node& list = Child("AllLanguages");
    Node& templateButton = Child("template");
    const std::string current = Localization::Language();
    // Each language is known by its enum name throughout: "English" would give the node
    // "EnglishBtn" and the sprite "English", and it is compared with Localization::Language() for
    // the mark.
    for (const SystemLanguage language : Localization::GetSystemLanguage()) {
        const std::string name = EnumName(language);
        const NodeHandle button = templateButton.Clone(&list);
        // Named before the handler is bound, because SetButttonEvent below finds the button by
        // this name.
        button->SetName(name + "Btn");
        button->SetActive(true);
        Node& icon = *button->FindDeep("icon");
        Image& picture = *icon.Get<Image>();
        picture.SetSprite(atlas ? atlas->Find(name) : nullptr);
        // Takes its size from the sprite, so it has to follow SetSprite.
        picture.SetNativeSize();
        if (const NodeHandle mark = icon.FindDeep("Mark"))
            mark->SetActive(name == current);
        SetButttonEvent(button->Name(), [language] { OnChangeLanguageBtn(language); });
    }
    // Hidden only after the loop, as the template is the source of the copies and not a choice
    // itself.
    templateButton.SetActive(false);
}

void UIChangeLanguage::OnChangeLanguageBtn(SystemLanguage language) {
    const std::string name = EnumName(language);
    // Choosing the language in use does nothing, and the window stays open.
    if (name == Localization::Language())
        return;
    // Must come before the loads below, which fetch texts for the language that is set. With a
    // MaxChapter of 12, an available chapter of 13 loads chapter 12.
    Localization::SetLanguage(name);
    core::GameEnviroment::Instance().CurLanguage = language;
    if (const missions::MissionManager* missions = missions::MissionManager::Find())
        Localization::LoadChapter(std::min(missions->GetCurChapterAvailable(), missions->MaxChapter()));
    Localization::LoadFTUE();
    OnChangeLanguage();
    core::DB::SetInt(core::keys::CurLanguage, ToInt(language));
}

void UIChangeLanguage::OnChangeLanguage() {
    core::GameEnviroment::Instance().SetLanguageStr(Localization::Language());
    // Marks the tutorials as out of date first, so that a manager created later reloads as well;
    // one that already exists is set up again at once.
    levelui::FtueManager::SetNeedReload();
    if (levelui::FtueManager* tutorials = levelui::FtueManager::Instance())
        tutorials->InitFtue();
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->RefreshHeart(false);
    ui::UIManager::Instance().CloseAll();
    Pop();
}

} // namespace account
