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
REGISTER_COMPONENT(BlockInstancePlane);
REGISTER_COMPONENT(BlockInstancePlaneBless);
REGISTER_COMPONENT(BlockInstanceStep);
REGISTER_COMPONENT(BlockInstanceStaticEffects);
REGISTER_COMPONENT(BlockInstanceHard);
REGISTER_COMPONENT(BlockInstanceNut);
REGISTER_COMPONENT(BlockInstanceLink);
REGISTER_COMPONENT(BlockInstanceChips);
REGISTER_COMPONENT(BlockInstanceGrowHP);
REGISTER_COMPONENT(BlockInstanceHoneyCreator);
REGISTER_COMPONENT(BlockInstanceNest);
REGISTER_COMPONENT(BlockInstancePlaneAngle);
REGISTER_COMPONENT(BlockInstancePlaneFactory);
REGISTER_COMPONENT(BlockInstanceItemCreator);
REGISTER_COMPONENT(BlockInstanceJamJar);
REGISTER_COMPONENT(BlockInstanceCatPawCandy);
REGISTER_COMPONENT(BlockInstanceInvoke);
REGISTER_COMPONENT(BlockInstanceCollectBoard);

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

// ---- Growing pieces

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
    _baseDepth = OrderOf(baseSprite);
    _hpDepth = OrderOf(hp1);
    _collectDepth = OrderOf(collect);
    _collectAnimSpriteDepth = OrderOf(collectAnimSprite);
}

void BlockInstanceGrowHP::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    SetOrder(baseSprite, depth + _baseDepth);
    SetOrder(hp1, depth + _hpDepth);
    SetOrder(hp2, depth + _hpDepth);
    SetOrder(collect, depth + _collectDepth);
    SetOrder(collectAnimSprite, depth + _collectAnimSpriteDepth);
}

void BlockInstanceGrowHP::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    if (collectTrans)
        collectTrans->SetActive(block.color == TBlockColor::GrowHPCollect);
}

void BlockInstanceGrowHP::RefreshHp(GameBlock& block) {
    SetVisible(hp1, block.Hp == 1);
    SetVisible(hp2, block.Hp == 2);
    if (blockAnim)
        blockAnim->SetInt("hp", block.Hp);
}

void BlockInstanceGrowHP::PlayAnim(std::string_view trigger) {
    if (!blockAnim)
        return;
    if (trigger == "Eat")
        blockAnim->SetTrigger("eat");
    else if (trigger == "RandboxGenerate")
        blockAnim->Play("RandboxGenerate");
}

// ---- Honey creators

void BlockInstanceHoneyCreator::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("staticAnim", staticAnim);
    fields("CD", CD);
}

void BlockInstanceHoneyCreator::PlayStatic(bool play) {
    if (!staticAnim)
        return;
    if (play) {
        staticAnim->Play();
    } else {
        staticAnim->Stop();
        Reset();
    }
}

void BlockInstanceHoneyCreator::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    SetOrder(CD, depth + 6);
}

void BlockInstanceHoneyCreator::SetBlockMaskMode(bool masked) {
    BlockInstance::SetBlockMaskMode(masked);
    SetSpriteMaskMode(CD, masked);
}

void BlockInstanceHoneyCreator::RefreshBlock(GameBlock& block) {
    if (cage && block.cage == board::TCage::None && staticAnim)
        staticAnim->Play();
    BlockInstance::RefreshBlock(block);
    if (block.cage != board::TCage::None)
        PlayStatic(false);
    if (board::InRange(block.color, TBlockColor::HoneyCreator1, TBlockColor::HoneyCreatorRand)) {
        SetSprite(body, Numbered("HoneyCreator", KindNumber(block.color) - 88));
        SetSprite(CD, Numbered("Num", block.Hp));
        SetSprite(shadow, "HoneyCreator_shadow");
    }
}

void BlockInstanceHoneyCreator::RefreshHp(GameBlock& block) {
    SetSprite(CD, Numbered("Num", block.Hp));
    // The last moves of the countdown shake it.
    PlayStatic(block.Hp <= 3);
}

// ---- Nests

void BlockInstanceNest::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("cover", cover);
    fields("water", water);
}

void BlockInstanceNest::Init() {
    BlockInstance::Init();
    InitParticleScale();
    if (blockAnim && !blockAnim->IsInState("HP3"))
        blockAnim->Play("HP3");
}

void BlockInstanceNest::SetDepth(int depth) {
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
    if (blockAnim)
        blockAnim->SetInt("hp", value);
}

void BlockInstanceNest::BlockEvent(std::string_view trigger) {
    if (blockAnim)
        blockAnim->SetTrigger(trigger);
}

// ---- Candles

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
    SetSprite(body, board::GameUtil::GetColorString(block.color) + std::to_string(block.Hp));
    if (block.Hp == 0 && activeParticle)
        activeParticle->SetActive(true);
    // A pooled view may come from a candle that was lit.
    if (block.Hp > 0) {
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

// ---- Plane factories

void BlockInstancePlaneFactory::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp", hp);
}

void BlockInstancePlaneFactory::Init() {
    BlockInstance::Init();
    SetSprite(body, "PlaneFactoryBase");
}

void BlockInstancePlaneFactory::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    const int factory = KindNumber(block.color) - 134;
    for (size_t i = 0; i < hp.size(); ++i)
        SetSprite(hp[i], "PlaneFactory" + std::to_string(factory) + std::to_string(i + 1));
    if (blockAnim)
        blockAnim->Play(std::to_string(block.Hp));
}

