/*
 * Starts a named animation from rest and poses the figure at once, without waiting for the next
 * frame.
 */
#include "engine/animation/Figure.h"

#include "engine/scene/Node.h"
#include "engine/util/Log.h"

namespace engine {

REGISTER_COMPONENT(Figure);

void Figure::SetAnimation(const std::string& name, bool loop) {
    if (!FindClip(name)) {
        Log::Error("the figure {} has no animation \"{}\"", Owner().Path(), name);
        return;
    }
    // Comes after the name check, so an unknown name leaves the current animation alone.
    ReturnToRest();
    Begin(name, loop);
    Sample();
}

} // namespace engine
