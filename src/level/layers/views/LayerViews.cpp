// The views of boxes, bubble covers, the things under them and vertical covers. Each is made once for its element and
// destroyed with it.
#include "level/layers/views/LayerViews.h"

#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/GameViewUtil.h"
#include "level/layers/views/LayerInstanceVerticalCover.h"
#include "level/scene/BlockAreaGame.h"

namespace level {

REGISTER_COMPONENT(BlockInstanceBox);
REGISTER_COMPONENT(BlockBubbleCollect);
REGISTER_COMPONENT(BlockBubbleCover);
REGISTER_COMPONENT(LayerInstanceVerticalCover);

using namespace engine;

namespace {

// A base, not a final order: ResetDepth adds each sprite's template order, so a part with order 2
// is raised to 18302.
constexpr int RaisedBoxDepth = 18300;

void SetSubtreeAlpha(const Node& root, float alpha) {
    // Inactive parts are included, so that one shown later has the same alpha as the rest.
    for (const Handle<SpriteRenderer>& sprite : root.GetAllInChildren<SpriteRenderer>(Inactive::Include))
        sprite->SetAlpha(alpha);
}

// Destroys the object a little later, unless it has gone by then.
void DestroyLater(Component& component, float seconds) {
    // The lambda holds a bare reference to the component, so it must go through Bind, which drops
    // the call once the component is gone.
    core::Timer::AddDelayFunc(seconds, component.Bind([&component] { component.Owner().Destroy(); }));
}

} // namespace

void BlockInstanceBox::Describe(Fields& fields) {
    fields("collect", collect);
    fields("animator", animator);
    fields("hp", hp);
}

// The orders are read here, before ResetDepth overwrites them. _sprites and _spriteDepth are
// filled in step and must stay the same length, as ResetDepth pairs them by index.
void BlockInstanceBox::Awake() {
    for (const Handle<ParticleSystem>& particles : Owner().GetAllInChildren<ParticleSystem>(Inactive::Include))
        _particles.push_back(particles);
    for (const Handle<SpriteRenderer>& sprite : Owner().GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        _sprites.push_back(sprite);
        _spriteDepth.push_back(sprite->SortingOrder());
    }
}

void BlockInstanceBox::Init(int boxHp, bool isCollect) {
    for (const Handle<SpriteRenderer>& mark : collect) {
        if (mark)
            mark->Owner().SetActive(isCollect);
    }
    // Play goes straight to the state named after the number, "3" for three hit points, while
    // Refresh sets the "hp" parameter. Both are needed at the start, so that the state shown and
    // the parameter agree.
    if (animator)
        animator->Play(std::to_string(boxHp));
    Refresh(boxHp);
}

void BlockInstanceBox::Refresh(int boxHp) {
    if (animator)
        animator->SetInt("hp", boxHp);
    hp = boxHp;
}

void BlockInstanceBox::InitEditor(int boxHp) {
    hp = boxHp;
    if (animator) {
        animator->SetInt("hp", boxHp);
        animator->Play(std::to_string(boxHp));
    }
}

// The width alone sets a uniform scale: a width of half a block gives 0.5 on both axes. The factor
// is kept in m_scale because SetScaleTransporter multiplies by it later.
void BlockInstanceBox::SetSpriteSize(float width, float /*height*/) {
    m_scale = width / board::GameUtil::BlockWidth();
    Owner().SetLocalScale({m_scale, m_scale, 1});
    for (const Handle<ParticleSystem>& particles : _particles) {
        if (particles)
            GameViewUtil::ScaleParticleSystem(*particles, m_scale);
    }
}

// Remembers the result in _depth, which is what HideHighLight returns to. With a base depth of
// 1000 the box rests at 1300.
void BlockInstanceBox::ResetDepth(int x, int y) {
    _depth = board::GameUtil::GetBoxBaseDepth(x, y) + 300;
    ResetDepth(_depth);
}

// Leaves _depth alone, so a highlight can pass through here without losing the resting depth.
// Orders are rebuilt from the template values each time, so repeated calls do not add up and the
// parts keep their order among themselves.
void BlockInstanceBox::ResetDepth(int depth) {
    for (size_t i = 0; i < _sprites.size(); ++i) {
        if (_sprites[i])
            _sprites[i]->SetSortingOrder(depth + _spriteDepth[i]);
    }
}

void BlockInstanceBox::SetHighLight() {
    ResetDepth(RaisedBoxDepth);
}

void BlockInstanceBox::HideHighLight() {
    ResetDepth(_depth);
}

void BlockInstanceBox::SetAlphaEditor(float alpha) {
    SetSubtreeAlpha(Owner(), alpha);
}

void BlockInstanceBox::SetPositionTransporter(Vec3 position) {
    Owner().SetLocalPosition(position);
}

// The given scale is relative to the box's own size: with m_scale 0.5, a scale of 0.8 becomes 0.4,
// and a scale of 1 restores the normal size. m_scale itself is not changed.
void BlockInstanceBox::SetScaleTransporter(Vec3 scale) {
    Owner().SetLocalScale({scale.x * m_scale, scale.y * m_scale, scale.z * m_scale});
}

void BlockBubbleCollect::Describe(Fields& fields) {
    fields("sprite", sprite);
}

// Keeps the template's order before SetDepth replaces it; SetDepth adds it to every depth it is
// given.
void BlockBubbleCollect::Awake() {
    animator = Owner().Get<Animator>();
    if (sprite)
        spriteDepth = sprite->SortingOrder();
}

// The timer belongs to this component and is advanced from here, so the removal started by
// PlayAnimDown depends on this update running.
void BlockBubbleCollect::Update() {
    if (timer.IsActive())
        timer.Update();
}

void BlockBubbleCollect::SetDepth(int depth) {
    if (sprite)
        sprite->SetSortingOrder(depth + spriteDepth);
}

void BlockBubbleCollect::SetScale(float scaleX, float scaleY) {
    Owner().SetLocalScale({scaleX, scaleY, 0});
}

void BlockBubbleCollect::SetStateIdle() {
    if (animator)
        animator->Play("idle");
}

void BlockBubbleCollect::PlayAnimDown() {
    if (animator)
        animator->SetTrigger("down");
    // Set even without an animator, so the object is removed either way. A second call replaces
    // the timer and starts the two seconds again.
    timer = core::PrivateTimer(2, Bind([this] { Owner().Destroy(); }));
}

void BlockBubbleCollect::PlayAnimLocalDownUp() {
    if (animator)
        animator->SetTrigger("local_down_up");
}

void BlockBubbleCover::Describe(Fields& fields) {
    fields("hp", hp);
    fields("sprites", sprites);
}

void BlockBubbleCover::Awake() {
    animator = Owner().Get<Animator>();
    // An empty handle still gets an entry, 0, so that the indices of spritesDepth match those of
    // sprites. SetDepth relies on this, so sprites must not grow after Awake.
    for (const Handle<SpriteRenderer>& sprite : sprites)
        spritesDepth.push_back(sprite ? sprite->SortingOrder() : 0);
}

void BlockBubbleCover::Update() {
    if (!_active)
        return;
    activeTime += Time::Delta();
    // Counts from the latest SetActive call, not from the start of the wobble.
    if (activeTime > ActiveSeconds) {
        if (animator)
            animator->SetBool("active", false);
        _active = false;
    }
}

void BlockBubbleCover::SetDepth(int depth) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i])
            sprites[i]->SetSortingOrder(depth + spritesDepth[i]);
    }
}

