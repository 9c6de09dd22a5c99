#pragma once

#include "level/board_play/Match3Game.h"

namespace engine {
class SpriteAtlas;
}

namespace levelui {
class UIAdsBubble;
class UIAdsBubbleRoot;
class UIBloomingTime;
class UIBombComboEffect;
class UIFeastUse;
class UIGameHead;
class UIGameItem;
class UIGameMenu;
class UIShowTime;
class UIStageTarget;
} // namespace levelui

namespace live {
class UIEnergyLotteryEffect;
} // namespace live

namespace devtools {
class BlockAreaEditLayer;
}

namespace level {

class GamePlayRecord;
class GamePlayUtilBase;

// The running level. To the controller it adds all that reaches the player: the widgets around the board, the start of
// play, the targets, the moves, items and rewards, the tutorial, the win and the fail, and the record of the play.
// Make one with Match3Logic::Create.
class Match3GameMain final : public Match3Game {
public:
    // The hit points that the editor gives to strength ice.
    static constexpr int strengthIceMaxHp = 2;

    Match3GameMain();
    ~Match3GameMain() override;

    // ---- Set-up, the frame and teardown (Match3GameMain.cpp)

    void OnUpdate(float dt) override;
    // After OnUpdate. True when planes that are about to take off have used the frame.
    bool UpdatePerFrame();
    void ScaleBackground();
    void OnBackKey();
    void ClearLogic(bool RestartEffectClear) override;
    // Before the board and its background go: the booster bar outlives the level, and must not reach back into it.
    void UnbindWidgets();
    // Null in auto-play.
    GamePlayRecord* Recorder() const;

    // The rules' parts, for the editor and the level windows.
    board::GameRandom& GetRandom() const { return *m_random; }
    Match3SelfGrowLayer* GetSelfGrowLayer() const { return m_selfGrowLayer.Get(); }
    board::Match3UnderIceLayerLogic* GetUnderIcelogic() const { return m_underIcelogic.get(); }
    Match3UnderIceLayer* GetUnderIceLayer() const { return m_underIceLayer.Get(); }
    board::Match3StatueLogic* GetStatue() const { return m_statue.get(); }
    board::Match3MultipleColorLogic* GetMultipleColor() const { return m_multipleColor.get(); }
    board::Match3GrowHpLogic* GetGrowHp() const { return m_growHp.get(); }
    board::Match3GrowHpCollectLogic* GetGrowHpCollect() const { return m_growHpCollect.get(); }
    board::Match3BottleLogic* GetBottleLogic() const { return m_bottleLogic.get(); }
    board::Match3BigIceCreatorLogic* GetBigIceCreator() const { return m_bigIceCreator.get(); }
    board::Match3BigStagedCollectLogic* GetBigStagedCollect() const { return m_bigStagedCollect.get(); }
    board::Match3InvokeBlockLogic* GetInvokeBlock() const { return m_invokeBlock.get(); }
    board::Match3GroupIceBlockLogic* GetGroupIce() const { return m_groupIce.get(); }
    board::Match3RotateColorsLogic* GetRotateColors() const { return m_rotateColors.get(); }
    Match3IceLayer* GetIceLayer() const { return m_iceLayer.Get(); }
    AutoEdgeAreaBoard* GetStrongIceBoard() const { return m_strongIceBoard.get(); }
    Match3BoxLayer* GetBoxLayer() const { return m_boxLayer.Get(); }
    Match3BubbleCoverLayer* GetBubbleCoverLayer() const { return m_bubbleCoverLayer.Get(); }
    board::Match3TableClothLogic* GetTableClothLogic() const { return m_tableClothLogic.get(); }
    board::Match3VerticalCoverLogic* GetVerticalCoverLogic() const { return m_verticalCoverLogic.get(); }
    Match3TransporterLayer* GetTransporterLayer() const { return m_transporterLayer.Get(); }
    Match3PortalLayer* GetPortalLayer() const { return m_portalLayer.Get(); }
    Match3RopeLayer* GetRopeLayer() const { return m_ropeLayer.Get(); }
    board::Match3FlowerCollectorLogic* GetFlowerCollector() const { return m_flowerCollector.get(); }
    board::Match3PizzaLogic* GetPizza() const { return m_pizza.get(); }
    board::Match3PizzaSoftBoxLogic* GetPizzaSoftBox() const { return m_pizzaSoftBox.get(); }
    board::Match3TreasureBoxLogic* GetTreasureBox() const { return m_treasureBox.get(); }
    board::Match3FoldingPaperLogic* GetFoldingPaper() const { return m_foldingPaper.get(); }
    board::Match3CatPawCandyLogic* GetCatPawCandy() const { return m_catPawCandy.get(); }
    bool IsDropFromLeft() const;
    void SetIsDropFromLeft(bool fromLeft);

