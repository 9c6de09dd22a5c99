/*
 * Shows the seven daily boxes, marks the earlier ones as opened and lets only today's be tapped.
 * The constructor builds the boxes, SetDay dresses them for a given day, and a tap swaps this
 * window for the one that pays the reward. The day chosen in SetDay also steers the pointer and
 * the box animation, so the later steps check that it is in range.
 */
#include "live/daily_reward/windows/UIDailyReward.h"

#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/CapsConfig.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

namespace live {

using namespace engine;
using core::Timer;

namespace {

constexpr float MoveInDelay = 0.1f;
constexpr Color ClosedLabelColor{125.0f / 255, 72.0f / 255, 56.0f / 255, 1};
constexpr int LastDay = UIDailyReward::BoxCount - 1;
// From the top of today's box to the middle of the pointer above it.
constexpr float ArrowClearance = 40;

} // namespace

UIDailyReward::UIDailyReward() : UI(Name, HudState::Hide) {
    atlas = LoadUIAtlas("UIDailyReward");
    Node& boxTemplate = Child("template");
    Node& firstSix = Child("1to6");
    // Six boxes are clones of the template, named gift1 to gift6, while the seventh is a node of
    // its own. Each clone is activated by itself, and the template is hidden once the cloning is
    // done.
    for (int i = 0; i < LastDay; ++i) {
        const NodeHandle box = boxTemplate.Clone(&firstSix);
        box->SetName(fmt::format("gift{}", i + 1));
        box->SetActive(true);
        gift.at(i) = box;
    }
    gift.at(LastDay) = &Child("gift7");
    boxTemplate.SetActive(false);
    for (int i = 0; i < BoxCount; ++i) {
        if (const Handle<Button> button = gift.at(i)->GetInChildren<Button>(Inactive::Include))
            SetButttonEvent(button, [this, i] { OnButtonClick(i); });
    }
    ArrowPos = &Child("ArrowPos");
}

// openDay counts from 0: with 2, boxes 0 and 1 look opened, box 2 can be tapped and 3 to 6 stay
// closed. With -1 no box is opened or tappable, and the pointer is not placed.
void UIDailyReward::SetDay(int openDay) {
    // Must be set before the loop, because SetData compares each box with it to decide which
    // button works.
    openID = openDay;
    for (int i = 0; i < BoxCount; ++i)
        SetData(gift.at(i), i < openDay, i);
    // The seventh box is bigger than the others: the pointer stands clear of whichever box is today's.
    if (openID < 0 || openID >= BoxCount || !ArrowPos)
        return;
    const Handle<AnchoredRect> box = gift.at(openID)->Get<AnchoredRect>();
    const NodeHandle arrow = ArrowPos->FindDeep("Arrow");
    // Only the height changes, and x is kept. A box 200 high puts the arrow at 100 + 40 = 140
    // above the pointer's root, which OnUpdate holds on the box.
    if (box && arrow)
        arrow->SetLocalPosition({arrow->LocalPosition().x, box->Height() / 2 + ArrowClearance, 0});
}

void UIDailyReward::SetData(const NodeHandle& box, bool isOpen, int id) {
    const auto sprite = [this](const char* name) { return atlas ? atlas->Find(name) : nullptr; };
    const NodeHandle day = box->FindDeep("panel/day");
    if (const Handle<Label> label = day ? day->Get<Label>() : nullptr) {
        // Ids count from 0 but the label counts from 1, so id 0 reads as day 1.
        label->SetText(Replace(core::Localization::Get("UIDailyRewardDay1"), "%day%", ToText(id + 1)));
        label->SetColor(isOpen ? Color::White() : ClosedLabelColor);
    }
    if (const NodeHandle panel = box->FindDeep("panel")) {
        if (const Handle<Image> plate = panel->Get<Image>())
            plate->SetOverrideSprite(sprite(isOpen ? "DailyBonus_label_2" : "DailyBonus_label_1"));
    }
    if (const Handle<Image> picture = box->Get<Image>()) {
        if (isOpen)
            picture->SetOverrideSprite(sprite("DailyBonus_giftbag_open"));
        else if (id < LastDay)
            picture->SetOverrideSprite(sprite("DailyBonus_giftbag"));
        else
            picture->SetOverrideSprite(nullptr);
    }
    // Opened boxes and those of later days are both refused, which leaves at most one live button.
    if (const Handle<Button> button = box->GetInChildren<Button>(Inactive::Include))
        button->SetInteractable(id == openID);
}

void UIDailyReward::OnButtonClick(int id) {
    core::Debug::Log(fmt::format("开启每日奖励：{}", id));
    ui::UIManager& windows = ui::UIManager::Instance();
    // This window is popped before the next is pushed. From here on the method uses only the id,
    // locals and singletons, none of this window's members.
    windows.Pop();
    const std::vector<core::GameRewards>& table = core::CapsConfig::Instance().DailyRewards;
    // A table shorter than the cycle has nothing for the days beyond it.
    core::GameRewards rewards = id >= 0 && id < static_cast<int>(table.size()) ? table[id] : core::GameRewards{};
    // The seventh day passes 1 and the others 0. This callback and the credited action below both
    // save the claim; whichever runs second finds today's flag set and returns, so the day
    // advances once.
    const auto window = windows.Push<UIDailyRewardOPen>(
        id == LastDay ? 1 : 0, std::move(rewards), [] { DailyRewardManager::Instance().SaveGetDailyReward(); },
        UIDailyRewardOPen::TitleType::DailyReward);
    // The day is marked taken in the same frame as the goods are granted, so that a kill cannot pay it twice.
    window->SetCreditedAction([] { DailyRewardManager::Instance().SaveGetDailyReward(); });
}

void UIDailyReward::SetBoxTrigger(int index, std::string_view trigger) {
    const NodeHandle& box = gift.at(index);
    if (!box)
        return;
    if (const Handle<Animator> animator = box->Get<Animator>())
        animator->SetTrigger(trigger);
}

void UIDailyReward::OnShow() {
    UI::OnShow();
    Timer::AddDelayFunc(MoveInDelay, Bind([this] {
                            for (int i = 0; i < BoxCount; ++i) {
                                if (const Handle<Animator> animator =
                                        gift.at(i) ? gift.at(i)->Get<Animator>() : nullptr) {
                                    // Clearing the trigger first drops one still pending from an
                                    // earlier show, so that a single move_in is queued.
                                    animator->ResetTrigger("move_in");
                                    animator->SetTrigger("move_in");
                                }
                            }
                        }));
}

void UIDailyReward::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    // Today's box gets its own trigger only after the window's show effect has ended, later than
    // the move_in sent to all seven.
    if (openID >= 0 && openID < BoxCount)
        SetBoxTrigger(openID, "move");
}

void UIDailyReward::Close() {
    UI::Close();
    for (int i = 0; i < BoxCount; ++i)
        SetBoxTrigger(i, "move_out");
}

void UIDailyReward::OnUpdate() {
    // Repeated each frame so that the pointer follows today's box while animations move it. The
    // arrow's offset is local to this root and is not disturbed.
    if (openID >= 0 && openID < BoxCount && gift.at(openID) && ArrowPos)
        ArrowPos->SetPosition(gift.at(openID)->Position());
}

} // namespace live
