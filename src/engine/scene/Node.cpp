/*
 * Keeps the tree of scene objects and tells their components when it changes. Create and Clone
 * build objects dormant, then Enter links them among their siblings and wakes them: MarkActive
 * sets the flags of the whole subtree, and only then are the affected components refreshed.
 * Siblings picks the parent's list or the Scene's list of roots by m_parent. Hooks and message
 * receivers may change the tree, so the loops that call them go by index or over a copy.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/util/Log.h"

namespace engine {

NodeHandle Node::Create(std::string name, NodeHandle parent) {
    // The parent is left to Link, which adds the node to its siblings; passing it here too would
    // list the node twice.
    Node* node = CreateDormant(std::move(name), nullptr);
    node->Enter(parent.Get());
    return node;
}

// Fields are copied only when the whole tree has its twins, since a field may refer to an object
// that comes later in the walk. The copy is linked last, so `parent` may even be this object or
// one below it.
NodeHandle Node::Clone(NodeHandle parent) {
    std::vector<std::pair<Object*, Object*>> pairs;
    Node* copy = CloneDormant(nullptr, pairs);

    const CopyMap copies(pairs.begin(), pairs.end());
    std::vector<Component*> components;
    for (const auto& [from, to] : pairs) {
        if (auto* source = dynamic_cast<Component*>(from)) {
            Component* target = components.emplace_back(static_cast<Component*>(to));
            field_detail::FieldsOf(*target).CopyFrom(field_detail::FieldsOf(*source), copies);
        }
    }
    for (Component* component : components)
        Guarded([component] { component->OnFieldsChanged(); });

    copy->Enter(parent.Get());
    return copy;
}

void Node::Destroy() {
    if (!std::exchange(m_dying, true))
        Scene::DestroyLater(*this);
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range(fmt::format("there is no layer {}", layer));
    m_layer = layer;
}

void Node::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Node* child : m_children)
        child->SetLayerRecursively(layer);
}

std::string Node::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void Node::SetActive(bool active) {
    // Under an inactive parent only m_activeSelf changes: RefreshActive finds m_active as it was,
    // and no component is refreshed.
    if (std::exchange(m_activeSelf, active) != active)
        RefreshActive();
}

void Node::SetParent(NodeHandle parent, Keep keep) {
    Node* const previous = m_parent;
    if (parent.Get() == previous)
        return;
    // IsUnder counts the object itself, so both it and its descendants are refused. Either would
    // close a loop in which Path never ends.
    if (parent && parent->IsUnder(*this))
        throw std::invalid_argument(fmt::format("cannot put {} under itself", Path()));

    // World placement depends on the parent, so it is read before the move.
    const Vec3 position = Position();
    const Vec3 angles = Angles();
    const Vec3 scale = WorldScale();

    // Siblings follows m_parent, so the removal must come before the assignment and the insertion
    // after it.
    RemoveFirst(Siblings(), this);
    m_parent = parent.Get();
    Siblings().push_back(this);
    MarkMoved();

    if (keep == Keep::World) {
        SetPosition(position);
        SetAngles(angles);
        SetWorldScale(scale);
    }

    NotifyComponents(&Component::OnParentChanged);
    for (Node* affected : {previous, parent.Get()}) {
        if (affected)
            affected->NotifyComponents(&Component::OnChildrenChanged);
    }
    RefreshActive();
}

int Node::SiblingIndex() const {
    const std::vector<Node*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

// The index counts places after this object is taken out. In [A, B, C], moving A to 1 gives [B, A,
// C], and moving it to 9 gives [B, C, A].
void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Siblings();
    RemoveFirst(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
    if (m_parent)
        m_parent->NotifyComponents(&Component::OnChildrenChanged);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(Count(Siblings()));
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

NodeHandle Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Node* child : m_children) {
        if (child->m_name != first)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // Siblings may share a name: when the first "arm" has no "hand", "arm/hand" goes on to the
        // next "arm".
        if (const NodeHandle found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

NodeHandle Node::FindDeep(std::string_view path) const {
    NodeHandle found = Find(path);
    for (size_t i = 0; !found && i < m_children.size(); ++i)
        found = m_children[i]->FindDeep(path);
    return found;
}

Handle<Component> Node::GetByTypeName(std::string_view type) const {
    for (const auto& component : m_components) {
        if (ComponentTypes::NameOf(*component) == type)
            return component.get();
    }
    return nullptr;
}

bool Node::Visit(Inactive inactive, const std::function<bool(const Node&)>& visit) const {
    if (!visit(*this))
        return false;
    return std::ranges::all_of(m_children, [&](const Node* child) {
        // A skipped child answers true, so the walk goes on to its siblings. The test is on the
        // child's own switch, not on m_active, so a search that starts in an inactive object still
        // gets below it.
        return (!child->m_activeSelf && inactive == Inactive::Skip) || child->Visit(inactive, visit);
    });
}

void Node::Send(const Message& message) {
    // Both conditions are tested at every step, because a receiver may switch the object off or
    // add a component.
    for (size_t i = 0; m_active && i < m_components.size(); ++i)
        Guarded([&] { m_components[i]->OnMessage(message); });
}

void Node::SendUpwards(const Message& message) {
    // A receiver may move this object, so the way up is noted first.
    std::vector<Node*> chain;
    for (Node* node = this; node; node = node->m_parent)
        chain.push_back(node);
    // Send tests each object by itself, so active ones above an inactive one still hear the
    // message.
    for (Node* node : chain)
        node->Send(message);
}

void Node::Broadcast(const Message& message) {
    if (!m_active)
        return;
    Send(message);
    for (Node* child : std::vector(m_children))
        child->Broadcast(message);
}

Node* Node::CreateDormant(std::string name, Node* parent) {
    Node* node = new Node(std::move(name));
    node->m_parent = parent;
    if (parent)
        parent->m_children.push_back(node);
    return node;
}

Component* Node::AttachDormant(std::unique_ptr<Component> component, bool enabled) {
    component->m_node = this;
    component->m_enabled = enabled;
    return m_components.emplace_back(std::move(component)).get();
}

Node* Node::CloneDormant(Node* parent, std::vector<std::pair<Object*, Object*>>& copies) {
    Node* copy = CreateDormant(m_name, parent);
    copy->m_tag = m_tag;
    copy->m_layer = m_layer;
    copy->m_activeSelf = m_activeSelf;
    copy->m_position = m_position;
    copy->m_angles = m_angles;
    copy->m_scale = m_scale;
    copies.emplace_back(this, copy);

    // Dying components and children get no twin, and so no entry in `copies`.
    for (const auto& component : m_components) {
        if (auto twin = component->m_dying ? nullptr : ComponentTypes::CreateLike(*component))
            copies.emplace_back(component.get(), copy->AttachDormant(std::move(twin), component->m_enabled));
    }
    for (Node* child : m_children) {
        if (!child->m_dying)
            child->CloneDormant(copy, copies);
    }
    return copy;
}

void Node::Link(Node* parent) {
    m_parent = parent;
    m_inScene = true;
    Siblings().push_back(this);
    MarkMoved();
    if (parent) {
        NotifyComponents(&Component::OnParentChanged);
        parent->NotifyComponents(&Component::OnChildrenChanged);
    }
}

void Node::Enter(Node* parent) {
    Link(parent);
    RefreshActive();
}

// Children go before their parent, and the components go with `delete this`. Nothing is taken out
// of the sibling list, which keeps the parent's loop valid but leaves the topmost object's entry
// to the caller.
void Node::Free() {
    Expire();
    for (const auto& component : m_components)
        component->Expire();
    for (Node* child : m_children)
        child->Free();
    delete this;
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* attached = AttachDormant(std::move(component), true);
    attached->Refresh();
    return attached;
}

std::vector<Node*>& Node::Siblings() const {
    return m_parent ? m_parent->m_children : Scene::RootList();
}

void Node::NotifyComponents(void (Component::*hook)()) {
    // Unlike Send, this reaches inactive objects too. A component that a hook adds is called as
    // well.
    for (size_t i = 0; i < m_components.size(); ++i)
        Guarded([&] { (*m_components[i].*hook)(); });
}

void Node::RefreshActive() {
    // The whole tree changes before any hook runs, so that no hook sees it half done.
    std::vector<Component*> changed;
    MarkActive(m_parent ? m_parent->m_active : m_inScene, changed);
    for (Component* component : changed)
        component->Refresh();
}

void Node::MarkActive(bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && m_activeSelf;
    // m_active combines the parent's state with the object's own switch, so when it stays the
    // same, nothing below can change and the walk stops here.
    if (std::exchange(m_active, active) == active)
        return;
    for (const auto& component : m_components)
        changed.push_back(component.get());
    for (Node* child : m_children)
        child->MarkActive(active, changed);
}

} // namespace engine
