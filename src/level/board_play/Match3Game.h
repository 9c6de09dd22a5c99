#pragma once

#include "board/elements/verticalcover/VerticalCoverView.h"
#include "board/rules/Match3Logic.h"

#include <cstdint>
#include <string_view>

namespace engine {
struct Gesture;
}

namespace level {

class AutoEdgeAreaBoard;
class BlockAreaGame;
class GameBlock;
class GameBlockPool;
class GameEffect;
class GameEnergyInGame;
class Match3AttractorEffect;
class Match3Background;
class Match3BombCameraEffect;
class Match3BoxLayer;
class Match3BubbleCoverLayer;
class Match3CameraEffect;
class Match3CollectEffect;
class Match3EffectManager;
class Match3GameAreaBlurEffect;
class Match3IceLayer;
class Match3Layer;
class Match3PlaneEffect;
class Match3PortalLayer;
class Match3PuzzleLayer;
class Match3Root;
class Match3RopeLayer;
class Match3SelfGrowLayer;
class Match3TableClothLayer;
class Match3TransporterLayer;
class Match3UnderIceLayer;
class PlaneFactoryFlys;

// A reward that waits to fly onto the board or to the move counter.
struct Match3RewardVideoChangeColor {
    board::TBlockColor color = board::TBlockColor::None;
    // For added moves, their number.
    int hp = 0;
    engine::NodeHandle from;
};

// What a swap would come to.
struct CheckExchangeResult {
    bool Succeeds() const { return hasEatLine1 || hasEatLine2 || eatLineSpecial || exchangeOnly; }

    bool hasEatLine1 = false;
    bool hasEatLine2 = false;
    bool eatLineSpecial = false;
    // Never set by a swap of the player's.
    bool exchangeOnly = false;
};

// The view and input half of a level, laid over the rules. It fills their hooks with pieces, layers, effects and
// sounds, turns touches into moves, and starts the board's delayed work, one kind at a time. Much of play waits on
// what it shows, so it runs the same without a screen. It is always the base of a Match3GameMain.
class Match3Game : public board::Match3Logic, public board::VerticalCoverViewFactory {
public:
    using Position = board::Position;
    using TBlockColor = board::TBlockColor;
    using TDirection = board::TDirection;
    using EMatch3Effect = board::EMatch3Effect;
    using Cells = std::vector<Position>;
    using TriggerTapFunc = std::function<bool(Position)>;

    Match3Game();
    ~Match3Game() override;

    // ---- Set-up and teardown (SetUp.cpp)

    // Every piece of a level in play has a view.
    std::shared_ptr<GameBlock> GetBlock(Position pos) const;
    std::shared_ptr<GameBlock> GetBlock(int x, int y) const { return GetBlock({x, y}); }
    BlockAreaGame& Geometry() const;
    GameEnergyInGame& Energy() const;
    // For tweens inside the game area.
    engine::Vec3 GetBlockWorldPos(int x, int y) const;

    void SetPause(bool paused) { m_isPause = paused; }
    void SetGameFailReason(board::TGameFailReason reason) { m_failReason = reason; }
    board::TGameFailReason GetFailReason() const { return m_failReason; }
    void InitMoveWhenDroping();
    void RefreshLinkBlocks();

    // Without `from`, a reward flies from the ad bubble's dock.
    void RewardVideoAddStep(int step) { RewardVideoAddStep(step, AdsBubbleAnchor()); }
    void RewardVideoAddStep(int step, engine::NodeHandle from);
    void RewardVideoChangeColor(TBlockColor color, int hp = 0);
    void RewardVideoChangeColor(TBlockColor color, engine::NodeHandle from, int hp = 0);

    // Wraps a callback so that it does nothing once the level has been cleared.
    template <class Function>
    auto Bind(Function function) const {
        return m_lifetime.Bind(std::move(function));
    }

