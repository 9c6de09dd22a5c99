/*
 * Finds the controllers and objects of the map's characters for the script actions, and words the
 * error for a missing one. A character is reached by its object or by the global script variable
 * that bears its name.
 */
#include "map/actions/RoleActionSupport.h"

#include "core/base/Debug.h"
#include "engine/scene/Node.h"
#include "map/characters/RoleController3D.h"

namespace map::actions {

using namespace engine;

template <class T>
static Handle<T> ComponentOf(NodeHandle character) {
    // The object's own component wins over one below it. Inactive children are searched too, so a
    // hidden character is still found.
    if (!character)
        return nullptr;
    const Handle<T> own = character->Get<T>();
    return own ? own : character->GetInChildren<T>(Inactive::Include);
}

Handle<RoleController3D> ControllerOf(NodeHandle character) {
    return ComponentOf<RoleController3D>(character);
}

Handle<RoleController> PlainControllerOf(NodeHandle character) {
    return ComponentOf<RoleController>(character);
}

NodeHandle CharacterNamed(const std::string& roleName) {
    const Variables& globals = Variables::Global();
    if (!globals.Has(roleName))
        return nullptr;
    const ScriptValue& value = globals.Get(roleName);
    return value.IsSet() ? value.As<NodeHandle>() : nullptr;
}

void LogMissing(const char* text, const VarBase& variable, const Node& script) {
    core::Debug::LogError(std::string(text) + variable.Name() + "," + script.Name());
}

} // namespace map::actions
