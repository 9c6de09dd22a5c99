/*
 * Leaves the nest's look to its animator: health goes in as the "hp" integer and named events as
 * triggers, while this code orders the layers.
 */
#include "level/pieces/nest/BlockInstanceNest.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceNest);

void BlockInstanceNest::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("cover", cover);
    fields("water", water);
}

void BlockInstanceNest::Init() {
    BlockInstance::Init();
    InitParticleScale();
    // Starts from HP3, and skips Play when the animator is in that state already.
    if (blockAnim && !blockAnim->IsInState("HP3"))
        blockAnim->Play("HP3");
}

void BlockInstanceNest::SetDepth(int depth) {
    // Stored here because the base SetDepth is not called. Depth 10 gives shadow 10, body 15,
    // water 16 and cover 17.
    _depth = depth;
    SetOrder(shadow, depth);
    SetOrder(body, depth + 5);
    for (const Sprite& part : water)
        SetOrder(part, depth + 6);
    SetOrder(cover, depth + 7);
}

void BlockInstanceNest::RefreshHp(GameBlock& block) {
    if (blockAnim)
        blockAnim->SetInt("hp", block.Hp);
}

void BlockInstanceNest::BlockEvent(int value) {
    // Same parameter as in RefreshHp, so whichever call comes last decides the value.
    if (blockAnim)
        blockAnim->SetInt("hp", value);
}

void BlockInstanceNest::BlockEvent(std::string_view trigger) {
    if (blockAnim)
        blockAnim->SetTrigger(trigger);
}

} // namespace level
