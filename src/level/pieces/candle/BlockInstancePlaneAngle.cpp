/*
 * Draws a piece whose body sprite follows its colour and Hp, and switches two particle nodes as it
 * goes from unlit to lit to clearing. RefreshHp turns the first effect on at Hp 0, and the int
 * BlockEvent later swaps it for the second. The highlight calls move only the sorting order of the
 * first effect.
 */
#include "level/pieces/candle/BlockInstancePlaneAngle.h"

#include "board/model/GameUtil.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstancePlaneAngle);

void BlockInstancePlaneAngle::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("activeParticle", activeParticle);
    fields("beginClearParticle", beginClearParticle);
}

void BlockInstancePlaneAngle::Init() {
    BlockInstance::Init();
    InitParticleScale();
}

void BlockInstancePlaneAngle::RefreshHp(GameBlock& block) {
    // The sprite name is the colour's string followed directly by Hp, and Hp 0 has a sprite name
    // of its own.
    SetSprite(body, board::GameUtil::GetColorString(block.color) + std::to_string(block.Hp));
    if (block.Hp == 0 && activeParticle)
        activeParticle->SetActive(true);
    // A pooled view may come from a candle that was lit.
    if (block.Hp > 0) {
        // Both effects go off here, because BlockEvent leaves beginClearParticle on and nothing
        // else in this class turns it off.
        if (activeParticle)
            activeParticle->SetActive(false);
        if (beginClearParticle)
            beginClearParticle->SetActive(false);
    }
}

void BlockInstancePlaneAngle::BlockEvent(int /*value*/) {
    if (activeParticle)
        activeParticle->SetActive(false);
    if (beginClearParticle)
        beginClearParticle->SetActive(true);
}

void BlockInstancePlaneAngle::SetActiveParticleOrder(int order) {
    if (!activeParticle)
        return;
    // Children without a ParticleSystem are skipped, and a system on activeParticle itself is not
    // touched.
    for (Node* child : activeParticle->ChildSpan()) {
        if (const Handle<ParticleSystem> system = child->Get<ParticleSystem>())
            system->SetSortingOrder(order);
    }
}

void BlockInstancePlaneAngle::SetHighLight() {
    SetActiveParticleOrder(18999);
}

void BlockInstancePlaneAngle::HideHighLight() {
    SetActiveParticleOrder(12000);
}

} // namespace level
