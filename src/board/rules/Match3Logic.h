#pragma once

#include "board/model/Area.h"
#include "board/model/DelayRecords.h"
#include "board/model/EMatch3Effect.h"
#include "board/model/Match3LockMap.h"
#include "board/model/SpecialEffectData.h"
#include "board/model/TimerMoveBlock.h"
#include "board/rules/BlockArea.h"
#include "board/rules/MatchResult.h"
#include "board/rules/TGameFlow.h"
#include "board/rules/gravity/BlockCreateState.h"
#include "engine/util/Event.h"
#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace board {

class DropLogic;
class ElementLogic;
class GameEnergy;
class GameFTUESpecific;
class GamePlane;
class GameRandom;
class GameSpecialLayerPool;
class HitLogic;
class Match3BigEatAColor2Logic;
class Match3BigIceCreatorLogic;
class Match3BigRotateColorsLogic;
class Match3BigStagedCollectLogic;
class Match3BottleLogic;
class Match3CatPawCandyLogic;
class Match3ChipsLogic;
class Match3ColorRandom;
class Match3EatAColorLogic;
class Match3FlowerCollectorLogic;
class Match3FoldingPaperLogic;
class Match3GroupBlock1Logic;
class Match3GroupBlock2Logic;
class Match3GroupBlock3Logic;
class Match3GroupIceBlockLogic;
class Match3GrowHpCollectLogic;
class Match3GrowHpLogic;
class Match3InvokeBlockLogic;
class Match3ItemCreatorLogic;
class Match3MultipleColorLogic;
class Match3PizzaLogic;
class Match3PizzaSoftBoxLogic;
class Match3PuzzleLogic;
class Match3Randbox;
class Match3RotateColorsLogic;
class Match3RoundStoneLogic;
class Match3StatueLogic;
class Match3TableClothLogic;
class Match3TransporterLogic;
class Match3TreasureBoxLogic;
class Match3UnderIceLayerLogic;
class Match3VerticalCoverLogic;
class StageData;
class StageDataRuntime;
struct StageBlock;

// The rules of the level being played: the grid of pieces, the moves, and one logic for each family of elements. It
// owns no screen. Level play derives from it and fills the hooks with views, and with the parts of play that wait on
// them: eating what a swap matched, removing eaten pieces, counting targets, the colour bombs and the win.
//
// Hits call one another while their callers are still scanning the grid, so read a cell again after any such call. The
// order of scans, hits, timers and random draws is part of the rules: recorded plays and tutorials depend on it.
//
// Overriding one overload hides the others; bring them back with a using-declaration.
class Match3Logic : public std::enable_shared_from_this<Match3Logic> {
public:
    // Builds the current level on a new board. Throws when its file is missing or broken.
    template <class Board = Match3Logic, class... Args>
    static std::shared_ptr<Board> Create(Args&&... args) {
        auto board = std::make_shared<Board>(std::forward<Args>(args)...);
        static_cast<Match3Logic&>(*board).SetUpLevel();
        return board;
    }

    // Only for Create: the board is of no use until its level has been set up.
    Match3Logic();
    virtual ~Match3Logic();

    // ---- State (Match3Logic.cpp)

    TGameFlow GetGameFlow() const { return m_gameFlow; }
    virtual void SetGameFlow(TGameFlow flow) { m_gameFlow = flow; }
    // False during the end sequence of a won level, but true again once that is over.
    bool IsPlayingGameFlow() const;
    bool IsEndingFlow() const;
    bool IsFtueState() const { return m_gameFlow == TGameFlow::EGameState_FTUE; }
    float GetGameTimeSinceStartUp() const { return timer.GetGameTimeSinceStartUp(); }

    const Grid<BlockPtr>& GetBlocks() const { return m_blocks; }
    // Null for an empty cell; throws outside the grid.
    BlockPtr GetBlock(Position pos) const { return m_blocks[pos]; }
    BlockPtr GetBlock(int x, int y) const { return m_blocks(x, y); }
    // Null also outside the grid and for a covered cell.
    BlockPtr GetBlockInArea(int x, int y) const;
    // None outside the grid and for an empty cell.
    TBlockColor GetBlockColor(int x, int y) const;
    void SetBlock(int x, int y, BlockPtr block) { m_blocks(x, y) = std::move(block); }

