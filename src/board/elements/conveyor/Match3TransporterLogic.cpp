/*
 * Runs the conveyor step as a small state machine: SetNeedMove records a request, TryMove starts
 * the clock, and Update ends the step once the time is up. Only then are the layers, the tracking
 * map and the nests shifted by one cell, after which level play is told.
 */
#include "board/elements/conveyor/Match3TransporterLogic.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"
#include "core/config/CustomConfig.h"

#include <algorithm>

namespace board {

Match3TransporterLogic::Match3TransporterLogic(Match3Logic& logic)
    : m_logic(logic), m_hasTransporter(!logic.runtimeStageData->transporter.empty()) {}

void Match3TransporterLogic::SetNeedMove() {
    if (m_hasTransporter)
        m_needMove = true;
}

void Match3TransporterLogic::TryMove() {
    // A request made during a step is kept, and starts the next step when TryMove is called after
    // this one has ended.
    if (!m_needMove || m_isMoving)
        return;
    m_needMove = false;
    m_isMoving = true;
    m_moveTime = 0;
    GameSound::PlaySoundNextFrame("Game_TransporterMove");
}

bool Match3TransporterLogic::Update(float dt) {
    if (!m_isMoving)
        return false;
    m_moveTime += dt;
    if (m_moveTime <= core::CustomConfig::AutoMoveDuration)
        return false;
    m_isMoving = false;
    DoMoveBlockLayers();
    return true;
}

void Match3TransporterLogic::DoMoveBlockLayers() {
    for (const std::vector<Position>& cells : m_logic.runtimeStageData->transporter) {
        if (cells.size() > 1) {
            ShiftLayers(cells);
            ShiftTracking(cells);
        }
    }
    // Stays outside the loop, because ShiftNests goes through the belts itself and would otherwise
    // move a nest several times.
    ShiftNests();
    m_logic.OnTransporterMove();
}

void Match3TransporterLogic::ShiftLayers(const std::vector<Position>& cells) {
    // The last cell is saved before it is overwritten, and the copying runs from the back so that
    // each source is read first. Layers 1, 2, 3 become 3, 1, 2.
    const BlockLayerData last = ReadLayerData(cells.back());
    for (size_t i = cells.size() - 1; i > 0; --i)
        WriteLayerData(cells[i], ReadLayerData(cells[i - 1]));
    WriteLayerData(cells.front(), last);
}

// The map is indexed by where things started, so it shifts against the direction of travel.
void Match3TransporterLogic::ShiftTracking(const std::vector<Position>& cells) {
    Grid<int>& tracking = m_logic.runtimeStageData->transBlockRuntimePosMap;
    // Entries 1, 2, 3 become 2, 3, 1, the reverse of the layers.
    const int first = tracking[cells.front()];
    for (size_t i = 0; i + 1 < cells.size(); ++i)
        tracking[cells[i]] = tracking[cells[i + 1]];
    tracking[cells.back()] = first;
}

void Match3TransporterLogic::ShiftNests() {
    StageDataRuntime& runtime = *m_logic.runtimeStageData;
    for (NestRuntime& nest : runtime.nestList) {
        const Position from = nest.pos;
        for (const std::vector<Position>& cells : runtime.transporter) {
            // The search uses the cell the nest had before the step, so a move on one belt cannot
            // lead to a second on another. A nest that is not on the belt gives an index equal to
            // the size; one on the last cell wraps to the first.
            const size_t index = std::ranges::find(cells, from) - cells.begin();
            if (cells.size() > 1 && index < cells.size())
                nest.pos = cells[(index + 1) % cells.size()];
        }
    }
}

Match3TransporterLogic::BlockLayerData Match3TransporterLogic::ReadLayerData(Position p) const {
    const StageDataRuntime& runtime = *m_logic.runtimeStageData;
    return {runtime.boxMap[p], runtime.PlaneExtraScoreMap[p], runtime.creamMap[p], runtime.boxCollectMap[p]};
}

void Match3TransporterLogic::WriteLayerData(Position p, const BlockLayerData& layers) {
    StageDataRuntime& runtime = *m_logic.runtimeStageData;
    runtime.boxMap[p] = layers.box;
    runtime.PlaneExtraScoreMap[p] = layers.planeExtraScore;
    runtime.creamMap[p] = layers.selfGrowMap;
    runtime.boxCollectMap[p] = layers.boxCollect;
}

} // namespace board