    // May be repeated: a skipped celebration clears the level, frames go on, and leaving clears it again.
    virtual void ClearLogic(bool RestartEffectClear);
    void ReleaseRes();
    // Destroys the board's root after a win, and otherwise puts it aside for the next level.
    void ClearGame();

    // ---- The frame and the game flow (Frame.cpp, Pipeline.cpp)

    void OnUpdate(float dt) override;
    void SetGameFlow(board::TGameFlow flow) override;
    bool CheckLimit() override;
    bool DropDown() override;
    bool OnDropEndStepChange() override;
    void OnDropEnd() override;
    bool HasPlaneProcess() const;
    bool CanTransporterMove() const;
    void CheckStageFinish();
    void CheckStageFailed();
    virtual void EndGameFailed(board::TGameFailReason failReason) { m_failReason = failReason; }
    void RefreshBlockPos();
    // No move, effect or delayed work is under way, so nothing will change until the player acts.
    bool IsAtRest() const;

    // Why the out-of-moves check does not end the level, and why no move is accepted: as lines, and in the log.
    virtual std::vector<std::string> Step0Reasons() const;
    std::vector<std::string> UnmovableReasons() const;
    void Debug0StepInfo() const;
    void DebugMovableInfo() const;

    // ---- Touches (Touch.cpp) and the moves they make (Swaps.cpp)

    void OnTap(const engine::Gesture& gesture);
    void OnDoubleTap(const engine::Gesture& gesture);
    void OnTouchBegin(const engine::Gesture& gesture);
    void OnTouchMove(const engine::Gesture& gesture);
    void OnTouchUp(const engine::Gesture& gesture);
    // True when the tap was taken. Unlike a gesture, this one does not ask IsMovable.
    bool OnTap(Position p);
    bool OnDoubleTap(Position p);
    void OnTouchBegin(Position p);

    // After a move this stays false until the next touch starts.
    bool IsMovable() const;
    bool CanSelect(int x, int y) const;
    // The unavailable position clears the selection.
    void SetClickMoveSelectedPos(Position pos);
    // Starts a swap. True when it will succeed.
    virtual bool MoveSelected(Position p1, Position p2, TDirection dir);
    // The two pieces must have been exchanged already.
    CheckExchangeResult CheckExchange(Position p0, Position p1) const;
    bool ProcessExchange() override;
    void MoveRope(Position p, TDirection dir);
    void MoveEmpty(Position p, TDirection dir);

    // ---- Highlights for the tutorial and the glove (Highlights.cpp)

    // 0 lights the piece, 1 the cell's layers, 2 both, 3 the piece and its bubble cover.
    void SetHighLight(Position p, int lightType) { SetHighLight(p.x, p.y, lightType); }
    void SetHighLight(int x, int y, int lightType);
    void HideHighLight();
    void SetHighLightGloveActive(Position p);
    void HideHighLightGloveActive();
    void SetBlockHighLight(int x, int y);
    void SetGridHighLight(int x, int y);
    void SetSpecialHighLight(int x, int y);

    // ---- The end of a won level (EndSequence.cpp)

    virtual bool ProcessStageFinished();
    void PlayEndGameAnim(bool bWin);

    // ---- Hints and the reshuffle (Hints.cpp)

    // Finds a move to hint at. On its way it eats any match that is standing.
    bool CheckExchangeablePos() override;
    void ResetHelpTime() override;
    void PlayHelpAnim();
    void PlayAutoResortEffect();
    bool AutoResort(bool isRandboxResort) override;
    const Cells& HelpBlocks() const { return m_helpBlocks; }

    // ---- The rules' hooks for pieces, layers and effects (ViewHooks.cpp)

    using Match3Logic::AddCollect;
    using Match3Logic::CreateBlock;
    using Match3Logic::MakeSpriteFree;
    using Match3Logic::RefreshBlockAreaPos;