    void AddLock(int x, int y) { m_lockMap.AddLock(x, y); }
    void ReleaseLock(int x, int y) { m_lockMap.ReleaseLock(x, y); }
    bool IsLock(int x, int y) const { return m_lockMap.IsLock(x, y); }

    // Draws come from the tutorial's source while a tutorial runs and the level has one.
    int GetRandomNext();
    // The remainder of a raw draw. This and the scaled form below give different numbers from the same draw.
    int GetRandom(int range);
    int GetRandom(int min, int max);
    std::string GetSeed() const;

    void OnTransporterMove() { TransporterMoved(); }
    void OnDelRuntimeData(Position p) { DeleteRuntimeData(p); }
    void OnClearBlockLogic() { Clear(); }
    void CreateSpecialStaticBlock() { InitSpecialStaticBlock(); }

    // The logic that takes the hits on pieces of that kind, or null when the rules deal with them themselves.
    ElementLogic* GetElementLogic(TBlockColor kind) const;
    bool IsTransporterMoveEnd() const;
    Grid<int> GetBigIceCreatorList(Position pos);
    std::vector<Position> GetEatAColorList(TBlockColor color);
    void SetGroupIce(Position p, int dir);
    // Has the element logics write their records back into the level, for the editor to save.
    void SaveBlockStageData();

    // ---- Teardown (SetUp.cpp)

    // Leaves the moves and the level's data as they are.
    void ClearLogic();

    // ---- Creating and freeing pieces (Creation.cpp, gravity/Refill.cpp)

    // A plain piece without a kind yet. Its view stays hidden above row `inVisibleBeforeY`.
    virtual void CreateBlock(int x, int y, int inVisibleBeforeY);
    virtual void CreateBlock(int x, int y, TBlockColor color, int hp);
    void CreateBlock(int x, int y, const StageBlock& stageBlock);
    // `color` on the top-left cell and `empty` on the others.
    void CreateBlock(Position pos, const Area& area, TBlockColor color, TBlockColor empty, int hp);
    // A refill piece, whose kind the flags of row `createYPoint` decide.
    void CreateBlockWithDropConfig(int x, int y, int inVisibleBeforeY);
    void RefreshBlock(int x, int y);
    void RefreshBlockLockedState(int x, int y);

    void CreateCream(Position p);
    virtual void CreateSelfGrowRandbox(Position p);
    virtual void CreateBubbleCoverRandbox(Position p, int hp);
    // The thicker ice stays. Returns `hp`.
    virtual int CreateIceCover(Position p, int hp);
    virtual void CreateHoneyCage(Position p);

    // Empties the cell. The piece lives on for whoever still holds it.
    virtual void MakeSpriteFree(int x, int y);
    void MakeSpriteFree(Position p) { MakeSpriteFree(p.x, p.y); }
    void MakeSpriteFree(Position pos, const Area& area);
    void FreeAllBlocks();
    virtual void ClearGrid(Position p);

    // Counts a piece of the starting board, or one that leaves, against the refill limits of its kind.
    void AddCreateConfig(TBlockColor color);
    void DelCreateConfig(TBlockColor color);

    // ---- Matches (Matching.cpp)

    // None for a cell that cannot match now.
    TBlockColor GetBlockMatchColor(Position p) const;
    bool IsSameMatchColor(Position p, TBlockColor color) const;
    // The match through a cell. Nothing is eaten.
    PooledMatch CalMatchResult(Position position) const;
    bool Matched(Position position) const;
    bool MatchedBomb(Position position) const;
    bool MatchedPlane(Position position) const;

    // Creates the match's special and eats its cells.
    PooledMatch ProcessMatch(Position origin);
    // The same, followed by what the match has uncovered.
    PooledMatch EatMatchResult(Position position);
    virtual PooledMatch EatMatchResultSecondCheck(Position position, bool recursion);

    // ---- Moves (Moves.cpp)

