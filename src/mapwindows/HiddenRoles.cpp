/*
 * Hides the characters that are visible and remembers their names, so that ShowAgain brings back
 * those alone and leaves others hidden. Names are looked up afresh, since a character may have
 * gone meanwhile.
 */
#include "mapwindows/HiddenRoles.h"

#include "map/characters/RoleController3D.h"
#include "map/scene/MapGlobal.h"

namespace mapwindows {

using namespace engine;

void HiddenRoles::HideVisible() {
    m_names.clear();
    map::MapGlobal* map = map::MapGlobal::Find();
    if (!map)
        return;
    for (const auto& [name, role] : map->Roles) {
        if (role && role->GetVisible()) {
            role->SetVisible(false);
            m_names.push_back(name);
        }
    }
}

void HiddenRoles::ShowAgain() {
    map::MapGlobal* map = map::MapGlobal::Find();
    // Taking the list out first makes a second call do nothing.
    for (const std::string& name : std::exchange(m_names, {})) {
        if (!map)
            break;
        const auto found = map->Roles.find(name);
        if (found != map->Roles.end() && found->second)
            found->second->SetVisible(true);
    }
}

} // namespace mapwindows
