#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

class CollectFlights;

struct FoldingPaperRuntime : BaseExtBlock {
    TBlockColor color = TBlockColor::None;
    // The pieces that a volley costs, and those that the next one still needs.
    int maxNum = 0;
    int currentNum = 0;
    // The planes in a volley.
    int planeHp = 0;
    // The volleys that are waiting, and for how many seconds the first has been.
    int activeNum = 0;
    float activeTime = 0;
};

// A paper counts the collected pieces of its colour and fires a volley of planes each time it has enough. It never
// leaves the board.
class Match3FoldingPaperLogic : public Match3BaseBlockLogic<FoldingPaperRuntime> {
public:
    // The least number of seconds between two volleys of one paper.
    static constexpr float activeSpaceTime = 1;

    using Match3BaseBlockLogic::Match3BaseBlockLogic;

    // The editor's switch that makes papers show their counts.
    static bool DebugShow();
    static void SetDebugShow(bool show);

    void OnInit() override;
    // Offers a collected piece. True when a paper counts it.
    bool AddCollect(CollectFlights& flyEffect, int x, int y, TBlockColor color);
    void Update(float dt);
    // Fires the volleys that are due. True when there was one.
    bool ActivePlane();
    bool CheckNeedActive() const;

    using ElementLogic::OnEditorChangeColor;
    void OnEditorChangeColor(Position pos, TBlockColor color, int hp, int planeHp);
    void OnSaveStageData() override;

private:
    void InitConfig() override;
    void InitDatas() override;
    void InitBlock() override;
    void AddPaper(Position pos, TBlockColor color, int hp, int planeHp);
    void CountPiece(FoldingPaperRuntime& paper);
};

} // namespace board
