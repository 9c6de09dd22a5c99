/*
 * The shared behaviour of piece views: scale, draw order, cages, animation triggers and the
 * editor's mark for pieces that keep their cell. RefreshBlock takes a piece's state, updates the
 * fixed cage, makes or destroys the moving cage, and ends with the mark and the hit points, the
 * last through a virtual call. SetDepth stores the depth so that parts made later, and the mark on
 * each frame, can be placed relative to it. Wired parts may be empty, so the small static helpers
 * skip empty handles.
 */
#include "level/pieces/BlockInstance.h"

#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"
#include "level/scene/Match3LayerDepth.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceCageMove);

namespace {

// The editor's icon, kept under its path; the piece atlas holds it by the last part of the path.
constexpr std::string_view UnresortIcon = "Match3/Block/Unresort";

// Shows the mark only while the level is edited and the view's piece keeps its cell, over the piece's other parts.
class UnresortMark : public engine::Component {
public:
    // Checked every frame, so the mark follows changes of the lock, the edit mode and the view's
    // depth without being told.
    void Update() override {
        const Handle<SpriteRenderer> sprite = Owner().Get<SpriteRenderer>();
        if (!sprite)
            return;
        const bool shown = view && view->resortLock && core::GlobalVars::Instance().EditStageMode;
        sprite->SetEnabled(shown);
        // One above the fixed cage, the highest order that SetDepth gives the view's own sprites
        // relative to its depth.
        if (shown)
            sprite->SetSortingOrder(view->Depth() + Match3LayerDepth::BlockCage + 1);
    }

    Handle<BlockInstance> view;
};

// Visits the children first and adds the node's own sprite last, which gives the order
// SpritesBelow promises.
void CollectSprites(const Node& node, std::vector<BlockInstance::Sprite>& found) {
    for (Node* child : node.ChildSpan())
        CollectSprites(*child, found);
    if (const BlockInstance::Sprite own = node.Get<SpriteRenderer>())
        found.push_back(own);
}

} // namespace

// ---- The base

void BlockInstance::Describe(Fields& fields) {
    fields("anim", anim);
    fields("blockAnim", blockAnim);
    fields("body", body);
    fields("shadow", shadow);
    fields("cage", cage);
}

void BlockInstance::SetSprite(const Sprite& sprite, const std::string& name) {
    if (sprite)
        sprite->SetSprite(Match3Atlas::Instance().GetSpriteGameElement(name));
}

void BlockInstance::SetVisible(const Sprite& sprite, bool visible) {
    if (sprite)
        sprite->Owner().SetActive(visible);
}

int BlockInstance::OrderOf(const Sprite& sprite) {
    return sprite ? sprite->SortingOrder() : 0;
}

void BlockInstance::SetOrder(const Sprite& sprite, int order) {
    if (sprite)
        sprite->SetSortingOrder(order);
}

std::vector<BlockInstance::Sprite> BlockInstance::SpritesBelow(const Node& root) {
    std::vector<Sprite> found;
    CollectSprites(root, found);
    return found;
}

// Only the width counts. The cast keeps fractions, and m_scale is stored because Reset returns the
// root to it. Particles are scaled only if InitParticleScale has collected them before.
void BlockInstance::SetSpriteSize(int width, int /*height*/) {
    m_scale = static_cast<float>(width) / board::GameUtil::BlockWidth();
    Owner().SetLocalScale({m_scale, m_scale, 1});
    for (const Handle<ParticleSystem>& particles : _particles) {
        if (particles)
            particles->ScaleBy(m_scale);
    }
}

// Returns the root to its fitted size, not to 1, then clears the tint and any movement, turn or
// scale that an animation left on the body. Without a body it logs the stage number and leaves the
// animator untouched.
void BlockInstance::Reset() {
    Owner().SetLocalScale({m_scale, m_scale, 1});
    if (!body) {
        core::Debug::LogError("BlockInstance.Reset error " + std::to_string(core::GlobalVars::Instance().CurStageNum));
        return;
    }
    body->SetColor(Color::White());
    Node& bodyNode = body->Owner();
    bodyNode.SetLocalScale({1, 1, 1});
    bodyNode.SetLocalPosition({0, 0, 0});
    bodyNode.SetLocalAngles({0, 0, 0});
    if (anim && GetClickAbleType() == 2) {
        anim->SetTrigger("None");
        // The neutral pose shows in this same frame.
        anim->Advance(1);
    }
}

void BlockInstance::SetDepth(int depth) {
    // Kept because a moving cage may be made long after this call, and RefreshBlock then needs the
    // depth.
    _depth = depth;
    SetOrder(body, depth + Match3LayerDepth::Block);
    SetOrder(cage, depth + Match3LayerDepth::BlockCage);
    if (cageMove)
        cageMove->SetDepth(depth);
    // The shadow keeps the order of its template, on the default draw layer.
    if (shadow)
        shadow->SetSortingLayer(0);
}

