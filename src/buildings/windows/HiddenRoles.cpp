#include "buildings/windows/HiddenRoles.h"

namespace buildings {

void HiddenRoles::HideVisible() {
    m_names.clear();
    // TODO(map): hide every visible role of MapGlobal::Roles and keep its name
}

void HiddenRoles::ShowAgain() {
    // TODO(map): the kept roles that are still in MapGlobal::Roles become visible again
    m_names.clear();
}

} // namespace buildings
