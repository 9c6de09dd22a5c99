/*
 * Runs a two-cell block of three stages, worth two hit points each, that gives up a piece per
 * stage and grows back after a quiet move. SpecialHit lets the runtime record work out the new
 * points, then copies them to the visible block. The end of a move only sets a flag, and
 * OnDelayProcess does the regrowth later.
 */
#include "board/elements/stagedcollect/Match3BigStagedCollectLogic.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"

#include <algorithm>
#include <utility>

namespace board {

namespace {

constexpr int HpPerStage = 2;

} // namespace

bool BigStagedCollectRuntime::Hit() {
    isHitted = true;
    GameSound::PlaySoundNextFrame("Game_BigStagedCollectVHit");

    // Points 6 and 5 give stage 0, 4 and 3 stage 1, 2 and 1 stage 2. Zero would index past the
    // array, so a spent block must not be hit again.
    bool& holdsPiece = collectBlockState.at((FullHp - hp) / HpPerStage);
    const bool cracked = hp % HpPerStage != 0;
    // A stage with its piece goes 6, 5, 4 and frees the piece on the second hit. Once regrown
    // empty it drops from 6 to 4 in one hit and frees nothing.
    hp -= cracked || holdsPiece ? 1 : HpPerStage;
    if (cracked)
        holdsPiece = false;
    return cracked;
}

bool BigStagedCollectRuntime::IncreaseHp() {
    // Reading the flag also clears it, so a hit holds back regrowth for one move.
    if (std::exchange(isHitted, false))
        return false;

    // Rounds up to the next full stage: 3 becomes 4, 4 becomes 6, and 6 stays at the cap. A block
    // at zero does not come back.
    const int grown = hp <= 0 ? hp : std::min((hp / HpPerStage + 1) * HpPerStage, FullHp);
    if (std::exchange(hp, grown) != grown)
        GameSound::PlaySoundNextFrame("Game_BigStagedCollectVHit");
    return true;
}

void Match3BigStagedCollectLogic::InitConfig() {
    config = {.maxHp = BigStagedCollectRuntime::FullHp,
              .normalColor = TBlockColor::BigStagedCollectV,
              .collectColor = TBlockColor::BigStagedCollectV,
              .emptyColor = TBlockColor::BigStagedCollectEmpty,
              .shape = Area(1, 2),
              .disappearEffect = EMatch3Effect::BlockBigStagedCollect_Disappear_V};
}

void Match3BigStagedCollectLogic::SpecialHit(Position pos) {
    const int id = GetDataId(pos);
    if (id < 0)
        return;
    const Position top = Data(id).runtimePos;
    const BlockPtr block = BlockOf(id);
    // TakeTurn is asked last, so a covered or missing block never gets that far.
    if (Runtime().IsUnderClothOrPuzzle(top) || !block || !TakeTurn(top))
        return;

    if (Data(id).Hit())
        m_logic.AddCollect(top, TBlockColor::BigStagedCollectBlock);
    block->ChangeHP(Data(id).hp);
    if (Data(id).hp == 0)
        Release(id);
}

bool Match3BigStagedCollectLogic::OnDelayProcess() {
    if (!std::exchange(NotGrow, false))
        return false;
    IncreaseHp();
    return true;
}

void Match3BigStagedCollectLogic::IncreaseHp() {
    for (BigStagedCollectRuntime& data : datas) {
        const BlockPtr block = BlockOf(data);
        if (block && !Runtime().IsUnderClothOrPuzzle(data.runtimePos) && data.IncreaseHp())
            block->ChangeHP(data.hp);
    }
}

} // namespace board
