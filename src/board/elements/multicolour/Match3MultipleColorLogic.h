#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

struct StageMultipleColor;

struct MultipleColorRuntime : BaseExtBlock {
    // A colour that has been taken leaves None in its slot.
    std::vector<TBlockColor> colors;
    // The slots whose colour is left to chance.
    std::optional<std::vector<int>> randNum;
    bool isEditMode = false;
};

// A block that holds up to four colours. A match next to it takes its own colour, a blast takes one at random and a
// bottle's shot takes all; each is collected.
class Match3MultipleColorLogic : public Match3BaseBlockLogic<MultipleColorRuntime> {
public:
    static constexpr int maxColorNum = 4;

    using Match3BaseBlockLogic::Match3BaseBlockLogic;

    void OnHit(Position pos, bool isSpecial) override;
    void OnClearThingsAroundHit(Position pos, Position eatPos, TBlockColor color) override;
    void OnBottleHit(Position pos) override;

    // For the editor. None adds a random slot.
    bool AddColor(Position pos, TBlockColor color);
    void OnEditMode(bool isEditMode) override;
    void OnSaveStageData() override;
    // The slots of all the blocks, taken or not.
    int GetColorNum() const;

private:
    void InitConfig() override;
    void InitDatas() override;
    void InitBlock() override;
    void InitBlockInstance() override { ShowRecords(); }
    void CreateBlock(Position pos) override;

    void CalRandColor(StageMultipleColor& record);
    static bool CheckSameColorNumLess2(const std::vector<TBlockColor>& colors);
    static TBlockColor TakeSlot(MultipleColorRuntime& data, int slot);
    void CollectColor(Position pos, TBlockColor color);
};

} // namespace board
