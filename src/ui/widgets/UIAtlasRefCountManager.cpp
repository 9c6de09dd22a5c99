/*
 * Passes atlas loads on to the bundle manager and holds back the unload until the last user of
 * that name is gone.
 */
#include "ui/widgets/UIAtlasRefCountManager.h"

#include "content/GameBundleManager.h"

namespace ui {

std::shared_ptr<engine::SpriteAtlas> UIAtlasRefCountManager::Load(const std::string& name) {
    ++m_ref[name];
    return content::GameBundleManager::LoadAtlas(name);
}

void UIAtlasRefCountManager::Unload(const std::string& name) {
    const auto users = m_ref.find(name);
    // After two Loads the first Unload brings the count to 1 and stops here.
    if (users == m_ref.end() || --users->second > 0)
        return;
    m_ref.erase(users);
    content::GameBundleManager::UnLoadAtlas(name);
}

} // namespace ui
