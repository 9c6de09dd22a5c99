#pragma once

#include "engine/script/ScriptAction.h"

namespace map {
enum class Role : int;
}

namespace map::actions {

// The base of the actions that play one character's animations. Under the developers' switch it checks that an
// animation may follow the one that plays.
class RoleAnimationAssert : public engine::ScriptAction {
public:
    static constexpr float WaitTime = 1.5f;

    // True when `anim` may not start from the state `current` of that character.
    static bool isError(const std::string& current, map::Role role, const std::string& anim);
};

} // namespace map::actions
