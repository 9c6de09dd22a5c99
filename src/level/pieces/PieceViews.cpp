/*
 * Shows a piece from its block's colour and Hp, with sprites from the shared Match3Atlas. The
 * first view sets the body sprite in RefreshBlock or, when IsSpriteWithHp holds, in RefreshHp
 * instead. The second adds a light and particles to the base view, and its RefreshBlock stills
 * both animator and particles while the block's cageMove is above zero.
 */
#include "board/model/GameUtil.h"
#include "core/scene/NumberDrawerSR.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/BlockInstance.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceNormal);
REGISTER_COMPONENT(BlockInstanceStaticEffects);

void BlockInstanceNormal::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    Match3Atlas& atlas = Match3Atlas::Instance();
    if (!block.IsSpriteWithHp() && body)
        body->SetSprite(atlas.GetSprite(block.color));
    if (shadow)
        shadow->SetSprite(atlas.GetSprite(block.GetShadowSpriteColor(), "_shadow"));
}

void BlockInstanceNormal::RefreshHp(GameBlock& block) {
    if (!block.IsSpriteWithHp() || !body)
        return;
    // Chips with more than 5 Hp share one sprite: Hp 7 shows "Chips5", while Hp 3 asks the atlas
    // for the colour with the suffix "3".
    if (block.color == TBlockColor::Chips && block.Hp > 5)
        SetSprite(body, "Chips5");
    else
        body->SetSprite(Match3Atlas::Instance().GetSprite(block.color, std::to_string(block.Hp)));
}

void BlockInstanceNormal::ShowRandomColorState(GameBlock& block, bool show) {
    if (show)
        SetSprite(body, "None");
    else
        RefreshBlock(block);
}

void BlockInstanceStaticEffects::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("light", light);
    fields("particle", particle);
}

void BlockInstanceStaticEffects::Init() {
    BlockInstance::Init();
    InitParticleScale();
}

void BlockInstanceStaticEffects::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    SetOrder(light, depth + 7);
    if (particle) {
        // Inactive::Include also reaches systems that RefreshBlock has switched off, so their
        // order is right when they come back. At depth 10 they get 16, one below the light's 17.
        for (const Handle<ParticleSystem>& system : particle->GetAllInChildren<ParticleSystem>(Inactive::Include))
            system->SetSortingOrder(depth + 6);
    }
}

void BlockInstanceStaticEffects::RefreshBlock(GameBlock& block) {
    // A moving cage stills the special; leaving it starts it again.
    if (cageMove && block.cageMove <= 0) {
        if (particle)
            particle->SetActive(true);
        if (anim)
            anim->SetBool("StaticAnimIdle", false);
    }
    // The test above has to come before this call, as it compares the view's cageMove as it stood
    // on entry with the block's present one.
    BlockInstance::RefreshBlock(block);
    if (block.cageMove > 0) {
        Reset();
        if (particle)
            particle->SetActive(false);
        if (anim)
            anim->SetBool("StaticAnimIdle", true);
    }
}

void BlockInstanceStaticEffects::SetBlockMaskMode(bool masked) {
    BlockInstance::SetBlockMaskMode(masked);
    SetSpriteMaskMode(light, masked);
}

} // namespace level