    void CreateBlock(int x, int y, int inVisibleBeforeY) override;
    void CreateBlock(int x, int y, TBlockColor color, int hp) override;
    void CreateSelfGrowRandbox(Position p) override;
    void CreateBubbleCoverRandbox(Position p, int hp) override;
    int CreateIceCover(Position p, int hp) override;
    void CreateHoneyCage(Position p) override;
    void MakeSpriteFree(int x, int y) override;
    void RefreshBlockAreaPos(int x, int y) override;
    void ClearGrid(Position p) override;
    void SetBlockBoxOrCreamState(int x, int y, bool isActive) override;
    void SelfGrowTo(Position p) override;
    void AddStep(int step) override;
    void BlockDropStraight(int x, int y1, int y2) override;
    void BlockDropIndirect(int x1, int y1, int x2, int y2) override;

    engine::NodeHandle AddParticle(EMatch3Effect effect, Position pos) override;
    engine::NodeHandle AddParticle(EMatch3Effect effect, int sufix, Position pos) override;
    engine::NodeHandle AddParticle(EMatch3Effect effect, const std::string& sufix, Position pos) override;
    engine::NodeHandle AddParticle(EMatch3Effect effect, const board::Area& area) override;
    void RemoveParticle(EMatch3Effect effect, float delay) override;
    engine::NodeHandle AddCustomeEffect(const std::string& effectName);
    engine::NodeHandle AddCustomeEffect(EMatch3Effect e, const board::Area& area) override;
    void AddCustomeEffect(const std::string& effectName, engine::Vec3 posStart, engine::Vec3 posEnd) override;
    void RemoveCustomeEffect(engine::NodeHandle obj) override;
    void AddGridFlash(Position pos, float delay) override;
    void GameAreaToGameArea(TBlockColor color, const board::Area& from, Position to,
                            std::function<void(int)> flyEndCallback) override;
    engine::Vec3 GetBlockTransfromTemp(Position pos) override;
    engine::Vec3 GetScreenPoint(engine::Vec3 to) override;

    void ClearUnderIceLayer(int x, int y) override;
    void RefreshUnderIceLayer() override;
    void RefreshIceLayer() override;
    void RefreshIceLayer(int x, int y) override;
    void RefreshTableClothLayer() override;
    void RefreshPuzzleLayer() override;
    std::unique_ptr<board::VerticalCoverView> CreateVerticalCoverView(Position top, int length, float scaleX,
                                                                      float scaleY) override;

    // ---- Matches, landings and bombs (Matches.cpp)

    using Match3Logic::ProcessMoveEnd;

    bool CalAndEatMatchResult(Position position) override;
    board::BlockPtr EatMatchResultReturnBomb(Position position) override;
    board::PooledMatch EatMatchResultSecondCheck(Position position, bool secondCheck) override;
    void ProcessMoveEnd(int i, int j) override;
    void BombExplodeFirstTime(TBlockColor color, Position position) override;
    void MatchBombExplode(int x, int y) override;

    // ---- Colour bombs (ColorBombs.cpp)

    void EatEatAColor_Normal(TBlockColor eatColor, Position startPos) override;
    void EatEatAColor_Plane(TBlockColor eatColor, Position startPos) override;
    void EatEatAColor2(TBlockColor color, Position startPos, Position toPos) override;
    void EatEatAColor_SelfExplode(Position startPos) override;

    // ---- Planes, their factories and blessings, and candles (Planes.cpp)

    using Match3Logic::PlaneExplode;

    Cells PlaneColorExplode(Position pos, TBlockColor color) override;
    Cells PlaneColorExplode(Position pos, TBlockColor logicColor, TBlockColor effectColor) override;
    Cells PlaneExplode(Position position, TBlockColor color, int hp, float delay) override;
    Cells FoldingPaperPlaneExplode(Position pos, TBlockColor color, int hp) override;
    int HitCandle(Position p) override;

    // ---- Nests, big chocolates, bottles and collect boards (Throws.cpp)

