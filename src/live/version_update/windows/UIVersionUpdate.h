#pragma once

#include "core/player/GameRewards.h"
#include "engine/util/Event.h"
#include "ui/windows/UI.h"

#include <vector>

namespace engine {
class SpriteAtlas;
}

namespace live {

// The invitation to update the game, with a preview of the reward that the updated game gives.
class UIVersionUpdate : public ui::UI {
public:
    static constexpr const char* Name = "UIVersionUpdate";

    UIVersionUpdate();

    void InitReward(const core::GameRewards& rewards);
    void OnBackKey() override;

private:
    void OnPlayBtn();

    std::shared_ptr<engine::SpriteAtlas> atlasProps;
    std::vector<engine::NodeHandle> m_items;
};

// Hands out the reward of an update. It is collected once, whatever the player presses.
class UIVersionUpdateGetReward : public ui::UI {
public:
    static constexpr const char* Name = "UIVersionUpdateGetReward";

    UIVersionUpdateGetReward(core::GameRewards rewards, engine::Action callback);

    // Adds the entries of the bundle to those shown.
    void SetRewardData(core::GameRewards rewards, engine::Action callback);

private:
    void InitReward();
    void OnPlayBtn();

    engine::Action m_callback;
    core::GameRewards m_rewards;
    std::shared_ptr<engine::SpriteAtlas> atlasProps;
    std::vector<engine::NodeHandle> m_items;
    bool m_collected = false;
};

} // namespace live
