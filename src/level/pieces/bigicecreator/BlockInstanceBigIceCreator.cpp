/*
 * Shows a block whose Hp is played by an animator: RefreshHp hands the number over as "hp", and
 * both Init and Reset start from the "Hp3" state through ShowFull. Named events swap the body
 * sprite, and other names change nothing.
 */
#include "level/pieces/bigicecreator/BlockInstanceBigIceCreator.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceBigIceCreator);

void BlockInstanceBigIceCreator::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("coverLeft", coverLeft);
    fields("coverRight", coverRight);
}

void BlockInstanceBigIceCreator::ShowFull() {
    // Playing only from another state keeps a repeated Init or Reset from restarting "Hp3".
    if (blockAnim && !blockAnim->IsInState("Hp3"))
        blockAnim->Play("Hp3");
}

void BlockInstanceBigIceCreator::Init() {
    BlockInstance::Init();
    ShowFull();
}

void BlockInstanceBigIceCreator::Reset() {
    BlockInstance::Reset();
    ShowFull();
}

void BlockInstanceBigIceCreator::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // Read after the base call, so the covers follow whatever order the body has by then; both sit
    // one above it.
    const int bodyOrder = OrderOf(body);
    SetOrder(coverLeft, bodyOrder + 1);
    SetOrder(coverRight, bodyOrder + 1);
}

void BlockInstanceBigIceCreator::RefreshHp(GameBlock& block) {
    if (blockAnim)
        blockAnim->SetInt("hp", block.Hp);
}

void BlockInstanceBigIceCreator::BlockEvent(std::string_view name) {
    if (name == "Salmon")
        SetSprite(body, "BigIceCreator_Salmon");
    else if (name == "Bread")
        SetSprite(body, "BigIceCreator_Bread");
}

} // namespace level