    using Match3Logic::HitBigChocolate;

    void HitNest(Position pos) override;
    void HitBigChocolate(Position pos, const board::BlockPtr& block) override;
    void ProcessBottle(Position pos, TBlockColor color, TDirection dir) override;
    void HitCollectBlockCollect(Position from, Position to) override;

    // ---- Other obstacles (Obstacles.cpp)

    bool HitBox(Position pos, TBlockColor color) override;
    bool HitCage(Position pos) override;
    bool HitCageMove(Position pos) override;
    bool HitCream(Position pos) override;
    void HitVerticleCover(Position p) override;
    void HitBubbleCover(Position pos) override;
    Position ProcessBubbleCollect(Position pos) override;
    void HitLink(Position pos, bool forceEat) override;
    void EatBlockRandbox(Position p, bool forceEat) override;
    void EatBlockHoneyCreator(Position p) override;
    void ProcessHoneyCreatorCountDownCheck_Single(Position p) override;

    // ---- Filled by the running level

    virtual void GameHeadHideUserItemState() {}
    virtual void EndFTUE() {}
    virtual void FTUEHideHighLight() {}
    // A move or tap that the tutorial step does not take: it shows the asked move again.
    virtual void FTUERefused() {}
    virtual void ShowFeast() {}

    // ---- Data shared with the views, the windows and the editor

    // Swaps may start below pieces that are still falling.
    bool EnableMoveWhenDroping = true;
    // While a tutorial step waits for a move: whether that may start, and end, on a cell.
    TriggerTapFunc TriggerFTUECheckMoveFrom;
    TriggerTapFunc TriggerFTUECheckMoveTo;
    // The clock of delayed effects.
    board::GameTimer timer1;

    engine::Handle<Match3Root> match3Root;
    engine::Handle<Match3RopeLayer> m_ropeLayer;
    engine::Handle<Match3BubbleCoverLayer> m_bubbleCoverLayer;
    engine::Handle<Match3UnderIceLayer> m_underIceLayer;
    engine::Handle<Match3TransporterLayer> m_transporterLayer;
    engine::Handle<Match3PortalLayer> m_portalLayer;
    engine::Handle<Match3BoxLayer> m_boxLayer;
    engine::Handle<Match3SelfGrowLayer> m_selfGrowLayer;
    engine::Handle<Match3IceLayer> m_iceLayer;
    // Null in a level without them.
    engine::Handle<Match3TableClothLayer> m_tableClothLayer;
    engine::Handle<Match3PuzzleLayer> m_puzzleLayer;

    std::unique_ptr<AutoEdgeAreaBoard> m_strongIceBoard;
    void CheckStrongIceBoard();
    std::unique_ptr<Match3Background> m_background;
    std::unique_ptr<GameBlockPool> m_blockPool;
    std::unique_ptr<GameEffect> gameEffect;
    std::unique_ptr<Match3AttractorEffect> m_attractorEffect;
    std::unique_ptr<Match3CollectEffect> m_collectEffect;
    std::unique_ptr<Match3PlaneEffect> m_planeEffect;
    std::unique_ptr<Match3CameraEffect> m_cameraEffect;
    std::unique_ptr<Match3BombCameraEffect> m_bombCameraEffect;
    std::unique_ptr<Match3GameAreaBlurEffect> m_gameAreaBlurEffect;

protected:
    void InitResources() override;
    void InitBlockArea() override;
    void InitLogicClass() override;
    void InitData() override;
    std::shared_ptr<board::GameEnergy> CreateGameEnergy() override;
    bool IsSelectable(board::LogicBlock& block) override;

