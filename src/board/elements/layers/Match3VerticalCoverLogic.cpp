/*
 * Runs strips of cover that lose the cell at their far end with each hit. Init reads the strips
 * from the stage and marks their cells in the runtime cover maps, and InitGameView then makes one
 * view for each strip in the same order, so an index means the same strip in both lists. A strip
 * that was hit takes no other hit until ClearHit.
 */
#include "board/elements/layers/Match3VerticalCoverLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/layers/CoveredBlocks.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"

namespace board {

Match3VerticalCoverLogic::Match3VerticalCoverLogic(Match3Logic& logic) : m_logic(logic) {
    Init();
}

void Match3VerticalCoverLogic::Init() {
    StageDataRuntime& runtime = *m_logic.runtimeStageData;
    // The editor may have removed a strip.
    runtime.verticleCoverMap.Fill(false);
    runtime.verticleCoverTopMap.Fill(false);

    for (const int packed : m_logic.PlayingStageData->VerticalCover) {
        // The last two digits are the length: 3405 gives position number 34 and length 5, so a
        // strip has at most 99 cells.
        const Data strip{.pos = Position(packed / 100), .length = packed % 100};
        m_datas.push_back(strip);
        // A strip of length 0 covers nothing and gets no top mark.
        if (strip.length > 0)
            runtime.verticleCoverTopMap[strip.pos] = true;
        for (const Position cell : strip.Cells())
            runtime.verticleCoverMap[cell] = true;
    }
    HideCoveredBlocks(m_logic, runtime.verticleCoverMap);
}

int Match3VerticalCoverLogic::FindHittable(Position p) const {
    for (int i = 0; i < engine::Count(m_datas); ++i) {
        if (!m_datas[i].hit && m_datas[i].Cells().Contains(p))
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
    // The rules can run before the views exist, and then there is nothing to refresh.
    if (index < engine::Count(m_instances))
        m_instances[index]->Refresh(strip.length);
    strip.hit = true;

    // The length is already reduced, so this is the cell just past the new end: a strip from y 2
    // with length 3 becomes 2 long and frees y 4.
    const Position freed(strip.pos.x, strip.pos.y + strip.length);
    m_logic.runtimeStageData->verticleCoverMap[freed] = false;
    // This matters when the last cell goes, since the freed cell is then the top itself.
    m_logic.runtimeStageData->verticleCoverTopMap[freed] = false;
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
    // The strip is not changed here. From y 2 with length 3, the list gets y 2 and 3, which would
    // stay covered, and y 4 is returned as the cell that Hit would free.
    for (const Position cell : CellRange(strip.pos, 1, strip.length - 1))
        list.push_back(cell);
    return {strip.pos.x, strip.pos.y + strip.length - 1};
}

void Match3VerticalCoverLogic::ClearHit() {
    for (Data& strip : m_datas)
        strip.hit = false;
}

void Match3VerticalCoverLogic::InitGameView(VerticalCoverViewFactory& game, float scaleX, float scaleY) {
    for (const Data& strip : m_datas)
        m_instances.push_back(game.CreateVerticalCoverView(strip.pos, strip.length, scaleX, scaleY));
}

void Match3VerticalCoverLogic::EditorRefresh(VerticalCoverViewFactory& game, float scaleX, float scaleY) {
    // Init and InitGameView append to their lists, so the old strips and views have to go first.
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
