#pragma once

#include "level/stage/Match3UI.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class SpriteAtlas;
} // namespace engine

namespace levelui {

// The feast's plate beside the board at the start of a level: it shows the plate of the streak and serves its
// boosters onto the board.
class UIFeastUse : public level::Match3UI {
public:
    explicit UIFeastUse(engine::NodeHandle parent);
    ~UIFeastUse() override;

    void ShowFeast();
    void Init();
    void OnShowEffectEnd() override { UseItem(); }
    void UseItem();

    // One entry a reward of the plate, empty where the layout has no slot for it.
    const std::vector<engine::Handle<engine::Image>>& RewardIcons() const { return rewardTrans; }

private:
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::shared_ptr<engine::SpriteAtlas> atlasProps;
    std::vector<engine::Handle<engine::Image>> rewardTrans;
};

} // namespace levelui
