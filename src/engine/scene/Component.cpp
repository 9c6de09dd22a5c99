/*
 * Drives a component's switches and hooks, and keeps the registry that creates components by name
 * or by class. Changes to the object's or the component's switches meet in Refresh, which compares
 * them with the stored state and calls the hooks that are due. The registry is filled by static
 * initializers through Register and read by the other ComponentTypes functions.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Registrations.h"
#include "engine/scene/Scene.h"
#include "engine/util/Log.h"

#include <typeindex>

namespace engine {

namespace {

struct ComponentType {
    std::string_view name;
    ComponentTypes::Factory factory;
};

// Filled before main and constant from then on.
struct Registry {
    std::unordered_map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, ComponentType> byClass;
};

// Built on first use, so that registering works in whatever order the source files are
// initialized.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

const ComponentType* TypeOf(const Component& component) {
    const auto& byClass = TheRegistry().byClass;
    const auto found = byClass.find(typeid(component));
    // The lookup is by the object's actual class, so an unregistered subclass is not taken for its
    // base.
    return found == byClass.end() ? nullptr : &found->second;
}

} // namespace

NodeHandle Component::GetNode() const {
    return m_node;
}

void Component::SetEnabled(bool enabled) {
    // Before Awake the switch is only stored; the Refresh that wakes the component reads it.
    if (std::exchange(m_enabled, enabled) != enabled && m_awake)
        Refresh();
}

void Component::Destroy() {
    if (!std::exchange(m_dying, true))
        Scene::DestroyLater(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!m_node->IsActiveInHierarchy()) {
        Log::Error("cannot start a routine on the inactive object {}", m_node->Path());
        return 0;
    }
    return Routines::Start(std::move(routine), this);
}

void Component::SetTicking(bool ticking) {
    m_ticking = ticking;
    // A component that is not live needs no listing here, as Refresh enlists it when it goes live.
    if (ticking && m_live)
        Scene::Enlist(*this);
}

// Each flag is set before its hook runs, so a hook that flips a switch and comes back here does
// not run the same hook twice. Awake comes before the live state is worked out, so a component may
// disable itself there and never see OnEnable.
void Component::Refresh() {
    if (m_node->m_active && !std::exchange(m_awake, true))
        Guarded([this] { Awake(); });

    if (!m_node->m_active && std::exchange(m_hasRoutines, false))
        StopAllRoutines();

    const bool live = m_node->m_active && m_enabled;
    if (std::exchange(m_live, live) == live)
        return;
    if (live) {
        Scene::Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

// The name is kept as a view, so its text must outlive the registry, as the literals from
// REGISTER_COMPONENT do.
bool ComponentTypes::Register(std::string_view name, const std::type_info& type, Factory factory) {
    Registry& registry = TheRegistry();
    // Throwing here would end the program before main with no word of why; the clash is reported at start-up.
    if (!registry.byName.emplace(name, ComponentType{name, factory}).second) {
        Registrations::NoteClash("component", name);
        return false;
    }
    registry.byClass.emplace(type, ComponentType{name, factory});
    return true;
}

std::unique_ptr<Component> ComponentTypes::Create(std::string_view name) {
    const auto& byName = TheRegistry().byName;
    const auto found = byName.find(name);
    if (found == byName.end())
        throw std::invalid_argument(fmt::format("there is no component \"{}\"", name));
    return found->second.factory();
}

std::unique_ptr<Component> ComponentTypes::CreateLike(const Component& component) {
    const ComponentType* type = TypeOf(component);
    return type ? type->factory() : nullptr;
}

std::string_view ComponentTypes::NameOf(const Component& component) {
    const ComponentType* type = TypeOf(component);
    return type ? type->name : "";
}

} // namespace engine
