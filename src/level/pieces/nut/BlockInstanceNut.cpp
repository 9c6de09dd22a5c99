/*
 * Draws a nut by swapping sprites according to Hp: the shadow in RefreshBlock, the body and the hp
 * layer in RefreshHp.
 */
#include "level/pieces/nut/BlockInstanceNut.h"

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

REGISTER_COMPONENT(BlockInstanceNut);

void BlockInstanceNut::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp", hp);
}

void BlockInstanceNut::RefreshBlock(GameBlock& block) {
    SetSprite(shadow, "Nut" + std::to_string(block.Hp) + "_shadow");
    BlockInstance::RefreshBlock(block);
}

void BlockInstanceNut::RefreshHp(GameBlock& block) {
    // Above Hp 1 the body is emptied and the hp layer carries the picture; at Hp 1 both have a
    // sprite.
    if (body)
        body->SetSprite(block.Hp <= 1 ? Match3Atlas::Instance().GetSpriteGameElement("Nut") : nullptr);
    // At 0 or below no new sprite is set, so the previous one stays.
    if (block.Hp > 0)
        SetSprite(hp, Numbered("NutHP", block.Hp));
}

void BlockInstanceNut::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    SetOrder(hp, depth + 6);
}

void BlockInstanceNut::SetBlockMaskMode(bool masked) {
    BlockInstance::SetBlockMaskMode(masked);
    // The hp layer is this class's own sprite, so masking has to be passed on to it.
    SetSpriteMaskMode(hp, masked);
}

} // namespace level