void BlockInstancePlaneFactory::RefreshHp(GameBlock& block) {
    if (blockAnim)
        blockAnim->SetInt("hp", block.Hp);
}

void BlockInstancePlaneFactory::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    const int bodyOrder = OrderOf(body);
    for (size_t i = 0; i < hp.size(); ++i)
        SetOrder(hp[i], bodyOrder + 1 + static_cast<int>(i));
}

// ---- Item creators

void BlockInstanceItemCreator::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("flyItem", flyItem);
}

void BlockInstanceItemCreator::Init() {
    BlockInstance::Init();
    flyItemDepth = OrderOf(flyItem);
}

void BlockInstanceItemCreator::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // It flies above the board whatever the cell.
    SetOrder(flyItem, flyItemDepth + 5);
}

void BlockInstanceItemCreator::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    if (flyItem)
        flyItem->SetSprite(Match3Atlas::Instance().GetSprite(block.color));
}

// ---- Jam jars

void BlockInstanceJamJar::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("Bottom", Bottom);
    fields("Jams", Jams);
}

void BlockInstanceJamJar::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (const Sprite& jam : Jams)
        SetOrder(jam, depth + 4);
    SetOrder(Bottom, depth + 3);
}

void BlockInstanceJamJar::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    ShowJam(block.color);
}

void BlockInstanceJamJar::OnEnable() {
    if (const GameBlock* block = Holder())
        ShowJam(block->color);
}

void BlockInstanceJamJar::ShowJam(TBlockColor color) {
    if (!blockAnim)
        return;
    const bool empty = color == TBlockColor::JamJarEmpty;
    blockAnim->SetBool("JamJarEmpty", empty);
    if (!empty)
        blockAnim->SetTrigger(board::GameUtil::GetColorString(color));
}

// ---- Cat-paw candies

void BlockInstanceCatPawCandy::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("sprites", sprites);
    fields("paw", paw);
    fields("paw_old", paw_old);
}

void BlockInstanceCatPawCandy::Init() {
    BlockInstance::Init();
    spritesDepth.clear();
    for (const Sprite& sprite : sprites)
        spritesDepth.push_back(OrderOf(sprite));
}

void BlockInstanceCatPawCandy::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < sprites.size() && i < spritesDepth.size(); ++i)
        SetOrder(sprites[i], depth + spritesDepth[i]);
}

void BlockInstanceCatPawCandy::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    BlockEvent("Hp", block.Hp);
    BlockEvent("Color_Init", ToInt(block.GetMatchColor()));
}

void BlockInstanceCatPawCandy::DressPaws(const std::vector<Sprite>& paws, int color) {
    for (size_t i = 0; i < paws.size(); ++i)
        SetSprite(paws[i], "Meatmat" + std::to_string(color) + (i == 0 ? "" : "_1"));
}

void BlockInstanceCatPawCandy::BlockEvent(std::string_view name, int value) {
    if (name == "Hp") {
        currentHP = value;
        return;
    }
    if (value == 0 || (name != "Color" && name != "Color_Init"))
        return;
    DressPaws(paw, value);
    if (name == "Color") {
        DressPaws(paw_old, oldColor);
        if (oldColor != value && blockAnim)
            blockAnim->SetTrigger("ChangeColor");
    }
    oldColor = value;
    if (blockAnim)
        blockAnim->SetInt("HP", currentHP);
}

// ---- Invoke blocks

void BlockInstanceInvoke::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp", hp);
}

void BlockInstanceInvoke::Init() {
    BlockInstance::Init();
    parts = body ? SpritesBelow(body->Owner()) : std::vector<Sprite>();
    partsDepth.clear();
    for (const Sprite& part : parts)
        partsDepth.push_back(OrderOf(part));
}

void BlockInstanceInvoke::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < parts.size(); ++i)
        SetOrder(parts[i], depth + partsDepth[i]);
}

void BlockInstanceInvoke::BlockEvent(std::string_view name, int value) {
    if (blockAnim)
        blockAnim->SetInt(name, value);
}

// ---- Collect boards

void BlockInstanceCollectBoard::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("rotate", rotate);
    fields("offset", offset);
    fields("seq", seq);
    fields("collect", collect);
}

void BlockInstanceCollectBoard::RefreshBlock(GameBlock& block) {
    if (seq)
        seq->Owner().SetActive(false);
    const bool lying = block.color == TBlockColor::CollectBoardH;
    if (offset)
        offset->SetLocalPosition({0, lying ? 60.0f : -60.0f, 0});
    if (rotate)
        rotate->SetLocalAngles({0, 0, lying ? -90.0f : 0.0f});
    RefreshHp(block);
}

void BlockInstanceCollectBoard::RefreshHp(GameBlock& block) {
    for (size_t i = 0; i < collect.size(); ++i)
        SetVisible(collect[i], static_cast<int>(i) < 4 - block.Hp);
}

void BlockInstanceCollectBoard::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    const int bodyOrder = OrderOf(body);
    for (size_t i = 0; i < collect.size(); ++i)
        SetOrder(collect[i], bodyOrder + 1 + static_cast<int>(i));
}

void BlockInstanceCollectBoard::BlockEvent(int value) {
    if (!seq)
        return;
    seq->SetNumberRapid(value);
    seq->Owner().SetActive(true);
}

} // namespace level
