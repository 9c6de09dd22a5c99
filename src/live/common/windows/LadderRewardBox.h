#pragma once

#include "core/player/GameRewards.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class SpriteAtlas;
} // namespace engine

namespace live {

// A reward box of a challenge's ladder: it holds three atlases while awake, lists what it pays in a detail list that a
// tap folds out, and looks different once its reward is won. Each challenge says when that is and how it shows.
class LadderRewardBox : public engine::Component {
public:
    void OnRewardClick();
    void OnHide();
    bool IsShowingDetails() const { return isShowDetial; }

    engine::Handle<engine::Image> m_Icon;
    engine::NodeHandle m_DetailRoot;
    engine::NodeHandle m_DetailTemplate;

protected:
    explicit LadderRewardBox(std::array<const char*, 3> atlasNames) : m_atlasNames(atlasNames) {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Keeps the index and the bundle, fills the detail list and shows the icon.
    void SetRewards(int rewardID, const core::GameRewards& rewards);
    // The gift bag of the ladders that number their bags from two, or the tick once won.
    void ShowGiftBag();
    void ShowIcon(const std::string& name) const;

    virtual bool IsWon() const = 0;
    virtual void ShowState() = 0;
    virtual void ShowDetails(bool show);
    // The third atlas, under the name its challenge gives it.
    virtual std::shared_ptr<engine::SpriteAtlas>& MarkAtlas() = 0;

    bool isShowDetial = false;
    core::GameRewards m_rewards;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::shared_ptr<engine::SpriteAtlas> atlasBox;
    int m_rewardID = -1;
    std::string m_iconName;
    // Left empty, a box keeps its picture while its details are open.
    std::string m_iconName_selected;

private:
    std::array<const char*, 3> m_atlasNames;
};

// Shows the details of box `id` and hides every other box's.
template <class Box>
void ShowOnlyDetails(const std::vector<engine::Handle<Box>>& boxes, int id) {
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        if (!boxes[i])
            continue;
        if (i == id)
            boxes[i]->OnRewardClick();
        else
            boxes[i]->OnHide();
    }
}

} // namespace live
