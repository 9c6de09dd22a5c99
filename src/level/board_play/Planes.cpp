// Planes, plane factories and blessings, and the candles that turn a colour into planes.

#include "board/data/StageDataRuntime.h"
#include "board/model/GameUtil.h"
#include "board/rules/gravity/DropLogic.h"
#include "board/rules/hits/HitLogic.h"
#include "content/GameBundleManager.h"
#include "core/config/CustomConfig.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/board_play/Match3Game.h"
#include "level/effects/GameEffect.h"
#include "level/effects/Match3EffectManager.h"
#include "level/flights/Match3PlaneEffect.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"

namespace level {

using board::GameUtil;
using core::CustomConfig;

namespace {

// All four times count from CandleClear: the screen effect appears at 1.5 s, the candles clear
// beneath it at 1.9 s, the effect goes at 2.2 s and the planes fire at 2.5 s. Changing one must
// keep that order, or the candles would vanish in plain view or the planes fire behind the effect.
constexpr float FullScreenEffectShow = 1.5f;
constexpr float CandlesClear = 1.9f;
constexpr float FullScreenEffectEnd = 2.2f;
constexpr float CandlePlanesFire = 2.5f;

} // namespace

// The planes land frames later; without the flights each lands as it takes off, so that the hits, and all that waits
// for them, still happen.
Match3Game::Cells Match3Game::FlyPlanesTo(Cells targets, TBlockColor color, Position from) {
    // With flights, each landing calls OnPlaneHit later, so the board has not been hit yet when
    // this returns. Callers get the targets, not the results.
    if (m_planeEffect) {
        m_planeEffect->PlaneHitEffect(color, from, targets, Bind([this](Position to) { OnPlaneHit(to); }));
        return targets;
    }
    for (Position target : targets)
        OnPlaneHit(target);
    // Called once after all the landings, to close the volley that no flight will close.
    PlaneHitEnd();
    return targets;
}

Match3Game::Cells Match3Game::PlaneColorExplode(Position pos, TBlockColor color) {
    Cells targets = Match3Logic::PlaneColorExplode(pos, color);
    PlaneExplodeEffect(pos, 1, 0);
    // With no target there is no flight and no landing; the burst and the sound have still played.
    if (!targets.empty())
        FlyPlanesTo(targets, color, pos);
    return targets;
}

Match3Game::Cells Match3Game::PlaneColorExplode(Position pos, TBlockColor logicColor, TBlockColor effectColor) {
    PlaneExplodeEffect(pos, 1, 0);
    // The rules are given both colours, while the flight is drawn in the effect colour alone.
    Cells targets = Match3Logic::PlaneColorExplode(pos, logicColor, effectColor);
    if (!targets.empty())
        FlyPlanesTo(targets, effectColor, pos);
    return targets;
}

// A plane never fires twice.
Match3Game::Cells Match3Game::PlaneExplode(Position position, TBlockColor color, int hp, float delay) {
    // Stops only for a block that is already marked as exploded. An empty cell goes on, so a plane
    // whose piece is gone can still fire.
    if (const board::BlockPtr& block = m_blocks[position]; block && block->isPlaneExplode)
        return {};
    PlaneExplodeEffect(position, hp, delay);
    AddParticle(EMatch3Effect::EatEffect, position);
    Cells targets = Match3Logic::PlaneExplode(position, color, hp, delay);
    if (!targets.empty())
        FlyPlanesTo(targets, color, position);
    return targets;
}

Match3Game::Cells Match3Game::FoldingPaperPlaneExplode(Position pos, TBlockColor color, int hp) {
    // Folding paper has its own path: no explosion sound, and no test for having fired before.
    AddParticle(EMatch3Effect::EatEffect, pos);
    Cells targets = Match3Logic::FoldingPaperPlaneExplode(pos, color, hp);
    if (!targets.empty())
        FlyPlanesTo(targets, color, pos);
    return targets;
}

void Match3Game::PlaneExplodeEffect(Position position, int /*hp*/, float delay) {
    // During show time the burst is left out, but the sound still plays.
    if (!m_atShowTime) {
        const engine::Vec3 centre = Geometry().GetPos(position);
        Effects().ShowDelay(EMatch3Effect::Bomb, 1, engine::Vec2(centre.x, centre.y), delay);
    }
    PlaySound("PlaneExplode");
}

// A plane that lands on another plane queues it to fire in a later frame.
void Match3Game::OnPlaneHit(Position to) {
    // A target off the board is dropped without a hit.
    if (!GameUtil::CheckPosAvailable(to))
        return;
    const board::BlockPtr block = m_blocks[to];
    // Only a bare plane is set off. Under a middle cover or in either kind of cage it takes an
    // ordinary hit below, so the obstacle is dealt with first.
    if (block && block->IsPlane() && !runtimeStageData->IsMidCover(to) && block->cage == board::TCage::None &&
        block->cageMove == 0) {
        // The plane is already going, so this landing adds nothing.
        if (block->IsEating())
            return;
        Match3Logic::MakeSpriteFree(to);
        // The block is stored with its cell, so the queue still knows which plane was hit when
        // ProcessPlaneQueues gets to it. That method empties the queue before firing, so chains
        // move on frame by frame.
        m_delayPlaneHitPlane.emplace_back(to, block);
        return;
    }
    // Anything special on the cell takes the hit first. The piece is hit only if nothing special
    // did, so one landing does not strike both.
    if (!m_hitLogic->Special(to, true, true, 0))
        m_hitLogic->Block(to, true, Position::UnAvailablePos, 0.01f, true, false);
}

Match3Game::Cells Match3Game::TakeFactoryTargets(Cells& taken) {
    Cells targets =
        FindPlaneFactoryBlessPos(m_dropLogic->GetDropingColumn(), CustomConfig::PlaneBlessCreateCount, taken);
    // The caller keeps this list for the whole launch and hands it to every search. If the create
    // count were 3, the second factory would search with the first one's three cells already
    // marked as taken.
    taken.insert(taken.end(), targets.begin(), targets.end());
    return targets;
}

// Without the flight's template each plane lands at once.
void Match3Game::LaunchFactoryFlight(TBlockColor templateColor, TBlockColor planeColor, Position from,
                                     const Cells& targets, std::function<void(Position)> landed) {
    // A factory's flight is that of its colour, 1 to 6, and a blessing's that of the plain piece it goes to.
    const bool factory = templateColor >= TBlockColor::PlaneFactory1 && templateColor <= TBlockColor::PlaneFactory6;
    // PlaneFactory3 gives 3. A plain piece's own value is used unchanged.
    const int colorIndex = factory ? engine::ToInt(templateColor) - engine::ToInt(TBlockColor::PlaneFactory1) + 1
                                   : engine::ToInt(templateColor);
    // The effect set, the template and the scene root may each be missing. Any of these leaves the
    // flight null and leads to the immediate landing below.
    const std::shared_ptr<engine::Template> prefab =
        gameEffect ? gameEffect->GetPlaneFactoryFlyPrefab(colorIndex) : nullptr;
    const engine::NodeHandle copy = prefab && match3Root ? prefab->Instantiate(match3Root->effectPool) : nullptr;
    const engine::Handle<PlaneFactoryFlys> flight = copy ? copy->Get<PlaneFactoryFlys>() : nullptr;
    // All targets land inside this call, so callers must have their locks and marks in place
    // before they launch.
    if (!flight) {
        for (Position target : targets)
            landed(target);
        return;
    }
    copy->SetLayerRecursively(match3Root->effectPool->Layer());
    copy->SetLocalPosition(engine::Vec3(0));
    flight->SetInfo(Geometry(), planeColor, from, targets);
    m_flyingPlaneFactoryEffect.push_back(flight);
    // The flight is taken off the list before the landing's own work runs. If the callback comes
    // again for another cell, the erase finds nothing and does no harm. The callback also holds
    // the flight, which keeps its handle at hand until then.
    flight->Begin(Bind([this, flight, landed = std::move(landed)](Position cell) {
        std::erase(m_flyingPlaneFactoryEffect, flight);
        landed(cell);
    }));
}

void Match3Game::LaunchPlaneFactories() {
    Cells taken;
    // Loops over a copy, because a launch without a template runs the landing at once, and that
    // may change the member queue.
    const std::vector<board::DelayPlaneFactory> factories = m_delayPlaneFactory;
    for (const board::DelayPlaneFactory& factory : factories) {
        const Cells targets = TakeFactoryTargets(taken);
        if (targets.empty())
            continue;
        for (Position target : targets) {
            AddParticle(EMatch3Effect::PlaneFactoryTargetEffect, target);
            // Locked before the launch, so no piece can move out from under the approaching plane.
            AddLock(target.x, target.y);
        }
        // One fixed offset turns a factory's colour into its plane's, so the two groups of enum
        // values must stay in the same order and at this distance.
        const TBlockColor planeColor = factory.color + 7;
        LaunchFactoryFlight(factory.color, planeColor, factory.pos, targets, Bind([this, planeColor](Position cell) {
                                HitPlaneFactoryEnd(cell, planeColor);
                                AddParticle(EMatch3Effect::PlaneFactoryChangePlaneEffect, cell);
                            }));
    }
}

void Match3Game::LaunchPlaneBlessings() {
    Cells taken;
    const Cells blessings = m_delayPlaneBless;
    for (Position from : blessings) {
        // The taken list is shared by all blessings of this frame, so two of them do not pick the
        // same cell.
        for (Position target : TakeFactoryTargets(taken)) {
            const board::BlockPtr& block = m_blocks[target];
            if (!block)
                continue;
            AddLock(target.x, target.y);
            AddParticle(EMatch3Effect::PlaneFactoryTargetEffect, target);
            // One flight for each target, since its look depends on the colour of the piece there.
            // A factory instead sends one flight to all of its targets.
            LaunchFactoryFlight(block->color, block->color, from, {target},
                                Bind([this](Position cell) { PlaneBlessAddPlane({cell}); }));
        }
    }
}

void Match3Game::PlaneBlessAddPlane(const Cells& hitList) {
    for (Position cell : hitList) {
        AddParticle(EMatch3Effect::PlaneBlessAddPlaneEffect, cell);
        // An empty cell skips the change but still gives up its lock and drops, so a piece that
        // has gone cannot leave its cell locked.
        if (const std::shared_ptr<GameBlock> block = GetBlock(cell)) {
            block->ChangeToPlane(CustomConfig::PlaneBlessCreateHp);
            block->SetVisible(true);
            block->SetCurState(board::BlockState::Normal);
        }
        // The order matters: the piece is a plane before the match check looks at it, and the lock
        // that the launch took is off before the check and the drop.
        ReleaseLock(cell.x, cell.y);
        EatMatchResultSecondCheck(cell, false);
        DropDown();
        m_dropLogic->needProcessDropDownEnd = true;
    }
}

int Match3Game::HitCandle(Position p) {
    const int result = Match3Logic::HitCandle(p);
    if (result > NoCandleHit) {
        if (const board::BlockPtr& block = m_blocks[p]) {
            // Uses the health left after the hit: 1 shows effect 2 and 2 shows effect 3. Any other
            // value shows nothing.
            if (block->Hp == 1)
                AddParticle(EMatch3Effect::PlaneAngleEffect, 2, p);
            else if (block->Hp == 2)
                AddParticle(EMatch3Effect::PlaneAngleEffect, 3, p);
        }
    }
    // Only raises the signal. ProcessPlaneQueues starts the conversion once no plane is waiting or
    // flying, so the board does not change in the middle of a hit.
    if (result == LastCandleOut)
        m_signalPlaneAngleBeginClear = true;
    return result;
}

void Match3Game::HitCandleBeginClearAngle() {
    for (Position cell : blockArea->ColumnCells()) {
        if (const board::BlockPtr& block = m_blocks[cell]; block && block->color == TBlockColor::PlaneAngle)
            block->BlockEvent(0);
    }
    m_candleChangePlaneList.clear();
    for (Position cell : HitPlaneAngle_AddPlane()) {
        // The colour is noted now because the piece may look different by the time FireCandlePlane
        // counts it. Empty cells are left out.
        if (const board::BlockPtr& block = m_blocks[cell])
            m_candleChangePlaneList.push_back({block->color, cell});
    }
    // Each lock is released in FireCandlePlane, after the screen effect.
    for (const board::CandleChangePlaneInfo& info : m_candleChangePlaneList)
        AddLock(info.pos.x, info.pos.y);
    // With nothing to convert, the candles clear at once and nothing is held back. Otherwise the
    // flag stops growth, belts and throws, and the filled list makes ProcessGrowth call
    // CandleClear.
    if (m_candleChangePlaneList.empty())
        HitPlaneAngleClearAngle();
    else
        m_isPlaneAngleBlockMove = true;
}

void Match3Game::CandleClear() {
    // Moved out at once, as a list still filled in the next frame would start the whole sequence
    // again.
    std::vector<board::CandleChangePlaneInfo> list = std::exchange(m_candleChangePlaneList, {});
    // The root is tested inside the timer because the scene may have gone in the meantime.
    timer1.AddDelayFunc(FullScreenEffectShow, Bind([this] {
                            if (!match3Root)
                                return;
                            m_planeAngleFullScreen = content::GameBundleManager::GetInstantiatePrefab(
                                "Match3Effect_PlaneAngleFullScreenEffect", match3Root->effectPool);
                            if (!m_planeAngleFullScreen)
                                return;
                            m_planeAngleFullScreen->SetLayerRecursively(match3Root->effectPool->Layer());
                            // The middle of the design screen.
                            const int halfWidth = engine::Screen::Width() / 2;
                            const int halfHeight = engine::Screen::Height() / 2;
                            // The vertical half is negative because the pool's y axis points up
                            // from the top. A 1080 by 1920 screen gives (540, -960), and odd sizes
                            // round down.
                            m_planeAngleFullScreen->SetLocalPosition(
                                {static_cast<float>(halfWidth), -static_cast<float>(halfHeight), 0});
                        }));
    // The delays decide the order, not the lines: this timer is set before the next one but fires
    // 0.3 s after it.
    timer1.AddDelayFunc(FullScreenEffectEnd, Bind([this] { DestroyPlaneAngleFullScreen(); }));
    timer1.AddDelayFunc(CandlesClear, Bind([this] { HitPlaneAngleClearAngle(); }));
    timer1.AddDelayFunc(CandlePlanesFire, Bind([this, list] {
                            for (const board::CandleChangePlaneInfo& info : list)
                                FireCandlePlane(info);
                            // Lowered after the last plane has fired, so the conveyors and growth
                            // cannot start between two of them.
                            m_isPlaneAngleBlockMove = false;
                        }));
}

void Match3Game::DestroyPlaneAngleFullScreen() {
    if (m_planeAngleFullScreen)
        m_planeAngleFullScreen->Destroy();
    // Forgetting the handle makes a second call do nothing, as does a call when the effect was
    // never created.
    m_planeAngleFullScreen = nullptr;
}

void Match3Game::FireCandlePlane(const board::CandleChangePlaneInfo& info) {
    // Released before the block is tested, so a cell that has lost its piece does not stay locked.
    ReleaseLock(info.pos.x, info.pos.y);
    const board::BlockPtr block = m_blocks[info.pos];
    if (!block)
        return;
    AddParticle(EMatch3Effect::PlaneAngleChangePlaneEffect, info.pos);
    // Both kinds of cage come off before the change, because the piece is to fire at once and not
    // stay held in its cell. The effect needs the cage level, so it comes before the removal.
    if (block->cage != board::TCage::None) {
        HitCageEffect(info.pos, engine::ToInt(block->cage));
        block->ChangeCage(board::TCage::None);
    }
    if (block->cageMove != 0)
        block->ChangeCageMove(0);
    // Counts the colour noted in HitCandleBeginClearAngle, since the next line overwrites the
    // piece's own.
    Match3Logic::AddCollect(info.pos, info.color);
    block->ChangeColor(TBlockColor::Plane, 0);
    PlaneColorExplode(info.pos, TBlockColor::Plane);
}

} // namespace level