    // For the editor: these set the layer up first in a level that had no use for it.
    Match3TableClothLayer& GetTableClothLayer();
    Match3PuzzleLayer& GetPuzzleLayer();

    // ---- The level editor: its mode, clicks and cell edits (Editing.cpp)

    void OnEditMode();
    // Hooks that the editor keeps for other input; they do nothing.
    void OnEditMode2() {}
    void EditorRefreshGame() {}
    void ShowEditorWindow();
    void HideEditorWindow();
    // After the panel has switched edit mode off.
    void CloseEditState();
    void BlockColorEditState(bool isOn);
    void ShowBlockColorEditStateDynamicStage();
    void HideBlockColorEditState();

    void OnLeftClick(engine::Vec2 screenPoint, bool control);
    void OnRightClickEditor(engine::Vec2 screenPoint, bool control);
    void OnTapEditor(const engine::Gesture& gesture);
    // Painting terrain by dragging; no input calls it yet.
    void OnTouchMoveEditor(const engine::Gesture& gesture);
    void OnTouchUpEditor() {}

    using CellAction = void (Match3GameMain::*)(Position);
    void EditorAction(CellAction action, Position p, bool batch);
    void EditorBatch(Position p, CellAction action);

    void EditorChangeGrid(Position p);
    void RightClickDeleteTerrain(Position p);
    void RightClickDeleteBlock(Position p);
    void EditorDeleteRop(Position p);
    void EditorChangeIce(Position p);
    void EditorSpecialLayerStrengthIce(Position p);
    void EditorSpecialLayerSelfGrowIce(Position p);
    void EditorRemoveAllIce(Position p);
    void EditorSpecialLayerBox(Position p);
    void EditorSpecialLayerBoxCollect(Position p);
    void EditorDeleteSpecialLayerBox(Position p);
    void EditorSpecialLayerCage(Position p);
    void EditorSpecialLayerCageMove(Position p);
    void EditorDeleteNormalBlockLayer(Position p);
    void EditorSpecialLayerCream(Position p);
    void EditorSpecialLayerCreamEmpty(Position p);
    void EditorDeleteSpecialLayerCream(Position p);
    void EditorSpecialLayerBubbleCover(Position p);
    void EditSpecialLayerBubbleCollect(Position p);
    void EditSpecialLayerDeleteBubbleCollect(Position p);
    void EditorPlaneExtraScore(Position p);
    void EditorUnResort(Position p);
    void EditorDeleteElement(Position p);
    void OnEditorTerrain(const engine::Gesture& gesture);

    // Off the board the call is ignored.
    void RefreshBackImageEditor(int x, int y);
    void RefreshButtomLayerEditor(Position p) { RefreshBackImageEditor(p.x, p.y); }

    // Null until the editor first opens on this level.
    devtools::BlockAreaEditLayer* EditLayer() const { return m_editLayer.get(); }

    // ---- The level editor: pieces and counts (EditingPieces.cpp)

