/*
 * Shows a board that turns with its colour, reveals one more sprite for each Hp lost, and displays
 * a number on request. RefreshBlock hides the number, and the int BlockEvent brings it back with a
 * value.
 */
#include "level/pieces/collectboard/BlockInstanceCollectBoard.h"

#include "core/scene/NumberDrawerSR.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceCollectBoard);

void BlockInstanceCollectBoard::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("rotate", rotate);
    fields("offset", offset);
    fields("seq", seq);
    fields("collect", collect);
}

void BlockInstanceCollectBoard::RefreshBlock(GameBlock& block) {
    if (seq)
        seq->Owner().SetActive(false);
    // Shift and turn go together: CollectBoardH uses 60 and -90 degrees, any other colour -60 and
    // 0.
    const bool lying = block.color == TBlockColor::CollectBoardH;
    if (offset)
        offset->SetLocalPosition({0, lying ? 60.0f : -60.0f, 0});
    if (rotate)
        rotate->SetLocalAngles({0, 0, lying ? -90.0f : 0.0f});
    RefreshHp(block);
}

void BlockInstanceCollectBoard::RefreshHp(GameBlock& block) {
    // Counts down from 4: at Hp 4 nothing shows, at Hp 1 the first three sprites do, at Hp 0 the
    // first four.
    for (size_t i = 0; i < collect.size(); ++i)
        SetVisible(collect[i], static_cast<int>(i) < 4 - block.Hp);
}

void BlockInstanceCollectBoard::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // Read after the base call, so that an order it gives the body is counted in.
    const int bodyOrder = OrderOf(body);
    for (size_t i = 0; i < collect.size(); ++i)
        SetOrder(collect[i], bodyOrder + 1 + static_cast<int>(i));
}

void BlockInstanceCollectBoard::BlockEvent(int value) {
    if (!seq)
        return;
    seq->SetNumberRapid(value);
    seq->Owner().SetActive(true);
}

} // namespace level
