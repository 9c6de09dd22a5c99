#pragma once

#include "core/player/GameRewards.h"
#include "engine/scene/Component.h"
#include "engine/util/Enum.h"
#include "live/common/windows/LadderRewardBox.h"
#include "ui/windows/UI.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class Image;
class Label;
class SpriteAtlas;
} // namespace engine

namespace ui {
class NumberDrawerUGUI;
}

// The sandwich run's drawer with its reward ladder, the ladder's reward box, the panel of the pre-level window and the
// window of the final reward.
namespace live {

// A reward box of the ladder, at the layer that pays it.
//
//     {"type": "UISandwichChallenge_Reward", "m_Stage": "StageNum", "m_Icon": "Icon", "m_DetailRoot": "Detail",
//      "m_DetailTemplate": "DetailItem"}
class UISandwichChallenge_Reward : public LadderRewardBox {
public:
    UISandwichChallenge_Reward();

    void Describe(engine::Fields& fields) override;

    void SetChallengeReward(int rewardID, int stage, const core::GameRewards& rewards);
    void SetIcon() { ShowGiftBag(); }
    // The sandwich has reached its layer.
    bool IsReached() const;

    engine::Handle<ui::NumberDrawerUGUI> m_Stage;

protected:
    bool IsWon() const override { return IsReached(); }
    void ShowState() override { SetIcon(); }
    std::shared_ptr<engine::SpriteAtlas>& MarkAtlas() override { return atlasBoard; }

private:
    std::shared_ptr<engine::SpriteAtlas> atlasBoard;
};

// The sandwich as high as the run has got, beside the ladder of its rewards.
class UISandwichChallenge_Sandwich : public engine::Component {
public:
    NAMED_MEMBER_ENUM(ESandWich, Bread, Bacon, Cheese, Eggs, Lettuce, Tomatoes);

    static constexpr int Layers = 12;

    void Describe(engine::Fields& fields) override;

    void OnClickReward(int id);
    const std::vector<engine::Handle<UISandwichChallenge_Reward>>& RewardBoxes() const { return m_scirptRewards; }
    // The kind of each layer, from the bottom.
    static ESandWich LayerKind(int layer);

    std::vector<engine::NodeHandle> sandWichArr;
    bool needInitSandwich = true;
    bool needInitReward = true;
    engine::NodeHandle rootSandwich;
    engine::NodeHandle templateSandwich;
    engine::NodeHandle rootReward;
    engine::NodeHandle RewardItemRoot;
    engine::NodeHandle template_RewardItem;
    engine::NodeHandle RewardProgress;
    engine::NodeHandle RewardProgressBar;
    engine::Handle<engine::Image> Mask;
    bool isShowAll = false;
    int rewardOffsetX = 0;
    engine::NodeHandle Get_SandwichRoot;
    engine::NodeHandle GetImage;
    engine::NodeHandle animDrop;
    float RewardHeight = 34;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitSandwich();
    void InitReward();

    std::vector<engine::Handle<UISandwichChallenge_Reward>> m_scirptRewards;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    bool m_hasAtlas = false;
    float m_progressBarStartHeight = 0;
};

// The sandwich run in the pre-level window: its time and its sandwich.
//
//     {"type": "UISandwichChallenge_StageInfo", "TimerRoot": "Timer", "SandwichOffset": "SandwichOffset",
//      "SandwichRoot": "Sandwich", "anim": ".", "LeftTime": "LeftTime"}
class UISandwichChallenge_StageInfo : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnShowEffectEnd();
    void OnBackKey();

    engine::NodeHandle TimerRoot;
    engine::NodeHandle TimerOffset;
    engine::NodeHandle SandwichRoot;
    engine::NodeHandle SandwichOffset;
    engine::Handle<engine::ClipPlayer> anim;
    engine::Handle<engine::Label> LeftTime;
    bool isBack = false;

protected:
    void Awake() override;
    void Update() override;
};

// The final reward of a run, which flies to the HUD when collected.
class UISandwichChallenge_Finish : public ui::UI {
public:
    UISandwichChallenge_Finish(core::GameRewards rewards, engine::Action callback);

    void OnBackKey() override { Collect(); }
    // Once only.
    void Collect();
    // Runs with the first credit of the flight, for a caller whose mark must be stored together with the goods.
    void SetCreditedAction(engine::Action action) { m_onCredited = std::move(action); }

private:
    engine::Action m_callback;
    engine::Action m_onCredited;
    core::GameRewards m_rewards;
    std::vector<engine::NodeHandle> m_items;
    bool hasClose = false;
};

} // namespace live
