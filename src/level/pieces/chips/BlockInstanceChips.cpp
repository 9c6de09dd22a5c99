/*
 * Shows a piece with one visible sprite per remaining Hp, and drives its vanishing through an
 * animator flag. "Eat" raises the flag, while Init and OnTaken lower it. Init also records the
 * body's height, which Reset restores, and the sprites below the body, which SetDepth stacks by
 * their place in the list.
 */
#include "level/pieces/chips/BlockInstanceChips.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceChips);

void BlockInstanceChips::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp", hp);
}

void BlockInstanceChips::Init() {
    if (body) {
        bodyY = body->Owner().LocalPosition().y;
        m_sprites = SpritesBelow(body->Owner());
    }
    if (blockAnim)
        blockAnim->SetBool("disapear", false);
}

void BlockInstanceChips::SetDepth(int depth) {
    _depth = depth;
    SetOrder(body, depth + 10);
    for (size_t i = 0; i < m_sprites.size(); ++i)
        SetOrder(m_sprites[i], depth + static_cast<int>(i));
}

void BlockInstanceChips::RefreshHp(GameBlock& block) {
    // At Hp 2, hp[0] and hp[1] show and the rest are hidden; at 0 none shows.
    for (size_t i = 0; i < hp.size(); ++i)
        SetVisible(hp[i], static_cast<int>(i) < block.Hp);
}

void BlockInstanceChips::Reset() {
    BlockInstance::Reset();
    // Only the height comes from Init; x and z go back to 0.
    if (body)
        body->Owner().SetLocalPosition({0, bodyY, 0});
}

void BlockInstanceChips::OnTaken() {
    // A pooled view must not start out vanished.
    if (blockAnim)
        blockAnim->SetBool("disapear", false);
}

void BlockInstanceChips::PlayAnim(std::string_view trigger) {
    if (trigger == "Eat" && blockAnim)
        blockAnim->SetBool("disapear", true);
}

} // namespace level
