/*
 * Draws a creator piece with an extra flying sprite that takes the picture of the block's colour.
 * Init records that sprite's starting order and SetDepth works from the record, so Init has to
 * come first.
 */
#include "level/pieces/itemcreator/BlockInstanceItemCreator.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceItemCreator);

void BlockInstanceItemCreator::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("flyItem", flyItem);
}

void BlockInstanceItemCreator::Init() {
    BlockInstance::Init();
    // Read before SetDepth overwrites it; a starting order of 3 puts the item at 8 for every
    // depth.
    flyItemDepth = OrderOf(flyItem);
}

void BlockInstanceItemCreator::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // It flies above the board whatever the cell.
    SetOrder(flyItem, flyItemDepth + 5);
}

void BlockInstanceItemCreator::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    if (flyItem)
        flyItem->SetSprite(Match3Atlas::Instance().GetSprite(block.color));
}

} // namespace level