void BlockBubbleCover::SetScale(float scaleX, float scaleY) {
    Owner().SetLocalScale({scaleX, scaleY, 0});
}

void BlockBubbleCover::SetTransparentEditor(bool transparent) {
    if (animator)
        animator->Play(transparent ? "edit" : "idle");
}

void BlockBubbleCover::SetActive() {
    // The clock is reset before the early return, so a piece passing during a wobble prolongs it.
    // With calls at 0 and 1.5 seconds, the wobble ends just after 3.5. The animator is told only
    // when the state changes.
    activeTime = 0;
    if (_active)
        return;
    _active = true;
    if (animator)
        animator->SetBool("active", true);
}

void BlockBubbleCover::PlayDisapearAnim() {
    if (animator)
        animator->SetTrigger("disapear");
    // Uses the shared delay timer, so the removal does not depend on this component's Update.
    DestroyLater(*this, 2);
}

namespace {

// The rules own the view; letting go of it takes the blind off the board.
class VerticalCoverInstance final : public board::VerticalCoverView {
public:
    explicit VerticalCoverInstance(Handle<LayerInstanceVerticalCover> view) : m_view(view) {}
    ~VerticalCoverInstance() override {
        // The handle is tested because the node may already have been destroyed along with its
        // parent.
        if (m_view)
            m_view->Owner().Destroy();
    }

