#include "level/flights/Match3PlaneEffect.h"

namespace level {

// The scene owns the flights' objects; Clear is what destroys them.
Match3PlaneEffect::~Match3PlaneEffect() = default;

} // namespace level
