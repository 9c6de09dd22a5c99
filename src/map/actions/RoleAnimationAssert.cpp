/*
 * Judges whether one animation may follow another by passing the pair through three filters: moves
 * open to everyone, a table of followers shared by all characters, and the exceptions of the given
 * role. The first filter that permits the pair answers false, and a pair that none permits is an
 * error. Names are compared as text, so a renamed animation has to be renamed here too.
 */
#include "map/actions/RoleAnimationAssert.h"

#include "engine/util/Strings.h"
#include "map/characters/Role.h"

#include <map>
#include <set>

namespace map::actions {

using engine::HasText;
using map::Role;

bool RoleAnimationAssert::isError(const std::string& current, Role role, const std::string& anim) {
    static const std::set<std::string> RestingStates{"idle", "sit"};
    static const std::set<std::string> AlwaysAllowed{"idle", "sit", "lay"};
    // From each state, what may follow it for every character.
    static const std::map<std::string, std::set<std::string>> Followers{
        {"talk", {"shake_head"}},
        {"think", {"shake_head", "hand_combine"}},
        {"hope", {"celebrate", "hand_combine", "shake_head"}},
        {"idle_to_hope", {"celebrate", "hand_combine", "shake_head"}},
        {"sit_bored", {"lay"}},
        {"idle_take_plate", {"walk", "put_down_plate"}},
        {"check_Antique_box", {"walk", "open_Antique_box"}},
        {"sit_special1", {"shake_head"}},
    };
    if (RestingStates.contains(current) || AlwaysAllowed.contains(anim) || HasText(anim, "sofa"))
        return false;
    // "think" to "hand_combine" ends here with false; "talk" to "hand_combine" is not listed, so
    // it goes on to the role's rules.
    if (const auto found = Followers.find(current); found != Followers.end() && found->second.contains(anim))
        return false;
    switch (role) {
    case Role::Parrot: {
        static const std::set<std::string> FromWalk{"fall_wood", "slip", "fall_ground", "talk", "walk_pumo"};
        return !(current == "walk" && FromWalk.contains(anim));
    }
    case Role::Deliveryman:
        return !HasText(anim, "box");
    case Role::MainRole:
        // The scarecrow test ignores `current`, while the other two pairs hold only from their own
        // state.
        return !(HasText(anim, "scarecrow") ||
                 (current == "look_screen" && (anim == "look_45finger" || anim == "look_45doubt")) ||
                 (current == "hold_arm" && anim == "distrust"));
    case Role::Butler:
        return !(current == "walk" && anim == "stand_unstable");
    default:
        return true;
    }
}

} // namespace map::actions
