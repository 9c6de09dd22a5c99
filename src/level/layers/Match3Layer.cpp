/*
 * Keeps at most one element per board cell and does the work that layers share: creating,
 * refreshing, highlighting, shifting and destroying. The grid owns the elements, but the scene
 * objects they show are separate and are removed through Destory. Init empties the grid and ends
 * in RefreshAll, where a derived layer can draw its cells. DoCreateLayerElem lets each layer
 * choose its own kind of element.
 */
#include "level/layers/Match3Layer.h"

#include "board/data/StageDataRuntime.h"
#include "content/GameBundleManager.h"
#include "engine/render/SpriteRenderer.h"
#include "level/board_play/Match3Game.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;

void LayerElem::Init(Match3Layer& layer, int x, int y) {
    m_layer = &layer;
    m_x = x;
    m_y = y;
}

// Freeing the element alone would leave the sprite's object in the scene, so DestoryElem calls
// this before it resets the slot.
void LayerElem::Destory() {
    if (m_spriteRenderer)
        m_spriteRenderer->Owner().Destroy();
}

void LayerElem::SetHighLightState(bool bHighLight) {
    if (!m_spriteRenderer || !m_layer)
        return;
    // Orders differ between cells as long as x stays below 20, and a larger y ranks higher: x 3, y
    // 2 gives base + 43, while x 0, y 3 gives base + 60.
    const int base = bHighLight ? m_layer->HighLightBaseOrder : m_layer->NormalBaseOrder;
    m_spriteRenderer->SetSortingOrder(base + m_x + 20 * m_y);
}

void LayerElem::InitSpriteRenderer(Handle<SpriteRenderer> sprite) {
    m_spriteRenderer = sprite;
}

void LayerElem::SetActive(bool active) {
    if (m_spriteRenderer)
        m_spriteRenderer->Owner().SetActive(active);
}

void LayerElem::SetSortingOrder(int order) {
    if (m_spriteRenderer)
        m_spriteRenderer->SetSortingOrder(order);
}

NodeHandle LayerElem::GetTransfrom() const {
    return m_spriteRenderer ? m_spriteRenderer->GetNode() : nullptr;
}

void LayerElem::ChangeSprite(const std::string& atlasName, const std::string& spriteName) {
    if (m_spriteRenderer)
        m_spriteRenderer->SetSprite(Match3Atlas::Instance().GetSprite(atlasName, spriteName));
}

void Match3Layer::Init(Match3Game& game, const std::string& atlasName) {
    m_atlasName = atlasName;
    // Set before RefreshAll, since an override may already need Game(), Geometry() or Maps().
    m_game = &game;
    if (!atlasName.empty())
        m_atlas = content::GameBundleManager::LoadAtlas(atlasName);
    // A restarted level finds the elements of the last one.
    DestoryAll();
    m_elems = {};
    RefreshAll();
}

void Match3Layer::SetHighLightOrder(int highLightOrder, int normalOrder) {
    HighLightBaseOrder = highLightOrder;
    NormalBaseOrder = normalOrder;
}

void Match3Layer::RefreshAll() {
    for (int x = 0; x < board::BoardSize; ++x) {
        for (int y = 0; y < board::BoardSize; ++y) {
            // Empty cells are skipped, so a layer that creates its elements in RefreshElem needs
            // RefreshEveryCell instead.
            if (m_elems(x, y))
                RefreshElem(x, y);
        }
    }
}

void Match3Layer::RefreshEveryCell() {
    for (int x = 0; x < board::BoardSize; ++x) {
        for (int y = 0; y < board::BoardSize; ++y)
            RefreshElem(x, y);
    }
}

LayerElem& Match3Layer::CreateLayerElem(int x, int y) {
    // The old element goes first, so that nothing of it stays on the board.
    DestoryElem(x, y);
    std::unique_ptr<LayerElem>& slot = m_elems(x, y);
    slot = DoCreateLayerElem();
    slot->Init(*this, x, y);
    return *slot;
}

void Match3Layer::ShiftElems(const Conveyors& conveyors, const std::function<void(Position)>& arrived) {
    for (const std::vector<Position>& belt : conveyors) {
        if (belt.size() <= 1)
            continue;
        // The last element is set aside and the rest move from the back, so that no source is
        // overwritten before it is read. A belt holding A, B, C ends as C, A, B, with arrived
        // called for the third, second and first cell. The loop stops at 1, which also keeps the
        // unsigned index from wrapping.
        std::unique_ptr<LayerElem> kept = std::move(m_elems(belt.back().x, belt.back().y));
        for (size_t i = belt.size() - 1; i >= 1; --i) {
            m_elems(belt[i].x, belt[i].y) = std::move(m_elems(belt[i - 1].x, belt[i - 1].y));
            arrived(belt[i]);
        }
        m_elems(belt.front().x, belt.front().y) = std::move(kept);
        arrived(belt.front());
    }
}

void Match3Layer::DestoryAll() {
    for (int x = 0; x < board::BoardSize; ++x) {
        for (int y = 0; y < board::BoardSize; ++y)
            DestoryElem(x, y);
    }
}

void Match3Layer::DestoryElem(int x, int y) {
    std::unique_ptr<LayerElem>& elem = m_elems(x, y);
    if (!elem)
        return;
    elem->Destory();
    elem.reset();
}

void Match3Layer::SetAlphaEditor(int x, int y, float alpha) {
    if (LayerElem* elem = ElemAt(x, y))
        elem->SetAlphaEditor(alpha);
}

void Match3Layer::SetHighLightState(int x, int y, bool bHighLight) {
    LayerElem* elem = ElemAt(x, y);
    if (elem && elem->Contains(x, y))
        elem->SetHighLightState(bHighLight);
}

// Only Init sets m_game, so this and the two helpers below depend on Init having run.
Match3Game& Match3Layer::Game() const {
    return Require(m_game);
}

BlockAreaGame& Match3Layer::Geometry() const {
    return Game().Geometry();
}

board::StageDataRuntime& Match3Layer::Maps() const {
    return Require(Game().runtimeStageData.get());
}

} // namespace level
