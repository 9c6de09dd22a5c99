#include "board/model/GameUtil.h"
#include "engine/animation/Animator.h"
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
REGISTER_COMPONENT(BlockInstancePlane);
REGISTER_COMPONENT(BlockInstancePlaneBless);
REGISTER_COMPONENT(BlockInstanceStep);
REGISTER_COMPONENT(BlockInstanceStaticEffects);
REGISTER_COMPONENT(BlockInstanceHard);
REGISTER_COMPONENT(BlockInstanceNut);
REGISTER_COMPONENT(BlockInstanceLink);
REGISTER_COMPONENT(BlockInstanceChips);

namespace {

int KindNumber(TBlockColor kind) {
    return ToInt(kind);
}

std::string Numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

} // namespace

// ---- Plain pieces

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

// ---- Planes

void BlockInstancePlane::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp", hp);
    fields("light", light);
}

void BlockInstancePlane::Reset() {
    BlockInstance::Reset();
    SetVisible(light, false);
}

void BlockInstancePlane::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    SetOrder(hp, depth + 6);
    SetOrder(light, depth + 7);
}

void BlockInstancePlane::RefreshBlock(GameBlock& block) {
    BlockInstanceNormal::RefreshBlock(block);
    const bool coloured = board::InRange(block.color, TBlockColor::Plane1, TBlockColor::Plane6);
    SetSprite(body, coloured ? Numbered("Plane", KindNumber(block.color) - 141) : std::string());
    SetSprite(shadow, "Plane_shadow");
}

void BlockInstancePlane::RefreshHp(GameBlock& block) {
    BlockInstanceNormal::RefreshHp(block);
    SetSprite(hp, Numbered("PlaneNum", block.Hp));
}

void BlockInstancePlane::SetBlockMaskMode(bool masked) {
    BlockInstance::SetBlockMaskMode(masked);
    SetSpriteMaskMode(light, masked);
}

void BlockInstancePlaneBless::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp2", hp2);
    fields("hp3", hp3);
}

void BlockInstancePlaneBless::RefreshBlock(GameBlock& block) {
    SetSprite(body, "PlaneBless");
    SetSprite(shadow, "PlaneBless_shadow");
    SetSprite(hp2, "PlaneBlessHP1");
    SetSprite(hp3, "PlaneBlessHP2");
    BlockInstanceNormal::RefreshBlock(block);
}

void BlockInstancePlaneBless::RefreshHp(GameBlock& block) {
    SetVisible(hp2, block.Hp == 2);
    SetVisible(hp3, block.Hp == 3);
}

void BlockInstancePlaneBless::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    SetOrder(hp2, depth + 6);
    SetOrder(hp3, depth + 6);
}

void BlockInstancePlaneBless::SetBlockMaskMode(bool masked) {
    BlockInstance::SetBlockMaskMode(masked);
    SetSpriteMaskMode(hp2, masked);
    SetSpriteMaskMode(hp3, masked);
}

// ---- Move pieces

void BlockInstanceStep::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp_1", hp_1);
    fields("hp_10", hp_10);
    fields("hp_01", hp_01);
}

void BlockInstanceStep::RefreshBlock(GameBlock& block) {
    BlockInstanceNormal::RefreshBlock(block);
    SetSprite(body, "Step");
    SetSprite(shadow, "Step_shadow");
}

void BlockInstanceStep::SetDepth(int newDepth) {
    BlockInstance::SetDepth(newDepth);
    depth = newDepth;
    for (const Sprite& digit : {hp_1, hp_10, hp_01})
        SetOrder(digit, newDepth + 6);
}

void BlockInstanceStep::RefreshHp(GameBlock& block) {
    if (block.Hp != hp_view) {
        hp_view = block.Hp;
        const bool oneDigit = hp_view < 10;
        SetVisible(hp_1, oneDigit);
        SetVisible(hp_10, !oneDigit);
        SetVisible(hp_01, !oneDigit);
        // The two sets differ by the case of one letter.
        if (oneDigit) {
            SetSprite(hp_1, Numbered("StepHP", hp_view));
        } else {
            SetSprite(hp_01, Numbered("StepHp", hp_view % 10));
            SetSprite(hp_10, Numbered("StepHp", hp_view / 10));
        }
    }
    for (const Sprite& digit : {hp_1, hp_10, hp_01})
        SetOrder(digit, depth + 6);
}

void BlockInstanceStep::SetBlockMaskMode(bool masked) {
    BlockInstance::SetBlockMaskMode(masked);
    for (const Sprite& digit : {hp_1, hp_10, hp_01})
        SetSpriteMaskMode(digit, masked);
}

// ---- Bombs and the colour bomb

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

// ---- Hard blocks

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
    if (show)
        SetSprite(body, board::GameUtil::GetColorString(block.color));
    else
        RefreshBlock(block);
}

// ---- Nuts

void BlockInstanceNut::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp", hp);
}

void BlockInstanceNut::RefreshBlock(GameBlock& block) {
    SetSprite(shadow, "Nut" + std::to_string(block.Hp) + "_shadow");
    BlockInstance::RefreshBlock(block);
}

void BlockInstanceNut::RefreshHp(GameBlock& block) {
    if (body)
        body->SetSprite(block.Hp <= 1 ? Match3Atlas::Instance().GetSpriteGameElement("Nut") : nullptr);
    if (block.Hp > 0)
        SetSprite(hp, Numbered("NutHP", block.Hp));
}

void BlockInstanceNut::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    SetOrder(hp, depth + 6);
}

void BlockInstanceNut::SetBlockMaskMode(bool masked) {
    BlockInstance::SetBlockMaskMode(masked);
    SetSpriteMaskMode(hp, masked);
}

// ---- Links

void BlockInstanceLink::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("links", links);
    fields("bodies", bodies);
}

void BlockInstanceLink::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    for (const Sprite& link : links)
        SetVisible(link, false);
    SetSprite(shadow, "Link" + std::to_string(block.Hp) + "_shadow");
}

void BlockInstanceLink::SetDepth(int depth) {
    _depth = depth;
    SetOrder(shadow, depth);
    SetOrder(body, depth + 5);
    for (const Sprite& link : links)
        SetOrder(link, depth + 4);
    for (const Sprite& part : bodies)
        SetOrder(part, depth + 6);
}

void BlockInstanceLink::RefreshHp(GameBlock& block) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        const int index = static_cast<int>(i);
        SetSprite(bodies[i], "Link" + std::to_string(index) + (index + 1 < block.Hp ? "_0" : "_1"));
    }
}

void BlockInstanceLink::BlockEvent(int value) {
    if (value >= 0 && value < static_cast<int>(links.size()))
        SetVisible(links[static_cast<size_t>(value)], true);
}

// ---- Chips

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
    for (size_t i = 0; i < hp.size(); ++i)
        SetVisible(hp[i], static_cast<int>(i) < block.Hp);
}

void BlockInstanceChips::Reset() {
    BlockInstance::Reset();
    if (body)
        body->Owner().SetLocalPosition({0, bodyY, 0});
    // A pooled view must not start out vanished.
    if (blockAnim)
        blockAnim->SetBool("disapear", false);
}

void BlockInstanceChips::PlayAnim(std::string_view trigger) {
    if (trigger == "Eat" && blockAnim)
        blockAnim->SetBool("disapear", true);
}

} // namespace level
