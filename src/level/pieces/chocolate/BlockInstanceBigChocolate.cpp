/*
 * Shows a big chocolate that is turned according to its colour and has an extra sprite at Hp 2.
 * Init lists the sprites below the view's own node, and SetDepth numbers them upwards from the
 * given depth. Named events go to the animator as triggers.
 */
#include "level/pieces/chocolate/BlockInstanceBigChocolate.h"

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

REGISTER_COMPONENT(BlockInstanceBigChocolate);

void BlockInstanceBigChocolate::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("animator", animator);
    fields("hp2", hp2);
}

void BlockInstanceBigChocolate::Init() {
    sprites = SpritesBelow(Owner());
}

void BlockInstanceBigChocolate::SetDepth(int depth) {
    _depth = depth;
    // At depth 200 the first sprite gets 200 and the third 202, so the list order decides the
    // layering.
    for (size_t i = 0; i < sprites.size(); ++i)
        SetOrder(sprites[i], depth + static_cast<int>(i));
}

void BlockInstanceBigChocolate::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    // Only BigChocolateV passes -90; any other colour passes 0.
    if (animator)
        Turn(animator->GetNode(), block.color == TBlockColor::BigChocolateV ? -90.0f : 0.0f);
}

void BlockInstanceBigChocolate::RefreshHp(GameBlock& block) {
    SetVisible(hp2, block.Hp == 2);
}

void BlockInstanceBigChocolate::BlockEvent(std::string_view trigger) {
    Trigger(animator, trigger);
}

} // namespace level
