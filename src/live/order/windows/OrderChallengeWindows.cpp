/*
 * Fills the order challenge's windows from `OrderChallengeManager`, which holds the progress, the
 * rewards and the time left. The menu is built once in its constructor: reward ladder, stage
 * cards, then a check whether a stage won still has to be shown. If so, `OnUpdate` moves the
 * slider up to it, stores the mark that it was shown and hands over to `CheckGetReward`, which
 * opens the reward window and has the claim marked. Until the slider arrives, closing and playing
 * are ignored. The win window's component keeps its first stage until `Play` fetches the current
 * one.
 */
#include "live/order/windows/OrderChallengeWindows.h"

#include "core/helpers/Util.h"
#include "core/text/Localization.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "live/common/windows/WindowSupport.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/order/OrderChallengeManager.h"
#include "ui/effects/GameAudioManager.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/numbers/NumberDrawerUGUI.h"
#include "ui/widgets/UIAtlasRefCountManager.h"
#include "ui/windows/UIManager.h"

#include <algorithm>
#include <cmath>

namespace live {

using core::Localization;
using namespace engine;

REGISTER_COMPONENT(UIOrderChallenge_Reward);
REGISTER_COMPONENT(UIOrderChallenge_Timer);

namespace {

constexpr const char* MenuAtlas = "UIOrderChallenge_Menu";
// Frames that the ladder takes to reach the stage just won.
constexpr float ProgressFrames = 60;

OrderChallengeManager& Order() {
    return OrderChallengeManager::Instance();
}

void SetActive(const Node& parent, std::string_view path, bool active) {
    if (const NodeHandle node = parent.FindDeep(path))
        node->SetActive(active);
}

} // namespace

// The start window

std::string UIOrderChallengeStart::LeftTimeText() const {
    return core::Util::GetTimeStrHMS(Order().GetLeftTime());
}

void UIOrderChallengeStart::OnClosing() {
    Order().SetFirstOpenMark();
}

void UIOrderChallengeStart::GoOn() {
    ui::UIManager::Instance().Push<UIOrderChallengeMenu>();
}

// The reward box

void UIOrderChallenge_Reward::Describe(Fields& fields) {
    fields("m_Stage", m_Stage);
    fields("m_Icon", m_Icon);
    fields("m_DetailRoot", m_DetailRoot);
    fields("m_DetailTemplate", m_DetailTemplate);
}

UIOrderChallenge_Reward::UIOrderChallenge_Reward() : LadderRewardBox({"UIProps", "UIGiftBag", MenuAtlas}) {}

void UIOrderChallenge_Reward::SetChallengeReward(int rewardID, const core::GameRewards& rewards, int stage) {
    if (m_Stage)
        m_Stage->SetNumberRapid(stage);
    SetRewards(rewardID, rewards);
}

// Ids are indices into the ladder, so the boxes below the current reward index count as claimed:
// at index 2 these are 0 and 1, while box 2 is still to be paid.
bool UIOrderChallenge_Reward::IsClaimed() const {
    return m_rewardID < Order().GetRewardCurrentIndex();
}

// The menu

UIOrderChallengeMenu::UIOrderChallengeMenu() : UI("UIOrderChallengeMenu", HudState::Hide, ShowType::Normal) {
    SetScale();
    atlas = LoadUIAtlas(MenuAtlas);
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    RewardProgress = Find<Slider>("RewardProgress");
    if (RewardProgress)
        RewardProgressRT = RewardProgress->Owner().Get<AnchoredRect>();
    // The order matters: the slider must be found before `InitRewards` measures it, and
    // `InitStageDone` comes last because it may pull the slider back from the value that
    // `InitRewards` sets.
    InitRewards();
    InitStages();
    InitStageDone();
}

// Copies one box per reward onto the ladder, each at the height of its stage. A closed challenge
// or one without stages gets no boxes, which also keeps the divisions by `count` from meeting
// zero.
void UIOrderChallengeMenu::InitRewards() {
    OrderChallengeManager& order = Order();
    const NodeHandle itemTemplate = Find("template_RewardItem");
    const NodeHandle root = Find("RewardItemRoot");
    const int count = order.GetStageCount();
    if (order.IsOpen() && count > 0 && itemTemplate && root) {
        const int done = order.GetCurrentChallengeStage();
        if (RewardProgress) {
            RewardProgress->SetValue(static_cast<float>(done) / static_cast<float>(count));
            // Read before the boxes are placed by it: with a height of 600 and 20 stages, the box
            // for stage 5 sits at 600 * 5 / 20 = 150. Without a slider the height stays 0 and the
            // boxes share one position.
            if (RewardProgressRT)
                RewardProgressHeight = RewardProgressRT->Height();
        }
        itemTemplate->SetActive(true);
        const std::vector<OrderChallengeManager::ChallengeReward>& rewards = order.GetChallengeRewards();
        for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
            const NodeHandle item = core::Util::CopyObject(itemTemplate, root);
            item->SetName("RewardItem" + std::to_string(i + 1));
            if (const Handle<AnchoredRect> rect = item->Get<AnchoredRect>())
                rect->SetAnchoredPosition(
                    {0, RewardProgressHeight * static_cast<float>(rewards[i].stage) / static_cast<float>(count)});
            m_RewardsGo.push_back(item);
            const Handle<UIOrderChallenge_Reward> box = item->Get<UIOrderChallenge_Reward>();
            // Pushed even when the component is missing, so that position i stays reward i for
            // `OnClickReward`; a handle read from this list can therefore be null.
            m_scirptRewards.push_back(box);
            if (box)
                box->SetChallengeReward(i, rewards[i].gameRewards, rewards[i].stage);
            if (const Handle<Button> button = item->GetInChildren<Button>(Inactive::Include))
                SetButttonEvent(button, [this, i] { OnClickReward(i); });
        }
    }
    // Outside the block above, so that the template is hidden even when no ladder is built.
    if (itemTemplate)
        itemTemplate->SetActive(false);
}

