/*
 * Wears strips of cover off columns from the bottom up and keeps the runtime's cover maps in step.
 * `Init` unpacks the strips from the level, and `InitGameView` adds their views later. `m_datas`,
 * `m_hit` and `m_instances` share one index, so a strip worn to nothing stays in its place. `Hit`
 * marks a strip as done until `ClearHit` opens the next wave.
 */
#include "board/elements/verticalcover/Match3VerticalCoverLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/CoveredBlocks.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"

namespace board {

Match3VerticalCoverLogic::Match3VerticalCoverLogic(Match3Logic& logic) : m_logic(logic) {
    Init();
}

void Match3VerticalCoverLogic::Init() {
    StageDataRuntime& runtime = *m_logic.runtimeStageData;
    m_map = &runtime.verticleCoverMap;
    m_topMap = &runtime.verticleCoverTopMap;
    // The editor may have removed a strip.
    m_map->Fill(false);
    m_topMap->Fill(false);

    // Each number packs the top cell and the length: 1203 is length 3 from the cell packed as 12.
    for (const int packed : m_logic.PlayingStageData->VerticalCover)
        m_datas.push_back({.pos = Position(packed / 100), .length = packed % 100});
    m_hit.assign(m_datas.size(), false);
    for (const Data& strip : m_datas) {
        if (strip.length > 0)
            (*m_topMap)[strip.pos] = true;
        for (const Position cell : strip.Cells())
            (*m_map)[cell] = true;
    }
    HideCoveredBlocks(m_logic, *m_map);
}

// Passing over strips already hit is what limits a strip to one cell a wave; one of length 0
// covers no cell.
int Match3VerticalCoverLogic::FindHittable(Position p) const {
    for (int i = 0; i < engine::Count(m_datas); ++i) {
        if (!m_hit[i] && m_datas[i].Cells().Contains(p))
            return i;
    }
    return -1;
}

Position Match3VerticalCoverLogic::Hit(Position p) {
    const int index = FindHittable(p);
    if (index < 0)
        return Position::UnAvailablePos;

    Data& strip = m_datas[index];
    --strip.length;
    // Before `InitGameView` there are no views, and the strip wears down without one.
    if (index < engine::Count(m_instances))
        m_instances[index]->Refresh(strip.length);
    m_hit[index] = true;

    // The length is already lowered: a strip from y 1 that goes from 3 to 2 frees y 3, and at
    // length 0 this is the top cell.
    const Position freed(strip.pos.x, strip.pos.y + strip.length);
    (*m_map)[freed] = false;
    (*m_topMap)[freed] = false;
    if (const BlockPtr block = m_logic.GetBlock(freed)) {
        block->InitLockState(freed.x, freed.y);
        block->SetVisible(true);
    }
    GameSound::PlaySoundNextFrame("Game_VerticalCoverHit");
    return freed;
}

Position Match3VerticalCoverLogic::GetHitEffectList(Position p, std::vector<Position>& list) const {
    const int index = FindHittable(p);
    if (index < 0)
        return Position::UnAvailablePos;

    const Data& strip = m_datas[index];
    // Length 3 from y 1 lists y 1 and 2 and returns y 3, with the strip left as it was.
    for (const Position cell : CellRange(strip.pos, 1, strip.length - 1))
        list.push_back(cell);
    return {strip.pos.x, strip.pos.y + strip.length - 1};
}

void Match3VerticalCoverLogic::ClearHit() {
    m_hit.assign(m_hit.size(), false);
}

void Match3VerticalCoverLogic::InitGameView(VerticalCoverViewFactory& game, float scaleX, float scaleY) {
    for (const Data& strip : m_datas)
        m_instances.push_back(game.CreateVerticalCoverView(strip.pos, strip.length, scaleX, scaleY));
}

void Match3VerticalCoverLogic::EditorRefresh(VerticalCoverViewFactory& game, float scaleX, float scaleY) {
    // `Init` and `InitGameView` append, so both lists must be empty first, and the views need the
    // new strips.
    LogicClear();
    LayerClear();
    Init();
    InitGameView(game, scaleX, scaleY);
}

void Match3VerticalCoverLogic::TellViewsAt(Position p, void (VerticalCoverView::*message)()) {
    for (size_t i = 0; i < m_datas.size() && i < m_instances.size(); ++i) {
        if (m_datas[i].Cells().Contains(p))
            std::invoke(message, m_instances[i]);
    }
}

} // namespace board