    void ExchangeBlock(Position position1, Position position2);
    // Resolves the swap of the selected cells, which have been exchanged already. False when it comes to nothing.
    virtual bool ProcessExchange();
    void ClearSelected();
    void DecreaseStep();
    virtual void AddStep(int step);
    // Out of moves.
    virtual bool CheckLimit();
    bool IsStageFinish() const;
    // The first target of that kind that is still open, or -1.
    int GetCollectIndex(TBlockColor color) const;
    bool AddCollect(Position p, TBlockColor color) { return AddCollect(p.x, p.y, color, color); }
    bool AddCollect(int x, int y, TBlockColor color) { return AddCollect(x, y, color, color); }
    // True when the board has a swap or a match again.
    virtual bool AutoResort(bool isRandboxResort);

    // ---- The frame and falling (Frame.cpp)

    virtual void OnUpdate(float dt);
    // Still enough for a move to end.
    bool Steady() const;
    // Settles the pieces that have come to rest. True when that ate something.
    bool ProcessMoveEnd();
    // The end of a move. False outside play.
    virtual bool OnDropEndStepChange();
    virtual void OnDropEnd();
    // True when anything moved.
    virtual bool DropDown();
    void DropDownNoTransporterMove();
    bool HasDropingOrEating() const;
    void ChangeDroppingCount();
    void ChangeEatingCount();

    // ---- Eating (hits/Eating.cpp)

    // `bExpoded`: struck by a special. `eatPos`: the cell that the piece is drawn towards.
    void EatBlock(Position position, bool bExpoded, Position eatPos, float delay, bool clearAround, bool isEatAColor2);
    // Queues what follows from eating a cell. `clearAround` counts only without a delay.
    void AddDelayProceedGrid(int x, int y, float delay, BlockPtr block, bool bExploded, bool clearAround);
    void AddDelayProceedGrid(int x, int y, DelayProceedGrid grid);
    virtual void EatBlockRandbox(Position p, bool forceEat);
    virtual void EatBlockHoneyCreator(Position pos);
    void EatBlockRandboxStep2(const std::vector<Position>& list);
    void EatBlockHoneyCreatorStep2(const std::vector<Position>& list);
    // Has the cell tested for a match when level play next gets to it.
    void AddSpecialLayerEat(Position pos);

    // ---- Routing a hit to the layer or element that takes it (hits/HitRouting.cpp)

    // True when something absorbed the hit; otherwise the caller eats the piece.
    bool HitSpecialLayerOrBlock(Position p, bool isBomb, bool isPlane, float delay);
    void ClearThingsAround(int x, int y, TBlockColor color);
    void ClearSelfGrown(int x, int y);
    // Keeps further neighbour hits of this wave off the cell.
    void SetProcessThingsAround(int x, int y);
    void SetProcessThingsAround(Position pos) { SetProcessThingsAround(pos.x, pos.y); }
    virtual void ProcessEatChanges(const DelayProceedGrid& processGrid);

    // ---- Hits on layers and cages (hits/LayerHits.cpp)

    // Takes one layer. False when there was none that this hit could break.
    bool ProcessEatIce(int x, int y, bool isSpecial);
    // The colour None fits every box.
    bool IsHitBox(Position pos, TBlockColor color) const;
    virtual bool HitBox(Position pos, TBlockColor color);
    virtual bool HitCream(Position pos);
    virtual void HitBubbleCover(Position pos);
    // Where the cell's bubble fled to, or an unavailable position.
    virtual Position ProcessBubbleCollect(Position pos);
    virtual void HitVerticleCover(Position p);
    virtual bool HitCage(Position pos);
    virtual bool HitCageMove(Position p);

    // ---- Hits on obstacle pieces (hits/ObstacleHits.cpp). A bool tells that the piece was eaten.

