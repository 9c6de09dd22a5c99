/*
 * Picks body and shadow by Hp: 2 uses one image for all colours, any other value the colour's own.
 * RefreshHp runs after the base refresh, so its choice is the one that stays.
 */
#include "level/pieces/hardblock/BlockInstanceHard.h"

#include "board/model/GameUtil.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceHard);

void BlockInstanceHard::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    RefreshHp(block);
}

void BlockInstanceHard::RefreshHp(GameBlock& block) {
    if (block.Hp == 2) {
        SetSprite(body, "HardBlockHP2");
        SetSprite(shadow, "HardBlock2_shadow");
    } else {
        SetSprite(body, board::GameUtil::GetColorString(block.color));
        SetSprite(shadow, "HardBlock1_shadow");
    }
}

void BlockInstanceHard::ShowRandomColorState(GameBlock& block, bool show) {
    // Showing reveals the colour even at Hp 2 and leaves the shadow alone; hiding rebuilds both
    // from the block.
    if (show)
        SetSprite(body, board::GameUtil::GetColorString(block.color));
    else
        RefreshBlock(block);
}

} // namespace level