    void Refresh(int length) override {
        if (m_view)
            m_view->Refresh(length);
    }
    void SetHighLight() override {
        if (m_view)
            m_view->SetHighLight();
    }
    void HideHighLight() override {
        if (m_view)
            m_view->HideHighLight();
    }

private:
    Handle<LayerInstanceVerticalCover> m_view;
};

} // namespace

std::unique_ptr<board::VerticalCoverView> LayerInstanceVerticalCover::Create(const BlockAreaGame& blockArea,
                                                                             NodeHandle parent, board::Position top,
                                                                             int length, float scaleX, float scaleY) {
    const std::shared_ptr<Template> prefab = content::GameBundleManager::GetGameObject("Match3Layer_VerticalCover");
    if (!prefab || !parent)
        return nullptr;
    const NodeHandle copy = prefab->Instantiate(parent);
    // The copy takes over the parent's layer, children included, so that it is drawn together with
    // the parent.
    copy->SetLayerRecursively(parent->Layer());
    copy->SetActive(true);
    copy->SetLocalPosition(blockArea.GetPos(top.x, top.y));
    const Handle<LayerInstanceVerticalCover> view = copy->Get<LayerInstanceVerticalCover>();
    if (!view) {
        // Without the component nobody would hold the copy, and it would stay on the board, so it
        // is removed before null is returned.
        copy->Destroy();
        return nullptr;
    }
    view->Init(length, scaleX, scaleY);
    return std::make_unique<VerticalCoverInstance>(view);
}

void LayerInstanceVerticalCover::Describe(Fields& fields) {
    fields("body", m_body);
}

// The order of the body is set once here; later calls to Refresh change only its size and
// visibility, so a highlight survives a change of length.
void LayerInstanceVerticalCover::Init(int length, float scaleX, float scaleY) {
    if (m_body)
        m_body->SetSortingOrder(Depth);
    Refresh(length);
    Owner().SetLocalScale({scaleX, scaleY, 1});
}

// A length of 0 hides the body, and any other length shows it again, so the same view can shrink
// to nothing and come back.
void LayerInstanceVerticalCover::Refresh(int length) {
    if (!m_body)
        return;
    m_body->Owner().SetActive(length != 0);
    if (length != 0) {
        m_body->SetDrawMode(SpriteDrawMode::Sliced);
        // Sliced drawing lengthens the middle of the sprite and leaves its borders undistorted.
        // The height is 1.2 per cell plus a fixed 0.6: one cell gives 1.8, three cells give 4.2.
        m_body->SetSize({1.5f, static_cast<float>(length) * 1.2f + 0.6f});
    }
}

void LayerInstanceVerticalCover::SetHighLight() {
    if (m_body)
        m_body->SetSortingOrder(RaisedDepth);
}

void LayerInstanceVerticalCover::HideHighLight() {
    if (m_body)
        m_body->SetSortingOrder(Depth);
}

void LayerInstanceVerticalCover::SetAlphaEditor(float alpha) {
    if (m_body)
        m_body->SetAlpha(alpha);
}

} // namespace level
