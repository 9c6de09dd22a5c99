#pragma once

#include "engine/scene/Routine.h"
#include "engine/util/Event.h"
#include "engine/util/Handle.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

// Lets templates name a component class. It goes in the class's source file, inside its namespace.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool registered##Type = ::engine::ComponentTypes::Register(                          \
        #Type, typeid(Type), []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); })

namespace engine {

class Fields;

// Sent through the scene by name; also what a clip's event turns into.
struct Message {
    std::string_view name;
    std::string text;
    float number = 0;
    NodeHandle sender;
};

// The passes of a frame in which components are called, in their order.
enum class Tick { Fixed, Update, Animate, Late };
constexpr size_t TickCount = 4;

// A piece of behaviour or data on a scene object. Constructors only set defaults: the object and the authored fields
// are there from Awake on. Whatever a hook throws is logged, and the frame goes on.
class Component : public Object {
public:
    NodeHandle GetNode() const;
    Node& Owner() const { return *m_node; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the scene.
    bool IsLive() const { return m_live; }

    // Removes this component at the end of the frame.
    void Destroy();

    // The routine ends when the object is deactivated or this component destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id) { Routines::Stop(id); }
    void StopAllRoutines() { Routines::StopAll(*this); }

    // Wraps a callback so that it does nothing once this component is gone.
    template <class Function>
    auto Bind(Function function) {
        return [self = Handle<Component>(this), function = std::move(function)](auto&&... args) mutable {
            if (self)
                function(std::forward<decltype(args)>(args)...);
        };
    }

    // Lists the authored fields: see Fields.h. "enabled" is there for every component.
    virtual void Describe(Fields&) {}
    // The fields were written from outside: by a template or a copy, before Awake, or by a clip.
    virtual void OnFieldsChanged() {}
    // The object's rectangle began, or ceased, to be laid out from the right (see AnchoredRect).
    virtual void OnTurned() {}

protected:
    // Stops or resumes the per-frame hooks, for a component that often has nothing to do.
    void SetTicking(bool ticking);

    // Once, when the object is first active in the scene, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first per-frame hook.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only if it woke.
    virtual void OnDestroy() {}

    // These two reach components that have not woken, too.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

    virtual void OnMessage(const Message&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Routines;
    friend class Scene;
    friend class Template;

    // The per-frame hooks. These defaults take the component off that pass, so hooks it lacks cost nothing.
    virtual void FixedUpdate() { Leave(Tick::Fixed); }
    virtual void Update() { Leave(Tick::Update); }
    // For whatever plays clips: after every Update and routine, before every LateUpdate.
    virtual void Animate() { Leave(Tick::Animate); }
    virtual void LateUpdate() { Leave(Tick::Late); }

    void Leave(Tick tick) { m_hasHook[static_cast<size_t>(tick)] = false; }
    // Brings the hooks in line with the object's and the component's switches.
    void Refresh();

    Node* m_node = nullptr;
    std::array<bool, TickCount> m_hasHook{true, true, true, true};
    std::array<bool, TickCount> m_listed{};
    bool m_enabled = true;
    bool m_ticking = true;
    bool m_awake = false;
    bool m_live = false;
    bool m_started = false;
    bool m_dying = false;
    bool m_hasRoutines = false;
};

// The component classes that templates can name.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(std::string_view name, const std::type_info& type, Factory factory);

    // Throws for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    // Null for a class that is not registered.
    static std::unique_ptr<Component> CreateLike(const Component& component);
    static std::string_view NameOf(const Component& component);
};

} // namespace engine
