/*
 * Draws a large piece by shifting every sprite under its node together and leaving its stages to
 * the animator's "hp" parameter.
 */
#include "level/pieces/stagedcollect/BlockInstanceBigStagedCollect.h"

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

REGISTER_COMPONENT(BlockInstanceBigStagedCollect);

void BlockInstanceBigStagedCollect::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("rotate", rotate);
}

void BlockInstanceBigStagedCollect::Init() {
    // Collected once, so sprites added under the node later aren't moved by SetDepth.
    _sprites = SpritesBelow(Owner());
    _spriteDepth = OrdersOf(_sprites);
}

void BlockInstanceBigStagedCollect::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // Comes after the base call, so for the collected sprites the recorded offset wins.
    for (size_t i = 0; i < _sprites.size(); ++i)
        SetOrder(_sprites[i], depth + _spriteDepth[i]);
}

void BlockInstanceBigStagedCollect::RefreshHp(GameBlock& block) {
    if (blockAnim)
        blockAnim->SetInt("hp", block.Hp);
}

} // namespace level
