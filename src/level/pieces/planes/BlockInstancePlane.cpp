/*
 * Draws a plane with a body by colour, a number for Hp and a light that starts hidden. The base
 * refresh runs first, and this class then sets its own sprites over what that left.
 */
#include "level/pieces/planes/BlockInstancePlane.h"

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

REGISTER_COMPONENT(BlockInstancePlane);

void BlockInstancePlane::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp", hp);
    fields("light", light);
}

void BlockInstancePlane::Reset() {
    BlockInstance::Reset();
    // Hidden again so that a reused piece doesn't keep the light of its earlier use.
    SetVisible(light, false);
}

void BlockInstancePlane::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    SetOrder(hp, depth + 6);
    SetOrder(light, depth + 7);
}

void BlockInstancePlane::RefreshBlock(GameBlock& block) {
    BlockInstanceNormal::RefreshBlock(block);
    const bool coloured = board::InRange(block.color, TBlockColor::Plane1, TBlockColor::Plane6);
    // Kind number 142 gives plane 1 and 147 gives plane 6; a colour outside Plane1 to Plane6
    // passes an empty name instead.
    SetSprite(body, coloured ? Numbered("Plane", KindNumber(block.color) - 141) : std::string());
    SetSprite(shadow, "Plane_shadow");
}

void BlockInstancePlane::RefreshHp(GameBlock& block) {
    BlockInstanceNormal::RefreshHp(block);
    // The number follows Hp directly, so Hp 2 asks for number 2.
    SetSprite(hp, Numbered("PlaneNum", block.Hp));
}

void BlockInstancePlane::SetBlockMaskMode(bool masked) {
    BlockInstance::SetBlockMaskMode(masked);
    SetSpriteMaskMode(light, masked);
}

} // namespace level
