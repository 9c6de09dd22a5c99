/*
 * Draws a statue under covering parts, each made of a sprite and an edge with the same index.
 * m_visible holds which parts remain, events clear its entries, and Refresh copies it to the
 * sprites.
 */
#include "level/pieces/statue/BlockInstanceStatue.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/pieces/ViewHelpers.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;
using namespace views;

REGISTER_COMPONENT(BlockInstanceStatue);

void BlockInstanceStatue::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("sprites", sprites);
    fields("edge", edge);
}

void BlockInstanceStatue::Awake() {
    m_animator = Owner().Get<Animator>();
    m_visible.fill(true);
    Refresh();
}

void BlockInstanceStatue::Refresh() {
    for (size_t i = 0; i < m_visible.size(); ++i) {
        // Checked separately because either list may be shorter than four.
        if (i < sprites.size())
            SetVisible(sprites[i], m_visible[i]);
        if (i < edge.size())
            SetVisible(edge[i], m_visible[i]);
    }
}

void BlockInstanceStatue::Reset() {
    BlockInstance::Reset();
    // Brings back parts that events removed, ready for another use of the piece.
    m_visible.fill(true);
    Refresh();
}

void BlockInstanceStatue::SetDepth(int depth) {
    _depth = depth;
    SetOrder(body, depth + 1);
    // At depth 10 four edges get 12 to 15 and four sprites 15 to 18, all in front of the body at
    // 11.
    for (size_t i = 0; i < edge.size(); ++i)
        SetOrder(edge[i], depth + static_cast<int>(i) + 2);
    for (size_t i = 0; i < sprites.size(); ++i)
        SetOrder(sprites[i], depth + static_cast<int>(i) + 5);
}

void BlockInstanceStatue::BlockEvent(std::string_view trigger) {
    Trigger(m_animator, trigger);
}

void BlockInstanceStatue::BlockEvent(int value) {
    // A part once cleared stays hidden until Reset; an index out of range changes nothing.
    if (value >= 0 && value < static_cast<int>(m_visible.size()))
        m_visible[static_cast<size_t>(value)] = false;
    Refresh();
}

} // namespace level
