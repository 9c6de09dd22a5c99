/*
 * Registers Mask and lists its two flags as fields under fixed names.
 */
#include "engine/widgets/Mask.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Mask);

void Mask::Describe(Fields& fields) {
    fields("showGraphic", m_showGraphic);
    fields("useSprite", m_useSprite);
}

} // namespace engine
