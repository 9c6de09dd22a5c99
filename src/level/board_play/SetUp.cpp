// Bringing a level's view to life over the rules, and clearing it away again.

#include "board/BoardContext.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/conveyor/Match3TransporterLogic.h"
#include "board/elements/verticalcover/Match3VerticalCoverLogic.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "board/rules/gravity/DropLogic.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/config/CustomConfig.h"
#include "core/helpers/Util.h"
#include "engine/scene/Node.h"
#include "level/board_play/Match3Game.h"
#include "level/effects/GameEffect.h"
#include "level/effects/Match3BombCameraEffect.h"
#include "level/effects/Match3CameraEffect.h"
#include "level/effects/Match3EffectManager.h"
#include "level/effects/Match3GameAreaBlurEffect.h"
#include "level/flights/Match3AttractorEffect.h"
#include "level/flights/Match3CollectEffect.h"
#include "level/flights/Match3PlaneEffect.h"
#include "level/flights/PlaneFlys.h"
#include "level/layers/Match3BoxLayer.h"
#include "level/layers/Match3BubbleCoverLayer.h"
#include "level/layers/Match3FruitExistLayer.h"
#include "level/layers/Match3IceLayer.h"
#include "level/layers/Match3PortalLayer.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/layers/Match3RopeLayer.h"
#include "level/layers/Match3SelfGrowLayer.h"
#include "level/layers/Match3TableClothLayer.h"
#include "level/layers/Match3TransporterLayer.h"
#include "level/layers/Match3UnderIceLayer.h"
#include "level/pieces/GameBlock.h"
#include "level/pieces/GameBlockPool.h"
#include "level/scene/AutoEdgeAreaBoard.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Atlas.h"
#include "level/scene/Match3Background.h"
#include "level/scene/Match3BirthMask.h"
#include "level/scene/Match3BlockBackground.h"
#include "level/scene/Match3GridFlash.h"
#include "level/scene/Match3Root.h"
#include "level/stage/GameEnergyInGame.h"
#include "level/stage/PreGameItem.h"