// `done` counts the stages won, so as a zero-based index it also names the stage to play next.
// Cards below it show a mark instead of their number, and the card at it gets the effect.
void UIOrderChallengeMenu::InitStages() {
    OrderChallengeManager& order = Order();
    const NodeHandle stageTemplate = Find("template_Stage");
    const NodeHandle root = Find("StageRoot");
    const int count = order.GetStageCount();
    const int done = order.GetCurrentChallengeStage();
    if (stageTemplate && root) {
        stageTemplate->SetActive(true);
        // Three cards from the current stage on, the last three at the end of the run; a shorter run shows what it has.
        const int first = std::max(std::min(done, count - 3), 0);
        const std::vector<OrderChallengeManager::ChallengeReward>& rewards = order.GetChallengeRewards();
        // With 20 stages and 18 done, `first` is min(18, 17) = 17 and the cards are 18, 19 and 20,
        // the first of them already won. With 2 stages and none done, min(0, -1) is raised to 0
        // and two cards appear. Once all 20 are won, the last three show and none is current.
        for (int index = first; index < std::min(first + 3, count); ++index) {
            const NodeHandle card = core::Util::CopyObject(stageTemplate, root);
            card->SetName(index == done ? "StageCurrent" : "Stage" + std::to_string(index + 1));
            if (const Handle<ui::NumberDrawerUGUI> number = card->FindDeep<ui::NumberDrawerUGUI>("BG/StageNum")) {
                number->SetNumberRapid(index + 1);
                number->Owner().SetActive(index >= done);
            }
            SetActive(*card, "BG/Mark", index < done);
            SetActive(*card, "BG/FX", index == done);
            const bool hasReward = std::any_of(rewards.begin(), rewards.end(),
                                               [index](const auto& reward) { return reward.stage == index + 1; });
            SetActive(*card, "BG/RewardIcon", hasReward);
            if (const Handle<Button> button = card->GetInChildren<Button>(Inactive::Include)) {
                button->SetInteractable(index >= done);
                // Later cards keep a working button too: `OnPlayBtn` answers it with a tip instead
                // of a game.
                if (index >= done) {
                    const bool isCurrent = index == done;
                    SetButttonEvent(button, [this, isCurrent] { OnPlayBtn(isCurrent); });
                }
            }
        }
        stageTemplate->SetActive(false);
    }
    const bool finished = order.IsFinish();
    if (const NodeHandle hint = Find("Hint"))
        hint->SetActive(!finished);
    if (const NodeHandle soon = Find("ComingSoon"))
        soon->SetActive(finished);
    if (finished)
        SetChildText("LeftTime", core::Util::GetTimeStrHMS(order.GetLeftTime()));
}

// Prepares the slider's move over the last stage won. With 5 of 20 done it is set back to 4 / 20 =
// 0.2 and aims for 0.25. A waiting reward starts the move even when the stage was shown before,
// because `OnUpdate` calls `CheckGetReward` only at its end.
void UIOrderChallengeMenu::InitStageDone() {
    OrderChallengeManager& order = Order();
    const int count = order.GetStageCount();
    const int done = order.GetCurrentChallengeStage();
    const bool due = !order.HasShowStageDone() || order.HasRewardCurrent();
    if (!order.IsOpen() || !due || count == 0)
        return;
    isShowStageDone = true;
    const float total = static_cast<float>(count);
    stage_start_value = done == 0 ? 0 : static_cast<float>(done - 1) / total;
    stage_end_value = done == 0 ? 1 / total : static_cast<float>(done) / total;
    if (RewardProgress)
        RewardProgress->SetValue(stage_start_value);
}

