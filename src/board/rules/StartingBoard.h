#pragma once

#include "board/model/LogicBlock.h"

#include <vector>

namespace board {

class StageData;

// Fills the board when a level starts: the fixed pieces of its file, and random ones on the generating cells, coloured
// so that they make no match. It tries again until the board also has a swap to offer.
class StartingBoard {
public:
    explicit StartingBoard(Match3Logic& logic);

    void Build();
    // Whether the kind's element logic learns of its pieces from the board rather than from a list of the level.
    static bool AdoptsFromBoard(TBlockColor kind);

private:
    void CreateBlockMap();
    void CreateKnownBlock();
    void PlaceRecordedBlock(Position cell, const StageBlock& record);
    void PlaceFixedBlock(Position cell, TBlockColor kind, int hp, int hpAtCreation);
    void PlacePackedBlocks(const std::vector<int>& entries, int cellFactor);

    bool CreateRandomBlock();
    int FindRandomInitPos();
    bool FillCell(Position cell);
    bool CreateUnMatchedBlock(Position cell);
    bool ChangeColorToUnMatch(Position cell, LogicBlock& block);
    bool ChangeSpecialBlockColorUnMatch(Position cell, LogicBlock& block);
    bool ChangeCatPawCandyColorUnMatch(Position cell, LogicBlock& block);
    void InitCageAndCageMove();

    void InitConfig();
    void InitResortable();

    Match3Logic& m_logic;
    const StageData& m_stage;
};

} // namespace board
