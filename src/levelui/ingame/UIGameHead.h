#pragma once

#include "level/stage/Match3UI.h"

#include <array>
#include <memory>
#include <vector>

namespace board {
class StageData;
}

namespace engine {
class Animator;
class ClipPlayer;
class Image;
class Label;
class Tweener;
} // namespace engine

namespace ui {
class NumberDrawerUGUI;
}

namespace levelui {

// The bar beside the board during a level: the level label, the moves left with their cues, up to four targets with
// what is still missing of each, the energy gauge and, once the level is won, the gold that the leftover specials add.
// The running level drives it and asks it where flying effects land. One bar serves every level of a board.
class UIGameHead : public level::Match3UI {
public:
    static constexpr int MaxTargets = 4;
    static constexpr int NoStep = -999;

    explicit UIGameHead(engine::NodeHandle parent);

    void Init(std::shared_ptr<board::StageData> stageData, const std::vector<int>& restCollectNum);
    void Show() override;
    void OnShowEffectEnd() override;
    void OnUpdate() override;
    void OnLocalize() override { ShowLabels(); }

    // Shows the moves left (at once when `isRapid`) and plays the cue for the change.
    void OnChangeStep(int curStep, bool isRapid);
    void Refresh();
    // Refresh, and shows every target that is done as done.
    void RefreshTarget();
    void CollectFlyToDestination(int collectindex, int cur);
    // A growing element took a collected piece back.
    void AddRestCollectNum(int index);

    // Where flying effects land.
    engine::NodeHandle GetCollectTrans(int index) const;
    engine::NodeHandle GetCollectGoldTrans() const { return m_collectGoldTrans; }
    engine::NodeHandle GetEnergyTrans() const;
    engine::Handle<engine::Animator> GetEnergyAni() const { return m_energyAni; }
    engine::NodeHandle GetMoveStepTrans() const { return m_moveStepAttractorEffectPosObject; }

    void ForceSetEnergy(int e);
    void RefreshEnergy();
    bool EnergyProgressFinish() const { return m_showingEnergy >= currentEnergy; }

    void CollectGoldState();
    void AddCollectGold();
    void PlayCloseAnim();

    // The trigger that a change of the moves left plays, or none. The first cue of a level waits for the show.
    static const char* StepCue(int oldStep, int curStep);

    int currentEnergy = 0;
    engine::Handle<engine::Animator> m_energyAni;
    engine::NodeHandle m_collectGoldTrans;

private:
    void InitTargets();
    void ShowLabels();

    std::array<engine::NodeHandle, MaxTargets> m_collectTrans;
    std::array<std::vector<engine::NodeHandle>, MaxTargets> m_collects;
    std::array<std::vector<engine::Handle<engine::ClipPlayer>>, MaxTargets> m_collectAnim;
    std::vector<engine::NodeHandle> m_curTargets;
    std::vector<engine::Handle<engine::ClipPlayer>> m_curCollectAnim;

    std::vector<int> m_totalCollectNum;
    std::vector<int> m_restCollectNum;
    int m_collectTotal = 0;

    engine::Handle<ui::NumberDrawerUGUI> m_moveStepNum;
    int oldStep = NoStep;
    bool needShowStepFew = false;

    engine::Handle<ui::NumberDrawerUGUI> m_collectGoldNum;
    engine::NodeHandle m_goldBG;
    std::vector<engine::Handle<engine::Tweener>> m_collectGoldAnim;
    int m_collectGold = 0;

    engine::Handle<engine::Image> m_engergyProgress;
    engine::NodeHandle m_energyFront;
    int m_showingEnergy = 0;

    engine::Handle<engine::ClipPlayer> m_collectBoardAnim;
    engine::Handle<engine::Label> m_levelTxt;
    std::shared_ptr<board::StageData> m_stageData;
    engine::NodeHandle m_moveStepAttractorEffectPosObject;
    engine::Handle<engine::Animator> m_animator;
    // Toward the middle, as this screen's shape asked when it was last shown.
    float m_notchShift = 0;
};

} // namespace levelui