void BlockInstance::RefreshBlock(GameBlock& block) {
    resortLock = block.resortLock;
    if (cage) {
        const bool caged = block.cage != board::TCage::None;
        SetVisible(cage, caged);
        // The sprite name ends in the number of the cage value: a value of 2 gives "Cage2".
        if (caged)
            SetSprite(cage, "Cage" + std::to_string(ToInt(block.cage)));
    }
    if (block.cageMove > 0) {
        // Made on first need and then kept, so later refreshes only pass on the new hit points. It
        // hangs under the body and so moves with it; without a body none is made.
        if (!cageMove && body) {
            const NodeHandle made =
                content::GameBundleManager::GetInstantiatePrefab("Match3Layer_CageMove", body->GetNode());
            // Only what is on the board's layer is drawn by the board's camera.
            if (made)
                made->SetLayerRecursively(body->Owner().Layer());
            cageMove = made ? made->Get<BlockInstanceCageMove>() : nullptr;
            if (cageMove) {
                // Init must come before SetDepth, because it records the template's sprite orders
                // that SetDepth adds to. In the other order, a depth of 100 would be recorded as
                // part of the template order and counted again at the next SetDepth.
                cageMove->Init(body->Owner().LocalScale());
                cageMove->SetDepth(_depth);
            }
        }
        if (cageMove)
            cageMove->SetHP(block.cageMove);
    } else if (cageMove) {
        cageMove->Owner().Destroy();
        // Cleared so that a piece that gets a moving cage later has a new one made.
        cageMove = nullptr;
    }
    RefreshUnresortMark();
    RefreshHp(block);
}

void BlockInstance::PlayAnim(std::string_view trigger) {
    if (!anim)
        return;
    // A view of kind 1 ignores every trigger but "Eat", and one of kind 0 ignores them all, so
    // callers need not check the kind first.
    const int kind = GetClickAbleType();
    if (kind == 2 || (kind == 1 && trigger == "Eat"))
        anim->SetTrigger(trigger);
}

void BlockInstance::SetClickScaleAnim(bool pressed) {
    if (anim && GetClickAbleType() == 2)
        anim->SetBool("ClickScale", pressed);
}

void BlockInstance::SetBlockMaskMode(bool masked) {
    SetSpriteMaskMode(body, masked);
    SetSpriteMaskMode(shadow, masked);
}

void BlockInstance::SetSpriteMaskMode(const Sprite& sprite, bool masked) {
    if (sprite)
        sprite->SetMaskInteraction(masked ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None);
}

void BlockInstance::RefreshUnresortMark() {
    // Made at most once, and only when the lock is first seen. It is not removed when the lock is
    // lifted; its own update hides it then.
    if (m_unresortMark || !resortLock)
        return;
    m_unresortMark = Node::Create("Unresort", GetNode());
    m_unresortMark->SetLayer(Owner().Layer());
    // The top right corner of the cell, over the piece.
    m_unresortMark->SetLocalPosition({34, 34, 0});
    const Handle<SpriteRenderer> sprite = m_unresortMark->Add<SpriteRenderer>();
    // Keeps what follows the last slash, here "Unresort". A name without a slash would stay whole,
    // as npos + 1 wraps round to 0.
    const std::string_view name = UnresortIcon.substr(UnresortIcon.rfind('/') + 1);
    sprite->SetSprite(Match3Atlas::Instance().GetSpriteGameElement(std::string(name)));
    // Hidden until the mark's first update decides whether it should show, so it does not flash up
    // outside the editor.
    sprite->SetEnabled(false);
    m_unresortMark->Add<UnresortMark>()->view = this;
}

void BlockInstance::InitParticleScale() {
    _particles = Owner().GetAllInChildren<ParticleSystem>(Inactive::Include);
}

// ---- The moving cage

void BlockInstanceCageMove::Describe(Fields& fields) {
    fields("spriteBase", spriteBase);
    fields("shadow", shadow);
    fields("hp1", hp1);
    fields("hp2", hp2);
    fields("animator", animator);
}

// Records the orders as the template has them, with 0 for an empty part. It must run before the
// first SetDepth and not again afterwards, or an order already moved would be taken for the
// template's.
void BlockInstanceCageMove::Init(Vec3 scale) {
    _spriteBaseDepth = spriteBase ? spriteBase->SortingOrder() : 0;
    _hp1Depth = hp1 ? hp1->SortingOrder() : 0;
    _hp2Depth = hp2 ? hp2->SortingOrder() : 0;
    Owner().SetLocalScale(scale);
}

void BlockInstanceCageMove::SetDepth(int depth) {
    if (spriteBase)
        spriteBase->SetSortingOrder(depth + _spriteBaseDepth);
    if (hp1)
        hp1->SetSortingOrder(depth + _hp1Depth);
    if (hp2)
        hp2->SetSortingOrder(depth + _hp2Depth);
}

// Turning "init" off marks this as a change of hit points, not a first showing. The number is kept
// for OnEnable, even without an animator.
void BlockInstanceCageMove::SetHP(int hp) {
    if (animator) {
        animator->SetBool("init", false);
        animator->SetInt("hp", hp);
    }
    _currentHp = hp;
}

// Gives the animator the last known hit points again whenever the cage is enabled, with "init" on
// until the next SetHP. A new cage starts from 0 here, and RefreshBlock sends the real number
// right after making it.
void BlockInstanceCageMove::OnEnable() {
    if (animator) {
        animator->SetBool("init", true);
        animator->SetInt("hp", _currentHp);
    }
}

} // namespace level
