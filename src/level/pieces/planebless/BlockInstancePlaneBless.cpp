/*
 * Draws a piece with two overlay sprites, of which at most one is visible at a time. RefreshBlock
 * gives the layers their fixed pictures and RefreshHp chooses the overlay.
 */
#include "level/pieces/planebless/BlockInstancePlaneBless.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstancePlaneBless);

void BlockInstancePlaneBless::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp2", hp2);
    fields("hp3", hp3);
}

void BlockInstancePlaneBless::RefreshBlock(GameBlock& block) {
    SetSprite(body, "PlaneBless");
    SetSprite(shadow, "PlaneBless_shadow");
    // The picture's number is one below the field's: hp2 shows HP1 and hp3 shows HP2.
    SetSprite(hp2, "PlaneBlessHP1");
    SetSprite(hp3, "PlaneBlessHP2");
    BlockInstanceNormal::RefreshBlock(block);
}

void BlockInstancePlaneBless::RefreshHp(GameBlock& block) {
    // Any Hp other than 2 or 3 hides both overlays.
    SetVisible(hp2, block.Hp == 2);
    SetVisible(hp3, block.Hp == 3);
}

void BlockInstancePlaneBless::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // The two can share an order because they are not shown together.
    SetOrder(hp2, depth + 6);
    SetOrder(hp3, depth + 6);
}

void BlockInstancePlaneBless::SetBlockMaskMode(bool masked) {
    BlockInstance::SetBlockMaskMode(masked);
    SetSpriteMaskMode(hp2, masked);
    SetSpriteMaskMode(hp3, masked);
}

} // namespace level
