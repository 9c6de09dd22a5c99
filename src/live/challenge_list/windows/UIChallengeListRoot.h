#pragma once

#include "core/player/GameRewards.h"
#include "engine/scene/Component.h"
#include "live/challenge_list/ChallengeListManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class Image;
class Label;
class Mask;
class Slider;
class SpriteAtlas;
} // namespace engine

namespace live {

// One challenge in the strip of the level windows: its emblem, its progress as a bar and as "done/total", its time
// left and, for the challenges that pay rewards, the next reward with a list that folds out.
//
//     {"type": "UIChallengeListCell", "progressSlider": "Progress", "progressTxt": "ProgressTxt", ...}
class UIChallengeListCell : public engine::Component {
public:
    using ChallengeItem = ChallengeListManager::ChallengeItem;

    void Describe(engine::Fields& fields) override;

    // `rewardID` -1 shows no reward.
    void Init(std::function<int()> getTime, engine::Action onClick, std::function<void(int)> onWin, int total,
              int progress, bool isMaxLevel, int rewardID, const core::GameRewards* rewards);
    void UpdateRewardState();
    void SetChallengeReward();
    void RefreshItem(engine::Node& item, const core::GameRewards::RewardValue& reward);

    void OnClick();
    void OnRewardClick();

    void SetChallengeType(ChallengeItem type) { m_type = type; }
    ChallengeItem GetChallengeType() const { return m_type; }
    engine::NodeHandle GetIconRoot() const { return IconRoot; }
    void SetIconRootZoomAndOffset(float zoom, float offsetY, bool useMaskBG);

    void PlayFailed();
    void PlayWin() { PlayChangeProgress(m_progress, m_progress + 1, m_total); }
    void PlayChangeProgress(int from, int to, int total);

    int Progress() const { return m_progress; }
    int Total() const { return m_total; }
    int RewardID() const { return m_rewardID; }

    engine::Handle<engine::Slider> progressSlider;
    engine::Handle<engine::Label> progressTxt;
    engine::NodeHandle IconRoot;
    engine::Handle<engine::Label> Time;
    engine::NodeHandle RewardRoot;
    engine::Handle<engine::Image> RewardIcon;
    engine::Handle<engine::ClipPlayer> anim;
    engine::Handle<engine::Mask> mask;
    engine::NodeHandle m_DetailRoot;
    engine::NodeHandle m_DetailTemplate;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadAtlases();
    void ShowProgress(int progress, int total);
    void ShowIcon(const std::string& name);

    ChallengeItem m_type = ChallengeItem::FeastChallenge;
    int m_rewardID = -1;
    std::function<int()> getTimeAction;
    engine::Action onClickAction;
    std::function<void(int)> onWinAction;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::shared_ptr<engine::SpriteAtlas> atlasBox;
    std::shared_ptr<engine::SpriteAtlas> atlasProps;
    int m_progress = 0;
    int m_total = 0;
    bool m_isMaxLevel = false;
    bool isShowDetial = false;
    std::string m_iconName;
    std::string m_iconName_selected;
    std::optional<core::GameRewards> m_rewards;
};

// The strip of the level windows that shows each challenge that the level counts for, one cell a slot.
//
//     {"type": "UIChallengeListRoot", "template": "CellTemplate", "ChallengeList": ["Slot1", "Slot2"], "anim": "."}
class UIChallengeListRoot : public engine::Component {
public:
    using ChallengeItem = ChallengeListManager::ChallengeItem;

    void Describe(engine::Fields& fields) override;

    // The strip of a host's panel; null without a panel.
    static engine::Handle<UIChallengeListRoot> Of(const engine::NodeHandle& panel);

    // The pre-level window can click through to the challenges; the win window shows the progress before the win.
    void Init(bool canClick, bool isPreLevel);
    void InitChallenge(int id, ChallengeItem item, bool canClick, bool isPreLevel);
    void InitFeast(UIChallengeListCell& cell, bool canClick, bool isPreLevel);
    void InitSandwich(UIChallengeListCell& cell, bool canClick, bool isPreLevel);
    void InitOrder(UIChallengeListCell& cell, bool canClick, bool isPreLevel);

    void OnShowEffectEnd();
    void OnBackKey();
    void OnPlayWin();
    void OnPlayFailed();

    // Null when the strip has no cell of that kind.
    engine::Handle<UIChallengeListCell> GetCell(ChallengeItem item) const;
    engine::NodeHandle GetCellTransform(ChallengeItem item) const;
    const std::vector<engine::Handle<UIChallengeListCell>>& Cells() const { return m_list; }

    engine::NodeHandle template_;
    std::vector<engine::NodeHandle> ChallengeList;
    engine::Handle<engine::ClipPlayer> anim;
    bool isBack = false;

private:
    std::vector<engine::Handle<UIChallengeListCell>> m_list;
};

} // namespace live