    bool HitHardBlock(Position pos, TBlockColor color);
    void HitChocolate(Position pos);
    void HitSlicedSalmon(Position pos);
    void HitCollectBlock(Position pos);
    // Reserves a place on the first collect board that has one left.
    Position GetCollectBoardBySeq();
    // True whenever the jar was reached.
    bool HitJamJar(Position pos, TBlockColor color);
    void HitBigChocolate(Position pos, bool isBombOrPlane, bool isBottle);
    Position GetBigChocolateBlockPos(Position p) const;
    void HitBigChocolateEat(Position pos);
    bool HitNut(Position pos);
    bool HitStrawberry(Position pos);
    bool HitPlaneBless(Position pos);
    void HitItemCreator(Position pos);
    virtual void HitLink(Position pos, bool forceEat);
    virtual void HitNest(Position pos);

    static constexpr int NoCandleHit = 0;
    static constexpr int CandleHit = 1;
    static constexpr int LastCandleOut = 2;
    virtual int HitCandle(Position p);
    void HitPlaneAngleClearAngle();
    // The cells of the commonest colour, which the candles turn into planes.
    std::vector<Position> HitPlaneAngle_AddPlane() const;
    void HitPlaneFactory(Position pos);
    void HitPlaneFactoryEnd(Position to, TBlockColor color);

    // ---- Bombs and planes (hits/Explosions.cpp). A list holds the cells that the planes are to fly to.

    // Fired by the player, at the cost of a move.
    void BombExlodePositive(TBlockColor color, Position p);
    virtual void BombExplodeFirstTime(TBlockColor color, Position position);
    virtual void BombExplode(Position position, float delay);
    virtual void MatchBombExplode(int x, int y);
    void PlaneExplodePositive(Position p);
    void PlaneExplodeWithEnergy(Position position, float delay);
    void PlaneExplodeWithEnergy(const DelayEatPlane& plane);
    void PlaneExplode(Position position, float delay);
    void PlaneExplode(const DelayEatPlane& plane);
    virtual std::vector<Position> PlaneExplode(Position position, TBlockColor color, int hp, float delay);
    virtual std::vector<Position> PlaneColorExplode(Position pos, TBlockColor color);
    virtual std::vector<Position> PlaneColorExplode(Position pos, TBlockColor logicColor, TBlockColor effectColor);
    virtual std::vector<Position> FoldingPaperPlaneExplode(Position pos, TBlockColor color, int hp);
    // Every plane of a wave has landed.
    virtual void PlaneHitEnd();

    // ---- What acts between moves (Growth.cpp)

    void ProcessSelfGrowBlock();
    bool CanSelfGrowTo(Position pos) const;
    virtual void SelfGrowTo(Position p);
    bool ProcessSelfGrowIce();
    bool CanSelfGrowIceGrow(Position p) const;
    virtual void SelfGrowIceTo(Position p);
    // Starts the countdown of the honey creators that have none yet.
    void RecordCurrentHoneyCreator();
    void ProcessHoneyCreatorCountDown();
    virtual void ProcessHoneyCreatorCountDownCheck_Single(Position p);
    void ExplodeHoneyCreator(Position p);

    // ---- A bottle's shot (hits/BottleShot.cpp)

    void ProcessBottle_ClearLine(Position p, TBlockColor color, TDirection dir);
    void ProcessBottle_ClearBottleBlock(Position p, TDirection dir);

    // ---- Boosters (hits/Boosters.cpp). They cost no move.

    bool HammerEat(Position pos);
    bool CanGloveExchange(Position pos) const;
    // Starts the swap, which level play finishes.
    bool GloveExchange(Position pos1, Position pos2);
    // Sweeps the row and the column at `speed` seconds a cell. Returns the seconds until that is over.
    float KnivesAndForksEat(Position pos, float speed, float verticalWaitingTime, float horizontalWaitingTime);
    bool CanKnivesAndForksEat(Position pos) const;

    // ---- Choosing cells for effects (CellPickers.cpp)

    std::vector<Position> GetAvailableBlockPosList() const;
    // Up to `count` plain pieces, drawn at random.
    std::vector<Position> FindNormalBlockPos(TBlockColor excludeColor, int count,
                                             const std::vector<Position>& exceptList = {});
    std::vector<TBlockColor> GetBlockAreaNormalColor() const;
    Position GetCreateEatAColorPos();
    bool IsExchangeNormalBlock(Position fromPos, TDirection dir) const;
    // Up to `n` plain pieces, those in still columns and in the open first.
    std::vector<Position> FindPlaneFactoryBlessPos(const ColumnFlags& dropingColumn, int n,
                                                   const std::vector<Position>& exceptList);