    void EditorChangeColor(Position p);
    void EditorChangeSpecial(Position p);
    static TBlockColor CalSpecialColor(TBlockColor baseColor, TBlockColor specialColor);
    void EditorChangeBlockColor(int x, int y, TBlockColor color, int hp = 0);
    bool TryAddColor(Position pos, TBlockColor color);
    void ClearSpecialData(Position p);
    void DeleteSpecialBlock(Position p);
    void EditorBlockSeqAdd(Position p);
    void EditorBlockSeqMinus(Position p);
    // How many of a target's elements stand on the board.
    int GetColorNum(TBlockColor color);
    void OnShowPlaneScore();
    void EditorRefreshUnderIceLayer();
    void EditorAddBlockBigEatAColor2(const board::StageBigEatAColor2& data);
    void EditorRefreshVerticalCover();
    void EditorRefreshTableCloth();
    void EditorRefreshPuzzle();

    // ---- Widgets (Widgets.cpp)

    void ShowUI();
    void HideUI();
    void WaitForShowUI(float time);
    // What the target banner does when it has gone.
    void BeginPlay();

    // ---- The win and the fail (Ending.cpp)

    bool ProcessStageFinished() override;
    int GetBombRainbowCount() const;
    // Made on demand.
    std::shared_ptr<levelui::UIShowTime> GetUIShowTime();
    // Asks to jump to the win window in the next frame.
    void SkipMark() { m_isFastSkip = true; }
    void EndGameFailed(board::TGameFailReason failReason) override;
    // Play goes on after the continue window, which has added the moves itself.
    void Add5StepAndResumeGame();
    bool IsStageWinShown() const { return m_isShowStageWin; }
    std::vector<std::string> Step0Reasons() const override;

    void ProcessEatChanges(const board::DelayProceedGrid& processGrid) override;
    void BombExplode(Position position, float delay) override;
    bool OnDropEndStepChange() override;

    // ---- Targets (Collecting.cpp)

    using Match3Game::AddCollect;

    bool AddCollect(int x, int y, TBlockColor flyColor, TBlockColor collectColor) override;
    void SelfGrowTo(Position p) override;
    void SelfGrowIceTo(Position p) override;

    // ---- Added moves and rewards (Rewards.cpp)

    void HitBlockStep(Position pos) override;
    void AddStep(int step) override;
    void ShowFeast() override;
    // The feast widget calls this once it has queued its rewards.
    void OnFeastRewardsQueued();
    void AfterShowFeast();
    void EnergyLottery_Start(Position pos) override;
    void EnergyLottery_SetCount(int count) override;
    void EnergyLottery_AddOne() override;
    void AdsBubble_Start(Position pos) override;

    // ---- Items, the tutorial and the record (Guidance.cpp)

    bool CanHammerEat(Position p) const;
    void GameHeadHideUserItemState() override;
    // Called whenever the board may have settled: shows the tutorial step that is due, or lets the boosters land.
    void CheckFTUE() override;
    void EndFTUE() override;
    void FTUEHideHighLight() override;
    void FTUERefused() override;
    void PlaneHitEnd() override;
    bool MoveSelected(Position p1, Position p2, TDirection dir) override;

    // The player is retrying the level. Set on the level that ends, it is handed on to the one that replaces it.
    bool isRestart = false;
    // A clock that goes on after a skip.
    board::GameTimer timer3;

    std::shared_ptr<levelui::UIGameHead> m_uiGameHead;
    std::shared_ptr<levelui::UIGameItem> m_uiGameItem;
    std::shared_ptr<levelui::UIGameMenu> m_uiGameMenu;

private:
    // Match3GameMain.cpp
    void InitResources() override;
    void InitLogicClass() override;
    void InitData() override;
    void CreateGamePlayRecord();

    // Widgets.cpp
    void InitUI();
    void ShowStageTarget();
    void UpdateWidgets();
    void PlayWidgetCloseAnims();
    void ReleaseWidgets();
    void OnStepChange(int step) override;
    void CollectGoldState() override;
    void ShowCombo(int comboCount) override;
    engine::NodeHandle AdsBubbleAnchor() const override;
    engine::NodeHandle CollectAnchor(int collectIndex) const;
    engine::NodeHandle MoveStepAnchor() const;
    engine::NodeHandle CollectGoldAnchor() const;

