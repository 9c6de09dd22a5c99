// What the player sees and hears of matches, cascades, landings and bombs.

#include "board/model/BlockColorUtil.h"
#include "board/model/GameUtil.h"
#include "level/board_play/Match3Game.h"
#include "level/effects/Match3BombCameraEffect.h"
#include "level/effects/Match3CameraEffect.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"

namespace level {

using board::GameUtil;
using board::TBlockColor;

namespace {

// A combo sound needs a gap longer than this since the last one. Matches that come sooner still
// count towards the combo, they just stay silent.
constexpr float ComboSoundInterval = 0.3f;

// A plain range test, so the four bomb values must stay next to each other in the enum, with
// nothing else between them.
bool IsBomb(TBlockColor kind) {
    return kind >= TBlockColor::Bomb1 && kind <= TBlockColor::Bomb4;
}

bool IsColouredPlane(TBlockColor kind) {
    return kind >= TBlockColor::Plane1 && kind <= TBlockColor::Plane6;
}

} // namespace

// The rules eat the match first and the effects read their result, so a null or unmatched result
// leaves the screen, the sounds and the combo count untouched.
bool Match3Game::CalAndEatMatchResult(Position position) {
    const board::PooledMatch result = EatMatchResult(position);
    if (!result || !result->matched)
        return false;
    EatLineEffect(*result);
    return true;
}

// Null does not mean that nothing was eaten. A match that made no bomb also returns null, after
// its effects and its combo have been counted.
board::BlockPtr Match3Game::EatMatchResultReturnBomb(Position position) {
    const board::PooledMatch result = EatMatchResult(position);
    if (!result || !result->matched)
        return nullptr;
    EatLineEffect(*result);
    const Position cell = result->posToGenSpecial;
    if (result->genBomb && cell.IsAvailable() && GameUtil::CheckPosAvailable(cell))
        return m_blocks[cell];
    return nullptr;
}

// The qualified call runs the rules alone, and this override adds the effects. The result goes
// back unchanged, so callers must still test it for null and for matched.
board::PooledMatch Match3Game::EatMatchResultSecondCheck(Position position, bool secondCheck) {
    board::PooledMatch result = Match3Logic::EatMatchResultSecondCheck(position, secondCheck);
    if (result && result->matched)
        EatLineEffect(*result);
    return result;
}

void Match3Game::EatLineEffect(const board::MatchResult& result) {
    // A match that makes no special piece skips the flashes and the creation sounds and goes
    // straight to the combo count.
    if (result.genColor != TBlockColor::None) {
        for (Position cell : result.eatPos)
            AddGridFlash(cell, 0);
        const Position cell = result.posToGenSpecial;
        if (cell.IsAvailable() && GameUtil::CheckPosAvailable(cell)) {
            if (IsBomb(result.genColor)) {
                // The special piece appearing on one of the two selected cells means that the
                // player's own swap made it. Anywhere else it came from a cascade and gets the
                // passive sound.
                const bool swapped = cell == m_selectedPos[0] || cell == m_selectedPos[1];
                PlaySound(swapped ? "2CreateBomb" : "8PassiveCreateBomb");
            } else if (IsColouredPlane(result.genColor)) {
                PlaySound("PlaneCreate");
            }
            if (const std::shared_ptr<GameBlock> block = GetBlock(cell))
                block->StopAnim();
            AddParticle(EMatch3Effect::AddSpecialEffect, cell);
            if (m_cameraEffect)
                m_cameraEffect->AddShpereEffect(Geometry().GetBlockWorldPos(cell.x, cell.y));
        }
    }
    // Outside the condition, so that plain matches raise the combo as well.
    AddCombo();
}

// The count is shown and reset when the move ends.
void Match3Game::AddCombo() {
    ++m_comboCount;
    const float now = GetGameTimeSinceStartUp();
    // The first match of a move is silent. With matches at 10.0, 10.1, 10.2 and 10.5, the second
    // plays Combo1, the third is too soon, and the fourth plays Combo2. The sound number thus
    // follows the sounds played and not the matches made.
    if (m_comboCount > 1 && m_comboSoundCount < m_comboCount && now - m_comboSoundPlayTime > ComboSoundInterval) {
        ++m_comboSoundCount;
        m_comboSoundPlayTime = now;
        // From the fifth combo sound on, the same one repeats.
        PlaySound("Combo" + std::to_string(std::min(m_comboSoundCount, 5)));
    }
    // The first match of a move restarts the sound numbering. A play time of zero keeps a sound
    // from the previous move from holding back the next one.
    if (m_comboCount == 1) {
        m_comboSoundCount = 0;
        m_comboSoundPlayTime = 0;
    }
}

void Match3Game::EatBlockEffect(GameBlock& block, Position cell) {
    const auto kind = static_cast<int>(engine::ToInt(block.color));
    // An exploded piece normally shows no colour burst. IsEatAColor2 lets one through and is
    // cleared at once, so a second call for the same exploded piece shows nothing.
    if (block.special == board::TSpecialBlock::Normal && kind >= 1 && kind <= 6 &&
        (!block.Exploded || block.IsEatAColor2)) {
        block.IsEatAColor2 = false;
        AddParticle(EMatch3Effect::EatEffectColor, kind, cell);
    }
    // The offset is one less than in BombExplodeFirstTime: a colour value of 13 gives 1 here and 0
    // for the camera effect.
    if (IsBomb(block.color))
        AddParticle(EMatch3Effect::Bomb, kind - 12, cell);
    if (block.color == TBlockColor::EatAColor)
        AddParticle(EMatch3Effect::EatEffect, cell);
}

void Match3Game::ProcessMoveEnd(int i, int j) {
    const std::shared_ptr<GameBlock> block = GetBlock(i, j);
    // Pieces that cannot be swapped, that are not just ending a move, or that ended it
    // automatically get neither the landing animation nor the sound.
    if (!block || !board::BlockColorUtil::exchange[block->color] || block->CurState() != board::BlockState::MovingEnd ||
        block->IsAutoMoveEnd)
        return;
    block->PlayAnim(board::BlockAnimState::DropDown);
    if (block->color != TBlockColor::PlaneDesign)
        PlaySound("15Drop");
}

void Match3Game::BombExplodeFirstTime(TBlockColor color, Position position) {
    Match3Logic::BombExplodeFirstTime(color, position);
    // The cell is looked up after the rules have run, so the camera effect is left out if they
    // emptied it.
    if (GetBlock(position) && m_bombCameraEffect)
        m_bombCameraEffect->BombEffect(static_cast<int>(color) - 13, Geometry().GetPos(position), m_atShowTime);
}

void Match3Game::MatchBombExplode(int x, int y) {
    Match3Logic::MatchBombExplode(x, y);
    // Which effect shows depends on the piece found after the rules' explosion. The sound below
    // plays even if the cell is now empty.
    if (const std::shared_ptr<GameBlock> block = GetBlock(x, y)) {
        if (block->color == TBlockColor::MatchBomb)
            AddParticle(EMatch3Effect::BlockMatchBombEffect, Position(x, y));
        else if (block->color == TBlockColor::MatchBombCollect)
            AddParticle(EMatch3Effect::BlockMatchBombCollectEffect, Position(x, y));
    }
    PlaySound("Game_MatchBombEat");
}

} // namespace level
