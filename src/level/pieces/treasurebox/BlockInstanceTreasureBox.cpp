/*
 * Shows a treasure box's hit points through its animator and keeps its sprites in draw order. Init
 * has to run before SetDepth, which walks the sprite list collected there. The animator is
 * optional: without it the refreshes do only the base class's work and block events do nothing.
 */
#include "level/pieces/treasurebox/BlockInstanceTreasureBox.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceTreasureBox);

void BlockInstanceTreasureBox::Init() {
    BlockInstance::Init();
    sprites = SpritesBelow(Owner());
}

void BlockInstanceTreasureBox::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    if (blockAnim)
        blockAnim->Play("Hp" + std::to_string(block.Hp));
}

void BlockInstanceTreasureBox::RefreshHp(GameBlock& block) {
    BlockInstance::RefreshHp(block);
    if (blockAnim)
        blockAnim->SetInt("Hp", block.Hp);
}

void BlockInstanceTreasureBox::SetDepth(int depth) {
    _depth = depth;
    SetOrder(body, depth + 3700);
    SetOrder(shadow, depth + 3699);
    // Each sprite gets an order of its own, so at depth 0 the list takes 3700, 3701, 3702 and so
    // on.
    for (size_t i = 0; i < sprites.size(); ++i)
        SetOrder(sprites[i], depth + static_cast<int>(i) + 3700);
}

void BlockInstanceTreasureBox::BlockEvent(std::string_view name, bool flag) {
    if (blockAnim)
        blockAnim->SetBool(name, flag);
}

} // namespace level
