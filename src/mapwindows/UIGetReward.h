#pragma once

#include "core/player/GameRewards.h"
#include "ui/windows/UI.h"

namespace mapwindows {

// The gift at the end of a chapter. The player taps it open and collects it; the rewards are granted as they fly to
// the HUD, and the mission window follows with the new chapter.
class UIGetReward : public ui::UI {
public:
    static bool HasReward(int chapter);
    // Stores the chapter's reward as owed and queues its window for the map. A chapter already paid gives nothing.
    static void Owe(int chapter);
    // Queues the window again for a reward that was owed when the game was last stopped.
    static void OfferOwed();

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
    int m_chapter = 0;
    core::GameRewards m_rewards;
    std::vector<engine::NodeHandle> m_items;
    bool hasGetReward = false;
    bool m_flying = false;
};

} // namespace mapwindows