    // Ending.cpp
    void OfferSkip();
    void SkipGameWinReward();
    void ShowStageFinishUI(float waitTime) override;
    void ShowStageWin();
    void CollectGoldEffect(int i, int j);
    void OnGoldLanded();
    void StepRewardEffect(Position pos) override;
    void PlaneExplodeEffect(Position position, int hp, float delay) override;
    bool IsOnBoard(const board::BlockPtr& block) const;
    // Shows an effect over the widgets for a moment.
    void ShowBriefly(const std::string& effectName, engine::NodeHandle at);
    // Of an object under the windows' camera.
    engine::Vec3 WidgetScreenPosition(const engine::NodeHandle& widget) const;

    // Collecting.cpp
    bool OfferToElements(int x, int y, TBlockColor color);
    void CollectAnim(int x, int y, int collectIndex, TBlockColor flyColor, TBlockColor collectColor);
    void OnCollectFinished(int collectIndex);
    void RaiseTargets(TBlockColor kind);

    // Rewards.cpp
    void ProccessRewardVideoChangeColor(const Match3RewardVideoChangeColor& item, Cells& exceptList) override;
    void ProccessRewardVideoAddStep(const Match3RewardVideoChangeColor& item) override;
    void ApplyPieceReward(const Match3RewardVideoChangeColor& item, const board::BlockPtr& block, Position cell);
    void EndPieceRewardsWhenOver();
    void OnStepsLanded();

    // Editing.cpp
    void EraseTerrain(Position p);
    void EditTerrainAt(Position p);
    void AfterTerrainEdit(Position p);
    void EnsureEditLayer();
    void RemoveCellLayers(Position p);
    void EditBubbleCollect(Position p, bool marked);
    // False where there is no cell.
    bool PlaceCream(Position p);
    void ShowPortalEdits(bool portals, bool transporters);
    bool CellExists(Position p) const;

    // EditingPieces.cpp
    int _GetColorNum(TBlockColor color, board::TSpecialBlock special = board::TSpecialBlock::Normal) const;
    int _GetColorNumHp(TBlockColor color, board::TSpecialBlock special) const;
    int _GetColorNum(TBlockColor from, TBlockColor to) const;
    int _GetBoxNum(TBlockColor color) const;
    int _GetSelfGrowNum() const;
    int _GetBubbleCollectNum() const;
    int _GetPizzaSoftBoxNumHp() const;
    void SwapCollectBoardSeq(Position p, int step);

    // Guidance.cpp
    bool OnTapUseItem(Position p) override;
    void RecordDoubleTap(Position p) override;
    void ShowTutorialSteps(int step);
    void OnTutorialStepsDone();

    std::shared_ptr<levelui::UIBloomingTime> m_uiBloomingTime;
    std::shared_ptr<levelui::UIBombComboEffect> m_UIBombComboEffect;
    std::shared_ptr<levelui::UIAdsBubbleRoot> m_UIAdsBubbleRoot;
    std::shared_ptr<levelui::UIAdsBubble> m_UIAdsBubble;
    std::shared_ptr<levelui::UIStageTarget> m_uiStageTarget;
    // The end-of-level banner, until the window stack takes it.
    std::shared_ptr<levelui::UIShowTime> m_uiShowTime;
    std::shared_ptr<live::UIEnergyLotteryEffect> m_UIEnergyLotteryEffect;
    std::shared_ptr<levelui::UIFeastUse> m_UIFeastUse;

    std::shared_ptr<engine::SpriteAtlas> m_flyEffectAtlas;
    // The boosters' page that the bars draw, held for as long as the level, as the windows count it.
    std::shared_ptr<engine::SpriteAtlas> m_propsAtlas;
    std::unique_ptr<GamePlayUtilBase> m_gamePlay;
    std::unique_ptr<devtools::BlockAreaEditLayer> m_editLayer;
    int m_curStageNum = 0;
    // The bombs of the current move.
    int m_comboBombNum = 0;

    bool m_isShowStageWin = false;
    bool m_isFastSkip = false;
    // The bombs that have gone off since the win, and all that will if the player skips the show.
    int m_restBombRainbowCount = 0;
    int m_restBombRainbowCountFast = 0;

    bool m_isGameFailedUIPoped = false;
    // How often the continue window has opened.
    int m_plusStepTime = 0;
};

} // namespace level
