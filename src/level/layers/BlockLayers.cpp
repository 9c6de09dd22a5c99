// The boxes and the cream among the pieces. Both ride on the conveyors.
#include "board/data/StageDataRuntime.h"
#include "board/model/EMatch3Effect.h"
#include "content/GameBundleManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/board_play/Match3Game.h"
#include "level/layers/Match3BoxLayer.h"
#include "level/layers/Match3SelfGrowLayer.h"
#include "level/layers/views/LayerViews.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3LayerDepth.h"
#include "level/scene/Match3Root.h"

namespace level {

REGISTER_COMPONENT(Match3BoxLayer);
REGISTER_COMPONENT(Match3SelfGrowLayer);

using namespace engine;

namespace {

// Ties a cell to its box view. The handle can be null if the copied template has no box component,
// so each method checks it.
class BoxLayerElem : public LayerElem {
public:
    void SetHighLightState(bool bHighLight) override {
        if (!m_box)
            return;
        if (bHighLight)
            m_box->SetHighLight();
        else
            m_box->HideHighLight();
    }

    void SetAlphaEditor(float alpha) override {
        if (m_box)
            m_box->SetAlphaEditor(alpha);
    }

    // The view lives in the scene and not in the element, so it has to be destroyed explicitly.
    // Clearing the handle makes later calls do nothing.
    void Destory() override {
        LayerElem::Destory();
        if (m_box)
            m_box->Owner().Destroy();
        m_box = nullptr;
    }

    Handle<BlockInstanceBox> m_box;
    // The tens digit of the map value at creation. RefreshElem names the break effects from it and
    // so does not depend on the map still holding the colour.
    int color = 0;
};

class SelfGrowLayerElem : public LayerElem {
public:
    // Serves as both the offset and the test for being raised, which works only while resting
    // orders stay below it. An order of 300 becomes 15300, a second request leaves it there, and
    // hiding brings it back to 300.
    static constexpr int Raised = 15000;

    // Raised once, however often the tutorial asks.
    void SetHighLightState(bool bHighLight) override {
        if (!m_spriteRenderer)
            return;
        const int order = m_spriteRenderer->SortingOrder();
        if (bHighLight && order < Raised)
            m_spriteRenderer->SetSortingOrder(order + Raised);
        else if (!bHighLight && order >= Raised)
            m_spriteRenderer->SetSortingOrder(order - Raised);
    }

    void SetAlphaEditor(float alpha) override {
        if (!m_selfGrow)
            return;
        // The animator runs only at full opacity, since a clip that drives the sprites' alpha
        // would overwrite the value set below.
        if (const Handle<Animator> animator = m_selfGrow->Get<Animator>())
            animator->SetEnabled(alpha == 1);
        for (const Handle<SpriteRenderer>& sprite : m_selfGrow->GetAllInChildren<SpriteRenderer>(Inactive::Include))
            sprite->SetAlpha(alpha);
    }

    void Destory() override {
        LayerElem::Destory();
        if (m_selfGrow)
            m_selfGrow->Destroy();
        m_selfGrow = nullptr;
    }

