#pragma once

#include "engine/util/Handle.h"
#include "engine/util/Singletons.h"

namespace engine {

// The live components of one class, in the order in which they became so. They join in OnEnable and leave in OnDisable.
template <class T>
class LiveSet {
public:
    static void Add(T* component) { Singletons::Get<LiveSet>().m_members.emplace_back(component); }

    static void Remove(T* component) {
        if (LiveSet* set = Singletons::Find<LiveSet>())
            RemoveFirst(set->m_members, Handle<T>(component));
    }

    static const std::vector<Handle<T>>& All() {
        std::vector<Handle<T>>& members = Singletons::Get<LiveSet>().m_members;
        std::erase(members, nullptr);
        return members;
    }

private:
    std::vector<Handle<T>> m_members;
};

} // namespace engine
