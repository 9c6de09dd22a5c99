#pragma once

#include "pack/Context.h"
#include "pack/Names.h"

#include <nlohmann/json_fwd.hpp>

namespace pack {

// The pictures of what the delivery's "arrival" list names: the atlases and textures that its templates draw, with
// those of the templates that they name in turn, and the atlases and textures that it names itself, which code loads
// by name. A line of kind and name, parted by a tab, for each, in the list's order. The game has them decoded while the
// player is still at the login, so that the town comes in without waiting for them. Then those of its
// "arrivalWindows" list, the windows that open on arrival, which are not in the town's already: their lines end with
// a third field, the window mark, and the game asks for them only once the town has loaded. A name that leads nowhere
// is a fault.
std::string ArrivalPictures(const Names& names, const nlohmann::ordered_json& delivery, Faults& faults);

} // namespace pack
