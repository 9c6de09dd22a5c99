/*
 * Opens the right naming window for each of three names and shows the parrot and the eatery as
 * open or locked. The lock state is read once, while the window is built, so a mission finished
 * later shows only in a new window.
 */
#include "account/windows/names/UIChangeNamePanel.h"

#include "account/windows/names/UIChangeName.h"
#include "account/windows/names/UIVelmoraChangeName.h"
#include "missions/MissionManager.h"
#include "ui/windows/UIManager.h"

namespace account {

using NameType = UIChangeName::NameType;

UIChangeNamePanel::UIChangeNamePanel()
    : PopupWindow("UIChangeNamePanel"), m_ParrotOpen(&Child("ParrotOpen")), m_ParrotLocked(&Child("ParrotLocked")),
      m_VelmoraOpen(&Child("VelmoraOpen")), m_VelmoraLocked(&Child("VelmoraLocked")) {
    ui::UIManager& windows = ui::UIManager::Instance();
    SetButttonEvent("RoleOpen", [&windows] { windows.Push<UIChangeName>(NameType::Player, nullptr, true); });
    SetButttonEvent("ParrotOpen", [&windows] { windows.Push<UIChangeName>(NameType::Parrot, nullptr, true); });
    SetButttonEvent("VelmoraOpen", [&windows] { windows.Push<UIVelmoraChangeName>(); });
    // With no mission manager both names count as locked. Each open node is the exact opposite of
    // its locked twin, so one of the two shows at any time.
    const missions::MissionManager* missions = missions::MissionManager::Find();
    const bool parrot = missions && missions->IsFinishParrotNameMission();
    const bool eatery = missions && missions->IsFinishVelmoraNameMission();
    m_ParrotOpen->SetActive(parrot);
    m_ParrotLocked->SetActive(!parrot);
    m_VelmoraOpen->SetActive(eatery);
    m_VelmoraLocked->SetActive(!eatery);
}

} // namespace account
