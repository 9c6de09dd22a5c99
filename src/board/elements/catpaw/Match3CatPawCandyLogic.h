#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

class Match3ColorRandom;

struct CatPawCandyRuntime : BaseExtBlock {
    // RandColor leaves the choice to the starting board.
    TBlockColor createColor = TBlockColor::None;
    int createHP = 0;
};

// A candy that matches like a plain piece but survives it, losing a hit point and changing colour. The records are
// only the candies of the level file; the rules work on the pieces, so they serve those of the refill too.
class Match3CatPawCandyLogic : public Match3BaseBlockLogic<CatPawCandyRuntime> {
public:
    Match3CatPawCandyLogic(Match3Logic& logic, Match3ColorRandom& colorRandom)
        : Match3BaseBlockLogic(logic), m_colorRandom(colorRandom) {}

    void OnInit() override;
    // A special hit eats the candy whatever its hit points.
    void OnHit(Position pos, bool isSpecial) override;
    void OnBottleHit(Position pos) override { OnHit(pos, true); }
    TBlockColor GetCreateColor(Position pos) const;

    // Gives a candy that has just been hit its next colour; a little later its cell is tested for a match.
    void ProcessChangeColor(Position pos);
    bool HasDelayProcess() const { return !m_delayProcess.empty(); }
    void OnDelayProcess_CatPawCandy();

    void OnEditMode(bool isEditMode) override;
    void OnSaveStageData() override;
    using ElementLogic::OnEditorChangeColor;
    void OnEditorChangeColor(Position pos, TBlockColor color, TBlockColor curColor, int curHP);

private:
    struct DelayProceedCatPawCandy {
        Position pos;
        float time;
    };

    void InitConfig() override;
    void InitDatas() override;
    void InitBlock() override;
    void AddCandy(Position pos, TBlockColor createColor, int hp);

    Match3ColorRandom& m_colorRandom;
    std::vector<DelayProceedCatPawCandy> m_delayProcess;
};

} // namespace board
