/*
 * Holds the root objects and drives their components through the frame's passes. Components that
 * go live are enlisted for Start and for each pass they have a hook in; Run first starts the
 * pending ones, then calls one hook down its list. Destruction is queued by DestroyLater and
 * carried out by DestroyPending. The lists hold handles, which are tested before use because hooks
 * can change the scene at any point.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Template.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

namespace engine {

struct Scene::State {
    struct Loaded {
        std::vector<NodeHandle> roots;
        bool unloading = false;
    };

    // Owned.
    std::vector<Node*> roots;
    std::array<std::vector<Handle<Component>>, TickCount> ticking;
    std::vector<Handle<Component>> unstarted;
    std::vector<NodeHandle> dyingNodes;
    std::vector<Handle<Component>> dyingComponents;
    // The same name may be loaded more than once; Unload then takes all the scenes under it.
    std::multimap<std::string, Loaded> loaded;
};

std::vector<NodeHandle> Scene::Roots() {
    return {RootList().begin(), RootList().end()};
}

NodeHandle Scene::Find(std::string_view path) {
    const size_t slash = path.find('/');
    NodeHandle found;
    VisitActive([&](const Node& node) {
        // For "Street/Lamp" this looks for an active "Street" and then for "Lamp" below it.
        // Without a slash, substr takes the whole path.
        if (node.Name() == path.substr(0, slash))
            found = slash == std::string_view::npos ? const_cast<Node*>(&node) : node.Find(path.substr(slash + 1));
        // The part below the slash may lead to an inactive object. It is dropped and the search
        // goes on with the next match.
        if (found && !found->IsActiveInHierarchy())
            found = nullptr;
        return !found;
    });
    return found;
}

NodeHandle Scene::FindWithTag(std::string_view tag) {
    NodeHandle found;
    VisitActive([&](const Node& node) {
        if (node.Tag() == tag)
            found = const_cast<Node*>(&node);
        return !found;
    });
    return found;
}

void Scene::Load(const std::string& name, const Template& content) {
    Node* holder = content.Build();
    // The template's root only holds the scene together. Its children are taken out before it is
    // freed, so that freeing it doesn't reach them.
    const std::vector<Node*> roots = std::exchange(holder->m_children, {});
    holder->Free();

    // Recorded before anything wakes, so a waking component already finds its scene loaded.
    Get().loaded.emplace(name, State::Loaded{{roots.begin(), roots.end()}});
    std::vector<Component*> waking;
    for (Node* root : roots) {
        root->Link(nullptr);
        root->MarkActive(true, waking);
    }
    for (Component* component : waking)
        component->Refresh();
}

void Scene::Unload(const std::string& name) {
    for (auto& [sceneName, scene] : Get().loaded) {
        if (sceneName != name)
            continue;
        // Only a mark: the entry stays until DestroyPending has emptied its queues, which is what
        // keeps IsLoaded true until then.
        scene.unloading = true;
        for (const NodeHandle& root : scene.roots) {
            if (root && !root->Parent())
                root->Destroy();
        }
    }
}

bool Scene::IsLoaded(const std::string& name) {
    return Get().loaded.contains(name);
}

int Scene::NodeCount() {
    int count = 0;
    for (const Node* root : RootList())
        root->Visit(Inactive::Include, [&count](const Node&) { return ++count > 0; });
    return count;
}

void Scene::Run(Tick tick) {
    // Must stand in the order of Tick, whose value indexes this array as well as ticking,
    // m_hasHook and m_listed.
    static constexpr std::array Hooks = {&Component::FixedUpdate, &Component::Update, &Component::Animate,
                                         &Component::LateUpdate};
    StartPending();

    // Those that join during the pass wait for the next one; those with nothing more to do drop out.
    const auto pass = static_cast<size_t>(tick);
    std::vector<Handle<Component>>& list = Get().ticking[pass];
    // Hooks may append to the list and reallocate it, so the loop goes by index and stops at the
    // old size.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i].Get();
        if (!component)
            continue;
        // Asked before the hook and again after it, because the hook may switch its own component
        // off.
        const auto wanted = [&] { return component->m_live && component->m_ticking && component->m_hasHook[pass]; };
        if (wanted() && component->m_started)
            Guarded([&] { (component->*Hooks[pass])(); });
        // Must agree with the list: Enlist trusts this flag to avoid adding a component twice.
        component->m_listed[pass] = wanted();
        if (component->m_listed[pass])
            list[kept++] = list[i];
    }
    // Closes the gap between the survivors and the newcomers. With five entries of which three
    // were kept, entries 3 and 4 go and those added from 5 on move down.
    list.erase(list.begin() + kept, list.begin() + count);
}

void Scene::DestroyPending() {
    State& state = Get();
    // OnDestroy may queue more, so this repeats until both queues are empty. Each queue is swapped
    // out before it is walked, which keeps such additions from disturbing the loop.
    while (!state.dyingNodes.empty() || !state.dyingComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(state.dyingComponents, {})) {
            if (component)
                DestroyNow(*component);
        }
        for (const NodeHandle& node : std::exchange(state.dyingNodes, {})) {
            if (node)
                DestroyNow(*node);
        }
    }
    std::erase_if(state.loaded, [](const auto& entry) { return entry.second.unloading; });
}

void Scene::NotifyPause(bool paused) {
    // The list is complete before the first hook runs, so a hook that changes the tree doesn't
    // disturb the walk.
    for (const Handle<Component>& component : AwakeComponents())
        Guarded([&] { component->OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    for (const Handle<Component>& component : AwakeComponents())
        Guarded([&] { component->OnApplicationQuit(); });
}

void Scene::Clear() {
    // The list is read afresh each time, since hooks may add or remove roots; a root made by an
    // OnDestroy is destroyed here too.
    while (!RootList().empty())
        DestroyNow(*RootList().back());
    Get() = {};
}

Scene::State& Scene::Get() {
    return Singletons::Get<State>();
}

std::vector<Node*>& Scene::RootList() {
    return Get().roots;
}

void Scene::VisitActive(const std::function<bool(const Node&)>& visit) {
    for (const Node* root : RootList()) {
        if (root->IsActiveSelf() && !root->Visit(Inactive::Skip, visit))
            return;
    }
}

std::vector<Handle<Component>> Scene::AwakeComponents() {
    std::vector<Handle<Component>> components;
    VisitActive([&components](const Node& node) {
        node.Collect(components);
        return true;
    });
    return components;
}

void Scene::Enlist(Component& component) {
    State& state = Get();
    // A component may be listed here twice if it goes live again before it has started; the
    // m_started flag makes StartPending call Start just once.
    if (!component.m_started)
        state.unstarted.emplace_back(&component);
    for (size_t pass = 0; pass < TickCount && component.m_ticking; ++pass) {
        if (component.m_hasHook[pass] && !std::exchange(component.m_listed[pass], true))
            state.ticking[pass].emplace_back(&component);
    }
}

void Scene::StartPending() {
    std::vector<Handle<Component>>& unstarted = Get().unstarted;
    // A Start may enlist further components, which are then started in this same loop. One that
    // isn't live is dropped and comes back through Enlist.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (component && component->m_live && !std::exchange(component->m_started, true))
            Guarded([component] { component->Start(); });
    }
    unstarted.clear();
}

void Scene::DestroyLater(Node& node) {
    Get().dyingNodes.emplace_back(&node);
}

void Scene::DestroyLater(Component& component) {
    Get().dyingComponents.emplace_back(&component);
}

void Scene::DestroyNow(Node& node) {
    node.m_dying = true;
    node.SetActive(false);
    // Deactivation comes first, so OnDestroy sees an object already switched off. Clearing m_awake
    // limits the call to components that have woken, and to once for each.
    for (const Handle<Component>& component : node.GetAllInChildren<Component>(Inactive::Include)) {
        // An earlier hook may have moved it to safety.
        if (component->Owner().IsUnder(node) && std::exchange(component->m_awake, false))
            Guarded([&] { component->OnDestroy(); });
    }

    // Even if a hook switched the object on again, no routine may outlive it.
    for (const Handle<Component>& component : node.GetAllInChildren<Component>(Inactive::Include)) {
        if (component->m_hasRoutines)
            component->StopAllRoutines();
    }

    // Read after the hooks, which may have moved the node, and before Free. The parent is told
    // last, when its list no longer holds the child.
    Node* parent = node.m_parent;
    RemoveFirst(node.Siblings(), &node);
    node.Free();
    if (parent)
        parent->NotifyComponents(&Component::OnChildrenChanged);
}

void Scene::DestroyNow(Component& component) {
    component.SetEnabled(false);
    if (std::exchange(component.m_awake, false))
        Guarded([&] { component.OnDestroy(); });
    // After OnDestroy, because that hook may still start a routine.
    component.StopAllRoutines();
    component.Expire();

    auto& siblings = component.Owner().m_components;
    const auto entry = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Taken out of the list before it is destroyed at the end of the function, so its destructor
    // doesn't run in the middle of the erase.
    const std::unique_ptr<Component> removed = std::move(*entry);
    siblings.erase(entry);
}

} // namespace engine