    // ---- Hooks that carry rules. Without level play, these do nothing.

    // Eats the match through a cell, and tells whether there was one.
    virtual bool CalAndEatMatchResult(Position /*position*/) { return true; }
    // The same, returning the bomb that the match made.
    virtual BlockPtr EatMatchResultReturnBomb(Position /*position*/) { return nullptr; }
    // Whether some swap makes a match.
    virtual bool CheckExchangeablePos() { return true; }
    // True when the piece flies to a target of the level.
    virtual bool AddCollect(int /*x*/, int /*y*/, TBlockColor /*flyColor*/, TBlockColor /*collectColor*/) {
        return true;
    }
    virtual void EatEatAColor2(TBlockColor /*color*/, Position /*startPos*/, Position /*toPos*/) {}
    virtual void EatEatAColor_Normal(TBlockColor /*color*/, Position /*startPos*/) {}
    virtual void EatEatAColor_Plane(TBlockColor /*color*/, Position /*startPos*/) {}
    virtual void EatEatAColor_SelfExplode(Position /*startPos*/) {}
    virtual void ProcessBottle(Position /*pos*/, TBlockColor /*color*/, TDirection /*dir*/) {}
    // The big chocolate whose middle is at `pos` has broken.
    virtual void HitBigChocolate(Position /*pos*/, const BlockPtr& /*block*/) {}
    virtual void HitBlockStep(Position /*p*/) {}
    virtual void HitCollectBlockCollect(Position /*from*/, Position /*to*/) {}
    virtual void GameAreaToGameArea(TBlockColor /*color*/, const Area& /*from*/, Position /*to*/,
                                    std::function<void(int)> /*flyEndCallback*/) {}
    virtual void CheckFTUE() {}

    // ---- Hooks for the view

    virtual engine::NodeHandle AddParticle(EMatch3Effect /*effect*/, Position /*pos*/) { return {}; }
    virtual engine::NodeHandle AddParticle(EMatch3Effect /*effect*/, int /*num*/, Position /*pos*/) { return {}; }
    virtual engine::NodeHandle AddParticle(EMatch3Effect /*effect*/, const std::string& /*num*/, Position /*pos*/) {
        return {};
    }
    virtual engine::NodeHandle AddParticle(EMatch3Effect /*effect*/, const Area& /*area*/) { return {}; }
    virtual void RemoveParticle(EMatch3Effect /*effect*/, float /*delay*/) {}
    virtual engine::NodeHandle AddCustomeEffect(EMatch3Effect /*e*/, const Area& /*area*/) { return {}; }
    virtual void AddCustomeEffect(const std::string& /*effectName*/, engine::Vec3 /*posStart*/,
                                  engine::Vec3 /*posEnd*/) {}
    virtual void RemoveCustomeEffect(engine::NodeHandle /*obj*/) {}
    virtual void AddGridFlash(Position /*pos*/, float /*delay*/) {}

    virtual void ClearUnderIceLayer(int /*x*/, int /*y*/) {}
    virtual void RefreshUnderIceLayer() {}
    virtual void RefreshIceLayer() {}
    virtual void RefreshIceLayer(int /*x*/, int /*y*/) {}
    virtual void RefreshTableClothLayer() {}
    virtual void RefreshPuzzleLayer() {}
    virtual void SetBlockBoxOrCreamState(int /*x*/, int /*y*/, bool /*b*/) {}

    // Places the view of every piece, or of one, at its cell.
    void RefreshBlockAreaPos();
    virtual void RefreshBlockAreaPos(int /*x*/, int /*y*/) {}
    virtual void BlockDropStraight(int /*x*/, int /*y1*/, int /*y2*/) {}
    virtual void BlockDropIndirect(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}
    // A piece has come to rest on the cell.
    virtual void ProcessMoveEnd(int /*i*/, int /*j*/) {}
    virtual void ResetHelpTime() {}

