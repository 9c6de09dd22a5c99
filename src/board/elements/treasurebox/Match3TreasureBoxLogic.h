#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

class CollectFlights;
class Match3ColorRandom;

struct TreasureBoxRuntime : BaseExtBlock {
    // The keys it still needs.
    int hp = 0;
    // The piece inside.
    TBlockColor createColor = TBlockColor::None;
    int createHp = 0;
};

// Every key that is collected counts for every treasure box. A box that has enough opens into the piece it holds.
class Match3TreasureBoxLogic : public Match3BaseBlockLogic<TreasureBoxRuntime> {
public:
    Match3TreasureBoxLogic(Match3Logic& logic, Match3ColorRandom& colorRandom)
        : Match3BaseBlockLogic(logic), m_colorRandom(colorRandom) {}

    // Offers a collected piece. True for any key, even when no box is left.
    bool AddCollect(CollectFlights& flyEffect, int x, int y, TBlockColor color);
    // What the box on a cell holds, or None.
    TBlockColor GetCreateColor(int x, int y) const;
    int GetColorNum() const { return DataCount(); }
    void OnSaveStageData() override;

private:
    void InitConfig() override;
    void InitDatas() override;
    void InitBlock() override;
    // Puts the cell's piece into a box.
    void CreateBlock(Position pos, int hp) override;

    void AddBox(Position pos, int hp, TBlockColor createColor, int createHp);
    void Open(const TreasureBoxRuntime& box);
    TBlockColor DrawContent(TBlockColor createColor);

    Match3ColorRandom& m_colorRandom;
};

} // namespace board
