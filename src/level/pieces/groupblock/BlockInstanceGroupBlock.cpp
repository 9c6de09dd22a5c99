/*
 * Dresses a cake in one of three fruit flavours and stacks its parts in fixed layers. The colour
 * picks a fruit name, and the sprite names are built from it. Named events go to the animator as
 * triggers.
 */
#include "level/pieces/groupblock/BlockInstanceGroupBlock.h"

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

REGISTER_COMPONENT(BlockInstanceGroupBlock);

void BlockInstanceGroupBlock::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("corner", corner);
    fields("fruit", fruit);
    fields("fruit_high", fruit_high);
    fields("front", front);
}

void BlockInstanceGroupBlock::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    static const std::string fruitName[] = {"Blueberry", "Cherry", "Mango"};
    // The three colours must stay consecutive in the enum and in the order of the table:
    // GroupBlock1 gives 0, Blueberry.
    const int index = block.color - TBlockColor::GroupBlock1;
    // Any other colour would index past the table, so the sprites stay as the base refresh left
    // them.
    if (index < 0 || index > 2)
        return;
    const std::string& name = fruitName[index];
    SetSprite(corner, name + "Cake_1");
    SetSprite(fruit, name);
    SetSprite(fruit_high, name);
    SetSprite(front, name + "Cake_2");
    SetSprite(body, name + "Cake");
}

void BlockInstanceGroupBlock::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // Offsets 6 to 9 keep these four parts in the same order at any depth.
    SetOrder(corner, depth + 6);
    SetOrder(fruit, depth + 7);
    SetOrder(fruit_high, depth + 8);
    SetOrder(front, depth + 9);
}

void BlockInstanceGroupBlock::BlockEvent(std::string_view trigger) {
    Trigger(anim, trigger);
}

} // namespace level
