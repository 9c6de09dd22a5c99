// Elements that throw something across the board: nests, big chocolates, bottles and collect blocks. The rest of the
// level waits until what they threw has landed.

#include "board/data/StageDataRuntime.h"
#include "board/elements/bottle/Match3BottleLogic.h"
#include "board/model/GameUtil.h"
#include "board/rules/gravity/DropLogic.h"
#include "board/rules/random/GameFTUESpecific.h"
#include "core/base/Debug.h"
#include "core/config/CustomConfig.h"
#include "engine/tween/Tweeners.h"
#include "level/board_play/Match3Game.h"
#include "level/effects/Match3CameraEffect.h"
#include "level/effects/Match3EffectManager.h"
#include "level/flights/Match3CollectEffect.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"

namespace level {

using board::BlockState;
using board::GameUtil;

namespace {

// Seconds from a nest firing until its shot is put in the queue for flying.
constexpr float NestAimDelay = 0.36f;
constexpr float BottleLineDelay = 0.5f;
// Counted from the same moment as BottleLineDelay, so the bottle itself goes one second after its
// line.
constexpr float BottleEndDelay = 1.5f;
// Seconds for which the cells of a finished collect board stay locked while it disappears.
constexpr float CollectBoardDisappear = 2.6f;
// Both the most targets that one chocolate looks for and the number of collects it is worth when
// none of them can be thrown.
constexpr int ChocolatePieces = 3;
constexpr float BottleFocusTime = 0.2f;
constexpr float BottleFocusIntensity = 0.08f;

// A vertical board reaches down, a horizontal one to the right.
board::Position SecondCellOfBoard(board::Position first, board::TBlockColor kind) {
    // From (3,4) a CollectBoardH gives (4,4), and any other kind gives (3,5). The result may lie
    // off the board, so callers check it before use.
    return kind == board::TBlockColor::CollectBoardH ? board::Position(first.x + 1, first.y)
                                                     : board::Position(first.x, first.y + 1);
}

} // namespace

// ---- Nests

void Match3Game::HitNest(Position pos) {
    // The view gets the hit points as they are before the rules handle the hit, so this has to
    // come first.
    if (const board::BlockPtr& block = m_blocks[pos])
        block->BlockEvent(block->Hp);
    Match3Logic::HitNest(pos);
}

// Fires the nests whose hp has reached zero, but only while nothing is falling or being eaten, so
// that the targets are picked on a board at rest. Returns whether any nest fired.
bool Match3Game::ProcessNest() {
    std::vector<board::NestRuntime>& nests = runtimeStageData->nestList;
    if (nests.empty() || HasDropingOrEating())
        return false;
    // Collects the targets of the nests already handled in this pass and goes into the next
    // search, so that nests firing together are kept off each other's cells.
    Cells taken;
    bool fired = false;
    for (size_t i = 0; i < nests.size(); ++i) {
        if (nests[i].hp != 0)
            continue;
        const Position from = nests[i].pos;
        const Cells targets = FindNormalBlockPos(TBlockColor::Block6, core::CustomConfig::MilkShootCount, taken);
        NestShoot(from, targets, TBlockColor::Block6);
        taken.insert(taken.end(), targets.begin(), targets.end());
        // The nest is loaded again at once, which keeps it from firing in the next pass. The list
        // entry and the piece each hold hit points, and both have to be set to 3.
        nests[i].hp = 3;
        if (const board::BlockPtr& block = m_blocks[from]) {
            block->ChangeHP(3);
            block->BlockEvent("shoot");
        }
        m_isDisableHelp = true;
        fired = true;
    }
    return fired;
}

void Match3Game::NestShoot(Position from, const Cells& to, TBlockColor color) {
    m_isNestShoot = true;
    for (Position target : to) {
        ResetHelpTime();
        // Counted when the shot is scheduled, not when it flies, so the aiming delay already holds
        // the level. The count falls when the shot lands or finds its target cell empty.
        ++m_pendingNestShots;
        timer1.AddDelayFunc(NestAimDelay, Bind([this, from, target, color] {
                                m_delayNestShoot.push_back({color, from, target});
                            }));
    }
    // A nest with nothing to aim at shoots nothing, and must not hold the level.
    EndNestShootWhenOver();
}

// A shot passes through three stages: counted in m_pendingNestShots, queued in m_delayNestShoot
// and landed in m_delayNestEffect. The flags are released only when all three are empty.
void Match3Game::EndNestShootWhenOver() {
    if (m_pendingNestShots > 0 || !m_delayNestShoot.empty() || !m_delayNestEffect.empty())
        return;
    m_isNestShoot = false;
    m_isDisableHelp = false;
}

// The shot flies as "Nest6Effect", whose "MoveBase" carries it; without that it lands as it leaves.
void Match3Game::NestShootEffect(const board::DelayNestShoot& nest) {
    // The target cell was emptied during the aiming delay. The shot is dropped, and its share of
    // the count has to be given back here because it will never land.
    if (!m_blocks[nest.to]) {
        --m_pendingNestShots;
        return;
    }
    const engine::NodeHandle effect = AddCustomeEffect("Nest6Effect");
    const engine::NodeHandle moveBase = effect ? effect->FindDeep("MoveBase") : nullptr;
    const engine::Handle<engine::PositionTweener> tween = moveBase ? moveBase->Get<engine::PositionTweener>() : nullptr;
    // The colour and target are copied, because the callback runs after the flight, when the
    // record passed in may be gone. Landing only queues the shot; ProcessNestLandings applies it.
    const auto land = [this, color = nest.color, to = nest.to](engine::NodeHandle flying) {
        --m_pendingNestShots;
        m_delayNestEffect.push_back({color, to, flying});
    };
    // Without a mover there is no landing callback to wait for, so the effect is removed and the
    // shot is queued with no effect attached.
    if (!tween) {
        RemoveCustomeEffect(effect);
        land(nullptr);
        return;
    }
    tween->from = GetBlockWorldPos(nest.from.x, nest.from.y);
    tween->to = GetBlockWorldPos(nest.to.x, nest.to.y);
    // The mover is placed at the start before it plays, so it does not show at its old place
    // first.
    moveBase->SetLocalPosition(tween->from);
    tween->SetOnFinished(Bind([land, effect] { land(effect); }));
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Applies the shots that have landed and leaves delayNestEat true if at least one was settled. A
// shot whose target is still busy stays in the list for the next call.
void Match3Game::ProcessNestLandings() {
    delayNestEat = false;
    for (int i = engine::Count(m_delayNestEffect) - 1; i >= 0; --i) {
        // Walks backwards so that erasing does not shift the entries still to come. The index is
        // tested again because applying a shot can set off matches, and the list may have become
        // shorter meanwhile.
        if (i >= engine::Count(m_delayNestEffect))
            continue;
        // A copy, as a reference into the list would not survive a change to it during the call.
        const board::DelayNestEffect shot = m_delayNestEffect[i];
        if (!ProcessNestShootEffect(shot))
            continue;
        m_delayNestEffect.erase(m_delayNestEffect.begin() + i);
        delayNestEat = true;
        ResetHelpTime();
    }
}

// The effect stays on the board until the shot is settled. While ApplyNestShot answers false,
// nothing is removed and no flag changes.
bool Match3Game::ProcessNestShootEffect(const board::DelayNestEffect& shot) {
    if (!ApplyNestShot(shot))
        return false;
    RemoveCustomeEffect(shot.effect);
    m_isNestShoot = false;
    m_isDisableHelp = false;
    ResetHelpTime();
    return true;
}

// True when the shot is over, whether it dyed its piece or not.
bool Match3Game::ApplyNestShot(const board::DelayNestEffect& shot) {
    const Position cell = shot.pos;
    // A mid cover or, below, a special layer takes the shot: it counts as over and the piece keeps
    // its colour.
    if (runtimeStageData->IsMidCover(cell))
        return true;
    const board::BlockPtr block = m_blocks[cell];
    // The piece may have been eaten since the shot left. While the board is still settling another
    // one can arrive, so the shot waits.
    if (!block) {
        // Nothing will come any more once the board rests.
        return !HasDropingOrEating() && !m_dropLogic->needProcessDropDownEnd && m_delayProcessGridMap.empty();
    }
    if (block->HasSpecialLayer())
        return true;
    const BlockState state = block->CurState();
    // The piece is in motion or being eaten, so the shot waits. For a piece still falling through
    // the cell, a later call finds whatever has come to rest there.
    if (state == BlockState::Moving || state == BlockState::AutoMoveEnd || state == BlockState::Eating)
        return false;
    if (!block->IsNormalBlock())
        return true;
    AddParticle(EMatch3Effect::Nest61_End, cell);
    // The cage is remembered and set again after the colour change, so that a caged piece is still
    // caged once it is dyed.
    const board::TCage cage = block->cage;
    block->ChangeColor(shot.color, 0);
    block->ChangeCage(cage);
    // The new colour can complete a match at once, and no swap follows that would look for it.
    CalAndEatMatchResult(cell);
    return true;
}

// ---- Big chocolate

void Match3Game::HitBigChocolate(Position pos, const board::BlockPtr& /*block*/) {
    // Only noted here; HitBigChocolateBeginFly later launches all the noted ones together, so that
    // they can share out their targets.
    m_delayBigChocolate.push_back(pos);
}

void Match3Game::HitBigChocolateBeginFly() {
    Cells taken;
    // The list is taken over whole and left empty, so a chocolate hit while this loop runs goes
    // into the next batch and does not disturb the loop.
    const Cells chocolates = std::exchange(m_delayBigChocolate, {});
    for (Position pos : chocolates) {
        const Cells targets = HitBigChocolateBeginFly(pos, taken);
        taken.insert(taken.end(), targets.begin(), targets.end());
    }
}

// Throws the pieces of one chocolate and returns the cells it aimed at, so the caller can keep
// them from the next one. Every way through here eats the chocolate, either at once or when its
// last piece lands.
Match3Game::Cells Match3Game::HitBigChocolateBeginFly(Position pos, const Cells& exceptList) {
    Cells targets = FindNormalBlockPos(TBlockColor::None, ChocolatePieces, exceptList);
    ftueSpecific->BigChocolate(targets);
    // With nothing to aim at, the chocolate is eaten on the spot and its three pieces count as
    // collected. m_bigChocolateFlying has not been raised yet, so this way out need not lower it.
    if (targets.empty()) {
        HitBigChocolateEat(pos);
        for (int i = 0; i < ChocolatePieces; ++i)
            Match3Logic::AddCollect(pos, TBlockColor::Chocolate);
        return targets;
    }

    // Holds back the fall of pieces until FinishBigChocolate has run for each chocolate in flight.
    ++m_bigChocolateFlying;
    const board::BlockPtr chocolate = m_blocks[pos];
    const bool vertical = chocolate && chocolate->color == TBlockColor::BigChocolateV;
    const engine::NodeHandle effect = AddCustomeEffect(vertical ? "ChocolateFlyEffectV" : "ChocolateFlyEffect");
    if (chocolate)
        chocolate->BlockEvent("eat");

    // The pieces that can be thrown: which target each goes to, and its mover.
    std::vector<std::pair<int, engine::Handle<engine::PositionTweener>>> throws;
    for (int i = 0; i < engine::Count(targets); ++i) {
        // The template numbers its movers from 1, so target 0 belongs to "Move1".
        const int k = i + 1;
        const engine::NodeHandle move = effect ? effect->FindDeep("Move" + std::to_string(k)) : nullptr;
        const engine::Handle<engine::PositionTweener> tween = move ? move->Get<engine::PositionTweener>() : nullptr;
        // Only a template that is present but lacks this mover drops the piece. With no template
        // at all the piece is kept with a null mover and lands directly further down.
        if (effect && !tween) {
            // That piece is neither thrown nor counted.
            core::Debug::LogError("the big chocolate's template has no position tween for piece " + std::to_string(k));
            continue;
        }
        throws.emplace_back(i, tween);
    }
    // Pieces without a target count at once; a chocolate that can throw none of its pieces ends as one without any.
    const int countedNow = effect && throws.empty() ? ChocolatePieces : ChocolatePieces - engine::Count(targets);
    for (int i = 0; i < countedNow; ++i)
        Match3Logic::AddCollect(pos, TBlockColor::Chocolate);
    // The targets are locked before anything flies, so each piece finds its cell as it was chosen.
    // LandChocolate releases the lock, once for each entry in throws.
    for (const auto& [index, tween] : throws)
        AddLock(targets[index].x, targets[index].y);
    // Without its template every piece lands as it is thrown.
    if (!effect || throws.empty()) {
        for (const auto& [index, tween] : throws)
            LandChocolate(targets[index]);
        // Nothing is left in the air on this path, so the chocolate is finished directly instead
        // of from a landing callback.
        FinishBigChocolate(pos, effect);
        return targets;
    }
    // The callbacks share this counter, which is why it lives on the heap and not on the stack. It
    // is set to the full number before the first piece starts, so only the last landing finishes
    // the chocolate.
    auto flying = std::make_shared<int>(engine::Count(throws));
    for (const auto& [i, tween] : throws) {
        const Position target = targets[i];
        // Each piece leaves from its own part of the chocolate.
        const Position part = vertical ? Position(pos.x, pos.y + i - 1) : Position(pos.x + i - 1, pos.y);
        // The part is the chocolate's cell shifted by i - 1. A horizontal one at (4,4) throws from
        // (3,4), (4,4) and (5,4); a vertical one shifts y instead.
        tween->from = GetBlockWorldPos(part.x, part.y);
        tween->to = GetBlockWorldPos(target.x, target.y);
        tween->Owner().SetLocalPosition(tween->from);
        tween->SetOnFinished(Bind([this, target, pos, effect, flying] {
            LandChocolate(target);
            if (--*flying == 0)
                FinishBigChocolate(pos, effect);
        }));
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    return targets;
}

// Turns the target into chocolate. If its cell is empty by then, the piece counts as collected
// instead, so it is not lost.
void Match3Game::LandChocolate(Position target) {
    ReleaseLock(target.x, target.y);
    if (const board::BlockPtr& block = m_blocks[target])
        block->ChangeColor(TBlockColor::Chocolate, 0);
    else
        Match3Logic::AddCollect(target, TBlockColor::Chocolate);
}

void Match3Game::FinishBigChocolate(Position pos, engine::NodeHandle effect) {
    HitBigChocolateEat(pos);
    RemoveCustomeEffect(effect);
    // Pieces fall only after the last chocolate. With two in flight, the first one brings the
    // count to 1 and nothing drops; the second brings it to 0 and starts the fall.
    if (--m_bigChocolateFlying == 0)
        DropDown();
}

// ---- Bottles

void Match3Game::ProcessBottle(Position pos, TBlockColor color, TDirection dir) {
    // Both steps are scheduled at once and rely on their delays for the order: the line is cleared
    // first, then the bottle's own cell.
    timer1.AddDelayFunc(BottleLineDelay, Bind([this, pos, color, dir] {
                            ProcessBottle_ClearLine(pos, color, dir);
                            if (m_cameraEffect)
                                m_cameraEffect->AddFocusEffect(Geometry().GetXPos(pos), Geometry().GetYPos(pos),
                                                               BottleFocusTime, BottleFocusTime, BottleFocusIntensity,
                                                               0);
                        }));
    timer1.AddDelayFunc(BottleEndDelay, Bind([this, pos, dir] {
                            ProcessBottle_ClearBottleBlock(pos, dir);
                            // Called last, so the bottle logic stays in processing until the
                            // bottle's cell has been cleared.
                            m_bottleLogic->CancleProcessing();
                        }));
}

// ---- Collect boards

void Match3Game::HitCollectBlockCollect(Position from, Position to) {
    // There is no collect board to fly to, so the block just leaves a particle and nothing is
    // counted.
    if (!to.IsAvailable() || !GameUtil::CheckPosAvailable(to)) {
        AddParticle(EMatch3Effect::BlockCollectEffect, from);
        return;
    }
    if (!m_blocks[to])
        return;
    // Raised before the flight and lowered by the landing callback. The early returns above come
    // first, as they have no landing that would lower the counters again.
    ++m_transporterBlockCount;
    ++m_flyingCollectBlock;
    auto landed = Bind([this, to](int) {
        --m_flyingCollectBlock;
        --m_transporterBlockCount;
        HitCollectBlock_CollectBoardEat(to);
    });
    // Without the flight effect the block lands immediately through the same callback, which keeps
    // the counters balanced.
    if (!m_collectEffect) {
        landed(0);
        return;
    }
    const board::BlockPtr& board = m_blocks[to];
    const Position second = SecondCellOfBoard(to, board->color);
    const BlockAreaGame& area = Geometry();
    // Aims at the area spanned by both cells of the board, or at the first cell alone when the
    // second would lie off the board.
    const engine::Vec3 end = GameUtil::CheckPosAvailable(second)
                                 ? area.GetBlockScreenPosition(to.x, to.y, second.x, second.y)
                                 : area.GetBlockScreenPosition(to);
    m_collectEffect->ToGameArea(TBlockColor::CollectBlock, area.GetBlockScreenPosition(from), end, landed);
}

void Match3Game::HitCollectBlock_CollectBoardEat(Position pos) {
    // A copy of the pointer rather than a reference, because the cells are freed at the end and
    // the piece's colour is still needed until then.
    const board::BlockPtr block = m_blocks[pos];
    if (!block)
        return;
    block->ChangeHP(block->Hp - 1);
    PlaySound("Game_CollectBoardCollet");
    // Each block that lands takes one hit point. A board with 2 left stays after the first landing
    // and is cleared by the second.
    if (block->Hp > 0)
        return;
    PlaySound("Game_CollectBoardClear");
    // Through the running level, which counts it.
    AddCollect(pos.x, pos.y, block->color, TBlockColor::CollectBoard);
    ++m_collectBoardEating;

    const Position second = SecondCellOfBoard(pos, block->color);
    const engine::NodeHandle effect = Effects().AddCustomEffect("BlockCollectBoard_Disappear", Geometry().GetPos(pos));
    // A horizontal board lies across the screen.
    if (effect && block->color == TBlockColor::CollectBoardH)
        effect->SetLocalAngles({0, 0, 90});
    // The cells are freed below while the effect still plays. The locks keep them reserved until
    // the delayed call releases them and lets the pieces fall.
    AddLock(pos.x, pos.y);
    if (GameUtil::CheckPosAvailable(second))
        AddLock(second.x, second.y);
    timer.AddDelayFunc(CollectBoardDisappear, Bind([this, pos, second, effect] {
                           RemoveCustomeEffect(effect);
                           ReleaseLock(pos.x, pos.y);
                           if (GameUtil::CheckPosAvailable(second))
                               ReleaseLock(second.x, second.y);
                           DropDown();
                           --m_collectBoardEating;
                       }));
    // Both of its cells are freed at once; the disappearance goes on on its own.
    HitCollectBlock_CollectBoardEat(pos, block->color);
}

// Takes the colour as an argument because the second cell follows from the board's orientation,
// which can no longer be read from the first cell once that is freed.
void Match3Game::HitCollectBlock_CollectBoardEat(Position pos, TBlockColor color) {
    MakeSpriteFree(pos);
    if (const Position second = SecondCellOfBoard(pos, color); GameUtil::CheckPosAvailable(second))
        MakeSpriteFree(second);
}

} // namespace level
