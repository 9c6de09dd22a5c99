/*
 * Shows a piece with one sprite for Hp 1 and another for Hp 2, plus a collect part that only the
 * colour GrowHPCollect switches on. Init saves the starting orders, and SetDepth adds the depth to
 * them. PlayAnim answers to two names and ignores the rest.
 */
#include "level/pieces/growhp/BlockInstanceGrowHP.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceGrowHP);

void BlockInstanceGrowHP::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("baseSprite", baseSprite);
    fields("hp1", hp1);
    fields("hp2", hp2);
    fields("collect", collect);
    fields("collectAnimSprite", collectAnimSprite);
    fields("collectTrans", collectTrans);
}

void BlockInstanceGrowHP::Init() {
    BlockInstance::Init();
    // These must be read before SetDepth writes to the same sprites, or the offsets would already
    // contain a depth.
    _baseDepth = OrderOf(baseSprite);
    _hpDepth = OrderOf(hp1);
    _collectDepth = OrderOf(collect);
    _collectAnimSpriteDepth = OrderOf(collectAnimSprite);
}

void BlockInstanceGrowHP::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    SetOrder(baseSprite, depth + _baseDepth);
    SetOrder(hp1, depth + _hpDepth);
    // hp2 borrows the offset of hp1; they can share a layer because RefreshHp shows at most one of
    // them.
    SetOrder(hp2, depth + _hpDepth);
    SetOrder(collect, depth + _collectDepth);
    SetOrder(collectAnimSprite, depth + _collectAnimSpriteDepth);
}

void BlockInstanceGrowHP::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    // Set in both directions, so a view that is reused for another colour loses the collect part.
    if (collectTrans)
        collectTrans->SetActive(block.color == TBlockColor::GrowHPCollect);
}

void BlockInstanceGrowHP::RefreshHp(GameBlock& block) {
    // At any other Hp both are hidden, while the animator still gets the number.
    SetVisible(hp1, block.Hp == 1);
    SetVisible(hp2, block.Hp == 2);
    if (blockAnim)
        blockAnim->SetInt("hp", block.Hp);
}

void BlockInstanceGrowHP::PlayAnim(std::string_view trigger) {
    if (!blockAnim)
        return;
    // "Eat" becomes the lower-case trigger "eat", whereas "RandboxGenerate" is played by name
    // without a trigger.
    if (trigger == "Eat")
        blockAnim->SetTrigger("eat");
    else if (trigger == "RandboxGenerate")
        blockAnim->Play("RandboxGenerate");
}

} // namespace level
