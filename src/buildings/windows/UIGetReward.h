#pragma once

#include "core/player/GameRewards.h"
#include "ui/windows/UI.h"

namespace buildings {

// The gift at the end of a chapter. The player taps it open and collects it; the rewards are granted as they fly to
// the HUD, and the mission window follows with the new chapter.
class UIGetReward : public ui::UI {
public:
    static bool HasReward(int chapter);

    // Throws for a chapter without a reward.
    explicit UIGetReward(int chapter);

    void OnShowReward();
    // Collects, once the gift is open.
    void OnBackKey() override;

private:
    void RefreshItem(engine::Node& item, const core::GameRewards::RewardValue& reward) const;
    void FlyRewards();
    void LeaveForMissions();

    std::shared_ptr<engine::SpriteAtlas> m_atlas;
    core::GameRewards m_rewards;
    std::vector<engine::NodeHandle> m_items;
    bool hasGetReward = false;
    bool m_flying = false;
};

} // namespace buildings
