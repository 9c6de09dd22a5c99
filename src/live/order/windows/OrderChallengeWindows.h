#pragma once

#include "core/player/GameRewards.h"
#include "engine/scene/Component.h"
#include "engine/widgets/AnchoredRect.h"
#include "live/common/windows/ChallengeStartWindow.h"
#include "live/common/windows/LadderRewardBox.h"
#include "ui/windows/UI.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class Slider;
class SpriteAtlas;
class ClipPlayer;
} // namespace engine

namespace ui {
class NumberDrawerUGUI;
}

// The order challenge's windows: its start, the menu with the stage cards and the reward ladder, the ladder's reward
// box, and the progress and time of the win window.
namespace live {

class UIOrderChallengeStart : public ChallengeStartWindow {
public:
    UIOrderChallengeStart() : ChallengeStartWindow("UIOrderChallengeStart") {}

protected:
    std::string LeftTimeText() const override;
    void OnClosing() override;
    void GoOn() override;
};

// A reward box of the ladder: the stage that pays it, the bag, and the list of what it holds, which a tap folds out.
//
//     {"type": "UIOrderChallenge_Reward", "m_Stage": "StageNum", "m_Icon": "Icon", "m_DetailRoot": "Detail",
//      "m_DetailTemplate": "DetailItem"}
class UIOrderChallenge_Reward : public LadderRewardBox {
public:
    UIOrderChallenge_Reward();

    void Describe(engine::Fields& fields) override;

    void SetChallengeReward(int rewardID, const core::GameRewards& rewards, int stage);
    void UpdateIconState() { ShowGiftBag(); }
    bool IsClaimed() const;

    engine::Handle<ui::NumberDrawerUGUI> m_Stage;

protected:
    bool IsWon() const override { return IsClaimed(); }
    void ShowState() override { UpdateIconState(); }
    std::shared_ptr<engine::SpriteAtlas>& MarkAtlas() override { return atlasChallengeMenu; }

private:
    std::shared_ptr<engine::SpriteAtlas> atlasChallengeMenu;
};

class UIOrderChallengeMenu : public ui::UI {
public:
    UIOrderChallengeMenu();

    void OnUpdate() override;
    void OnBackKey() override;
    void OnPlayBtn(bool isCurrent);
    void OnClickReward(int id);
    void CheckGetReward();

    bool IsShowingStageDone() const { return isShowStageDone; }
    const std::vector<engine::Handle<UIOrderChallenge_Reward>>& RewardBoxes() const { return m_scirptRewards; }

private:
    void InitRewards();
    void InitStages();
    void InitStageDone();

    engine::Handle<engine::Slider> RewardProgress;
    engine::Handle<engine::AnchoredRect> RewardProgressRT;
    float RewardProgressHeight = 0;
    std::vector<engine::NodeHandle> m_RewardsGo;
    std::vector<engine::Handle<UIOrderChallenge_Reward>> m_scirptRewards;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    bool isShowStageDone = false;
    float stage_start_value = 0;
    float stage_end_value = 0;
};

// The order challenge in the win window: the stages done towards the next reward, and the time left.
//
//     {"type": "UIOrderChallenge_Timer", "RewardProgress": "Progress", "Timer": "Time", "anim": "."}
class UIOrderChallenge_Timer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // The win has been counted: the progress moves on to it.
    void Play();
    int ShowStage() const { return showStage; }

    engine::Handle<engine::Label> RewardProgress;
    engine::Handle<engine::Label> Timer;
    engine::Handle<engine::ClipPlayer> anim;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowProgress();

    int showStage = 0;
    int m_lastSecond = -1;
};

} // namespace live