    virtual void OnStepChange(int /*step*/) {}
    virtual void CollectGoldState() {}
    virtual void ShowStageFinishUI(float /*waitTime*/) {}
    virtual void ShowCombo(int /*comboCount*/) {}
    // True when the tap went to the selected item.
    virtual bool OnTapUseItem(Position /*p*/) { return false; }
    virtual void ProccessRewardVideoChangeColor(const Match3RewardVideoChangeColor& /*item*/, Cells& /*exceptList*/) {}
    virtual void ProccessRewardVideoAddStep(const Match3RewardVideoChangeColor& /*item*/) {}
    virtual void PlaneExplodeEffect(Position position, int hp, float delay);
    virtual void StepRewardEffect(Position /*pos*/) {}
    virtual void RecordDoubleTap(Position /*p*/) {}
    virtual engine::NodeHandle AdsBubbleAnchor() const = 0;

    static Match3EffectManager& Effects();
    // Queued for the next frame, which plays each name once.
    static void PlaySound(std::string_view name);
    void DestroyLayerElements();
    // A bomb or a colour bomb that nothing covers.
    bool HasOpenBomb(Position cell) const;
    bool HasFtueGates() const { return TriggerFTUECheckMoveFrom && TriggerFTUECheckMoveTo; }
    bool FtueGatesRefuse(Position p) const;
    // The piece nudges towards where it was pushed and back, and the tutorial shows its move again.
    void RefuseFtueMove(Position p, TDirection dir);
    void RefuseFtueTap(Position p);
    bool HasPendingPieceRewards() const;

    // Collected pieces and added moves on their way to the top bar, and rewards on their way to the board.
    int m_flyingAnimCount = 0;
    int m_flyingStep = 0;
    int m_flyingRewardVideoChangeColor = 0;
    bool m_IsShowFeast = false;
    // The cells that rewards have taken already.
    Cells m_reardVideoPosList;

private:
    // A named reason for waiting.
    struct Obstacle {
        const char* name;
        bool (*holds)(const Match3Game& game);
    };

    // Highlights.cpp: the layers that the tutorial's grid highlight raises, in the order it raises them.
    std::vector<Match3Layer*> HighlightLayers() const;

    // SetUp.cpp
    void InitLayers();
    void WarmBlockPool();
    void ReleaseLayers();
    void ResetCounters();

    // Frame.cpp
    void ProcessState();
    void ProcessEffectTime();
    bool FinishSpecialEffect();
    void BackToPlaying();
    void PulseGloveCells(float dt);
    void ProcessEatAnims();
    void PlayEating(GameBlock& block, Position cell, float now);
    void ProcessSettleWait();
    void BeginSettleWait();
    float FlowTime() const { return GetGameTimeSinceStartUp() - m_curGameFlowStartTime; }

    // Pipeline.cpp. The steps answer true when they end the frame.
    void ProcessDelayedWork(float dt);
    bool ProcessPlaneQueues(float dt);
    bool ProcessGrowth();
    bool ProcessConveyors(float dt);
    bool ProcessThrows();
    bool ProcessRewards();
    bool ProcessLateElements();
    bool IsCalmForThrows() const;

    // Waiting.cpp
    static std::span<const Obstacle> MoveObstacles();
    static std::span<const Obstacle> PipelineObstacles();
    static std::span<const Obstacle> FailObstacles();
    const Obstacle* FirstOf(std::span<const Obstacle> obstacles) const;

    // Touch.cpp
    void Swipe(Position from, TDirection dir);
    // Nothing when the tap only moves the selection.
    std::optional<bool> TapWithSelection(Position p);
    bool FireBombOrPlane(Position p);
    bool FireColorBomb(Position p);
    void BombPlanePositiveNextStep();
    void EatAColorNextStep();
    void AfterFiring(Position p);
    void ReleaseTouchedBlock();
    bool MaySwapNow(Position p, Position q) const;

    // Swaps.cpp
    void PlaySwapAnims(Position from, Position to, bool succeeds);
    void ProcessTimedSwaps();
    void FinishGloveSwap();
    void ExchangeSelected();