namespace level {

using board::TCreateConfigIndex;
using core::GlobalVars;

// Gives the touch fields a defined start, with both grid positions set to UnAvailablePos so that
// neither of them names a cell of the board before the first touch.
Match3Game::Match3Game() {
    m_touchBeginPos = engine::Vec2(0);
    m_touchBeginGrid = Position::UnAvailablePos;
    m_clickGrid = Position::UnAvailablePos;
}

// Defaulted here rather than in the class because destroying a unique_ptr member needs its
// complete type, and this is where the headers of the pool, the effects and the background are
// included.
Match3Game::~Match3Game() = default;

// Gives null both for a position off the board and for an empty cell, so callers need a single
// null test. Indexing m_blocks directly, as other methods do, has no such bounds test and needs a
// position already known to be on the board.
std::shared_ptr<GameBlock> Match3Game::GetBlock(Position pos) const {
    if (!board::GameUtil::CheckPosAvailable(pos))
        return nullptr;
    // Every piece of a level in play is made by CreateBlock below.
    return std::static_pointer_cast<GameBlock>(m_blocks[pos]);
}

// The downcast holds because InitBlockArea puts a BlockAreaGame into blockArea. Whatever calls
// this must therefore run after InitBlockArea.
BlockAreaGame& Match3Game::Geometry() const {
    return static_cast<BlockAreaGame&>(engine::Require(blockArea.get()));
}

// The downcast relies on CreateGameEnergy, which makes a GameEnergyInGame and hands it out as the
// rules' base type.
GameEnergyInGame& Match3Game::Energy() const {
    return static_cast<GameEnergyInGame&>(engine::Require(m_gameEnergy.get()));
}

// Takes the configured game area offset off the geometry's own position. The nest and chocolate
// flights use the result as the local position of their movers, so both ends of a flight must come
// from here to share one origin.
engine::Vec3 Match3Game::GetBlockWorldPos(int x, int y) const {
    return Geometry().GetBlockWorldPos(x, y) - core::CustomConfig::GameAreaOffset();
}

Match3EffectManager& Match3Game::Effects() {
    return Match3EffectManager::Instance();
}

void Match3Game::PlaySound(std::string_view name) {
    board::GameSound::PlaySoundNextFrame(name);
}

// ---- Rewards queued by the ad bubble and the feast

void Match3Game::RewardVideoAddStep(int step, engine::NodeHandle from) {
    // The record type is shared with the colour rewards. Here hp carries the number of steps to
    // add and the colour keeps its default.
    Match3RewardVideoChangeColor reward;
    reward.hp = step;
    reward.from = from;
    m_rewardVideoAddStep.push_back(reward);
}

// Without an origin of its own the reward starts at the ad bubble. This overload leaves
// m_reardVideoPosList alone, so its rewards continue the current batch, whereas the overload that
// takes an origin empties that list first.
void Match3Game::RewardVideoChangeColor(TBlockColor color, int hp) {
    Match3RewardVideoChangeColor reward;
    reward.color = color;
    reward.hp = hp;
    reward.from = AdsBubbleAnchor();
    m_reardVideoChangeColor.push_back(reward);
}

// A new origin starts a new batch of rewards, which may take any cell again.
void Match3Game::RewardVideoChangeColor(TBlockColor color, engine::NodeHandle from, int hp) {
    m_reardVideoPosList.clear();
    Match3RewardVideoChangeColor reward;
    reward.color = color;
    reward.hp = hp;
    reward.from = from;
    m_reardVideoChangeColor.push_back(reward);
}

// ---- Set-up, in the order in which the rules call it

void Match3Game::InitResources() {
    Match3Logic::InitResources();
    Match3Atlas::Instance().Init();

    // A root may still be there from the level before, because ClearGame only deactivates it when
    // the stage was not finished. It is taken over and switched on again; otherwise a new one is
    // loaded from its prefab.
    if (const engine::Handle<Match3Root> existing = Match3Root::Instance()) {
        match3Root = existing;
        match3Root->Owner().SetActive(true);
    } else {
        const engine::NodeHandle root = core::Util::LoadPrefabUsePrefabPosition("StartObjects/Match3Root", nullptr);
        match3Root = engine::Require(root).Get<Match3Root>();
    }
    // Made anew for each level, since ReleaseRes drops both handles. The frame hangs under the
    // root, so match3Root has to be set by now. Either handle can stay null, and later uses test
    // for that.
    m_selectFrame = content::GameBundleManager::GetInstantiatePrefab("Match3Layer_SelectFrame",
                                                                     engine::Require(match3Root).selectFrameParent);
    m_selectFrameSprite = m_selectFrame ? m_selectFrame->Find("Sprite") : nullptr;
}

// Needs match3Root from InitResources and comes before InitLogicClass, whose pool, effects and
// background are all built on this geometry.
void Match3Game::InitBlockArea() {
    blockArea = std::make_shared<BlockAreaGame>(PlayingStageData, match3Root);
    // The rules' grid holds the pieces with their views from now on.
    m_blocks = {};
    // The geometry is initialised before the root gets it, because InitData on the root receives
    // it as its input.
    Geometry().Init();
    match3Root->InitData(Geometry());
}

std::shared_ptr<board::GameEnergy> Match3Game::CreateGameEnergy() {
    return std::make_shared<GameEnergyInGame>(*this);
}

// The rules' own logic objects are created first, as InitLayers at the end hands some of them,
// such as the table cloth and puzzle logic, to their layers.
void Match3Game::InitLogicClass() {
    Match3Logic::InitLogicClass();
    m_blockPool = std::make_unique<GameBlockPool>(Geometry());
    Effects().Init(Geometry());
    m_gameAreaBlurEffect = std::make_unique<Match3GameAreaBlurEffect>(*match3Root);
    m_cameraEffect = std::make_unique<Match3CameraEffect>(*match3Root);
    // Keeps to this order because the bomb effect is given a reference to the camera effect made
    // on the line above.
    m_bombCameraEffect = std::make_unique<Match3BombCameraEffect>(*match3Root, *m_cameraEffect);
    m_planeEffect = std::make_unique<Match3PlaneEffect>(*this);
    m_attractorEffect = std::make_unique<Match3AttractorEffect>();
    const bool challenge = board::BoardContext::Instance().IsChallengeStage(board::Challenge::ConsecutivePass);
    m_background =
        std::make_unique<Match3Background>(Geometry(), challenge ? Match3Background::EBackgroundType::ConsencutivePass
                                                                 : Match3Background::EBackgroundType::Normal);
    gameEffect = std::make_unique<GameEffect>(*this);
    InitLayers();
}

// Takes the shared layers from the root and creates the level's own ones. Layers that the root
// lacks stay null and are skipped. The ice layer is only looked up here; InitData initialises it
// later.
void Match3Game::InitLayers() {
    Match3Root& root = *match3Root;
    // The box and self-grow layers belong to this level alone; their views stand among the pieces.
    if (m_ownLayers)
        m_ownLayers->Destroy();
    // A node for this level under the root. Destroying it takes both components with it, which is
    // why DestroyLayerElements also nulls the two layer members.
    m_ownLayers = engine::Node::Create("LevelLayers", root.GetNode());
    m_selfGrowLayer = m_ownLayers->Add<Match3SelfGrowLayer>();
    m_selfGrowLayer->Init(*this);
    m_boxLayer = m_ownLayers->Add<Match3BoxLayer>();
    m_boxLayer->Init(*this);
    // Only fruit levels mark exits, so the layer draws nothing elsewhere.
    if (root.layerTop.layerFruitExist)
        root.layerTop.layerFruitExist->Init(*this);
    m_underIceLayer = root.layerBottom.layerFish;
    m_transporterLayer = root.layerBottom.layerTransporter;
    m_portalLayer = root.layerTop.layerPortal;
    m_ropeLayer = root.layerBottom.layerRope;
    m_iceLayer = root.layerBottom.layerIce;
    m_bubbleCoverLayer = root.layerTop.layerBubbleCover;
    if (m_underIceLayer)
        m_underIceLayer->Init(*this);
    if (m_transporterLayer)
        m_transporterLayer->Init(*this, "Match3Atlas_LayerTransporter");
    if (m_portalLayer)
        m_portalLayer->Init(*this);
    if (m_ropeLayer)
        m_ropeLayer->Init(*this);
    if (m_bubbleCoverLayer)
        m_bubbleCoverLayer->Init(*this);
    // The old board has to go first: CheckStrongIceBoard returns at once while one exists, and
    // would keep the previous level's ice.
    m_strongIceBoard.reset();
    CheckStrongIceBoard();
    // Both are cleared first because the root can outlive a level. A level without table cloth or
    // puzzle must not keep a pointer left from an earlier one.
    m_tableClothLayer = nullptr;
    m_puzzleLayer = nullptr;
    // The layer is used only when the stage has table cloth data, the rules made the logic for it
    // and the root offers the layer. If one of these is missing, m_tableClothLayer stays null and
    // teardown skips it.
    if (PlayingStageData->TableCloth && !PlayingStageData->TableCloth->empty() && m_tableClothLogic &&
        root.layerTop.layerTableCloth) {
        m_tableClothLayer = root.layerTop.layerTableCloth;
        m_tableClothLayer->Init(*this, *m_tableClothLogic);
    }
    if (PlayingStageData->Puzzle && !PlayingStageData->Puzzle->empty() && m_puzzleLogic && root.layerTop.layerPuzzle) {
        m_puzzleLayer = root.layerTop.layerPuzzle;
        m_puzzleLayer->Init(*this, *m_puzzleLogic);
    }
    if (m_verticalCoverLogic)
        m_verticalCoverLogic->InitGameView(*this, Geometry().BlockScaleX, Geometry().BlockScaleY);
    // Registers what the transporter has to carry along: the self-grow layer, the box layer and
    // the pieces. This comes after the transporter layer's own Init and after the two layers have
    // been created.
    if (m_transporterLayer) {
        m_transporterLayer->AddMoveLayer(*m_selfGrowLayer);
        m_transporterLayer->AddMoveLayer(*m_boxLayer);
        m_transporterLayer->AddMoveLayer(std::make_unique<Match3TransporterMoveBlock>(*this));
    }
    if (root.layerMid.birthMask)
        root.layerMid.birthMask->Init(Geometry());
}

// Its art is loaded only for a level that has strong ice.
void Match3Game::CheckStrongIceBoard() {
    // Does nothing when the board already exists, so it can be called repeatedly. It also needs
    // the ice layer, whose node becomes the parent, and the runtime data that holds the map.
    if (m_strongIceBoard || !m_iceLayer || !runtimeStageData)
        return;
    const board::Grid<int>& map = runtimeStageData->StrengthIceMap;
    // One nonzero cell in the map is enough to build the board. With zeros throughout,
    // m_strongIceBoard stays null.
    if (std::none_of(map.begin(), map.end(), [](int value) { return value != 0; }))
        return;
    m_strongIceBoard = std::make_unique<AutoEdgeAreaBoard>(Geometry(), map, m_iceLayer->GetNode(), "StrengthIce");
}

// Fills the level with its starting state once the rules have set theirs. The steps below read
// m_blocks and the geometry, so the pieces, the effects and the pool must exist by now.
void Match3Game::InitData() {
    Match3Logic::InitData();
    if (m_iceLayer)
        m_iceLayer->Init(*this);
    RefreshBlockPos();

    m_flyingAnimCount = 0;
    ClearSelected();
    // ClearLogic and ClearGame read this flag to choose between clearing and keeping the effects
    // and the root, so it has to start as false for each level.
    m_isStageFinish = false;
    InitMoveWhenDroping();

    if (m_selectFrame)
        m_selectFrame->SetActive(false);
    m_delayEatAColorPlaneExplodeTime = 0;
    m_processSelfGrow = false;
    m_resortCheckPastTime = 0;
    // The first hint comes that much later than the following ones.
    m_helpAnimTime = -static_cast<float>(core::CustomConfig::FirstHelpAnimDelay);

    gameEffect->InitRes(Effects(), m_blocks, *PlayingStageData);
    if (m_selectFrameSprite)
        m_selectFrameSprite->SetLocalScale(Geometry().CellScale());
    // Comes after the pieces have been placed by RefreshBlockPos, since it looks up the piece in
    // each cell and sends it events.
    RefreshLinkBlocks();
    WarmBlockPool();
    PreGameItem::Instance().Init(*this);
}

// One spare view of each kind that may appear during play, so that its first appearance loads nothing.
void Match3Game::WarmBlockPool() {
    using board::BlockInstanceType;
    m_blockPool->CheckBlockInstanceBufferCommon();
    const board::StageData& stage = *PlayingStageData;
    // Both hard block settings draw on the same kind of view, so either of them, or both together,
    // asks for one spare.
    if (stage.HasCreateConfigs(TCreateConfigIndex::HardBlock) || stage.HasCreateConfigs(TCreateConfigIndex::HardBlock7))
        m_blockPool->CheckBlockInstanceBuffer(BlockInstanceType::Hard, 1);
    if (stage.HasCreateConfigs(TCreateConfigIndex::Nut))
        m_blockPool->CheckBlockInstanceBuffer(BlockInstanceType::Nut, 1);
    if (stage.HasCreateConfigs(TCreateConfigIndex::PlaneBless))
        m_blockPool->CheckBlockInstanceBuffer(BlockInstanceType::PlaneBless, 1);
    if (stage.HasCreateConfigs(TCreateConfigIndex::HoneyCreator))
        m_blockPool->CheckBlockInstanceBuffer(BlockInstanceType::HoneyCreator, 1);
}

// Decides once per level whether pieces may be moved while others are falling. A transporter, a
// configured honey creator, or a honey creator or InvokeBlock piece already on the board turns it
// off for the whole level.
void Match3Game::InitMoveWhenDroping() {
    bool enable =
        runtimeStageData->transporter.empty() && !PlayingStageData->HasCreateConfigs(TCreateConfigIndex::HoneyCreator);
    for (Position cell : blockArea->Cells()) {
        const board::BlockPtr& block = m_blocks[cell];
        // Testing enable first skips the piece checks once the answer is no, as nothing in the
        // loop can turn it back on.
        if (enable && block && (block->IsHoneyCreator() || block->color == TBlockColor::InvokeBlock))
            enable = false;
    }
    EnableMoveWhenDroping = enable;
}

// Makes linked pieces show where they join. With group 2 in two neighbouring cells, each piece
// gets one event for the side facing the other; a neighbour of group 3 gives none.
void Match3Game::RefreshLinkBlocks() {
    if (!PlayingStageData->LinkGroup)
        return;
    const board::Grid<int>& links = runtimeStageData->linkMap;
    for (Position cell : blockArea->Cells()) {
        const int group = links[cell];
        const std::shared_ptr<GameBlock> block = GetBlock(cell);
        // Groups count from 1, so zero or less means the cell is not linked. A linked cell can
        // also be empty, and then there is no view to tell.
        if (group <= 0 || !block)
            continue;
        // Refreshed before the sides are reported, so that the side events are applied to the
        // refreshed view.
        block->RefreshBlock();
        // Each side that joins a piece of the same group, as a TDirection.
        for (TDirection side : board::StraightDirections) {
            const Position next = cell + Position::direction[engine::ToInt(side)];
            if (board::GameUtil::CheckPosAvailable(next) && links[next] == group)
                block->BlockEvent(engine::ToInt(side));
        }
    }
}

// The view is asked first, and the rules only when it agrees. With the order reversed, a piece
// that the rules refuse would never reach the view's check and its sound.
bool Match3Game::IsSelectable(board::LogicBlock& block) {
    // The view refuses a caged piece with a sound.
    return static_cast<GameBlock&>(block).SelectAble() && Match3Logic::IsSelectable(block);
}

// ---- Teardown. It may run twice: a skip clears the level, frames go on, and leaving clears it again.

void Match3Game::ClearLogic(bool RestartEffectClear) {
    // The rules are cleared before the views. RestartEffectClear tells the two uses apart: when it
    // is true, the flow start time and the callbacks bound to m_lifetime survive.
    Match3Logic::ClearLogic();
    if (m_gameAreaBlurEffect)
        m_gameAreaBlurEffect->Release();
    // The board's atlases stay loaded for the next level.
    if (!RestartEffectClear)
        m_curGameFlowStartTime = 0;

    m_comboCount = 0;
    ResetHelpTime();
    m_failReason = board::TGameFailReason::None;
    m_lastStepRewardTime = 0;

    // Runs before DestroyLayerElements, because it releases layers through the same members and
    // leaves them set for that later call.
    ReleaseRes();
    if (m_selectFrame)
        m_selectFrame->SetActive(false);

    m_flyingStep = 0;
    m_atShowTime = false;
    m_isNestShoot = false;
    m_candleChangePlaneList.clear();

    if (m_ropeLayer)
        m_ropeLayer->DestoryAll();
    if (m_blockPool)
        m_blockPool->ClearAll();
    if (gameEffect)
        gameEffect->Clear();
    if (m_cameraEffect)
        m_cameraEffect->Clear();

    m_isDisableHelp = false;
    m_verticalCoverLogic->LogicClear();
    m_verticalCoverLogic->LayerClear();
    OnClearBlockLogic();
    m_signalPlaneAngleBeginClear = false;
    DestroyPlaneAngleFullScreen();

    // Has to come before the root's own ClearLogic, while the layers' contents are still reachable
    // through the members.
    DestroyLayerElements();
    if (match3Root) {
        if (match3Root->layerBottom.blockBackground)
            match3Root->layerBottom.blockBackground->Release();
        match3Root->ClearLogic();
    }

    m_delayNestEffect.clear();
    m_delayNestShoot.clear();
    m_delayEatAColorPlane.clear();
    m_delayHoneyCreator.clear();

    // Follows the same flag as ClearGame: a finished stage clears the effects entirely, and its
    // root is destroyed there, while otherwise they are freed and the root is kept for reuse.
    if (m_isStageFinish)
        Effects().Clear();
    else
        Effects().FreeAll();
    // Beams and cell flashes still under way belong to this board, not to the next one on the same root.
    for (const engine::NodeHandle& beam : std::exchange(m_beams, {})) {
        if (beam)
            beam->Destroy();
    }
    if (match3Root && match3Root->layerBottom.layerGridFlash)
        match3Root->layerBottom.layerGridFlash->Clear();
    // Factory and blessing flights leave their list at their first landing, so the pool is searched for them all.
    if (match3Root && match3Root->effectPool) {
        for (const engine::Handle<PlaneFactoryFlys>& flight :
             match3Root->effectPool->GetAllInChildren<PlaneFactoryFlys>(engine::Inactive::Include))
            flight->Owner().Destroy();
    }
    // Drops the delayed calls still waiting on this timer, among them nest shots that have not
    // been queued yet and the two steps of a bottle.
    timer1.Clear();
    // Once the level is left, whatever it still had bound does nothing. A skip clears it too, but the win window that
    // the skip has just scheduled must still come.
    if (!RestartEffectClear)
        m_lifetime.Renew();

    // Comes after the timers, flights and bindings have been dealt with, so the counters are
    // zeroed when the work they stood for has been cut off.
    ResetCounters();
}

void Match3Game::DestroyLayerElements() {
    // Reached through the root because no member keeps this layer.
    if (match3Root && match3Root->layerTop.layerFruitExist)
        match3Root->layerTop.layerFruitExist->DestoryAll();
    // The layers are emptied while the level's own node still stands; the box and self-grow layers
    // are components of it. The rope layer is not in the list, as ClearLogic has already emptied
    // it.
    for (Match3Layer* layer :
         std::initializer_list<Match3Layer*>{m_tableClothLayer.Get(), m_puzzleLayer.Get(), m_boxLayer.Get(),
                                             m_bubbleCoverLayer.Get(), m_underIceLayer.Get(), m_iceLayer.Get(),
                                             m_portalLayer.Get(), m_selfGrowLayer.Get(), m_transporterLayer.Get()}) {
        if (layer)
            layer->DestoryAll();
    }
    m_boxLayer = nullptr;
    m_selfGrowLayer = nullptr;
    if (m_ownLayers)
        m_ownLayers->Destroy();
    // A null node and null layer pointers are what let the teardown run again, since each use
    // above tests for them.
    m_ownLayers = nullptr;
}

// Returns the counters and flags of work in progress to rest. Several of them, such as
// m_bigChocolateFlying, go up when something leaves and down when it lands, so a flight that was
// cut off would leave them above zero.
void Match3Game::ResetCounters() {
    m_bigChocolateFlying = 0;
    m_collectBoardEating = 0;
    m_transporterBlockCount = 0;
    m_flyingRewardVideoChangeColor = 0;
    m_checkFtueOnDropEnd = false;
    m_IsShowFeast = false;
    if (m_planeEffect)
        m_planeEffect->Clear();
    m_curSpecialEffectData.effect = board::TSpecialEffect::ENone;
    m_itemGloveExchangeActiveList.clear();
    m_itemGloveExchangeTime = 0;
    m_linkBlockEatEffect = false;
    m_flyingCollectBlock = 0;
    m_isPlaneAngleBlockMove = false;
    m_delayBigChocolate.clear();
    // Flights and countdowns that were cut off must not hold the next level.
    m_pendingNestShots = 0;
    // These flights were destroyed in ClearLogic, so the list must not keep them.
    m_flyingPlaneFactoryEffect.clear();
    m_cageMoveCreating = 0;
    m_honeyCreatorEatEffect = false;
    m_stepBombsScheduled = false;
    m_startWaittingAnimPlayEndStartTime = 0;
}

// Gives up what belongs to one level. The effect objects themselves stay and are only emptied, and
// the select frame is made again by the next InitResources.
void Match3Game::ReleaseRes() {
    m_selectFrame = nullptr;
    m_selectFrameSprite = nullptr;
    ReleaseLayers();
    if (m_collectEffect)
        m_collectEffect->ReleaseRes();
    if (m_attractorEffect)
        m_attractorEffect->Clear();
}

void Match3Game::ReleaseLayers() {
    // Release is separate from DestoryAll, which follows from DestroyLayerElements. The pointers
    // are deliberately left set here, because that later step goes through them.
    for (Match3Layer* layer : std::initializer_list<Match3Layer*>{m_ropeLayer.Get(), m_underIceLayer.Get(),
                                                                  m_iceLayer.Get(), m_transporterLayer.Get()}) {
        if (layer)
            layer->Release();
    }
    // Its views hang under the ice layer's node. Dropping the board also lets the next
    // CheckStrongIceBoard decide afresh.
    m_strongIceBoard.reset();
}

// The last step of leaving a level. It reads m_isStageFinish, so the flag must still hold the
// outcome of the level when this runs.
void Match3Game::ClearGame() {
    if (m_background) {
        m_background->Release();
        m_background.reset();
    }
    if (match3Root) {
        // After a finished stage the root is destroyed and the next InitResources loads a new one.
        // Otherwise it is only hidden, which saves loading the prefab again.
        if (m_isStageFinish) {
            match3Root->Owner().Destroy();
            match3Root = nullptr;
        } else {
            match3Root->Owner().SetActive(false);
            // Setting the flow again has the window camera clear the screen.
            GlobalVars& vars = GlobalVars::Instance();
            if (vars.CurAppFlow() == core::TAppFlow::GameMode_Normal)
                vars.SetCurAppFlow(core::TAppFlow::GameMode_Normal);
        }
    }
    // The geometry holds its own pointer to the root, and the area may still exist at this point.
    // Cutting the link in both cases keeps it from reaching a root that is destroyed or hidden.
    if (blockArea)
        Geometry().match3Root = nullptr;
}

} // namespace level
