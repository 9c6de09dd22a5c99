#pragma once

#include "board/data/StageRecords.h"
#include "board/elements/Match3BaseBlockLogic.h"

#include <array>

namespace board {

struct RotateColorsRuntime : BaseExtBlock {
    static constexpr int BladeCount = 4;

    // The blade that faces that way.
    TBlockColor GetColor(TDirection dir) const { return colors.at(BladeFacing(dir)); }
    void SetColor(TBlockColor color, TDirection dir) { colors.at(BladeFacing(dir)) = color; }
    TBlockColor GetBladeColor(int bladeNum) const { return colors.at(bladeNum); }
    // Strikes off the blade that faces that way, if it has the colour.
    bool Hit(TBlockColor color, TDirection dir);
    // Strikes off the first blade that is left, counting from that one.
    bool HitRandom(int firstBlade);

    int size = 1;
    // Quarter turns clockwise.
    int rotate = 0;
    RotateColorsType type = RotateColorsType::Type_TwoColor;
    // None once struck off.
    std::array<TBlockColor, BladeCount> colors{};

private:
    int BladeFacing(TDirection dir) const { return (engine::ToInt(dir) + BladeCount - rotate) % BladeCount; }
};

// A wheel of four coloured blades that turns after every move. A match strikes off the blade that faces it, if their
// colours agree.
class Match3RotateColorsLogic : public Match3BaseBlockLogic<RotateColorsRuntime> {
public:
    using Match3BaseBlockLogic::Match3BaseBlockLogic;

    void OnDropEndStepChange() override { Rotate(); }
    void OnClearThingsAroundHit(Position pos, Position eatPos, TBlockColor color) override;
    void OnHit(Position pos, bool isSpecial) override;
    void OnBottleHit(Position pos) override;
    void Rotate();

private:
    void InitConfig() override;
    // Takes the level's wheels whose size is that of the shape.
    void InitDatas() override;
    void InitBlock() override;
    void InitBlockInstance() override;
    void LoseBlades(int dataId, int count);
};

// The 2 x 2 wheel.
class Match3BigRotateColorsLogic : public Match3RotateColorsLogic {
public:
    using Match3RotateColorsLogic::Match3RotateColorsLogic;

private:
    void InitConfig() override;
};

} // namespace board
