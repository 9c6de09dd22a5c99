// Obstacle hits: what they show and sound like, and the short sequences during which their cells stay locked.

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/catpaw/Match3CatPawCandyLogic.h"
#include "board/elements/verticalcover/Match3VerticalCoverLogic.h"
#include "board/model/GameUtil.h"
#include "board/rules/hits/GameSpecialLayerPool.h"
#include "core/base/Debug.h"
#include "level/board_play/Match3Game.h"
#include "level/effects/Match3EffectManager.h"
#include "level/layers/Match3BoxLayer.h"
#include "level/layers/Match3BubbleCoverLayer.h"
#include "level/layers/Match3SelfGrowLayer.h"
#include "level/pieces/GameBlock.h"

namespace level {

using board::GameUtil;
using board::Position;

namespace {

constexpr float BoxDropDelay = 0.3f;
constexpr float RandboxOpenDelay = 0.35f;
constexpr float HoneyCreatorEatDelay = 0.5f;
constexpr float HoneyCreatorCountDownTime = 0.1f;
// Wave n starts at n times this interval, and the links to it show LinkBetweenDelay after the wave
// before. Wave 2 starts at 0.4 s and its links show at 0.3 s, halfway from wave 1 at 0.2 s.
constexpr float LinkWaveInterval = 0.2f;
constexpr float LinkBetweenDelay = 0.1f;

// Diagonal neighbours do not count: their distance is above 1, squared or not.
bool SideBySide(Position a, Position b) {
    return Position::GetSqrtDistance(a, b) == 1;
}

} // namespace

bool Match3Game::HitBox(Position pos, TBlockColor color) {
    const bool hit = Match3Logic::HitBox(pos, color);
    if (hit) {
        // Read after the rules' hit, so the sound reflects what is left. The last digit decides:
        // 23 plays HitBox2 and 20 plays HitBox1.
        const int value = runtimeStageData->boxMap[pos];
        PlaySound(value % 10 != 0 ? "HitBox2" : "HitBox1");
        // What stands above waits a moment before it falls.
        m_dropLockMap.AddLock(pos);
        // The lock must go before DropDown, or the column would still be held when the fall is
        // worked out. The cell then joins the pool whose delayed work ProcessConveyors runs.
        timer1.AddDelayFunc(BoxDropDelay, Bind([this, pos] {
                                m_dropLockMap.ReleaseLock(pos);
                                DropDown();
                                m_gameSpecialLayerPool->Add(pos);
                            }));
    }
    // Refreshed whether or not the hit counted, so the picture follows the map either way.
    if (m_boxLayer)
        m_boxLayer->RefreshElem(pos.x, pos.y);
    return hit;
}

bool Match3Game::HitCage(Position pos) {
    const bool hit = Match3Logic::HitCage(pos);
    if (hit) {
        // The rules have already run, so one is added to the cage value to name the level that was
        // just broken: a cage now at 0 shows effect 1. FireCandlePlane calls the effect before it
        // removes the cage and passes the value as it is.
        if (const board::BlockPtr& block = m_blocks[pos])
            HitCageEffect(pos, engine::ToInt(block->cage) + 1);
    }
    return hit;
}

void Match3Game::HitCageEffect(Position pos, int hp) {
    // Other levels have no effect, and then the sound is left out too.
    if (hp != 1 && hp != 2)
        return;
    PlaySound("Cage");
    AddParticle(EMatch3Effect::CageEffect, hp, pos);
}

bool Match3Game::HitCageMove(Position pos) {
    const bool hit = Match3Logic::HitCageMove(pos);
    if (hit) {
        if (const board::BlockPtr& block = m_blocks[pos]) {
            // Uses the value left after the hit: 0 shows effect 1, 1 shows effect 2, and a higher
            // value shows nothing.
            if (block->cageMove == 0)
                AddParticle(EMatch3Effect::BeeEffect, 1, pos);
            else if (block->cageMove == 1)
                AddParticle(EMatch3Effect::BeeEffect, 2, pos);
        }
    }
    return hit;
}

bool Match3Game::HitCream(Position pos) {
    const bool hit = Match3Logic::HitCream(pos);
    if (hit) {
        AddParticle(EMatch3Effect::CreamEffect, pos);
        if (m_selfGrowLayer)
            m_selfGrowLayer->RefreshElem(pos.x, pos.y);
    }
    return hit;
}

void Match3Game::HitVerticleCover(Position p) {
    std::vector<Position> list;
    // Asked before the rules' hit at the end of this method, because the list describes the cover
    // as it stands before that hit.
    const Position dropAt = m_verticalCoverLogic->GetHitEffectList(p, list);
    // The last entry gets no hit effect: of three cells, the first two show one. Writing the test
    // as i + 1 also copes with an empty list, where size() - 1 would wrap round to a huge number.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        AddParticle(EMatch3Effect::VerticalCoverHit, list[i]);
    // An available cell means that the cover drops. An empty list picks the top variant of that
    // effect.
    if (dropAt.IsAvailable())
        AddParticle(list.empty() ? EMatch3Effect::VerticalCoverDropTop : EMatch3Effect::VerticalCoverDrop, dropAt);
    Match3Logic::HitVerticleCover(p);
}

void Match3Game::HitBubbleCover(Position pos) {
    Match3Logic::HitBubbleCover(pos);
    // The layer is redrawn after the rules, so it shows the bubble as the hit left it.
    if (m_bubbleCoverLayer)
        m_bubbleCoverLayer->RefreshBubble(pos.x, pos.y);
    PlaySound("Game_BubbleCoverHit");
}

Match3Game::Position Match3Game::ProcessBubbleCollect(Position pos) {
    const Position to = Match3Logic::ProcessBubbleCollect(pos);
    if (m_bubbleCoverLayer) {
        m_bubbleCoverLayer->RefreshBubble(pos.x, pos.y);
        // An available target means that the collectable moved: it dives out of the old cell and
        // rests in the new one. Otherwise it stays where it is, and bobs if a bubble still covers
        // it.
        if (to.IsAvailable()) {
            m_bubbleCoverLayer->RefreshCollect(pos.x, pos.y, false, Match3BubbleCoverLayer::Dive);
            m_bubbleCoverLayer->RefreshCollect(to.x, to.y, false, Match3BubbleCoverLayer::StayStill);
        } else {
            const bool covered = runtimeStageData->bubbleCoverMap[pos] >= 1;
            m_bubbleCoverLayer->RefreshCollect(
                pos.x, pos.y, false, covered ? Match3BubbleCoverLayer::Bob : Match3BubbleCoverLayer::StayStill);
        }
    }
    if (to.IsAvailable())
        PlaySound("Game_BubbleCollectHit");
    return to;
}

// ---- Links

void Match3Game::HitLink(Position pos, bool forceEat) {
    // A locked cell ignores the hit unless the caller forces it, which keeps ordinary hits out of
    // a group that is already clearing.
    if (IsLock(pos.x, pos.y) && !forceEat)
        return;
    const board::BlockPtr block = m_blocks[pos];
    // Health of zero or less means that the link has already broken, so a repeated hit cannot
    // start the group's clearing twice.
    if (!block || block->Hp <= 0 || block->IsEating())
        return;
    // Uses the health from before the hit. A link on its last point shows the clear effect further
    // down instead.
    if (block->Hp > 1)
        AddParticle(EMatch3Effect::BlockLinkEffect, block->Hp, pos);
    block->ChangeHP(block->Hp - 1);
    PlaySound("Game_LinkHit");
    if (block->Hp > 0)
        return;

    // Group numbers start at 1. With three groups, 1 to 3 are accepted, while 0 or 4 is logged and
    // ends the call before any lock is taken.
    const int group = runtimeStageData->linkMap[pos];
    const int groups = PlayingStageData->LinkGroup ? engine::Count(*PlayingStageData->LinkGroup) : 0;
    if (group <= 0 || group > groups) {
        core::Debug::LogError("error link group " + std::to_string(group));
        return;
    }
    // Stays set until the closing timer in ClearLinkGroup, as do the locks taken below.
    m_linkBlockEatEffect = true;
    AddParticle(EMatch3Effect::BlockLinkClearEffect, 1, pos);
    Cells cells;
    for (int packed : PlayingStageData->LinkGroup->at(group - 1))
        cells.emplace_back(packed);
    // The whole group is locked before the first wave, the hit cell included, so that nothing
    // falls into a cleared cell while later waves are still due. ClearLinkGroup releases the same
    // list.
    for (Position cell : cells)
        AddLock(cell.x, cell.y);
    ClearLinkGroup(pos, cells);
}

// The group clears in waves from the hit cell, each wave the cells beside the one before.
void Match3Game::ClearLinkGroup(Position origin, const Cells& group) {
    // The hit cell forms wave 0 by itself, so it must not wait for a later one.
    Cells waiting;
    for (Position cell : group) {
        if (cell != origin)
            waiting.push_back(cell);
    }
    Cells wave{origin};
    int waves = 0;
    // All waves are worked out in this one call, and only their effects are spread over time. Each
    // pass either takes cells out of the waiting list or leaves the next wave empty, so the loop
    // ends.
    while (!wave.empty()) {
        const float t = LinkWaveInterval * static_cast<float>(waves);
        EatLinkWave(wave, t);
        ++waves;
        Cells next;
        for (Position from : wave) {
            // Runs backwards so that erasing an entry does not make the loop skip one. A cell
            // leaves the list as soon as it is reached, so it joins one wave even when two cells
            // of the current wave touch it.
            for (int i = engine::Count(waiting) - 1; i >= 0; --i) {
                if (!SideBySide(waiting[i], from))
                    continue;
                next.push_back(waiting[i]);
                // Midway between the two cells.
                timer.AddDelayFunc(t + LinkBetweenDelay, Bind([a = waiting[i], b = from] {
                                       Effects().Show(EMatch3Effect::BlockLinkEffect, a, b);
                                   }));
                waiting.erase(waiting.begin() + i);
            }
        }
        // Cells that no wave can reach, in a group that is not joined through its sides, go with the next wave.
        if (next.empty() && !waiting.empty())
            next = std::exchange(waiting, {});
        wave = std::move(next);
    }
    // One interval after the last wave starts. For three cells in a row hit at one end, the waves
    // start at 0, 0.2 and 0.4 s and the locks go at 0.6 s. The group is captured by value because
    // the caller's list is gone by then.
    timer.AddDelayFunc(LinkWaveInterval * static_cast<float>(waves), Bind([this, group] {
                           m_linkBlockEatEffect = false;
                           for (Position cell : group)
                               ReleaseLock(cell.x, cell.y);
                           // Nothing is dropped here while the conveyors are moving.
                           if (IsTransporterMoveEnd())
                               DropDown();
                       }));
}

void Match3Game::EatLinkWave(const Cells& wave, float delay) {
    for (Position cell : wave) {
        const board::BlockPtr block = m_blocks[cell];
        if (!block)
            continue;
        // Called at once for every wave. The delay is handed to the piece, so later waves are
        // already told to go while earlier ones still show.
        if (block->color == TBlockColor::Link)
            block->Eat(delay);
        // The hit cell arrives with its health at zero and had its sound and effect in HitLink, so
        // it is passed over here.
        if (block->Hp > 0) {
            // The timer holds the piece itself, as the cell may be empty by the time it fires.
            // Health is read again then, and at zero just the sound plays.
            timer.AddDelayFunc(delay, Bind([this, block, cell] {
                                   PlaySound("Game_LinkClear");
                                   if (block->Hp > 0)
                                       AddParticle(EMatch3Effect::BlockLinkClearEffect, block->Hp, cell);
                               }));
        }
    }
}

// ---- Random boxes and honey creators

void Match3Game::EatBlockRandbox(Position p, bool forceEat) {
    const board::BlockPtr block = m_blocks[p];
    if (!block || !block->IsRandbox())
        return;
    if (IsLock(p.x, p.y) && !forceEat)
        return;
    // Held until the box opens, so a second unforced hit during that time is ignored.
    AddLock(p.x, p.y);
    // A box that goes to a collection target skips the burst.
    if (!AddCollect(p.x, p.y, block->color, TBlockColor::Randbox))
        AddParticle(EMatch3Effect::RandBoxEffect, engine::ToInt(block->color) - 69, p);
    block->PlayAnim(board::BlockAnimState::Eat);
    // Raised while the box opens and lowered in the timer. The two must stay paired, or the count
    // never returns to where it was.
    ++m_transporterBlockCount;
    timer.AddDelayFunc(RandboxOpenDelay, Bind([this, p, forceEat] {
                           // The lock is released first, so that the rules and the drop after them
                           // find the cell open. The rules' part of the hit happens here, 0.35 s
                           // after the box was struck.
                           ReleaseLock(p.x, p.y);
                           Match3Logic::EatBlockRandbox(p, forceEat);
                           --m_transporterBlockCount;
                           AddParticle(EMatch3Effect::RandBoxEffect_Open, p);
                           DropDown();
                       }));
}

void Match3Game::EatBlockHoneyCreator(Position p) {
    const board::BlockPtr block = m_blocks[p];
    // Unlike the random box, this one has no forced hit: a locked creator is left alone.
    if (!block || !block->IsHoneyCreator() || IsLock(p.x, p.y))
        return;
    AddLock(p.x, p.y);
    AddParticle(EMatch3Effect::HoneyCreatorEffectEat, engine::ToInt(block->color) - 88, p);
    m_honeyCreatorEatEffect = true;
    // The rules act at once. Only the lock, the flag and the drop wait for the effect to finish.
    Match3Logic::EatBlockHoneyCreator(p);
    timer.AddDelayFunc(HoneyCreatorEatDelay, Bind([this, p] {
                           m_honeyCreatorEatEffect = false;
                           ReleaseLock(p.x, p.y);
                           DropDown();
                       }));
}

void Match3Game::ProcessHoneyCreatorCountDownCheck() {
    // Both end indices are inclusive.
    for (int x = 0; x <= blockArea->BlockXEnd; ++x) {
        for (int y = 0; y <= blockArea->BlockYEnd; ++y) {
            // A covered or locked creator is passed over even when its count has run out.
            if (!GameUtil::CheckPosAvailable(x, y) || runtimeStageData->IsCover(x, y) || IsLock(x, y))
                continue;
            const board::BlockPtr& block = m_blocks(x, y);
            if (block && block->IsHoneyCreator() && block->Hp <= 0)
                ProcessHoneyCreatorCountDownCheck_Single({x, y});
        }
    }
}

void Match3Game::ProcessHoneyCreatorCountDownCheck_Single(Position p) {
    // The effect comes before the rules' step because it needs the piece's present colour.
    if (const board::BlockPtr& block = m_blocks[p])
        AddParticle(EMatch3Effect::HoneyCreatorEffectCD, engine::ToInt(block->color) - 88, p);
    Match3Logic::ProcessHoneyCreatorCountDownCheck_Single(p);
    // Hints wait while the countdown shows.
    ++m_cageMoveCreating;
    // A count and not a flag, because several creators can count down together: three of them
    // raise it by 3, and it is back only when the last timer fires.
    timer1.AddDelayFunc(HoneyCreatorCountDownTime, Bind([this] { --m_cageMoveCreating; }));
}

void Match3Game::ProcessCatPawCandy() {
    for (Position cell : blockArea->ColumnCells()) {
        if (const board::BlockPtr& block = m_blocks[cell]; block && block->IsCatPawCandy())
            m_catPawCandy->ProcessChangeColor(cell);
    }
    // Runs on every call, even with no such candy on the board, so that work left from earlier can
    // go on.
    m_catPawCandy->OnDelayProcess_CatPawCandy();
}

} // namespace level
