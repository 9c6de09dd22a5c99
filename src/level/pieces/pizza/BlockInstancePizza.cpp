/*
 * Shows a covered pizza that loses slices as Hp falls. Init records the sprites' starting orders
 * for SetDepth, and RefreshBlock closes the cover and restores the slices before RefreshHp takes
 * away those already gone.
 */
#include "level/pieces/pizza/BlockInstancePizza.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstancePizza);

void BlockInstancePizza::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("sprites", sprites);
    fields("cover", cover);
    fields("animtor", animtor);
}

void BlockInstancePizza::Init() {
    for (size_t i = 0; i < sprites.size() && i < depths.size(); ++i)
        depths[i] = OrderOf(sprites[i]);
}

void BlockInstancePizza::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // The recorded order keeps the layers in sequence: a sprite that began at 2 gets 17 at depth
    // 10.
    for (size_t i = 0; i < sprites.size() && i < depths.size(); ++i)
        SetOrder(sprites[i], depth + depths[i] + 5);
}

void BlockInstancePizza::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    // RefreshHp can hide slices but not show them, so they all come back here first.
    for (const Sprite& sprite : sprites)
        SetVisible(sprite, true);
    if (animtor) {
        animtor->SetBool("CoverOpen", false);
        animtor->Play("9");
    }
    RefreshHp(block);
}

void BlockInstancePizza::RefreshHp(GameBlock& block) {
    // Above 8 the cover is still closed and no slice is missing.
    if (block.Hp > 8)
        return;
    if (animtor)
        animtor->SetBool("CoverOpen", true);
    // Hp 5 hides slices 7, 6 and 5 and leaves 0 to 4; a negative Hp counts as 0.
    for (int slice = 7; slice >= std::max(block.Hp, 0); --slice) {
        if (slice < static_cast<int>(sprites.size()))
            SetVisible(sprites[static_cast<size_t>(slice)], false);
    }
}

} // namespace level
