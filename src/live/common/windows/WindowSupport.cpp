/*
 * Holds small helpers for the live windows: opening the pre-level window, asking for a running
 * tutorial, and filling reward items. FillRewardItem takes its text from RewardAmountText, so
 * lists filled through it word their amounts alike.
 */
#include "live/common/windows/WindowSupport.h"

#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/helpers/Util.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/hearts/HeartManager.h"
#include "ui/TutorialGate.h"
#include "ui/windows/UIManager.h"

namespace live {

void OpenStageInfo() {
    ui::UIManager& windows = ui::UIManager::Instance();
    if (!windows.HasUI("UIStageInfo"))
        core::AppFlow::Get().OpenStageInfo();
}

bool IsTutorialRunning() {
    return ui::TutorialGate::Get().HasFtue();
}

std::string RewardAmountText(const core::GameRewards::RewardValue& reward) {
    if (reward.Type == core::GameRewardType::Gold)
        return std::to_string(reward.Value);
    // An item with no free time, a result of zero or less, is shown by its count at the end, as in
    // "X3".
    const int seconds = HeartManager::GetFreeTimeByItem(reward.ItemId);
    if (seconds > 0) {
        // "hh:mm:ss": under an hour the minutes count, else the hours.
        const std::string clock = core::Util::GetTimeStrHMS(seconds);
        // 1800 seconds read "00:30:00" and become "30m"; 5400 read "01:30:00" and become "1h", the
        // minutes being dropped. The conversion to a number removes the leading zero.
        if (clock.starts_with("00"))
            return std::to_string(std::stoi(clock.substr(3, 2))) + "m";
        return std::to_string(std::stoi(clock.substr(0, 2))) + "h";
    }
    return "X" + std::to_string(reward.Value);
}

void FillRewardItem(engine::Node& item, const core::GameRewards::RewardValue& reward) {
    // Inactive children are searched as well, so an item can be filled while its parts are hidden.
    // A missing picture or text is skipped.
    if (const engine::Handle<engine::Image> icon = item.GetInChildren<engine::Image>(engine::Inactive::Include))
        icon->SetSprite(content::GameBundleManager::GetSprite(reward.Icon()));
    if (const engine::Handle<engine::Label> amount = item.GetInChildren<engine::Label>(engine::Inactive::Include))
        amount->SetText(RewardAmountText(reward));
}

} // namespace live
