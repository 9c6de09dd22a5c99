/*
 * Shows a jar whose filling follows the block's colour through animator parameters. A refresh and
 * a re-enable both end in ShowJam, so the two paths can't drift apart.
 */
#include "level/pieces/jamjar/BlockInstanceJamJar.h"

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

REGISTER_COMPONENT(BlockInstanceJamJar);

void BlockInstanceJamJar::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("Bottom", Bottom);
    fields("Jams", Jams);
}

void BlockInstanceJamJar::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (const Sprite& jam : Jams)
        SetOrder(jam, depth + 4);
    // Bottom stays one step behind the jams: at depth 10 it gets 13 and they get 14.
    SetOrder(Bottom, depth + 3);
}

void BlockInstanceJamJar::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    ShowJam(block.color);
}

void BlockInstanceJamJar::OnEnable() {
    // Without a holder there is no colour to restore, so the animator is left alone.
    if (const GameBlock* block = Holder())
        ShowJam(block->color);
}

void BlockInstanceJamJar::ShowJam(TBlockColor color) {
    if (!blockAnim)
        return;
    const bool empty = color == TBlockColor::JamJarEmpty;
    blockAnim->SetBool("JamJarEmpty", empty);
    // JamJarEmpty is a flag, not a colour trigger, so it is cleared before a colour's trigger
    // fires.
    if (!empty)
        blockAnim->SetTrigger(board::GameUtil::GetColorString(color));
}

} // namespace level
