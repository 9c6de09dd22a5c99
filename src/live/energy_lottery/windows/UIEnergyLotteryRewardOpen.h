#pragma once

#include "core/player/GameRewards.h"
#include "engine/util/Event.h"
#include "ui/windows/UI.h"

#include <vector>

namespace engine {
class SpriteAtlas;
}

namespace live {

// Shows the prize of a spin beside the wheel. Collecting flies it to the HUD, which grants it, and counts the spin at
// once through the callback.
class UIEnergyLotteryRewardOpen : public ui::UI {
public:
    static constexpr const char* Name = "UIEnergyLotteryRewardOpen";

    // `id` is not used here.
    UIEnergyLotteryRewardOpen(int id, core::GameRewards rewards, engine::Action callback);

    void SetRewardData(int id, core::GameRewards rewards, engine::Action callback);

protected:
    void OnShow() override;

private:
    void InitReward();
    void OnCloseSelf();
    void StartFlight();

    core::GameRewards m_rewards;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::shared_ptr<engine::SpriteAtlas> atlasBox;
    std::vector<engine::NodeHandle> m_items;
    bool m_flying = false;
    engine::Action m_callback;
};

} // namespace live