    virtual void EnergyLottery_Start(Position /*pos*/) {}
    virtual void EnergyLottery_SetCount(int /*count*/) {}
    virtual void EnergyLottery_AddOne() {}
    virtual void AdsBubble_Start(Position /*pos*/) {}
    virtual engine::Vec3 GetBlockTransfromTemp(Position /*pos*/) { return {}; }
    virtual engine::Vec3 GetScreenPoint(engine::Vec3 /*to*/) { return {}; }

    // ---- Data, shared with the element logics and with level play

    // The copy of the level that is played on. Its `StepLimit` counts the moves left.
    std::shared_ptr<StageData> PlayingStageData;
    std::unique_ptr<StageDataRuntime> runtimeStageData;
    std::shared_ptr<BlockArea> blockArea;
    Grid<BlockPtr> m_blocks;
    TGameFlow m_gameFlow = TGameFlow::EGameState_UnStart;
    SpecialEffectData m_curSpecialEffectData;

    GameTimer timer;
    TimerMoveBlock timerMoveBlock{timer};
    TimerMoveBlock timerItemGloveMoveBlock{timer};

    // A cell locked here neither falls nor matches.
    Match3LockMap m_lockMap;
    // Cells that the current wave of neighbour hits has already reached.
    Match3LockMap m_clearAroundLockMap;
    Match3LockMap m_dropLockMap;

    // A cleared entry has x = -1.
    std::array<Position, 2> m_selectedPos;
    std::array<Position, 2> m_itemGlovePos;
    // A move has been spent and has not ended yet.
    bool m_stepChange = false;
    bool m_preProcessDone = false;
    // Cream and growing ice spread only after a move that hit none.
    int m_hitCreamCountInStep = 0;
    int m_hitSelfGrowIceInStep = 0;
    // Broken boxes that are still to be collected.
    int m_collectAnimDelay = 0;
    bool m_tableClothOpening = false;
    bool m_puzzleOpening = false;
    bool m_bEndGameAnimPlayed = false;

    std::vector<DelayProceedGrid> m_delayProcessGridMap;
    // Cells to test for a match again in the next frame.
    std::vector<Position> m_delayCheck;
    // These four are drained by level play.
    std::vector<DelayPlaneFactory> m_delayPlaneFactory;
    std::vector<Position> m_delayPlaneBless;
    std::vector<DelayEatPlane> m_delayPlaneHitPlane;
    std::vector<Position> m_delayHoneyCreator;

    // The row of the birth cell that is being refilled.
    int createYPoint = 0;
    BlockCreateState hardBlockCreateState;
    BlockCreateState nutCreateState;
    BlockCreateState planeDesingCreateState;
    BlockCreateState planeBlessCreateState;
    BlockCreateState collectBlockCreateState;
    BlockCreateState randboxCreateState;
    BlockCreateState hardBlock7CreateState;
    BlockCreateState honeyCreatorCreateState;
    BlockCreateState FlowerCreateState;
    BlockCreateState JamJarCreateState;
    BlockCreateState KeyCreateState;
    BlockCreateState PuzzlePieceCreateState;
    BlockCreateState CatPawCandyCreateState;
    BlockCreateState StepCreateState;
    BlockCreateState ItemCreatorCreateState;

    using VoidDelegate = engine::Event<>::Handler;
    using PositionDelegate = engine::Event<Position>::Handler;

    // Declared ahead of the logics that subscribe to them, so that they are destroyed after those.
    engine::Event<> TransporterMoved;
    engine::Event<Position> DeleteRuntimeData;
    engine::Event<> Clear;
    engine::Event<> InitSpecialStaticBlock;

    std::shared_ptr<GameRandom> m_random;
    // Null unless the level has a seed of its own.
    std::shared_ptr<GameRandom> m_ftueRandom;
    std::unique_ptr<Match3ColorRandom> m_colorRandom;
    std::unique_ptr<GameFTUESpecific> ftueSpecific;

