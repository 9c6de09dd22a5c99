#pragma once

#include "engine/scene/Scene.h"
#include "engine/util/Singletons.h"

#include <typeinfo>

namespace core {

// The part of MBSingleton that does not depend on the class.
class ComponentSingletonLog {
public:
    static void AlreadyDestroyed(const std::type_info& type);
    static void TooMany();
    static void Created(const std::type_info& type);
    static void Found(const engine::Node& node);
};

// The base of a component that exists once: it is found in the scene or made on first use, and never made again once
// it has been destroyed. An override of OnDestroy must call this one.
template <class T>
class MBSingleton : public engine::Component {
public:
    static engine::Handle<T> Instance() {
        Slot& slot = engine::Singletons::Get<Slot>();
        if (slot.applicationIsQuitting) {
            ComponentSingletonLog::AlreadyDestroyed(typeid(T));
            return nullptr;
        }
        if (!slot.instance)
            slot.instance = FindOrCreate();
        return slot.instance;
    }

    // A second one is destroyed.
    static void SetInstance(engine::Handle<T> instance) {
        Slot& slot = engine::Singletons::Get<Slot>();
        if (slot.instance)
            instance->Destroy();
        else
            slot.instance = instance;
    }

protected:
    void OnDestroy() override {
        Slot* slot = engine::Singletons::Find<Slot>();
        if (slot && (!slot->instance || slot->instance.Get() == this))
            slot->applicationIsQuitting = true;
    }

private:
    struct Slot {
        engine::Handle<T> instance;
        bool applicationIsQuitting = false;
    };

    static engine::Handle<T> FindOrCreate() {
        std::vector<engine::Handle<T>> found;
        for (const engine::NodeHandle& root : engine::Scene::Roots()) {
            if (!root->IsActiveSelf())
                continue;
            for (const engine::Handle<T>& component : root->GetAllInChildren<T>())
                found.push_back(component);
        }
        if (found.empty()) {
            ComponentSingletonLog::Created(typeid(T));
            return engine::Node::Create(engine::TypeName(typeid(T)))->template Add<T>();
        }
        if (found.size() > 1)
            ComponentSingletonLog::TooMany();
        else
            ComponentSingletonLog::Found(found.front()->Owner());
        return found.front();
    }
};

// The base of a component whose instance is the one that woke last. An override of Awake must call this one.
template <class T>
class MonoSingleton : public engine::Component {
public:
    // Null until one has woken.
    static engine::Handle<T> Instance() { return engine::Singletons::Get<Slot>().instance; }

protected:
    void Awake() override { engine::Singletons::Get<Slot>().instance = static_cast<T*>(this); }

private:
    struct Slot {
        engine::Handle<T> instance;
    };
};

} // namespace core