void UIOrderChallengeMenu::OnUpdate() {
    if (isShowStageDone) {
        // Steps go by frames, not by time: from 0.2 to 0.25 each adds 0.05 / 60. Without a slider
        // the value starts at the end, so the mark and the reward still follow on the first
        // update.
        float value = RewardProgress ? RewardProgress->Value() : stage_end_value;
        value += (stage_end_value - stage_start_value) / ProgressFrames;
        if (value >= stage_end_value) {
            value = stage_end_value;
            isShowStageDone = false;
            Order().SetShowStageDoneMark(true);
            CheckGetReward();
        }
        if (RewardProgress)
            RewardProgress->SetValue(value);
    }
    SetChildText("LeftTime", core::Util::GetTimeStrHMS(Order().GetLeftTime()));
}

void UIOrderChallengeMenu::CheckGetReward() {
    OrderChallengeManager& order = Order();
    if (!order.HasRewardCurrent())
        return;
    const int k = order.GetRewardCurrentIndex();
    const std::vector<OrderChallengeManager::ChallengeReward>& rewards = order.GetChallengeRewards();
    if (k < 0 || k >= static_cast<int>(rewards.size()))
        return;
    // Both callbacks work on copies, `k` and the box handles, so they do not depend on the menu
    // still being there; a box that is gone is skipped.
    const auto boxes = m_scirptRewards;
    // The claim is stored with the first credit, so that a kill during the flight cannot pay it twice.
    const auto claim = [k] { OrderChallengeManager::Instance().SetGetRewardMark(k + 1); };
    const auto refresh = [boxes] {
        for (const Handle<UIOrderChallenge_Reward>& box : boxes) {
            if (box)
                box->UpdateIconState();
        }
    };
    const std::shared_ptr<UIDailyRewardOPen> window = ui::UIManager::Instance().Push<UIDailyRewardOPen>(
        k + 3, rewards[k].gameRewards, refresh, UIDailyRewardOPen::TitleType::OrderChallenge);
    window->SetCreditedAction(claim);
}

void UIOrderChallengeMenu::OnClickReward(int id) {
    ShowOnlyDetails(m_scirptRewards, id);
}

// Closing during the move would cut it off before `OnUpdate` stores the shown mark and opens the
// reward.
void UIOrderChallengeMenu::OnBackKey() {
    if (isShowStageDone)
        return;
    ui::UIManager::Instance().Pop();
}

void UIOrderChallengeMenu::OnPlayBtn(bool isCurrent) {
    if (isShowStageDone)
        return;
    // The time is checked before the card, so once it has run out a later card gives the same
    // message as the current one, and no challenge begins.
    if (Order().GetLeftTime() <= 0) {
        ui::UIMessageBox::ShowConfirm("ChallengeOrder_UIHintOver", nullptr, "UIMessageTitle");
        return;
    }
    if (isCurrent) {
        Order().DoBeginChallenge();
        return;
    }
    ui::GameAudioManager::PlaySound("UIDisable");
    ui::UIManager::Instance().ShowTips(Localization::Get("ChallengeOrder_NotOpen"));
}

// The win window's progress

void UIOrderChallenge_Timer::Describe(Fields& fields) {
    fields("RewardProgress", RewardProgress);
    fields("Timer", Timer);
    fields("anim", anim);
}

void UIOrderChallenge_Timer::Awake() {
    showStage = Order().GetShowCurrentStage();
    ShowProgress();
}

void UIOrderChallenge_Timer::ShowProgress() {
    if (RewardProgress)
        RewardProgress->SetText(std::to_string(showStage) + "/" + std::to_string(Order().GetNextRewardStage()));
}

void UIOrderChallenge_Timer::Update() {
    // The text is written at most once a second; the initial -1 lets the first frame through.
    const int second = static_cast<int>(std::floor(Time::Now()));
    if (second == m_lastSecond)
        return;
    m_lastSecond = second;
    if (Timer)
        Timer->SetText(core::Util::GetTimeStrDH_Or_HMS(Order().GetLeftTime()));
}

// The clip is rewound so that a repeated call plays it from the start. The stage is read anew, so
// the manager must have counted the win before this call.
void UIOrderChallenge_Timer::Play() {
    if (anim) {
        anim->Rewind();
        anim->Play();
    }
    showStage = Order().GetCurrentChallengeStage();
    ShowProgress();
}

} // namespace live
