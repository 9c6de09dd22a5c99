#pragma once

#include "engine/script/ScriptAction.h"

#include <string>

namespace map {
class RoleController;
class RoleController3D;
} // namespace map

// The script actions that drive the map's characters. They live in a namespace of their own because one of them shares
// its name with the speech bubble that it opens.
namespace map::actions {

// The controller on a character's object, or below it; null when there is none.
engine::Handle<RoleController3D> ControllerOf(engine::NodeHandle character);
engine::Handle<RoleController> PlainControllerOf(engine::NodeHandle character);
// The character that the map keeps in the global variable of its name.
engine::NodeHandle CharacterNamed(const std::string& roleName);

// Logs the text, as "RoleMove roleObject is null, ", then "<variable>,<script>": how an action that misses its
// character ends.
void LogMissing(const char* text, const engine::VarBase& variable, const engine::Node& script);

} // namespace map::actions
