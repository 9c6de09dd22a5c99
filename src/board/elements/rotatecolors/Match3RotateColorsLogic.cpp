/*
 * Runs the blocks with four coloured blades, in a small and a 2 x 2 size. A match takes the blade
 * on its side if the colours agree, a blast takes one by chance and a bottle's shot finishes the
 * block. Each blade is worth one hit point, so a blade taken from the record must be followed by
 * LoseBlades to keep the two in step. Rotate turns the blocks by changing their rotation, not the
 * order of their colours.
 */
#include "board/elements/rotatecolors/Match3RotateColorsLogic.h"

#include "board/data/StageData.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"

#include <utility>

namespace board {

namespace {

constexpr int BladeCount = RotateColorsRuntime::BladeCount;

std::array<TBlockColor, BladeCount> BladesOf(RotateColorsType type) {
    using enum TBlockColor;
    // Opposite blades share a colour, so this type looks the same after two turns.
    if (type == RotateColorsType::Type_TwoColor)
        return {Block3, Block2, Block3, Block2};
    return {Block1, Block2, Block3, Block4};
}

// The first event tells the view whether to animate, so it has to come before the rotation.
void ShowRotation(LogicBlock& block, int rotate, bool animated) {
    block.BlockEvent("init", animated ? 1 : 0);
    block.BlockEvent("rotate", rotate);
}

} // namespace

// A blade that has been taken holds None and no longer matches a colour, so it can't be taken
// twice.
bool RotateColorsRuntime::Hit(TBlockColor color, TDirection dir) {
    if (GetColor(dir) != color)
        return false;
    SetColor(TBlockColor::None, dir);
    return true;
}

// Starts at a given slot and goes round until it finds a blade. Starting at 2 with only slot 1
// left, it tries 2, 3 and 0, then takes 1. It fails only when all four are gone.
bool RotateColorsRuntime::HitRandom(int firstBlade) {
    for (int i = 0; i < BladeCount; ++i) {
        if (std::exchange(colors.at((firstBlade + i) % BladeCount), TBlockColor::None) != TBlockColor::None)
            return true;
    }
    return false;
}

void Match3RotateColorsLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::RotateColors1, BladeCount);
    config.collectColor = TBlockColor::RotateColors;
    config.disappearEffect = EMatch3Effect::BlockRotateColors0_Disappear;
}

// Differs from the small block in its kinds, its effect and its 2 x 2 shape, whose width also
// picks its records from the level.
void Match3BigRotateColorsLogic::InitConfig() {
    config = {.maxHp = BladeCount,
              .normalColor = TBlockColor::RotateColors2,
              .collectColor = TBlockColor::RotateColors,
              .emptyColor = TBlockColor::RotateColorsEmpty,
              .shape = Area(2),
              .disappearEffect = EMatch3Effect::BlockRotateColors1_Disappear};
}

void Match3RotateColorsLogic::InitDatas() {
    for (const StageRotateColors& record : Stage().RotateColors) {
        // Both sizes share one list in the level, and each logic keeps the records as wide as its
        // own shape. The configuration must therefore be set before this runs.
        if (record.size != config.shape->width)
            continue;
        RotateColorsRuntime& data = AddRecord(Position(record.pos));
        data.size = record.size;
        data.rotate = record.rotate;
        data.type = record.type;
        data.colors = BladesOf(record.type);
    }
}

void Match3RotateColorsLogic::InitBlock() {
    for (const RotateColorsRuntime& data : datas)
        CreateBlock(data.runtimePos);
}

void Match3RotateColorsLogic::InitBlockInstance() {
    for (RotateColorsRuntime& data : datas) {
        if (const BlockPtr block = BlockOf(data)) {
            block->BlockEvent(data);
            ShowRotation(*block, data.rotate, false);
        }
    }
}

void Match3RotateColorsLogic::Rotate() {
    for (RotateColorsRuntime& data : datas) {
        // Four positions, so 3 is followed by 0.
        data.rotate = (data.rotate + 1) % BladeCount;
        if (const BlockPtr block = BlockOf(data))
            ShowRotation(*block, data.rotate, true);
        GameSound::PlaySoundNextFrame("Game_RotateColorsMove");
    }
}

// The side is the direction from the block's cell to the matched one. Unlike a blast, a match
// claims no hit here; the emptied blade is what stops a second loss on the same side.
void Match3RotateColorsLogic::OnClearThingsAroundHit(Position pos, Position eatPos, TBlockColor color) {
    const int id = GetDataId(pos);
    if (id >= 0 && Data(id).Hit(color, GameUtil::GetDirection(pos, eatPos)))
        LoseBlades(id, 1);
}

void Match3RotateColorsLogic::OnHit(Position pos, bool /*isSpecial*/) {
    const int id = ClaimHit(pos);
    // The random number is only where the search starts, so a blast takes a blade whenever one is
    // left.
    if (id >= 0 && Data(id).HitRandom(m_logic.GetRandom(BladeCount)))
        LoseBlades(id, 1);
}

// Deals the full four points however many blades remain, so the colours needn't be looked at.
void Match3RotateColorsLogic::OnBottleHit(Position pos) {
    if (const int id = ClaimHit(pos); id >= 0)
        LoseBlades(id, config.maxHp);
}

void Match3RotateColorsLogic::LoseBlades(int dataId, int count) {
    Hit(dataId, count);
    GameSound::PlaySoundNextFrame("Game_RotateColorsHit");
}

} // namespace board
