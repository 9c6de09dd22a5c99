/*
 * Builds the three windows of the registration and connects their buttons. The prompt and the
 * reward window both lead to the input window, whose OK button checks the name and ID locally,
 * then hands them to AntiIndulgenceManager with a callback that saves them once the server
 * accepts. The reward window draws its list from the rewards the manager holds at that moment, so
 * they must be loaded before it opens.
 */
#include "account/real_name/RealNameWindows.h"

#include "account/real_name/AntiIndulgenceManager.h"
#include "content/GameBundleManager.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "live/hearts/HeartManager.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;

namespace {

constexpr int LongestName = 16;

// Unlimited hearts show as hours, or as minutes under an hour; anything else as a count.
std::string RewardText(const core::GameRewards::RewardValue& reward) {
    if (reward.Type == core::GameRewardType::Gold)
        return std::to_string(reward.Value);
    // Zero means the item grants no free time, and the reward falls through to a plain count.
    // Divisions round down: 5400 seconds is 90 minutes and shows as "1h", 1800 seconds as "30m".
    const int seconds = live::HeartManager::GetFreeTimeByItem(reward.ItemId) * reward.Value;
    if (seconds > 0) {
        const int minutes = seconds / 60;
        return minutes >= 60 ? std::to_string(minutes / 60) + "h" : std::to_string(minutes) + "m";
    }
    return "X" + std::to_string(reward.Value);
}

} // namespace

UIAntiIndulgenceInput::UIAntiIndulgenceInput() : PopupWindow("UIAntiIndulgenceInput") {
    SetButttonEvent("OKBtn", [this] { OnOk(); });
    ConfirmOnReturn("OKBtn");
}

void UIAntiIndulgenceInput::OnOk() {
    const std::string name = Child<TextInput>("NameTxt").Text();
    const std::string id = Child<TextInput>("IDTxt").Text();
    // The limit counts UTF-16 units, so a character outside the basic plane takes two of the 16.
    const int length = Utf16Length(name);
    if (length < 1 || length > LongestName) {
        ui::UIManager::Instance().ShowTips("名字输入有误");
        return;
    }
    if (!AntiIndulgenceManager::CheckIDCard(id)) {
        ui::UIManager::Instance().ShowTips("身份证格式错误");
        return;
    }
    // This closes the input window as well, so the texts were copied out first, and the callback
    // captures those copies and not the window.
    ui::UIManager::Instance().CloseAll();
    AntiIndulgenceManager::Instance().CheckAntiIndulgence(
        name, id, [name, id] { AntiIndulgenceManager::Instance().SaveNameID(name, id); });
}

UIAntiIndulgencePrompt::UIAntiIndulgencePrompt(const std::string& str, const std::string& btnStr)
    : PopupWindow("UIAntiIndulgencePrompt") {
    SetChildText("MessageLabel", str);
    SetChildText("SubmitTxt", btnStr);
    SetButttonEvent("SubmitBtn", [] { AntiIndulgenceManager::Instance().ShowUI(); });
}

UIAntiIndulgenceShowReward::UIAntiIndulgenceShowReward() : PopupWindow("UIAntiIndulgenceShowReward") {
    LoadUIAtlas("UIProps");
    SetButttonEvent("OKBtn", [] { ui::UIManager::Instance().Push<UIAntiIndulgenceInput>(); });
    Node& items = Child("Items");
    Node& templateItem = Child("template");
    // Entries other than the template are cleared before the list is filled. The template is
    // compared by address and spared, because the loop below clones it; it is hidden only at the
    // end, and each copy is switched on by itself.
    for (const NodeHandle& old : items.Children()) {
        if (old.Get() != &templateItem)
            old->Destroy();
    }
    for (const core::GameRewards::RewardValue& reward : AntiIndulgenceManager::Instance().GetGameRewards().Items) {
        const NodeHandle copy = templateItem.Clone(&items);
        copy->SetActive(true);
        if (const NodeHandle icon = copy->FindDeep("Icon"))
            icon->Get<Image>()->SetSprite(content::GameBundleManager::GetSprite(reward.Icon()));
        if (const NodeHandle count = copy->FindDeep("Num"))
            count->Get<Label>()->SetText(RewardText(reward));
    }
    templateItem.SetActive(false);
}

} // namespace account
