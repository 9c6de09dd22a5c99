/*
 * Keeps, for each kind, how many pieces a table cloth still needs and how many of those are in
 * flight. A piece is counted once by AddCollectTemp when it leaves and once by ApplyCollect when
 * it lands, in that order. The cloth's cells are uncovered by a separate call.
 */
#include "board/elements/tablecloth/Match3TableClothLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/CoveredBlocks.h"
#include "board/rules/Match3Logic.h"

#include <algorithm>

namespace board {

void Match3TableClothLogic::RefreshData(const Match3Logic& logic) {
    // Empties every kind first, so counts from an earlier load cannot linger.
    data = {};
    if (const auto& cloths = logic.PlayingStageData->TableCloth) {
        for (const StageTableClothData& cloth : *cloths)
            data[cloth.collectData.BlockColor] = CollectData{.rest = cloth.collectData.CollectCount};
    }
}

void Match3TableClothLogic::InitBlockState(Match3Logic& logic) {
    HideCoveredBlocks(logic, logic.runtimeStageData->TableClothMap);
}

bool Match3TableClothLogic::IsClear(TBlockColor color) const {
    // With 3 to land and 3 in the air this is already true, while IsClearFlying stays false until
    // the third landing.
    return !data[color] || data[color]->rest - data[color]->flying <= 0;
}

void Match3TableClothLogic::AddCollectTemp(TBlockColor color) {
    // The kind must have a cloth, so ask IsClear first.
    ++engine::Require(data[color]).flying;
}

void Match3TableClothLogic::ApplyCollect(TBlockColor color) {
    std::optional<CollectData>& cloth = data[color];
    // A landing without a matching take-off is ignored. Both counts drop together, so the number
    // still to be sent does not change.
    if (cloth && cloth->flying > 0) {
        --cloth->flying;
        --cloth->rest;
    }
}

bool Match3TableClothLogic::IsClearFlying(TBlockColor color) const {
    return !data[color] || data[color]->rest <= 0;
}

void Match3TableClothLogic::ClearTableCloth(Match3Logic& logic, TBlockColor color) {
    const auto& cloths = logic.PlayingStageData->TableCloth;
    if (!cloths)
        return;
    const auto cloth = std::ranges::find_if(
        *cloths, [color](const StageTableClothData& each) { return each.collectData.BlockColor == color; });
    if (cloth == cloths->end())
        return;
    for (const int cell : cloth->position)
        UncoverCell(logic, logic.runtimeStageData->TableClothMap, Position(cell));
}

} // namespace board