    NodeHandle m_selfGrow;
};

// Null when the game has no root. The layers then create no views, but do not fail.
NodeHandle BlockParent(const Match3Game& game) {
    return game.match3Root ? game.match3Root->layerMid.layerBlock : nullptr;
}

} // namespace

void Match3BoxLayer::Init(Match3Game& game, const std::string& atlasName) {
    Match3Layer::Init(game, atlasName);
    parent = BlockParent(game);
    for (int x = 0; x < board::BoardSize; ++x) {
        for (int y = 0; y < board::BoardSize; ++y)
            Init(x, y);
    }
}

// A map value holds the colour in its tens and the hit points in its units: 23 is colour 2 with 3
// left. A units digit of 0 means no box, so 20 draws nothing.
void Match3BoxLayer::Init(int x, int y) {
    const int v = Maps().boxMap(x, y);
    if (v % 10 <= 0)
        return;
    CheckInstance(x, y, v / 10);
    // Marks the cell as taken even when no view could be made, so the state follows the map and
    // not the picture.
    Game().SetBlockBoxOrCreamState(x, y, false);
    const Handle<BlockInstanceBox> box = BoxAt(x, y);
    if (!box)
        return;
    box->Init(v % 10, Maps().boxCollectMap(x, y));
    box->SetSpriteSize(Geometry().CurBlockWidth, Geometry().CurBlockHeight);
    box->ResetDepth(x, y);
}

// Loads a colour's template on first use and keeps it. The cache owns the template, so callers
// must not hold the pointer beyond it. A failed load leaves the slot empty and is tried again next
// time.
const Template* Match3BoxLayer::BoxTemplate(int color) {
    if (color < 0 || color >= static_cast<int>(m_boxTemplates.size()))
        return nullptr;
    std::shared_ptr<Template>& slot = m_boxTemplates[color];
    if (!slot)
        slot = content::GameBundleManager::GetGameObject("Match3Layer_BlockBox" + std::to_string(color));
    return slot.get();
}

// Leaves an existing element as it is, even if its colour differs. Template and parent are checked
// before anything is created, so a failure leaves no empty element in the cell.
void Match3BoxLayer::CheckInstance(int x, int y, int color) {
    if (ElemAt(x, y))
        return;
    const Template* prefab = BoxTemplate(color);
    if (!prefab || !parent)
        return;
    const NodeHandle copy = prefab->Instantiate(parent);
    copy->SetLayerRecursively(parent->Layer());
    copy->SetActive(true);
    copy->SetLocalPosition(Geometry().GetPos(x, y));
    BoxLayerElem& elem = CreateLayerElem<BoxLayerElem>(x, y);
    elem.m_box = copy->Get<BlockInstanceBox>();
    elem.color = color;
}

Handle<BlockInstanceBox> Match3BoxLayer::BoxAt(int x, int y) const {
    const BoxLayerElem* elem = ElemAt<BoxLayerElem>(x, y);
    return elem ? elem->m_box : nullptr;
}

void Match3BoxLayer::RefreshElem(int x, int y) {
    const BoxLayerElem* elem = ElemAt<BoxLayerElem>(x, y);
    if (!elem || !elem->m_box)
        return;
    const int hp = Maps().boxMap(x, y) % 10;
    // Effects play only when hit points fall below what the view shows, so a refresh without
    // damage is silent. The comparison has to come before Refresh is given the new value.
    if (hp < elem->m_box->hp) {
        // The effect is named after the level just lost, capped at 5. Colour 2 going from 3 to 2
        // gives "23". Going from 1 to 0 gives "21" and also "21_caitu" for the final break.
        const int level = hp < 0 ? 1 : std::min(hp + 1, 5);
        const std::string suffix = std::to_string(elem->color) + std::to_string(level);
        Game().AddParticle(board::EMatch3Effect::BoxEffect, suffix, {x, y});
        if (level == 1)
            Game().AddParticle(board::EMatch3Effect::BoxEffect, suffix + "_caitu", {x, y});
    }
    elem->m_box->Refresh(hp);
}

void Match3BoxLayer::UpdatePositionTransporter(int x, int y, Vec3 pos) {
    if (const Handle<BlockInstanceBox> box = BoxAt(x, y))
        box->SetPositionTransporter(pos);
}

void Match3BoxLayer::UpdateScaleTransporter(int x, int y, Vec3 scale) {
    if (const Handle<BlockInstanceBox> box = BoxAt(x, y))
        box->SetScaleTransporter(scale);
}

void Match3BoxLayer::MoveBlock(const Conveyors& transporter) {
    ShiftElems(transporter, [this](Position cell) { Reset(cell); });
}

// Puts the view back at rest on its cell after conveyor movement has changed its position and
// scale. Depth is redone as well because it depends on the cell.
void Match3BoxLayer::Reset(Position cell) {
    const Handle<BlockInstanceBox> box = BoxAt(cell.x, cell.y);
    if (!box)
        return;
    const BlockAreaGame& geometry = Geometry();
    box->Owner().SetLocalPosition(geometry.GetPos(cell));
    box->Owner().SetLocalScale({geometry.BlockScaleX, geometry.BlockScaleY, 1});
    box->ResetDepth(cell.x, cell.y);
}

void Match3BoxLayer::RefreshStateEditor(int x, int y) {
    // The flag is the opposite of having a box: true for 0 or 20, false for 23.
    Game().SetBlockBoxOrCreamState(x, y, Maps().boxMap(x, y) % 10 == 0);
}

void Match3BoxLayer::RefreshEditor(int x, int y) {
    // The old element has to go first, because CheckInstance would otherwise keep it and a changed
    // colour would not show.
    DestoryElem(x, y);
    Init(x, y);
}

// Rebuilds the view from scratch each time, without the birth animation. A cell whose map value is
// 0 or less just ends up empty.
void Match3SelfGrowLayer::RefreshElem(int x, int y) {
    DestoryElem(x, y);
    if (Maps().creamMap(x, y) > 0)
        Create(x, y, false);
}

// Loads the template on first use and creates the element only once both template and parent
// exist. Ones that already stood on the board pass false for createAnim, as RefreshElem does.
void Match3SelfGrowLayer::Create(int x, int y, bool createAnim) {
    if (!m_template)
        m_template = content::GameBundleManager::GetGameObject("Match3Layer_SelfGrow");
    const NodeHandle parent = BlockParent(Game());
    if (!m_template || !parent)
        return;
    const BlockAreaGame& geometry = Geometry();
    const NodeHandle copy = m_template->Instantiate(parent);
    copy->SetLayerRecursively(parent->Layer());
    copy->SetName("SelfGrow_" + std::to_string(x) + "_" + std::to_string(y));
    copy->SetLocalPosition(geometry.GetPos(x, y));
    copy->SetLocalScale({geometry.BlockScaleX, geometry.BlockScaleY, 1});
    copy->SetActive(true);
    SelfGrowLayerElem& elem = CreateLayerElem<SelfGrowLayerElem>(x, y);
    elem.m_selfGrow = copy;
    // Without a child named "Sprite" the element has no renderer, and highlighting then does
    // nothing.
    if (const NodeHandle sprite = copy->Find("Sprite"))
        elem.InitSpriteRenderer(sprite->Get<SpriteRenderer>());
    // Has to follow InitSpriteRenderer, since the order is set through the element.
    ResetDepth(x, y);
    if (createAnim)
        PlayAnim(x, y, "born");
}

void Match3SelfGrowLayer::ResetDepth(int x, int y) {
    // Lower rows and cells further right draw in front. Cell (3, 2) adds 60 + 200 = 260 to the
    // base. Five columns weigh as much as one row, so (5, 0) and (0, 1) share an order.
    if (LayerElem* elem = ElemAt(x, y))
        elem->SetSortingOrder(20 * x + 100 * y + Match3LayerDepth::SelfGrow);
}

void Match3SelfGrowLayer::PlayAnim(int x, int y, std::string_view anim) {
    const NodeHandle view = ViewAt(x, y);
    if (!view)
        return;
    if (const Handle<Animator> animator = view->Get<Animator>())
        animator->SetTrigger(anim);
}

NodeHandle Match3SelfGrowLayer::ViewAt(int x, int y) const {
    const SelfGrowLayerElem* elem = ElemAt<SelfGrowLayerElem>(x, y);
    return elem ? elem->m_selfGrow : nullptr;
}

void Match3SelfGrowLayer::UpdatePositionTransporter(int x, int y, Vec3 pos) {
    if (const NodeHandle view = ViewAt(x, y))
        view->SetLocalPosition(pos);
}

void Match3SelfGrowLayer::UpdateScaleTransporter(int x, int y, Vec3 scale) {
    const BlockAreaGame& geometry = Geometry();
    // The conveyor's scale is relative to the cell's normal size, so 0.5 on a board with block
    // scale 1.2 gives 0.6.
    if (const NodeHandle view = ViewAt(x, y))
        view->SetLocalScale({scale.x * geometry.BlockScaleX, scale.y * geometry.BlockScaleY, 1});
}

void Match3SelfGrowLayer::MoveBlock(const Conveyors& transporter) {
    ShiftElems(transporter, [this](Position cell) { Reset(cell); });
}

void Match3SelfGrowLayer::Reset(Position cell) {
    const NodeHandle view = ViewAt(cell.x, cell.y);
    if (!view)
        return;
    const BlockAreaGame& geometry = Geometry();
    view->SetLocalPosition(geometry.GetPos(cell));
    view->SetLocalScale({geometry.BlockScaleX, geometry.BlockScaleY, 1});
    ResetDepth(cell.x, cell.y);
}

// ElemAt<BoxLayerElem> relies on the layer's elements being of this type, so the two have to
// change together.
std::unique_ptr<LayerElem> Match3BoxLayer::DoCreateLayerElem() {
    return std::make_unique<BoxLayerElem>();
}

std::unique_ptr<LayerElem> Match3SelfGrowLayer::DoCreateLayerElem() {
    return std::make_unique<SelfGrowLayerElem>();
}

} // namespace level