    std::unique_ptr<DropLogic> m_dropLogic;
    std::unique_ptr<HitLogic> m_hitLogic;
    std::unique_ptr<GameSpecialLayerPool> m_gameSpecialLayerPool;
    std::unique_ptr<GamePlane> m_gamePlane;
    std::shared_ptr<GameEnergy> m_gameEnergy;

    std::unique_ptr<Match3Randbox> m_randbox;
    std::unique_ptr<Match3EatAColorLogic> m_eatAColorLogic;
    std::unique_ptr<Match3TransporterLogic> m_transporterLogic;
    std::unique_ptr<Match3TableClothLogic> m_tableClothLogic;
    std::unique_ptr<Match3PuzzleLogic> m_puzzleLogic;
    std::unique_ptr<Match3VerticalCoverLogic> m_verticalCoverLogic;
    std::unique_ptr<Match3TreasureBoxLogic> m_treasureBox;
    std::unique_ptr<Match3BottleLogic> m_bottleLogic;
    std::unique_ptr<Match3BigEatAColor2Logic> m_bigEatAColor2;
    std::unique_ptr<Match3BigIceCreatorLogic> m_bigIceCreator;
    std::unique_ptr<Match3RotateColorsLogic> m_rotateColors;
    std::unique_ptr<Match3BigRotateColorsLogic> m_bigRotateColors;
    std::unique_ptr<Match3InvokeBlockLogic> m_invokeBlock;
    std::unique_ptr<Match3GroupIceBlockLogic> m_groupIce;
    std::unique_ptr<Match3FlowerCollectorLogic> m_flowerCollector;
    std::unique_ptr<Match3MultipleColorLogic> m_multipleColor;
    std::unique_ptr<Match3BigStagedCollectLogic> m_bigStagedCollect;
    std::unique_ptr<Match3StatueLogic> m_statue;
    std::unique_ptr<Match3GrowHpLogic> m_growHp;
    std::unique_ptr<Match3GrowHpCollectLogic> m_growHpCollect;
    std::unique_ptr<Match3RoundStoneLogic> m_roundStone;
    std::unique_ptr<Match3ChipsLogic> m_chips;
    std::unique_ptr<Match3PizzaLogic> m_pizza;
    std::unique_ptr<Match3PizzaSoftBoxLogic> m_pizzaSoftBox;
    std::unique_ptr<Match3GroupBlock1Logic> m_groupBlock1;
    std::unique_ptr<Match3GroupBlock2Logic> m_groupBlock2;
    std::unique_ptr<Match3GroupBlock3Logic> m_groupBlock3;
    std::unique_ptr<Match3FoldingPaperLogic> m_foldingPaper;
    std::unique_ptr<Match3CatPawCandyLogic> m_catPawCandy;
    std::unique_ptr<Match3ItemCreatorLogic> m_itemCreator;
    std::unique_ptr<Match3UnderIceLayerLogic> m_underIcelogic;

protected:
    // The steps of the set-up, in order. The level is read and the generators are seeded after the first.
    virtual void InitResources() {}
    // Must leave a measured `blockArea`.
    virtual void InitBlockArea();
    virtual void InitLogicClass();
    virtual void InitData();

    virtual std::shared_ptr<GameEnergy> CreateGameEnergy();
    // Whether the player may pick the piece. Level play adds the sound of a refusal.
    virtual bool IsSelectable(LogicBlock& block);

private:
    void SetUpLevel();
    void InitStageData();
    void InitSeed();
    void InitRuntimeStageData();
    void InitElementLogics();
    void InitCreateStates();
    void StartElementLogics();
    void AdvanceCreateStates();

    void BlockHitByKnivesAndForks(Position pos, float delayTime);
    void StrikeWithKnivesAndForks(Position pos);
    void FinishKnivesAndForks(const std::vector<Position>& cells);
    void ForgetKnivesAndForksHits();
    void TempKniveForkRefreshBlockLockedState(int x, int y);

    int m_secondCheckRepeats = 0;
    // The big pieces that the current sweep of the knives and forks has struck, by their anchor cells.
    std::vector<Position> m_hittedBigChocolate;
    std::vector<Position> m_hittedPizza;
    std::vector<Position> m_hittedPizzaSoftBox;
};

} // namespace board