    // EndSequence.cpp
    bool ProcessCelebration();
    void ProcessEndEatingSpecial();
    void ProcessEndStepRewarding();
    void ProcessEndStepBomb();
    void ToStepRewardState();
    void GenStepRewardList(int step);
    // The next special to set off, or the unavailable position.
    Position GetBombRainbowPlane() const;
    bool FireNextSpecial();
    void FinishEndSequence();

    // Hints.cpp
    void ProcessHelp();
    void CheckResort();
    void PlayHelpAnimLoop();
    bool FindHintAt(Position cell, board::Grid<int>& tried);
    std::shared_ptr<GameBlock> GetSwappableBlock(Position cell) const;
    void CheckEatLineHelp(Position pos, Position exchangePos);
    void ProcessResortEffect(float time);
    void ProcessResortEffectStartTime(float curTime, float interval);
    // True while some piece is still waiting for its turn.
    bool PlayDueResortAnims(float time, board::BlockAnimState anim);
    void ResortOrFail();

    // Matches.cpp
    void EatLineEffect(const board::MatchResult& result);
    void AddCombo();
    void EatBlockEffect(GameBlock& block, Position cell);

    // ColorBombs.cpp
    void StartColorBomb(board::TSpecialEffect effect, TBlockColor eatColor, Position startPos);
    void EatAColor2Effect(Position effectPos1, Position effectPos2, TBlockColor color);
    void PlayEatAColorEffect(Position effectPos, TBlockColor color);
    void PlayEatAColorLinkEffect(Position startPos, const Cells& list, float startDelay, float duration);
    void EatAColorBlock(Position pos, float eatDuration);
    void EnergyLotteryAdd(int addTimes, float startDelay, float duration);
    void PlayEnergyLotteryEffect(Position showPos, int targetNum, float startDelay, float duration);
    void ProcessEatAColor_Normal();
    bool ProcessEatAColor_Plane();
    void ProcessEatAColor2();
    void ProcessEatAColor_Self(TBlockColor color);
    // True when the cell's piece now waits to fly as a plane.
    bool QueueColorBombPlane(Position cell, TBlockColor color);
    void FireWaitingPlane(float dt);
    void ProcessRandboxAndHoneyCreator(const Cells& list);
    void PlayWavesCameraEffect();
    // As a match eats it.
    void EatCell(Position cell, float delay = 0);

    // Planes.cpp
    Cells FlyPlanesTo(Cells targets, TBlockColor color, Position from);
    void OnPlaneHit(Position to);
    void LaunchPlaneFactories();
    void LaunchPlaneBlessings();
    Cells TakeFactoryTargets(Cells& taken);
    void LaunchFactoryFlight(TBlockColor templateColor, TBlockColor planeColor, Position from, const Cells& targets,
                             std::function<void(Position)> landed);
    void PlaneBlessAddPlane(const Cells& hitList);
    void HitCandleBeginClearAngle();
    void CandleClear();
    void DestroyPlaneAngleFullScreen();
    void FireCandlePlane(const board::CandleChangePlaneInfo& info);

    // Throws.cpp
    bool ProcessNest();
    void NestShoot(Position from, const Cells& to, TBlockColor color);
    void NestShootEffect(const board::DelayNestShoot& nest);
    void ProcessNestLandings();
    bool ProcessNestShootEffect(const board::DelayNestEffect& shot);
    bool ApplyNestShot(const board::DelayNestEffect& shot);
    void EndNestShootWhenOver();
    void HitBigChocolateBeginFly();
    Cells HitBigChocolateBeginFly(Position pos, const Cells& exceptList);
    void LandChocolate(Position target);
    void FinishBigChocolate(Position pos, engine::NodeHandle effect);
    void HitCollectBlock_CollectBoardEat(Position pos);
    // Frees both cells of a full board of that kind.
    void HitCollectBlock_CollectBoardEat(Position pos, TBlockColor color);

