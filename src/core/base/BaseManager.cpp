/*
 * Tracks living managers through their constructor and destructor, so that ReloadAll can reach
 * them without knowing their classes.
 */
#include "core/base/BaseManager.h"

#include "engine/util/Singletons.h"

#include <typeindex>

namespace core {

using namespace engine;

namespace {

struct ManagerRegistry {
    // In order of construction; the pointers do not own the managers.
    std::vector<BaseManager*> m_managers;
};

} // namespace

BaseManager::BaseManager() {
    Singletons::Get<ManagerRegistry>().m_managers.push_back(this);
}

BaseManager::~BaseManager() {
    if (ManagerRegistry* registry = Singletons::Find<ManagerRegistry>())
        std::erase(registry->m_managers, this);
}

void BaseManager::ReloadAll() {
    const std::vector<BaseManager*>& living = Singletons::Get<ManagerRegistry>().m_managers;
    std::set<std::type_index> reloaded;
    // A reload may make or destroy managers.
    for (BaseManager* manager : std::vector(living)) {
        // The loop walks a copy, but this test reads the live list, and must come first because
        // typeid dereferences the pointer. For A1, B1, A2 with A1 and A2 of one class, A1 and B1
        // reload.
        if (Contains(living, manager) && reloaded.emplace(typeid(*manager)).second)
            manager->Reload();
    }
}

} // namespace core
