#pragma once

#include "board/elements/Match3BaseBlockLogic.h"

namespace board {

class CollectFlights;

struct FlowerCollectorRuntime : BaseExtBlock {
    static constexpr int Capacity = 4;

    // The flower it accepts; None until its first.
    TBlockColor color = TBlockColor::None;
    // Its place in the level's list, which also tells it from the others.
    int collectOrder = 0;
    // The flowers still to be sent to it, and those still to arrive.
    int logicHp = Capacity;
    int animHp = Capacity;
};

// A collector takes the colour of its first flower and leaves the board when it holds four. Hits pass it by.
class Match3FlowerCollectorLogic : public Match3BaseBlockLogic<FlowerCollectorRuntime> {
public:
    using Match3BaseBlockLogic::Match3BaseBlockLogic;

    void OnInit() override;
    void OnEditMode(bool isEditMode) override;

    // Offers a piece collected at a cell. True when a collector takes it.
    bool AddCollect(CollectFlights& flyEffect, int x, int y, TBlockColor color);
    bool HasFlowerCollector() const { return !datas.empty(); }
    // Whether some collector could still use such a flower.
    bool CanDrop(TBlockColor color) const;
    bool IsFlying() const;

private:
    void InitConfig() override;
    void InitDatas() override;
    void InitBlock() override;
    void CreateBlock(Position pos) override;
    void ReleaseBlock(int dataId) override;
    void Collect(int dataId) override;
    void Disappear(int dataId) override;

    // Promises the flower to the first collector that can take it.
    const FlowerCollectorRuntime* HasCollector(TBlockColor flower);
    void OnFlowerLanded(int collectOrder, TBlockColor flower);

    // The collectors without a colour, and the colour of each that has one and is not yet full.
    int emptyNum = 0;
    std::vector<TBlockColor> dropColor;
};

} // namespace board
