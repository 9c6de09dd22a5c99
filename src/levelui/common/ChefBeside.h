#pragma once

#include "engine/scene/Node.h"
#include "engine/util/Handle.h"

namespace engine {
class AnchoredRect;
}

namespace levelui {

// The chef ("Role", drawn by its "Chef") is pinned beside a window's panel, and a window shrunk for a narrow screen, or
// a panel moved over for a challenge's strip, brings the two together. He steps out towards the screen's edge, which
// the shrinking leaves free; where even that is too little he stays away rather than stand on the panel.
void KeepChefBeside(engine::NodeHandle role, const engine::Handle<engine::AnchoredRect>& panel);

// The same for the chef of the out-of-moves and quit windows, who may ask the give-up question in a bubble above him
// ("ConfirmBubble"): where he `asks` it, he and the bubble, not shown yet, step out together. The question must be
// seen, so he never stays away: where the room is too little he goes as far as the screen's edge.
void KeepAskingChefBeside(engine::NodeHandle role, const engine::Handle<engine::AnchoredRect>& panel, bool asks);

} // namespace levelui
