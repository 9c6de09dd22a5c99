// The highlights that the tutorial and the glove put on cells.

#include "board/elements/verticalcover/Match3VerticalCoverLogic.h"
#include "board/model/GameUtil.h"
#include "level/board_play/Match3Game.h"
#include "level/layers/Match3BoxLayer.h"
#include "level/layers/Match3BubbleCoverLayer.h"
#include "level/layers/Match3IceLayer.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/layers/Match3RopeLayer.h"
#include "level/layers/Match3SelfGrowLayer.h"
#include "level/layers/Match3TableClothLayer.h"
#include "level/layers/Match3TransporterLayer.h"
#include "level/layers/Match3UnderIceLayer.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/AutoEdgeAreaBoard.h"

namespace level {

void Match3Game::SetHighLight(int x, int y, int lightType) {
    switch (lightType) {
    case 0:
        SetBlockHighLight(x, y);
        break;
    case 1:
        SetGridHighLight(x, y);
        break;
    case 2:
        SetBlockHighLight(x, y);
        SetGridHighLight(x, y);
        break;
    // Unlike 2, this lights only the bubble cover besides the piece, not the other layers.
    case 3:
        SetBlockHighLight(x, y);
        SetSpecialHighLight(x, y);
        break;
    default:
        break;
    }
}

void Match3Game::SetBlockHighLight(int x, int y) {
    if (const std::shared_ptr<GameBlock> block = GetBlock(x, y))
        block->SetHighLight();
}

// Built anew on each call from the layers that exist at that moment. Null entries are removed, so
// callers may dereference every element. The pointers do not own the layers and should not be
// kept.
std::vector<Match3Layer*> Match3Game::HighlightLayers() const {
    std::vector<Match3Layer*> layers{m_boxLayer.Get(),    m_bubbleCoverLayer.Get(), m_tableClothLayer.Get(),
                                     m_puzzleLayer.Get(), m_ropeLayer.Get(),        m_underIceLayer.Get(),
                                     m_iceLayer.Get(),    m_transporterLayer.Get(), m_selfGrowLayer.Get()};
    std::erase(layers, nullptr);
    return layers;
}

void Match3Game::SetGridHighLight(int x, int y) {
    for (Match3Layer* layer : HighlightLayers())
        layer->SetHighLight(x, y);
    // Not part of HighlightLayers, so it needs its own null check here and in HideHighLight. The
    // vertical cover logic is used unchecked and must exist.
    if (m_strongIceBoard)
        m_strongIceBoard->SetHighLight(x, y);
    m_verticalCoverLogic->SetHighLight(x, y);
}

// The bubble cover is also in HighlightLayers, so HideHighLight clears what is lit here.
void Match3Game::SetSpecialHighLight(int x, int y) {
    if (m_bubbleCoverLayer)
        m_bubbleCoverLayer->SetHighLight(x, y);
}

// Nothing records which cells were lit or by whom, so the whole board is cleared, tutorial and
// glove highlights alike.
void Match3Game::HideHighLight() {
    for (Position cell : blockArea->Cells()) {
        if (const std::shared_ptr<GameBlock> block = GetBlock(cell))
            block->HideHighLight(cell.x, cell.y);
        for (Match3Layer* layer : HighlightLayers())
            layer->HideHighLight(cell.x, cell.y);
        if (m_strongIceBoard)
            m_strongIceBoard->HideHighLight(cell.x, cell.y);
        m_verticalCoverLogic->HideHighLight(cell.x, cell.y);
    }
}

// All glove cells share one timer. Each new cell sets it again, so cells added one after another
// still pulse together.
void Match3Game::SetHighLightGloveActive(Position p) {
    SetBlockHighLight(p.x, p.y);
    m_itemGloveExchangeActiveList.push_back(p);
    // So that the pieces pulse in the next frame, and then every 2 s.
    m_itemGloveExchangeTime = 2;
}

void Match3Game::HideHighLightGloveActive() {
    // An empty list is what makes PulseGloveCells stop.
    m_itemGloveExchangeActiveList.clear();
    m_itemGloveExchangeTime = 0;
    HideHighLight();
}

} // namespace level
