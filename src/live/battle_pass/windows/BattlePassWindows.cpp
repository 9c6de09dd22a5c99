/*
 * Draws the pass menu, its strip of reward cells, the help window and a label with the season's
 * remaining time, all from BattlePassManager. The menu builds one item per reward row and hands
 * the list to the strip, whose cells ask the manager for reached and collected states as they
 * draw. A tap travels from the cell through the strip's shared context to OnClickReward, which
 * pushes the reward window. That window's credited action marks the rows, and its completion
 * rebuilds the strip. A level-up mark left by scoring is used up when the menu is shown.
 */
#include "live/battle_pass/windows/BattlePassWindows.h"

#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/hearts/HeartManager.h"
#include "ui/windows/UIManager.h"

namespace live {

using core::Localization;
using namespace engine;

REGISTER_COMPONENT(BattlePass_Cell);
REGISTER_COMPONENT(UIBattlePass_ScrollView);
REGISTER_COMPONENT(UIBattlePass_Progress);

namespace {

BattlePassManager& Pass() {
    return BattlePassManager::Instance();
}

// Lets callers pass a node that was not found; nothing happens then.
void SetActive(const NodeHandle& node, bool active) {
    if (node)
        node->SetActive(active);
}

// The amount of an entry as the strip writes it: "x" and the count, or the length of a timed item.
std::string AmountText(const core::GameRewards::RewardValue& reward) {
    if (reward.Type == core::GameRewardType::Gold)
        return "x" + std::to_string(reward.Value);
    // A positive time means the item is a timed one; for the rest the plain count is written.
    const int seconds = HeartManager::GetFreeTimeByItem(reward.ItemId);
    if (seconds <= 0)
        return "x" + std::to_string(reward.Value);
    const std::string clock = core::Util::GetTimeStrHMS(seconds);
    // The text is cut by position, hours in characters 0 to 1 and minutes in 3 to 4. A clock of
    // 00:30:00 gives 30m and 02:00:00 gives 2h; going through a number drops the leading zero.
    if (clock.starts_with("00"))
        return std::to_string(std::stoi(clock.substr(3, 2))) + "m";
    return std::to_string(std::stoi(clock.substr(0, 2))) + "h";
}

} // namespace

// The cell

void BattlePass_Cell::Describe(Fields& fields) {
    // A field may end up without a target: the code below tests each handle before using it.
    fields("icon_normal", icon_normal);
    fields("text_normal", text_normal);
    fields("mark_normal", mark_normal);
    fields("icon_vip", icon_vip);
    fields("text_vip", text_vip);
    fields("mark_vip", mark_vip);
    fields("lock_vip", lock_vip);
    fields("progress_id", progress_id);
    fields("progress_Icon_A", progress_Icon_A);
    fields("progress_Icon_B", progress_Icon_B);
    fields("ClaimBtn", ClaimBtn);
    fields("ClaimTxt", ClaimTxt);
}

void BattlePass_Cell::Initialize() {
    if (const Handle<Button> button = Owner().Get<Button>()) {
        // The handler holds a handle and not a bare pointer, so a click that arrives after the
        // cell is gone does nothing. The callback is tested too, because the menu sets it only
        // after the strip has its data. The index is read at the moment of the click, so it
        // belongs to the row the cell shows then.
        const Handle<BattlePass_Cell> self(this);
        button->Clicked.Subscribe([self] {
            if (self && self->GetContext().OnCellClicked)
                self->GetContext().OnCellClicked(self->Index());
        });
    }
}

void BattlePass_Cell::UpdateContent(BattlePass_ItemData& item) {
    ParseOneReward(item.Id(), item.Reward_Normal(), item.Reward_VIP(), item.atlasProps());
    if (item.PlayLevelUp) {
        if (const Handle<Animator> animator = Owner().Get<Animator>())
            animator->SetTrigger("levelup");
        // Dropped once it has been played, so that drawing the same item again does not repeat the
        // animation.
        item.PlayLevelUp = false;
    }
}

void BattlePass_Cell::ParseReward(const Handle<Image>& image, const Handle<Label>& text,
                                  const core::GameRewards::RewardValue* reward,
                                  const std::shared_ptr<SpriteAtlas>& atlas) {
    if (!reward) {
        // A row that the tuning left out shows nothing.
        if (image)
            image->Owner().SetActive(false);
        if (text)
            text->SetText("");
        return;
    }
    if (image) {
        // Switched on again explicitly, because an earlier update of this cell with an empty row
        // may have hidden the icon.
        image->Owner().SetActive(true);
        image->SetSprite(atlas ? atlas->Find(reward->Icon()) : nullptr);
    }
    if (text)
        text->SetText(AmountText(*reward));
}

// Draws both rows of one level and takes their state from the manager, so a cell is only as fresh
// as its last update; after a claim the strip has to be updated again. Id counts from 0, while the
// label shows it from 1.
void BattlePass_Cell::ParseOneReward(int id, const BattlePassManager::ChallengeReward& normal,
                                     const BattlePassManager::ChallengeReward& vip,
                                     const std::shared_ptr<SpriteAtlas>& atlas) {
    BattlePassManager& pass = Pass();
    const bool reached = pass.IsAvailableRewardID(id);
    // A cell has room for one entry per row, so only the first is shown, though a claim grants the
    // whole bundle. The pointer leads into the row itself and must not outlive it; an empty row
    // gives null, which ParseReward handles.
    const auto first = [](const BattlePassManager::ChallengeReward& row) {
        return row.gameRewards.Items.empty() ? nullptr : &row.gameRewards.Items.front();
    };
    ParseReward(icon_normal, text_normal, first(normal), atlas);
    const bool normalTaken = pass.HasGetReward(id, false);
    const bool vipTaken = pass.HasGetReward(id, true);
    SetActive(mark_normal, normalTaken);
    // The first level's VIP side shows a fixed package picture and x1 instead of the first entry
    // of its bundle.
    if (id == 0) {
        if (icon_vip) {
            icon_vip->Owner().SetActive(true);
            icon_vip->SetSprite(atlas ? atlas->Find("ItemPackage_1") : nullptr);
        }
        if (text_vip)
            text_vip->SetText("x1");
    } else {
        ParseReward(icon_vip, text_vip, first(vip), atlas);
    }
    SetActive(mark_vip, vipTaken);
    SetActive(lock_vip, !pass.HasVIP());
    if (progress_id)
        progress_id->SetText(std::to_string(id + 1));
    SetActive(progress_Icon_A, reached);
    SetActive(progress_Icon_B, !reached);
    // The button stays while either row is open. With the normal row taken and the VIP row not, it
    // remains visible and its text switches to the VIP wording.
    SetActive(ClaimBtn, reached && !(normalTaken && vipTaken));
    if (ClaimTxt)
        ClaimTxt->SetText(Localization::Get(normalTaken ? "UIBattlePass_ClaimVIP" : "UIBattlePass_Claim"));
}

// The strip

void UIBattlePass_ScrollView::Describe(Fields& fields) {
    CellScrollView::Describe(fields);
    fields("cellSize", cellSize);
    fields("cellPrefab", cellPrefab);
}

void UIBattlePass_ScrollView::OnCellClicked(std::function<void(int)> callback) {
    // The callback goes into the context that the cells read on a click, so one assignment serves
    // the whole strip, and a later call replaces the earlier callback.
    GetContext().OnCellClicked = std::move(callback);
    offSet = Offset();
}

// The menu

UIBattlePass_Menu::UIBattlePass_Menu() : UI("UIBattlePass_Menu", HudState::Hide, ShowType::Normal) {
    SetScale();
    // The atlas has to be loaded before InitReward at the end of this constructor, which passes it
    // to every item for the cells' icons.
    atlasProps = LoadUIAtlas("UIProps");
    TopProgress = Find<Slider>("TopProgress");
    TopProgress_Level = Find<Label>("TopProgress_Level");
    TopProgress_Detail = Find<Label>("TopProgress_Detail");
    LeftTime = Find<Label>("LeftTime");
    RewardProgress = Find("RewardProgress");
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("HelpBtn", [this] { OnHelp(); });
    InitProgress();
    // These two are fixed, in line with HasVIP, which holds for every player.
    SetActive(Find("HasVip"), true);
    SetActive(Find("Join"), false);
    InitReward();
}

void UIBattlePass_Menu::InitProgress() {
    int current = 0;
    int total = 0;
    // The manager fills current and total along with the level. Level 1 with 30 of 150 points
    // shows 2, 30/150 and a bar at 0.2; before the first threshold the level is -1 and shows as 0.
    const int level = Pass().GetAvailableRewardID(current, total);
    if (TopProgress_Level)
        TopProgress_Level->SetText(std::to_string(level + 1));
    if (TopProgress_Detail)
        TopProgress_Detail->SetText(std::to_string(current) + "/" + std::to_string(total));
    // The total is 0 when there are no thresholds, and the test avoids dividing by it.
    if (TopProgress)
        TopProgress->SetValue(total == 0 ? 0 : static_cast<float>(current) / static_cast<float>(total));
}

// Runs at construction and again after a claim, so it starts from an empty list and must stay
// repeatable. The items are built anew, and updating the strip makes its cells read the new marks.
void UIBattlePass_Menu::InitReward() {
    items.clear();
    BattlePassManager& pass = Pass();
    const std::vector<BattlePassManager::ChallengeReward>& normal = pass.GetChallengeRewards(false);
    const std::vector<BattlePassManager::ChallengeReward>& vip = pass.GetChallengeRewards(true);
    for (int i = 0; i < pass.GetRewardTotalCount(); ++i)
        items.emplace_back(
            i, normal[i], i < static_cast<int>(vip.size()) ? vip[i] : BattlePassManager::ChallengeReward{}, atlasProps);
    scrollView = Find<UIBattlePass_ScrollView>("Scroll View");
    if (scrollView) {
        scrollView->UpdateData(items);
        scrollView->OnCellClicked(Bind([this](int index) { OnClickReward(index); }));
    }
    SetActive(Find("template_RewardItem"), false);
}

void UIBattlePass_Menu::OnShow() {
    core::Timer::AddDelayFunc(0.1f, Bind([this] { SetUnlock(); }));
    CheckLevelUp();
}

void UIBattlePass_Menu::CheckLevelUp() {
    BattlePassManager& pass = Pass();
    if (!pass.HasLevelUpMark())
        return;
    // Removed before anything is played, so that the celebration runs once, even if the menu is
    // closed during it.
    pass.RemoveLevelUpMark();
    PlayAnimByTrigger("levelup");
    int current = 0;
    int total = 0;
    const int level = pass.GetAvailableRewardID(current, total);
    // The strip has no cell for level -1, so the jump goes to the first cell at the lowest.
    if (scrollView)
        scrollView->JumpTo(std::max(level, 0), 0.5f);
    core::Timer::AddDelayFunc(0.1f, Bind([this] {
                                  const NodeHandle effect = Find("LevelUpEffectRoot");
                                  const Handle<AnchoredRect> rect = effect ? effect->Get<AnchoredRect>() : nullptr;
                                  if (!rect)
                                      return;
                                  const float position = scrollView ? scrollView->GetCurrentPos() : 0;
                                  // Places the effect over the middle of the last reached cell,
                                  // measured from the scroll position at the time the delay ends.
                                  // With 3 rows reached and position 1, x is 3 - 1 - 0.5 = 1.5
                                  // cell widths.
                                  const float x =
                                      (static_cast<float>(Pass().GetAvailableRewardID()) - position - 0.5f) * CellWidth;
                                  rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                              }));
    if (level >= 0 && level < static_cast<int>(items.size())) {
        // The flag is raised just for this one update, so that the reached cell alone plays its
        // animation.
        items[level].PlayLevelUp = true;
        if (scrollView)
            scrollView->UpdateData(items);
        // Lowered in the menu's own list whether or not a cell has used it, so that no later
        // update from this list replays the animation.
        items[level].PlayLevelUp = false;
    }
}

// The time and the bar are refreshed on every update, since the clock runs and the strip can be
// scrolled at any moment.
void UIBattlePass_Menu::OnUpdate() {
    if (LeftTime)
        LeftTime->SetText(core::Util::GetTimeStrDH_Or_HMS(Pass().GetShowLeftTime()));
    UpdateProgressBar();
}

void UIBattlePass_Menu::UpdateProgressBar() {
    const Handle<AnchoredRect> rect = RewardProgress ? RewardProgress->Get<AnchoredRect>() : nullptr;
    if (!rect)
        return;
    const float position = scrollView ? scrollView->GetCurrentPos() : 0;
    // The bar ends at the far edge of the last reached cell and moves with the strip. With 5 rows
    // reached and position 2 it is 3 cell widths wide; with 1 row reached the result would be -1,
    // which is raised to 0.
    rect->SetWidth(std::max((static_cast<float>(Pass().GetAvailableRewardID()) - position) * CellWidth, 0.0f));
}

void UIBattlePass_Menu::OnClickReward(int id) {
    BattlePassManager& pass = Pass();
    // The range test is needed beside the level test: a player at level -1 passes
    // IsAvailableRewardID for id -1, and that id must not index the tables below.
    if (!pass.IsAvailableRewardID(id) || id < 0 || id >= pass.GetRewardTotalCount())
        return;
    const core::GameRewards& normal = pass.GetChallengeRewards(false)[id].gameRewards;
    const core::GameRewards& vip = pass.GetChallengeRewards(true)[id].gameRewards;
    const bool normalTaken = pass.HasGetReward(id, false);
    const bool vipTaken = pass.HasGetReward(id, true);
    if (normalTaken && vipTaken)
        return;
    // Marks merged from another device may hold either row alone: only what is left is paid and marked.
    const core::GameRewards bundle = normalTaken ? vip : vipTaken ? normal : normal + vip;
    // The rows are marked in the frame that credits them, so that a kill during the flight cannot pay them twice.
    const auto claim = [id, normalTaken, vipTaken] {
        BattlePassManager& manager = BattlePassManager::Instance();
        if (!normalTaken)
            manager.SetGetRewardMark(id, false);
        if (!vipTaken)
            manager.SetGetRewardMark(id, true);
    };
    // The shared pointer keeps the menu object alive until the reward window is done, but its node
    // may be gone by then; the test skips the rebuild in that case.
    const auto completion = [self = Shared(this)] {
        if (self->GetNode())
            self->InitReward();
    };
    const auto window = ui::UIManager::Instance().Push<UIDailyRewardOPen>(0, bundle, completion,
                                                                          UIDailyRewardOPen::TitleType::BattlePass);
    window->SetCreditedAction(claim);
}

void UIBattlePass_Menu::OnClickReward(int id, bool isVIP) {
    core::Debug::Log("OnClickReward: " + std::to_string(id) + "isVIP: " + engine::ToText(isVIP));
    BattlePassManager& pass = Pass();
    if (id < 0 || id >= pass.GetRewardTotalCount())
        return;
    if (isVIP) {
        if (!pass.HasVIP() || pass.HasGetReward(id, true))
            return;
    } else if (pass.HasGetReward(id, false)) {
        ui::UIManager::Instance().ShowTips("这个奖励已经领过了");
        return;
    }
    const core::GameRewards& bundle = pass.GetChallengeRewards(isVIP)[id].gameRewards;
    const auto window =
        ui::UIManager::Instance().Push<UIDailyRewardOPen>(0, bundle, nullptr, UIDailyRewardOPen::TitleType::BattlePass);
    // Only the id and the row kind are captured, both by value, so the action can run after the
    // menu has been closed.
    window->SetCreditedAction([id, isVIP] { BattlePassManager::Instance().SetGetRewardMark(id, isVIP); });
}

void UIBattlePass_Menu::OnHelp() {
    ui::UIManager::Instance().Push<UIBattlePass_Help>();
}

void UIBattlePass_Menu::OnBackKey() {
    ui::UIManager::Instance().Pop();
}

// The help

UIBattlePass_Help::UIBattlePass_Help() : UI("UIBattlePass_Help", HudState::Hide, ShowType::Normal) {
    SetScale();
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
}

void UIBattlePass_Help::OnBackKey() {
    ui::UIManager::Instance().Pop();
}

// The time left in the level-won windows

void UIBattlePass_Progress::Describe(Fields& fields) {
    fields("BattlePassTime", BattlePassTime);
}

void UIBattlePass_Progress::Update() {
    // The manager is looked up with Find first; while there is none, the label keeps its text.
    if (BattlePassTime && BattlePassManager::Find())
        BattlePassTime->SetText(core::Util::GetTimeStrDH_Or_HMS(BattlePassManager::Instance().GetShowLeftTime()));
}

} // namespace live
