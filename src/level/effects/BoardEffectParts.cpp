/*
 * Animates small effects on the board: lines that stretch to a target, a material rate, sprites
 * played frame by frame and flashes on cells, and keeps a flag that follows the energy animation.
 * The flashes are pooled: Match3GridFlash takes one from the front of its buffer, GridFlash plays
 * its tweeners, and the end of the first tweener sends it back. Match3GridFlash::Init has to run
 * before Show, which needs the block area for position and scale. The line effect likewise gets
 * its two ends from SetInfo before Update moves it.
 */
#include "level/effects/BoardEffectParts.h"

#include "content/GameBundleManager.h"
#include "core/helpers/Util.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/platform/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"
#include "level/effects/EatAColorFlyEffect.h"
#include "level/effects/EnergyAnimController.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3GridFlash.h"

namespace level {

REGISTER_COMPONENT(EatAColorFlyEffect);
REGISTER_COMPONENT(BlockBoxEffect);
REGISTER_COMPONENT(FramedSprite);
REGISTER_COMPONENT(GridFlash);
REGISTER_COMPONENT(Match3GridFlash);
REGISTER_STATE_BEHAVIOUR(EnergyAnimController);

using namespace engine;

namespace {

// Held as one shared object, so the value is common to all animators and can be read without
// having one at hand. It starts as not ready.
struct EnergyState {
    bool ready = false;
};

// Flashes lie under everything else of the board.
constexpr int FlashOrder = -9900;
// The number Init fills the buffer up to, not a limit. Show adds another flash when all are in
// use.
constexpr int PooledFlashes = 8;

} // namespace

void EatAColorFlyEffect::Describe(Fields& fields) {
    fields("lineRenderers", m_lineRenderers);
    fields("destroyTime", m_destroyTime);
    fields("flyTime", m_flyTime);
}

// Both ends of the lines begin at the start point, so they have no length until Update draws the
// far end out.
void EatAColorFlyEffect::SetInfo(Vec3 start, Vec3 end) {
    _posStart = start;
    _posEnd = end;
    SetStart(start);
    SetEnd(start);
}

void EatAColorFlyEffect::SetStart(Vec3 position) {
    for (const Handle<LineRenderer>& line : m_lineRenderers) {
        if (line)
            line->SetPoint(0, position);
    }
}

void EatAColorFlyEffect::SetEnd(Vec3 position) {
    for (const Handle<LineRenderer>& line : m_lineRenderers) {
        if (line)
            line->SetPoint(1, position);
    }
}

void EatAColorFlyEffect::Update() {
    m_time += Time::Delta();
    // The share of the way covered, held at 1 after arrival. With a fly time of 0.4 and 0.1
    // passed, the far end is a quarter of the way along. The lines then stay until the destroy
    // time has passed.
    const float reach = std::clamp(m_time / m_flyTime, 0.0f, 1.0f);
    const Vec3 span = _posEnd - _posStart;
    SetEnd({_posStart.x + span.x * reach, _posStart.y + span.y * reach, 0});
    if (m_time > m_destroyTime)
        Owner().Destroy();
}

void BlockBoxEffect::Describe(Fields& fields) {
    fields("rate", rate);
}

void BlockBoxEffect::Awake() {
    m_sprite = Owner().Get<SpriteRenderer>();
    if (!m_sprite)
        return;
    // A copy of the shared material is used so that changing the rate here does not alter other
    // sprites drawn with the same material.
    m_spriteMaterial = m_sprite->SharedMaterial() ? m_sprite->SharedMaterial()->Clone() : Material::Create("Sprite");
    m_sprite->SetMaterial(m_spriteMaterial);
    m_spriteMaterial->SetFloat("_rate", rate);
}

void BlockBoxEffect::Start() {
    // The colour is copied once, at the start, so a later change to the sprite's colour is not
    // passed on to the material.
    if (m_spriteMaterial)
        m_spriteMaterial->SetColor("_Color", m_sprite->GetColor());
}

void BlockBoxEffect::Update() {
    if (m_spriteMaterial)
        m_spriteMaterial->SetFloat("_rate", rate);
}

void FramedSprite::Init(const SpriteAtlas& atlas, const std::string& prefix, int order, bool flipX) {
    for (int i = 0; i < FrameCount; ++i) {
        const NodeHandle frame = core::Util::CreateObject(GetNode(), "Frame" + ToText(i));
        frame->SetLocalAngles(Vec3(0));
        frame->SetActive(false);
        const Handle<SpriteRenderer> sprite = frame->Add<SpriteRenderer>();
        // Nodes are numbered from 0 but the pictures in the atlas from 1, so Frame0 shows the
        // picture whose name ends in 1.
        sprite->SetSprite(atlas.Find(prefix + ToText(i + 1)));
        sprite->SetSortingOrder(order);
        sprite->SetFlipX(flipX);
        m_sprites.at(static_cast<size_t>(i)) = sprite;
    }
    SetFrame(0);
}

void FramedSprite::SetFrame(int frame) {
    // A number outside the frames falls back to the first one, so curFrame stays a valid index.
    curFrame = frame >= 0 && frame < FrameCount ? frame : 0;
    for (int i = 0; i < FrameCount; ++i) {
        if (const Handle<SpriteRenderer>& sprite = m_sprites.at(static_cast<size_t>(i)))
            sprite->Owner().SetActive(i == curFrame);
    }
}

void FramedSprite::OnUpdate() {
    time += Time::Delta();
    const float step = 1 / frameRate;
    bool changed = false;
    int frame = curFrame;
    // Catches up after a slow update and keeps the remainder. At 10 frames a second, 0.25 seconds
    // moves on two frames and leaves 0.05 for the next update. The nodes are switched once, after
    // the loop.
    while (step < time) {
        time -= step;
        frame = (frame + 1) % FrameCount;
        changed = true;
    }
    if (changed)
        SetFrame(frame);
}

void FramedSprite::SetDepth(int order) {
    for (const Handle<SpriteRenderer>& sprite : m_sprites) {
        if (sprite)
            sprite->SetSortingOrder(order);
    }
}

void GridFlash::Describe(Fields& fields) {
    fields("sprite", m_sprite);
    fields("tweener", m_tweener);
}

void GridFlash::Awake() {
    if (m_sprite)
        m_sprite->SetSortingOrder(FlashOrder);
    // Only the first tweener reports the end. The flash is then switched off as a whole, so a
    // longer tweener behind it is cut short.
    if (!m_tweener.empty() && m_tweener.front())
        m_tweener.front()->SetOnFinished(Bind([this] { PlayOver(); }));
}

void GridFlash::Show(float delay) {
    // A pooled flash is inactive and its tweeners stand where they last stopped, so the node is
    // switched on and each tweener is rewound before it plays.
    Owner().SetActive(true);
    for (const Handle<Tweener>& tweener : m_tweener) {
        if (!tweener)
            continue;
        tweener->delay = delay;
        tweener->SetEnabled(true);
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}

void GridFlash::PlayOver() {
    if (layer)
        layer->MoveToBuffer(*this);
}

void Match3GridFlash::Init(const BlockAreaGame& blockArea) {
    m_blockArea = &blockArea;
    // Fills only what is lacking, so a second call does not add flashes to a full buffer.
    while (static_cast<int>(m_buffer.size()) < PooledFlashes)
        AddBuffer();
}

void Match3GridFlash::AddBuffer() {
    const NodeHandle flash = content::GameBundleManager::GetInstantiatePrefab("Match3Layer_GridFlash", GetNode());
    // A missing template and one without the component end in the same exception, so no empty
    // handle enters the buffer.
    const Handle<GridFlash> grid = flash ? flash->Get<GridFlash>() : nullptr;
    if (!grid)
        throw std::runtime_error("the template Match3Layer_GridFlash has no GridFlash");
    flash->SetLayerRecursively(Owner().Layer());
    flash->SetActive(false);
    grid->layer = this;
    m_buffer.push_back(grid);
}

void Match3GridFlash::Show(int x, int y, float delay) {
    // With eight flashes still playing, a ninth request creates one more, which later joins the
    // buffer like the others.
    if (m_buffer.empty())
        AddBuffer();
    const Handle<GridFlash> flash = m_buffer.front();
    m_buffer.pop_front();
    const BlockAreaGame& area = Require(m_blockArea);
    flash->Owner().SetLocalPosition(area.GetPos(x, y));
    // The flash is drawn for a cell of the nominal size.
    flash->Owner().SetLocalScale(area.CellScale());
    flash->Show(delay);
}

void Match3GridFlash::MoveToBuffer(GridFlash& flash) {
    // Being inactive marks a flash as free, and Clear relies on this.
    flash.Owner().SetActive(false);
    m_buffer.emplace_back(&flash);
}

void Match3GridFlash::Clear() {
    for (const Handle<GridFlash>& flash : Owner().GetAllInChildren<GridFlash>()) {
        // Flashes already in the buffer are inactive and are skipped, otherwise they would be
        // entered twice and could be handed out for two cells at once.
        if (flash->Owner().IsActiveSelf())
            MoveToBuffer(*flash);
    }
}

bool EnergyAnimController::IsReady() {
    return Singletons::Get<EnergyState>().ready;
}

void EnergyAnimController::SetReady(bool ready) {
    Singletons::Get<EnergyState>().ready = ready;
}

void EnergyAnimController::OnStateEnter(Animator&, const AnimatorState& state, int) const {
    // Entering Normal clears the flag and entering either throw state sets it. Any other state
    // leaves it as it was.
    if (state.IsName("Normal"))
        SetReady(false);
    else if (state.IsName("Throw1") || state.IsName("Throw2"))
        SetReady(true);
}

} // namespace level
