/*
 * Shows a honey creator with the number of its countdown, and plays a clip when the count is low.
 * RefreshBlock dresses the piece and stops the clip under a cage, while RefreshHp updates the
 * number and decides on the clip by Hp alone.
 */
#include "level/pieces/honeycreator/BlockInstanceHoneyCreator.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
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

REGISTER_COMPONENT(BlockInstanceHoneyCreator);

void BlockInstanceHoneyCreator::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("staticAnim", staticAnim);
    fields("CD", CD);
}

void BlockInstanceHoneyCreator::PlayStatic(bool play) {
    if (!staticAnim)
        return;
    if (play) {
        staticAnim->Play();
    } else {
        // Reset follows Stop, so that the clip cannot move the piece again after it is put back.
        staticAnim->Stop();
        Reset();
    }
}

void BlockInstanceHoneyCreator::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    SetOrder(CD, depth + 6);
}

void BlockInstanceHoneyCreator::SetBlockMaskMode(bool masked) {
    BlockInstance::SetBlockMaskMode(masked);
    SetSpriteMaskMode(CD, masked);
}

void BlockInstanceHoneyCreator::RefreshBlock(GameBlock& block) {
    // Stands before the base refresh to compare the cage the view still holds with the block's new
    // state: held here but None there means the cage is coming off, and the clip starts.
    if (cage && block.cage == board::TCage::None && staticAnim)
        staticAnim->Play();
    BlockInstance::RefreshBlock(block);
    if (block.cage != board::TCage::None)
        PlayStatic(false);
    if (board::InRange(block.color, TBlockColor::HoneyCreator1, TBlockColor::HoneyCreatorRand)) {
        // A kind number of 89 would give sprite number 1.
        SetSprite(body, Numbered("HoneyCreator", KindNumber(block.color) - 88));
        SetSprite(CD, Numbered("Num", block.Hp));
        SetSprite(shadow, "HoneyCreator_shadow");
    }
}

void BlockInstanceHoneyCreator::RefreshHp(GameBlock& block) {
    SetSprite(CD, Numbered("Num", block.Hp));
    // The last moves of the countdown shake it.
    PlayStatic(block.Hp <= 3);
}

} // namespace level
