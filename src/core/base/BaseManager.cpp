#include "core/base/BaseManager.h"

#include "engine/util/Singletons.h"

#include <typeindex>

namespace core {

using namespace engine;

namespace {

struct ManagerRegistry {
    std::vector<BaseManager*> managers;
};

} // namespace

BaseManager::BaseManager() {
    Singletons::Get<ManagerRegistry>().managers.push_back(this);
}

BaseManager::~BaseManager() {
    if (ManagerRegistry* registry = Singletons::Find<ManagerRegistry>())
        std::erase(registry->managers, this);
}

void BaseManager::ReloadAll() {
    const std::vector<BaseManager*>& living = Singletons::Get<ManagerRegistry>().managers;
    std::set<std::type_index> reloaded;
    // A reload may make or destroy managers.
    for (BaseManager* manager : std::vector(living)) {
        if (Contains(living, manager) && reloaded.emplace(typeid(*manager)).second)
            manager->Reload();
    }
}

} // namespace core
