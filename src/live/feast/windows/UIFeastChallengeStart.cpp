/*
 * Builds one reward plate per feast level in the constructor and remembers which one matches the
 * manager's current level. The select effect stays hidden while the window opens; OnShowEffectEnd
 * then moves it onto the remembered plate's anchor. Play branches on the tutorial: the first-time
 * reward window, or this window's exit followed by the stage info.
 */
#include "live/feast/windows/UIFeastChallengeStart.h"

#include "content/GameBundleManager.h"
#include "core/helpers/Util.h"
#include "core/text/Localization.h"
#include "engine/scene/Node.h"
#include "live/common/windows/WindowSupport.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/feast/windows/UIFeastChallenge_Reward.h"
#include "ui/windows/UIManager.h"

namespace live {

using core::Localization;

UIFeastChallengeStart::UIFeastChallengeStart() : UI("UIFeastChallengeStart", HudState::Hide, ShowType::Normal) {
    SetScale();
    LoadUIAtlas("UIProps");
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("OKBtn", [this] { Play(); });
    if (IsTutorialRunning())
        SetChildText("PlayTxt", Localization::Get("UIFeast_Free"));

    const int level = FeastChallengeManager::Instance().GetCurrentLevel();
    SetChildText("Desc", Localization::Get("UIFeast_Desc_" + std::to_string(level)));
    // Node names and Init count levels from 1, selectedID from 0: at level 2 the plate under
    // "Offset_2" is marked and selectedID becomes 1. A level that matches no plate leaves it at
    // -1.
    for (int index = 0; index < FeastChallengeManager::MaxLevel; ++index) {
        const engine::NodeHandle anchor = Find("Offset_" + std::to_string(index + 1));
        const engine::NodeHandle plate =
            content::GameBundleManager::GetInstantiatePrefab("UIFeastChallenge_Reward", anchor);
        const bool current = index + 1 == level;
        if (plate) {
            if (const engine::Handle<UIFeastChallenge_Reward> reward = plate->Get<UIFeastChallenge_Reward>())
                reward->Init(index + 1, current, true);
        }
        if (current)
            selectedID = index;
    }
    HideSelectEffect();
}

void UIFeastChallengeStart::OnShow() {
    if (!IsTutorialRunning())
        SetChildText("PlayTxt", Localization::Get("UISandwich_Play"));
}

void UIFeastChallengeStart::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    // Without a matching plate the effect simply stays hidden.
    if (selectedID < 0 || selectedID > 2)
        return;
    const engine::NodeHandle anchor = Find("Offset_" + std::to_string(selectedID + 1));
    const engine::NodeHandle effect = Find("SelectEffect");
    if (!anchor || !effect)
        return;
    // The effect is a separate node, so it takes over the anchor's position before it becomes
    // visible.
    effect->SetPosition(anchor->Position());
    effect->SetActive(true);
}

void UIFeastChallengeStart::OnUpdate() {
    SetChildText("LeftTime", core::Util::GetTimeStrDH_Or_HMS(FeastChallengeManager::Instance().GetLeftTime()));
}

void UIFeastChallengeStart::HideSelectEffect() {
    if (const engine::NodeHandle effect = Find("SelectEffect"))
        effect->SetActive(false);
}

void UIFeastChallengeStart::OnBackKey() {
    HideSelectEffect();
    ui::UIManager::Instance().Pop();
}

void UIFeastChallengeStart::Play() {
    if (IsTutorialRunning()) {
        // This window is not popped here, so the reward opens above it.
        ui::UIManager::Instance().Push<UIDailyRewardOPen>(0, FeastChallengeManager::Instance().GetFTUEReward(), nullptr,
                                                          UIDailyRewardOPen::TitleType::Feast);
        return;
    }
    // Pop names no window, so it has to run before anything else is opened.
    HideSelectEffect();
    ui::UIManager::Instance().Pop();
    OpenStageInfo();
}

} // namespace live
