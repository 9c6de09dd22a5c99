#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What stays the same when an object gets a new parent.
enum class Keep { Local, World };

// Whether a search enters objects that are switched off. The object it starts from is always looked at.
enum class Inactive { Skip, Include };

// A scene object: a named place in an ordered tree, with components. Hold one by NodeHandle.
class Node final : public Object {
public:
    // A new active object, last among its parent's children or among the roots.
    static NodeHandle Create(std::string name, NodeHandle parent = nullptr);

    // A copy of this object and all under it, with the same name and local placement. The described fields of the
    // components are copied, and references into the tree lead into the copy.
    NodeHandle Clone(NodeHandle parent = nullptr);

    // Takes effect at the end of the frame, for the children too. Doing it twice is harmless.
    void Destroy();
    bool IsDying() const { return m_dying; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    // From 0 to 31; cameras and queries choose by a mask of these.
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    // The names from the root down, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_active; }
    // The components' hooks have run when this returns.
    void SetActive(bool active);

    // The tree

    NodeHandle Parent() const { return m_parent; }
    void SetParent(NodeHandle parent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // Throws for a bad index.
    NodeHandle Child(int index) const { return m_children.at(index); }
    // A snapshot.
    std::vector<NodeHandle> Children() const { return {m_children.begin(), m_children.end()}; }
    // For walks that change nothing.
    std::span<Node* const> ChildSpan() const { return m_children; }
    int SiblingIndex() const;
    // Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Also true for the object itself.
    bool IsUnder(const Node& ancestor) const;

    // Follows child names joined by "/", active or not. Null on a miss.
    NodeHandle Find(std::string_view path) const;
    // Tries the path here and then, depth first, under each descendant.
    NodeHandle FindDeep(std::string_view path) const;

    // Placement. Angles are in degrees, applied about z, then x, then y. A zero scale is allowed: going from the
    // world into such an object gives 0 on that axis.

    const Vec3& LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec3 position);
    const Vec3& LocalAngles() const { return m_angles; }
    void SetLocalAngles(Vec3 angles);
    const Vec3& LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    // Each from 0 to 360.
    Vec3 Angles() const;
    void SetAngles(Vec3 angles);
    // The product of the scales from the root down.
    Vec3 WorldScale() const;

    const Matrix& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Differs from its last value whenever the world placement may have changed.
    uint32_t PlacementVersion() const;

    // Components

    // On an active object it has woken when this returns.
    template <class T, class... Args>
    Handle<T> Add(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // The first component that is a T, or null.
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    Handle<T> GetOrAdd() {
        const Handle<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    template <class T>
    std::vector<Handle<T>> GetAll() const {
        std::vector<Handle<T>> found;
        Collect(found);
        return found;
    }

    // Here or below, depth first.
    template <class T>
    Handle<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Handle<T> found;
        Visit(inactive, [&found](const Node& node) { return !(found = node.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Handle<T>> found;
        Visit(inactive, [&found](const Node& node) {
            node.Collect(found);
            return true;
        });
        return found;
    }

    // Here or above.
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> own = Get<T>();
        return own || !m_parent ? own : m_parent->GetInParents<T>();
    }

    // The T of the object that FindDeep gives; null when either is missing.
    template <class T>
    Handle<T> FindDeep(std::string_view path) const {
        const NodeHandle node = FindDeep(path);
        return node ? node->Get<T>() : nullptr;
    }

    // By its registered name.
    Handle<Component> GetByTypeName(std::string_view type) const;
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    // Calls `visit` on this object and those below it, parents first, until it answers false.
    bool Visit(Inactive inactive, const std::function<bool(const Node&)>& visit) const;

    // Messages reach the components of active objects, enabled or not.

    void Send(const Message& message);
    void SendUpwards(const Message& message);
    void Broadcast(const Message& message);

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    explicit Node(std::string name) : m_name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<Handle<T>>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
        }
    }

    // A tree is built asleep and outside the scene, so that its components first wake in their final place.
    static Node* CreateDormant(std::string name, Node* parent);
    Component* AttachDormant(std::unique_ptr<Component> component, bool enabled);
    Node* CloneDormant(Node* parent, std::vector<std::pair<Object*, Object*>>& copies);
    void Link(Node* parent);
    // Links and wakes.
    void Enter(Node* parent);
    // Frees the tree without calling any hook.
    void Free();

    Component* Attach(std::unique_ptr<Component> component);
    std::vector<Node*>& Siblings() const;
    void NotifyComponents(void (Component::*hook)());
    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<Component*>& changed);
    void SetWorldScale(Vec3 scale);
    void MarkMoved();

    std::string m_name;
    std::string m_tag;
    Node* m_parent = nullptr;
    // Owned.
    std::vector<Node*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_position{0};
    Vec3 m_angles{0};
    Vec3 m_scale{1};
    mutable Matrix m_world{1};
    mutable uint32_t m_placementVersion = 0;
    mutable bool m_moved = true;

    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_inScene = false;
    bool m_dying = false;
};

} // namespace engine
