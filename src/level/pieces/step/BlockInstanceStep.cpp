/*
 * Shows a count in one centred digit or in two, using three digit sprites. RefreshHp redraws them
 * when the count changes, and the depth stored by SetDepth lets it put them back in order each
 * time.
 */
#include "level/pieces/step/BlockInstanceStep.h"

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

REGISTER_COMPONENT(BlockInstanceStep);

void BlockInstanceStep::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp_1", hp_1);
    fields("hp_10", hp_10);
    fields("hp_01", hp_01);
}

void BlockInstanceStep::RefreshBlock(GameBlock& block) {
    BlockInstanceNormal::RefreshBlock(block);
    // Set after the base refresh so that these pictures are the ones that remain.
    SetSprite(body, "Step");
    SetSprite(shadow, "Step_shadow");
}

void BlockInstanceStep::SetDepth(int newDepth) {
    BlockInstance::SetDepth(newDepth);
    // Kept for RefreshHp, which gets no depth of its own.
    depth = newDepth;
    for (const Sprite& digit : {hp_1, hp_10, hp_01})
        SetOrder(digit, newDepth + 6);
}

void BlockInstanceStep::RefreshHp(GameBlock& block) {
    // The digits are redrawn just on a change; hp_view starts at -100 so that the first real count
    // differs.
    if (block.Hp != hp_view) {
        hp_view = block.Hp;
        const bool oneDigit = hp_view < 10;
        SetVisible(hp_1, oneDigit);
        SetVisible(hp_10, !oneDigit);
        SetVisible(hp_01, !oneDigit);
        // The two sets differ by the case of one letter.
        if (oneDigit) {
            SetSprite(hp_1, Numbered("StepHP", hp_view));
        } else {
            // A count of 23 puts 3 in hp_01 and 2 in hp_10, while 7 uses hp_1 alone.
            SetSprite(hp_01, Numbered("StepHp", hp_view % 10));
            SetSprite(hp_10, Numbered("StepHp", hp_view / 10));
        }
    }
    // Done even when the count is unchanged.
    for (const Sprite& digit : {hp_1, hp_10, hp_01})
        SetOrder(digit, depth + 6);
}

void BlockInstanceStep::SetBlockMaskMode(bool masked) {
    BlockInstance::SetBlockMaskMode(masked);
    for (const Sprite& digit : {hp_1, hp_10, hp_01})
        SetSpriteMaskMode(digit, masked);
}

} // namespace level
