#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Template;

// Every scene object there is, and the passes that drive their components. Components are called in the order in
// which they became live.
class Scene {
public:
    static std::vector<NodeHandle> Roots();

    // The first active object with that name or, with "/" in it, at that path below such an object.
    static NodeHandle Find(std::string_view path);
    static NodeHandle FindWithTag(std::string_view tag);

    // The first T on an active object.
    template <class T>
    static Handle<T> FindComponent() {
        Handle<T> found;
        VisitActive([&found](const Node& node) { return !(found = node.Get<T>()); });
        return found;
    }

    // Adds an authored scene to what is there: the children of the template's root become roots. All of them are in
    // place before any wakes.
    static void Load(const std::string& name, const Template& content);
    // Destroys, at the end of the frame, those of its roots that are still roots.
    static void Unload(const std::string& name);
    // Stays true until an unloaded scene's objects are gone.
    static bool IsLoaded(const std::string& name);

    static int NodeCount();

    // For the runtime.

    static void Run(Tick tick);
    static void DestroyPending();
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    static void Clear();

private:
    friend class Component;
    friend class Node;

    struct State;

    static State& Get();
    static std::vector<Node*>& RootList();
    static void VisitActive(const std::function<bool(const Node&)>& visit);
    static std::vector<Handle<Component>> AwakeComponents();
    static void Enlist(Component& component);
    static void StartPending();
    static void DestroyLater(Node& node);
    static void DestroyLater(Component& component);
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
};

} // namespace engine