    // Obstacles.cpp
    void HitCageEffect(Position pos, int hp);
    void ClearLinkGroup(Position origin, const Cells& group);
    void EatLinkWave(const Cells& wave, float delay);
    void ProcessHoneyCreatorCountDownCheck();
    void ProcessCatPawCandy();

    engine::Lifetime m_lifetime;
    engine::NodeHandle m_selectFrame;
    engine::NodeHandle m_selectFrameSprite;
    // Holds the layers that are made anew for each level.
    engine::NodeHandle m_ownLayers;

    bool m_isPause = false;
    bool m_isStageFinish = false;
    // The celebration has begun, and blasts leave the camera alone.
    bool m_atShowTime = false;
    board::TGameFailReason m_failReason = board::TGameFailReason::None;
    float m_curGameFlowStartTime = 0;
    bool m_checkFtueOnDropEnd = false;
    bool m_processSelfGrow = false;
    // When the wait after a move began; zero while there is none.
    float m_startWaittingAnimPlayEndStartTime = 0;
    // How long the board is given to settle after a move.
    float m_waittingAnimDropEndTime = 0.8f;

    Position m_touchBeginGrid = Position::UnAvailablePos;
    // A piece that a tutorial step would not let the touch take up, which nudges back once the touch moves.
    Position m_refusedTouch = Position::UnAvailablePos;
    Position m_clickGrid = Position::UnAvailablePos;
    engine::Vec2 m_touchBeginPos{0};
    // The running swap will bounce back.
    bool m_changeFailAnim = false;
    Cells m_itemGloveExchangeActiveList;
    float m_itemGloveExchangeTime = 0;

    Cells m_helpBlocks;
    bool m_isDisableHelp = false;
    float m_resortCheckPastTime = 0;
    float m_helpAnimTime = 0;
    enum class ResortStep { Start, Leaving, Away, Shuffled, Returning };
    ResortStep m_effectStep = ResortStep::Start;

    int m_comboCount = 0;
    int m_comboSoundCount = 0;
    float m_comboSoundPlayTime = 0;

    float m_lastEatEndSpecialTime = 0;
    int64_t m_lastStepRewardTime = 0;
    Cells m_stepRewardList;
    bool m_stepBombsScheduled = false;

    std::vector<Match3RewardVideoChangeColor> m_rewardVideoAddStep;
    std::vector<Match3RewardVideoChangeColor> m_reardVideoChangeColor;

    std::vector<board::DelayEatPlane> m_delayEatAColorPlane;
    float m_delayEatAColorPlaneExplodeTime = 0;
    std::vector<engine::Handle<PlaneFactoryFlys>> m_flyingPlaneFactoryEffect;
    // The last candle has gone out; then its pieces are chosen; and until they have flown, play waits.
    bool m_signalPlaneAngleBeginClear = false;
    // The light over the whole board while the candles' planes get ready.
    engine::NodeHandle m_planeAngleFullScreen;
    std::vector<board::CandleChangePlaneInfo> m_candleChangePlaneList;
    // Colour-bomb beams still flying to their cells.
    std::vector<engine::NodeHandle> m_beams;
    bool m_isPlaneAngleBlockMove = false;

    bool m_isNestShoot = false;
    // Shots that have been aimed and have not yet landed.
    int m_pendingNestShots = 0;
    std::vector<board::DelayNestShoot> m_delayNestShoot;
    std::vector<board::DelayNestEffect> m_delayNestEffect;
    // A shot has taken effect in this frame.
    bool delayNestEat = false;

    Cells m_delayBigChocolate;
    int m_bigChocolateFlying = 0;
    int m_flyingCollectBlock = 0;
    int m_collectBoardEating = 0;
    // Pieces that the conveyors have to wait for.
    int m_transporterBlockCount = 0;
    int m_cageMoveCreating = 0;
    bool m_linkBlockEatEffect = false;
    bool m_honeyCreatorEatEffect = false;
};

} // namespace level
