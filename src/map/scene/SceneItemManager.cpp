/*
 * Places named objects under the map root and remembers a handle per name, so that asking twice
 * gives one object and Unload can find what Load made.
 */
#include "map/scene/SceneItemManager.h"

#include "content/GameBundleManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "map/scene/MapGlobal.h"

namespace map {

using namespace engine;

void SceneItemManager::Load(const std::string& name) {
    // An item that went with its map scene is placed again.
    if (const auto placed = m_items.find(name); placed != m_items.end() && placed->second)
        return;
    const NodeHandle mapRoot = MapGlobal::Instance().mapRoot;
    NodeHandle item;
    // The built-in template wins, and the bundles are asked only without one: "Flag" is tried as
    // Map/SceneItem/SceneItem_Flag, then as SceneItem_Flag.
    if (const auto builtIn = Resources::Load<Template>("Map/SceneItem/SceneItem_" + name)) {
        item = builtIn->Instantiate(mapRoot);
        item->SetLocalScale(Vec3(1));
    } else {
        item = content::GameBundleManager::GetInstantiatePrefabUsePrefabPosition("SceneItem_" + name, mapRoot);
    }
    // A failed load records nothing, so a later call tries again.
    if (item)
        m_items[name] = item;
}

void SceneItemManager::Unload(const std::string& name) {
    const auto found = m_items.find(name);
    if (found == m_items.end())
        return;
    if (found->second)
        found->second->Destroy();
    m_items.erase(found);
}

} // namespace map
