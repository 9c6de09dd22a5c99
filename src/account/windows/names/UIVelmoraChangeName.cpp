/*
 * Offers a fixed list of names and applies the chosen index as the style of building group 83. A
 * tap runs through OnClickBtn to OnItemClick, which records the choice, updates the map if the
 * first one is loaded, reports or uploads it, and closes all windows.
 */
#include "account/windows/names/UIVelmoraChangeName.h"

#include "buildings/groups/BuildingManager.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/widgets/Label.h"
#include "map/scene/MultiMapManager.h"
#include "ui/windows/UIManager.h"

namespace account {

using core::Localization;

UIVelmoraChangeName::UIVelmoraChangeName(Callback callback, bool canClose)
    : UI(Name, HudState::Hide), m_CloseBtn(&Child("CloseBtn")), m_callback(std::move(callback)) {
    SetButttonEvent("CloseBtn", [] { ui::UIManager::Instance().Pop(); });
    m_CloseBtn->SetActive(canClose);
    SetChildText("NameTheVelmoraTitle", Localization::Get("NameTheVelmoraTitle"));
    for (int i = 0; i < NameCount; ++i) {
        const std::string item = "item" + std::to_string(i);
        // The handles are kept in the order of the index, so m_items[i] and m_names[i] belong to
        // the same choice.
        m_items.emplace_back(&Child(item));
        m_names.emplace_back(&Child(item + "/Label"));
        SetButttonEvent(item, [this, i] { OnClickBtn(i); });
        m_items.back()->SetActive(true);
        // Nodes count from 0 and text keys from 1: "item0" shows "VelmoraName1" and "item2" shows
        // "VelmoraName3".
        m_names.back()->Get<engine::Label>()->SetText(Localization::Get("VelmoraName" + std::to_string(i + 1)));
    }
}

void UIVelmoraChangeName::ShowFromStory(Callback callback) {
    ui::UIManager::Instance().Push<UIVelmoraChangeName>(std::move(callback), false);
}

void UIVelmoraChangeName::ShowFromLongTap(Callback callback) {
    ui::UIManager::Instance().Push<UIVelmoraChangeName>(std::move(callback), true);
}

void UIVelmoraChangeName::ShowFromSetting() {
    ui::UIManager::Instance().Push<UIVelmoraChangeName>(nullptr, true);
}

void UIVelmoraChangeName::OnClickBtn(int index) {
    core::Util::PlaySound("Button");
    // Drops a repeated tap on the same item. The index starts at -1, so the first tap goes through
    // whichever item it hits.
    if (index == m_selIndex)
        return;
    OnItemClick(index);
    // By now OnItemClick has closed the windows, so only the singleton is used here and no member
    // of this one. This save also covers the choices made on a map other than 0.
    buildings::BuildingManager::Instance().SaveData();
}

void UIVelmoraChangeName::OnItemClick(int index) {
    m_selIndex = index;
    buildings::BuildingManager::Instance().ChangeBuilding(changeNameGroupId, index);
    const map::MultiMapManager* maps = map::MultiMapManager::Find();
    // Only map 0 gets the visible change and the callback or upload. The stored style was already
    // changed above, whatever the map.
    if (maps && maps->GetCurrentMapIndex() == 0) {
        if (const auto objects = buildings::BuildingObjectManager::Singleton())
            objects->ChangeBuilding(changeNameGroupId, index);
        // A caller with a callback takes over what follows from the choice; without one, as from
        // the settings, the upload happens here.
        if (m_callback) {
            m_callback(index);
        } else {
            buildings::BuildingManager::Instance().SaveData();
            core::LocalUser::UploadUserData(nullptr, nullptr, true);
        }
    }
    ui::UIManager::Instance().CloseAll();
}

} // namespace account
