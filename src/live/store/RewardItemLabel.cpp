/*
 * Turns a reward into the short text and icon shown in shop and reward windows; ShowRewardItem
 * takes its text from RewardItemText.
 */
#include "live/store/RewardItemLabel.h"

#include "core/helpers/Util.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/hearts/HeartManager.h"

namespace live {

using core::GameRewards;
using core::GameRewardType;

std::string RewardItemText(const GameRewards::RewardValue& reward) {
    if (reward.Type == GameRewardType::Gold)
        return engine::ToText(reward.Value);
    const int seconds = HeartManager::GetFreeTimeByItem(reward.ItemId);
    // No free time means a plain item, labelled by its count: 3 becomes X3.
    if (seconds <= 0)
        return "X" + engine::ToText(reward.Value);
    // "00:30:00" reads as minutes, "02:00:00" as hours.
    const std::string clock = core::Util::GetTimeStrHMS(seconds);
    // Characters 3 and 4 are the minutes, and parsing drops a leading zero, so 00:05:00 becomes
    // 5m.
    if (clock.starts_with("00"))
        return engine::ToText(engine::ParseInt(clock.substr(3, 2))) + "m";
    // From one hour on only the hours are shown: 01:30:00 becomes 1h.
    return engine::ToText(engine::ParseInt(clock.substr(0, clock.find(':')))) + "h";
}

void ShowRewardItem(const engine::NodeHandle& item, const GameRewards::RewardValue& reward,
                    const std::shared_ptr<engine::SpriteAtlas>& props) {
    using engine::Inactive;
    if (const auto icon = item->GetInChildren<engine::Image>(Inactive::Include)) {
        const std::string name = reward.Icon();
        // A missing atlas or an empty icon name clears the sprite.
        icon->SetSprite(props && !name.empty() ? props->Find(name) : nullptr);
    }
    if (const auto label = item->GetInChildren<engine::Label>(Inactive::Include))
        label->SetText(RewardItemText(reward));
}

} // namespace live
