// Bringing a level to life, and clearing it away.

#include "board/BoardContext.h"
#include "board/data/FixStageStepManager.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/data/StageStepData.h"
#include "board/energy/GameEnergy.h"
#include "board/rules/ElementLogics.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/StartingBoard.h"
#include "board/rules/gravity/DropLogic.h"
#include "board/rules/hits/GameSpecialLayerPool.h"
#include "board/rules/hits/HitLogic.h"
#include "board/rules/random/GameFTUESpecific.h"
#include "board/rules/random/GameRandom.h"
#include "board/rules/random/Match3ColorRandom.h"
#include "board/targeting/GamePlane.h"
#include "core/GlobalVars.h"

#include <cmath>

namespace board {

using core::GlobalVars;

namespace {

int ChallengeReduction(BoardContext& context) {
    // The first challenge that applies decides, and the two reductions are not added up.
    for (Challenge challenge : {Challenge::ConsecutivePass, Challenge::Order}) {
        if (context.IsChallengeStage(challenge))
            return context.GetReduceSteps(challenge);
    }
    return 0;
}

int AdjustedStepLimit(int level, int storedLimit) {
    BoardContext& context = BoardContext::Instance();
    const int fixedLimit = FixStageStepManager::Instance().GetFixStageStep(level);
    // A fixed limit below 1 counts as none. With a stored limit of 30, a reduction of 3 and a step
    // change of 2, a fixed limit of 25 gives 24, and a fixed limit of 0 gives 29.
    const int limit = (fixedLimit >= 1 ? fixedLimit : storedLimit) - ChallengeReduction(context);
    return limit + StageStepData::Instance().GetStepChange(level, context.StepChangeGroup());
}

} // namespace

// The constructor and destructor are defined here, where the element classes are complete, because
// a unique_ptr cannot delete an incomplete type.
Match3Logic::Match3Logic() = default;
Match3Logic::~Match3Logic() = default;

// Each step builds on the ones before it: the seed is read from the stage data, the runtime data
// is hooked into the block area, and the logics are handed the random generators. InitData comes
// last because it uses them all.
void Match3Logic::SetUpLevel() {
    InitResources();
    InitStageData();
    InitSeed();
    InitBlockArea();
    InitRuntimeStageData();
    InitLogicClass();
    InitData();
}

void Match3Logic::InitStageData() {
    const int level = BoardContext::Instance().CurStageNum();
    const std::shared_ptr<StageData> stored = StageData::LoadStageData(level);
    // The stored data stays reachable as the reference for the starting values, while play changes
    // PlayingStageData.
    GlobalVars::Instance().CurStageData = stored;
    stored->StepLimit = AdjustedStepLimit(level, stored->StepLimit);

    PlayingStageData = stored->Copy;
    // The adjustment was made on the stored data, so it is carried over by hand. Both start from
    // the same number, and DecreaseStep then lowers the playing one.
    PlayingStageData->StepLimit = stored->StepLimit;
    PlayingStageData->Init(*this);
}

void Match3Logic::InitSeed() {
    BoardContext& context = BoardContext::Instance();
    GlobalVars& vars = GlobalVars::Instance();
    m_random = vars.AutoPlayMode ? std::make_shared<GameRandom>("autoPlayRandom", context.AutoPlaySeed())
                                 : std::make_shared<GameRandom>("randomSeed");
    // The exchange clears the request, so one request reseeds one level. The new seed is the
    // millisecond part of the clock: a time of 12.345 gives about 345.
    if (std::exchange(vars.Reseed, false))
        PlayingStageData->Seed = static_cast<int>(std::fmod(context.RealTime() * 1000, 1000.0f));
    // A seed of 0 means that the level is not seeded. The colour generator then gets whatever
    // m_ftueRandom holds, which is null after ClearLogic.
    if (PlayingStageData->Seed != 0)
        m_ftueRandom = std::make_shared<GameRandom>("ftueRandom", PlayingStageData->Seed);
    m_colorRandom = std::make_unique<Match3ColorRandom>(*this, m_random, m_ftueRandom);
}

void Match3Logic::InitBlockArea() {
    blockArea = std::make_shared<BlockArea>(PlayingStageData);
}

void Match3Logic::InitRuntimeStageData() {
    runtimeStageData = std::make_unique<StageDataRuntime>(*this);
    runtimeStageData->InitLockMap(m_lockMap);
    // The block area borrows this pointer and does not own it, so it has to be set again whenever
    // runtimeStageData is replaced.
    engine::Require(blockArea).runtimeStageData = runtimeStageData.get();
}

std::shared_ptr<GameEnergy> Match3Logic::CreateGameEnergy() {
    return std::make_shared<GameEnergy>(*this);
}

void Match3Logic::InitLogicClass() {
    m_dropLogic = std::make_unique<DropLogic>(*this);
    m_hitLogic = std::make_unique<HitLogic>(*this);
    m_gameSpecialLayerPool = std::make_unique<GameSpecialLayerPool>(*this);
    m_gamePlane = std::make_unique<GamePlane>(*this);
    m_gameEnergy = CreateGameEnergy();
    InitElementLogics();
    ftueSpecific = std::make_unique<GameFTUESpecific>();
}

// The order matters: some of these draw random numbers, and the board's events reach them in it.
void Match3Logic::InitElementLogics() {
    // The colour generator is dereferenced here, as m_random is further down, so InitSeed must
    // have run.
    m_randbox = std::make_unique<Match3Randbox>(*this, *m_colorRandom);
    m_eatAColorLogic = std::make_unique<Match3EatAColorLogic>(*this);
    m_transporterLogic = std::make_unique<Match3TransporterLogic>(*this);
    m_tableClothLogic = std::make_unique<Match3TableClothLogic>(*this);
    m_puzzleLogic = std::make_unique<Match3PuzzleLogic>(*this);
    m_verticalCoverLogic = std::make_unique<Match3VerticalCoverLogic>(*this);
    m_treasureBox = MakeElementLogic<Match3TreasureBoxLogic>(*this, *m_colorRandom);
    m_bottleLogic = std::make_unique<Match3BottleLogic>(*this);
    m_bigEatAColor2 = MakeElementLogic<Match3BigEatAColor2Logic>(*this);
    m_bigIceCreator = MakeElementLogic<Match3BigIceCreatorLogic>(*this);
    m_rotateColors = MakeElementLogic<Match3RotateColorsLogic>(*this);
    m_bigRotateColors = MakeElementLogic<Match3BigRotateColorsLogic>(*this);
    m_invokeBlock = MakeElementLogic<Match3InvokeBlockLogic>(*this);
    m_groupIce = MakeElementLogic<Match3GroupIceBlockLogic>(*this);
    m_flowerCollector = MakeElementLogic<Match3FlowerCollectorLogic>(*this);
    m_multipleColor = MakeElementLogic<Match3MultipleColorLogic>(*this);
    m_bigStagedCollect = MakeElementLogic<Match3BigStagedCollectLogic>(*this);
    m_statue = MakeElementLogic<Match3StatueLogic>(*this);
    m_growHp = MakeElementLogic<Match3GrowHpLogic>(*this);
    m_growHpCollect = MakeElementLogic<Match3GrowHpCollectLogic>(*this);
    m_roundStone = MakeElementLogic<Match3RoundStoneLogic>(*this);
    m_chips = MakeElementLogic<Match3ChipsLogic>(*this);
    m_pizza = MakeElementLogic<Match3PizzaLogic>(*this);
    m_pizzaSoftBox = MakeElementLogic<Match3PizzaSoftBoxLogic>(*this);
    m_groupBlock1 = MakeElementLogic<Match3GroupBlock1Logic>(*this);
    m_groupBlock2 = MakeElementLogic<Match3GroupBlock2Logic>(*this);
    m_groupBlock3 = MakeElementLogic<Match3GroupBlock3Logic>(*this);
    m_foldingPaper = MakeElementLogic<Match3FoldingPaperLogic>(*this);
    m_catPawCandy = MakeElementLogic<Match3CatPawCandyLogic>(*this, *m_colorRandom);
    m_itemCreator = std::make_unique<Match3ItemCreatorLogic>(*this);
    m_underIcelogic = std::make_unique<Match3UnderIceLayerLogic>(*this, *m_random);
}

void Match3Logic::InitData() {
    // weak_from_this gives an empty pointer unless a shared_ptr already owns this object, so the
    // level has to be created through one.
    BoardContext::Instance().RegisterLogic(weak_from_this());
    SetGameFlow(TGameFlow::EGameState_UnStart);
    m_gameSpecialLayerPool->Init();
    // The counters read the targets' counts, so they come before those are zeroed.
    InitCreateStates();
    GlobalVars::Instance().JumpStageNow = false;
    // The drop logic keeps pointers to both lock maps and to the block area. They must stay alive
    // and in place for as long as it is used.
    m_dropLogic->InitLogic(m_lockMap, m_dropLockMap);
    PlayingStageData->InitCollectTargets();
    runtimeStageData->InitCoverMap();
    runtimeStageData->InitPuzzleMap();

    // The board is filled before the element logics start, because building it hands them the
    // cells of the pieces that they adopt. The swap check also needs the finished board.
    StartingBoard(*this).Build();
    StartElementLogics();
    ClearSelected();
    CheckExchangeablePos();
    RecordCurrentHoneyCreator();
}

// The cat paw logic is not among these. StartingBoard starts it during the build, since its
// colours are needed while the cells are being filled.
void Match3Logic::StartElementLogics() {
    m_tableClothLogic->InitBlockState(*this);
    m_puzzleLogic->InitBlockState(*this);
    // The pointers are borrowed for the loop, and the order of the list is the order in which the
    // logics start.
    const std::initializer_list<ElementLogic*> logics{
        m_foldingPaper.get(), m_invokeBlock.get(),  m_groupIce.get(),    m_flowerCollector.get(), m_bigIceCreator.get(),
        m_pizza.get(),        m_pizzaSoftBox.get(), m_groupBlock1.get(), m_groupBlock2.get(),     m_groupBlock3.get()};
    for (ElementLogic* logic : logics)
        logic->OnInit();
}

// Resets what would leak from one level into the next. The logic objects themselves stay until
// InitLogicClass replaces them, and the drop logic must exist when this is called.
void Match3Logic::ClearLogic() {
    m_dropLogic->ClearLogic();
    FreeAllBlocks();
    m_clearAroundLockMap.Clear();
    m_delayProcessGridMap.clear();
    m_delayHoneyCreator.clear();
    m_delayPlaneBless.clear();
    m_delayPlaneHitPlane.clear();
    m_delayPlaneFactory.clear();
    // Cells still queued by AutoResort belong to the old board, and would be checked against the
    // new one.
    m_delayCheck.clear();
    ForgetKnivesAndForksHits();

    GlobalVars::Instance().StartStageItem.fill(core::PurchasedItem::None);
    GlobalVars::Instance().UsingItem = core::PurchasedItem::None;
    m_hitCreamCountInStep = 0;
    m_hitSelfGrowIceInStep = 0;
    m_collectAnimDelay = 0;
    m_bEndGameAnimPlayed = false;
    // InitSeed sets this for seeded levels alone, so without the reset an unseeded level would
    // inherit the generator of the one before.
    m_ftueRandom = nullptr;
    timer.Clear();
    BoardContext::Instance().ClearPreGameItemCheck();
}

} // namespace board
