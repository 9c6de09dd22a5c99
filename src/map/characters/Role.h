#pragma once

#include "engine/util/Enum.h"

namespace map {

// A value's name is the character's name in templates, data files and script variables.
NAMED_ENUM(Role, None, MainRole, Brisko, Butler, Customer1, Customer2, Parrot, Contractor, Deliveryman, Aviator, Baker,
           Farmer, Customer3, Customer4, Robot, Researcher, Fish, Pilot, Car);

// The ways of moving and of resting that all characters share.
NAMED_ENUM(ERoleAnimCommon, idle, walk, slip, run_away);
NAMED_ENUM(ERoleAnimCommonIdle, idle, sit, custom_loop3clip, custom_loop5clip);

} // namespace map
