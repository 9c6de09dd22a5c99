/*
 * Records cleared and revealed clutter as two sets of ids. Clear and Show each take the id out of
 * the other set first, so the latest call decides.
 */
#include "map/clutter/JungleManager.h"

#include "map/clutter/JungleObjectManager.h"

namespace map {

bool JungleManager::Clear(int id) {
    m_show->erase(id);
    return m_clear->insert(id);
}

bool JungleManager::Clear(const std::string& name) {
    const engine::Handle<JungleObjectManager> manager = JungleObjectManager::Singleton();
    return Clear(manager ? manager->GetIdByName(name) : 0);
}

bool JungleManager::Show(int id) {
    m_clear->erase(id);
    return m_show->insert(id);
}

bool JungleManager::Show(const std::string& name) {
    const engine::Handle<JungleObjectManager> manager = JungleObjectManager::Singleton();
    return Show(manager ? manager->GetIdByName(name) : 0);
}

// A null set becomes a new empty one, so the other methods can use both pointers without a check.
void JungleManager::UpdateData(std::shared_ptr<Ids> showJungle, std::shared_ptr<Ids> clearJungle) {
    m_show = showJungle ? std::move(showJungle) : std::make_shared<Ids>();
    m_clear = clearJungle ? std::move(clearJungle) : std::make_shared<Ids>();
}

void JungleManager::Reset() {
    // Emptied in place, so whoever shares the sets sees them empty too.
    m_clear->clear();
    m_show->clear();
}

} // namespace map
