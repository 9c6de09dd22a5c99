#pragma once

#include "board/model/BlockColorUtil.h"

#include <optional>

namespace board {

class Match3Logic;

// A table cloth hides some cells until enough pieces of its kind have been collected. Level play flies the pieces and
// lifts the cloth; this keeps the counts. A level has at most one cloth of a kind.
class Match3TableClothLogic {
public:
    struct CollectData {
        // Still to land, and of those, the ones in the air.
        int rest = 0;
        int flying = 0;
    };

    explicit Match3TableClothLogic(Match3Logic& logic) { RefreshData(logic); }

    void RefreshData(const Match3Logic& logic);
    void InitBlockState(Match3Logic& logic);

    // No cloth wants another piece of that kind.
    bool IsClear(TBlockColor color) const;
    // A piece has taken off.
    void AddCollectTemp(TBlockColor color);
    // A piece has landed.
    void ApplyCollect(TBlockColor color);
    // All that the cloth needs have landed.
    bool IsClearFlying(TBlockColor color) const;
    void ClearTableCloth(Match3Logic& logic, TBlockColor color);

    KindTable<std::optional<CollectData>> data;
};

} // namespace board
