#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/GameRewards.h"
#include "engine/scene/Component.h"
#include "engine/util/Random.h"
#include "live/common/windows/LadderRewardBox.h"
#include "ui/windows/UI.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class BlurFilter;
class Camera;
class Figure;
class Image;
class Label;
class SpriteAtlas;
} // namespace engine

namespace ui {
class NumberDrawerUGUI;
class TimeNumberUGUI;
} // namespace ui

// The consecutive pass's full-screen menu on a canvas of its own above the map, with its score board, milestone bags
// and challenge hearts.
namespace live {

class UIConsencutivePassMenu;

// Owns the menu's canvas and camera, opens and closes the menu, and blurs it while a window is in front.
class UIConsencutivePass_Manager : public core::SingletonClass<UIConsencutivePass_Manager> {
public:
    void PushConsencutivePass(bool showLoading);
    void PopConsencutivePass(bool showLoading);
    void GoToConsencutivePassSubMenu() { Blur(true); }
    void BackToConsencutivePassMenu();
    void Blur(bool b) { SetBlur(b); }
    void SetBlur(bool b);
    void UpdateBlur();
    bool IsInConsencutivePassMenu() const { return isInConsencutivgePasMenu; }
    // Neither a pass level nor the menu is up.
    bool IsConsencutivePassUI() const;
    // Every frame.
    void Update();
    engine::NodeHandle GetConsencutivePassRootUI();

    const std::shared_ptr<UIConsencutivePassMenu>& Menu() const { return consencutivePassMenu; }
    float CurrentBlur() const { return curBlur; }

    bool isInConsencutivgePasMenu = false;

private:
    void InitConsencutivePass();
    void OpenMenu();
    void CloseMenu();

    engine::NodeHandle consencutivePassRootUI;
    engine::Handle<engine::Camera> m_ConsencutivePassRootUI;
    engine::NodeHandle m_uiConsencutivePass;
    engine::Handle<engine::BlurFilter> m_ConsencutivePassBlur;
    std::shared_ptr<UIConsencutivePassMenu> consencutivePassMenu;
    float curBlur = 0;
    bool isBlur = false;
};

// A milestone's bag on the board, whose rewards a tap folds out; it is gone once collected.
class UIConsencutivePass_Reward : public LadderRewardBox {
public:
    UIConsencutivePass_Reward();

    void Describe(engine::Fields& fields) override;

    void SetChallengeReward(int rewardID, const core::GameRewards& rewards) { SetRewards(rewardID, rewards); }
    void UpdateIconState();
    bool IsCollected() const;

    engine::NodeHandle m_DetailRootTouch;

protected:
    bool IsWon() const override { return IsCollected(); }
    void ShowState() override { UpdateIconState(); }
    void ShowDetails(bool show) override;
    std::shared_ptr<engine::SpriteAtlas>& MarkAtlas() override { return atlasChallengeMenu; }

private:
    std::shared_ptr<engine::SpriteAtlas> atlasChallengeMenu;
};

// The run score, the high score, the eight stage marks and the milestone bags.
class UIConsencutivePass_RewardBoard : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetTotalScore(int score);
    void SetHighScore(int score);
    void InitItem(bool showCurrent);
    // The bags' buttons belong to `ui`.
    void InitReward(ui::UI& ui);
    void OnClickReward(int id);
    // Counts both scores up over two seconds.
    void AddTotalScore(int totalStart, int totalEnd, int highStart, int highEnd);

    const std::vector<engine::Handle<UIConsencutivePass_Reward>>& Rewards() const { return m_scirptRewards; }

    std::vector<engine::NodeHandle> ItemTransfomrGroup;
    std::vector<engine::NodeHandle> CheckGroup;
    std::vector<engine::NodeHandle> RewardGroup;
    engine::NodeHandle RewardTemplate;
    engine::Handle<engine::Label> TotalScore;
    engine::Handle<engine::Label> HighScore;

protected:
    void Update() override;

private:
    int m_showTotalScore = 0;
    int m_realTotalScore = 0;
    int m_showHighScore = 0;
    int m_realHighScore = 0;
    float m_endTime = 0;
    std::vector<engine::NodeHandle> m_RewardsGo;
    std::vector<engine::Handle<UIConsencutivePass_Reward>> m_scirptRewards;
    bool IsNeedUpdate = false;
};

// The three challenge hearts, and the cool-down after the last one.
//
//     {"type": "UIConsencutivePass_Heart", "Hearts": ["Heart1", "Heart2", "Heart3"], "Timer": "Timer",
//      "HeartCDRoot": "CD"}
class UIConsencutivePass_Heart : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init();
    void SetTimer();

    std::vector<engine::Handle<engine::Image>> Hearts;
    engine::Handle<engine::Label> Timer;
    engine::NodeHandle HeartCDRoot;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::SpriteAtlas> atlas;
    bool m_hasAtlas = false;
    bool hasRefresh = false;
    int time = -1;
};

class UIConsencutivePassMenu : public ui::UI {
public:
    UIConsencutivePassMenu();

    void CheckItems(bool isShowCurrent);
    void CheckStageDone();
    void CheckGetReward();
    void PlayCharacterAnim(const std::string& name);
    void OnUpdate() override;
    void OnShowEffectEnd() override;
    void OnBackKey() override;
    void OnPlayBtn();
    void OnCoinBoard();
    void OnHeartBoard();
    void OnTimeBoard();
    void ShowHUD();

    bool IsShowingStageDone() const { return isShowStageDone; }
    bool IsInSubMenu() const { return isInSubMenu; }
    engine::Handle<UIConsencutivePass_RewardBoard> Board() const { return m_script; }

private:
    void checkCharacterIdle();
    void EnterSubMenu();

    std::shared_ptr<engine::SpriteAtlas> atlasBox;
    engine::Handle<ui::NumberDrawerUGUI> coinNum;
    engine::Handle<ui::NumberDrawerUGUI> stageNum;
    engine::Handle<ui::TimeNumberUGUI> LeftTime;
    engine::Handle<UIConsencutivePass_RewardBoard> m_script;
    std::vector<engine::NodeHandle> ItemRoot;
    bool isInSubMenu = false;
    engine::Handle<engine::Figure> m_girl;
    // The return to her idle after the clip that plays now; one at a time.
    engine::Token m_girlReturn = 0;
    engine::Random random{engine::Random::NewSeed()};
    float nextIdle2Time = 0;
    bool isShowStageDone = false;
};

} // namespace live
