/*
 * Carries settings from scene data and animation clips into the map: a path is looked up below
 * MapGlobal's root and its object switched on or off, and two floats are copied into a floor
 * material on every update.
 */
#include "map/scene/SceneControls.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/scene/MapGlobal.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapObjectActiveChange);
REGISTER_COMPONENT(FloorAnim);

void MapObjectActiveChange::Describe(Fields& fields) {
    fields("path", path);
    fields("executeOnAwake", executeOnAwake);
    fields("activeValue", activeValue);
}

void MapObjectActiveChange::Awake() {
    if (executeOnAwake)
        ExecuteSetActive(activeValue);
}

// Looks the target up afresh on each call, so it may appear or be replaced between calls; a
// missing root or path changes nothing.
void MapObjectActiveChange::ExecuteSetActive(bool active) const {
    const NodeHandle root = MapGlobal::Instance().mapRoot;
    if (!root)
        return;
    if (const NodeHandle target = root->Find(path))
        target->SetActive(active);
}

void MapObjectActiveChange::OnMessage(const Message& message) {
    if (message.name == "ExecuteSetActiveTrue")
        ExecuteSetActiveTrue();
    else if (message.name == "ExecuteSetActiveFalse")
        ExecuteSetActiveFalse();
}

void FloorAnim::Describe(Fields& fields) {
    fields("material", material);
    fields("animRange", animRange);
    fields("animPos", animPos);
}

void FloorAnim::Update() {
    if (!material)
        return;
    material->SetFloat("animPos", animPos);
    material->SetFloat("animRange", animRange);
}

} // namespace map
