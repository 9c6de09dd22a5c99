/*
 * Hands the colour, grey and pointer settings to Fields under their names.
 */
#include "engine/widgets/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields("color", m_color);
    fields("grey", m_grey);
    fields("blocksPointer", m_blocksPointer);
}

} // namespace engine
