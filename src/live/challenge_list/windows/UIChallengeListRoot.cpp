/*
 * Builds the strip of challenge cells and plays their progress after a level. The strip's Init
 * asks ChallengeListManager for the list, copies the template into one slot per challenge and lets
 * the matching Init method read that challenge's manager. That method makes the emblem and hands
 * the cell its numbers and callbacks. On a win each cell moves from its stored progress to one
 * more, then passes the new count to the emblem through the win callback. Clicks, tweens and
 * timers can fire after a cell is gone, so they hold handles and test them first.
 */
#include "live/challenge_list/windows/UIChallengeListRoot.h"

#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Slider.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/feast/windows/UIFeastChallenge_Reward.h"
#include "live/order/OrderChallengeManager.h"
#include "live/order/windows/UIOrder_Reward.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/sandwich/windows/UISandwich_Reward.h"
#include "ui/effects/GameAudioManager.h"
#include "ui/numbers/NumberDrawerUGUI.h"
#include "ui/widgets/UIAtlasRefCountManager.h"

#include <algorithm>

namespace live {

using namespace engine;

REGISTER_COMPONENT(UIChallengeListCell);
REGISTER_COMPONENT(UIChallengeListRoot);

namespace {

// The order matters: LoadAtlases takes these by index, the second for the reward box and the third
// for the reward icons. OnDestroy unloads the same names.
constexpr const char* CellAtlases[] = {"UISandwichChallenge_Common", "UIGiftBag", "UIProps"};

// The part of the bar to fill, so 3 of 5 gives 0.6. A total of 0 gives an empty bar instead of a
// division by zero.
float Share(int part, int total) {
    return total == 0 ? 0 : static_cast<float>(part) / static_cast<float>(total);
}

// The emblem of a challenge, made under the cell, with its component.
template <class Emblem>
Handle<Emblem> MakeEmblem(const std::string& name, const UIChallengeListCell& cell) {
    const NodeHandle emblem = content::GameBundleManager::GetInstantiatePrefab(name, cell.GetIconRoot());
    // Without the prefab the emblem is null. The cell still works, and WinOf then gives a callback
    // that does nothing.
    return emblem ? emblem->Get<Emblem>() : nullptr;
}

template <class Emblem>
std::function<void(int)> WinOf(Handle<Emblem> emblem) {
    return [emblem](int id) {
        if (emblem)
            emblem->PlayWin(id);
    };
}

} // namespace

// The cell

void UIChallengeListCell::Describe(Fields& fields) {
    fields("progressSlider", progressSlider);
    fields("progressTxt", progressTxt);
    fields("IconRoot", IconRoot);
    fields("Time", Time);
    fields("RewardRoot", RewardRoot);
    fields("RewardIcon", RewardIcon);
    fields("anim", anim);
    fields("mask", mask);
    fields("m_DetailRoot", m_DetailRoot);
    fields("m_DetailTemplate", m_DetailTemplate);
}

// A cell built in a window that is not shown yet wakes only when it is, after Init has drawn its rewards.
void UIChallengeListCell::LoadAtlases() {
    // Both Init and Awake come here, in either order. Whichever is second finds the atlases held
    // and returns, so the single Unload per name in OnDestroy matches a single Load.
    if (atlas || atlasBox || atlasProps)
        return;
    ui::UIAtlasRefCountManager& atlases = ui::UIAtlasRefCountManager::Instance();
    atlas = atlases.Load(CellAtlases[0]);
    atlasBox = atlases.Load(CellAtlases[1]);
    atlasProps = atlases.Load(CellAtlases[2]);
}

void UIChallengeListCell::Awake() {
    LoadAtlases();
    // The cell opens its challenge; its reward box folds the list out.
    if (const Handle<Button> button = Owner().Get<Button>()) {
        // The button keeps a handle and not a bare pointer, so a click that comes after the cell
        // is destroyed is ignored.
        const Handle<UIChallengeListCell> self(this);
        button->Clicked.Subscribe([self] {
            if (self)
                self->OnClick();
        });
    }
    // Inactive children are searched too, because UpdateRewardState may have hidden the reward
    // before the cell wakes.
    if (const Handle<Button> button = RewardRoot ? RewardRoot->GetInChildren<Button>(Inactive::Include) : nullptr) {
        const Handle<UIChallengeListCell> self(this);
        button->Clicked.Subscribe([self] {
            if (self)
                self->OnRewardClick();
        });
    }
}

void UIChallengeListCell::OnDestroy() {
    // A template copy that never woke took nothing.
    if (!atlasProps && !atlasBox && !atlas)
        return;
    for (const char* name : CellAtlases)
        ui::UIAtlasRefCountManager::Instance().Unload(name);
}

// Asks for the time left anew on each update, so the label follows the challenge's own clock. A
// negative time shows as 0.
void UIChallengeListCell::Update() {
    if (Time && getTimeAction)
        Time->SetText(core::Util::GetTimeStrDH_Or_HMS(std::max(getTimeAction(), 0)));
}

// Stores what the cell needs for later and draws it at once. It may run before Awake, so it relies
// on nothing that Awake sets up.
void UIChallengeListCell::Init(std::function<int()> getTime, Action onClick, std::function<void(int)> onWin, int total,
                               int progress, bool isMaxLevel, int rewardID, const core::GameRewards* rewards) {
    getTimeAction = std::move(getTime);
    onClickAction = std::move(onClick);
    onWinAction = std::move(onWin);
    m_total = total;
    m_progress = progress;
    m_isMaxLevel = isMaxLevel;
    m_rewardID = rewardID;
    // The rewards are copied, so the caller's pointer needs to be valid only during this call.
    m_rewards = rewards ? std::optional(*rewards) : std::nullopt;
    // Must come before UpdateRewardState: ShowIcon and RefreshItem skip their sprites while the
    // atlases are missing.
    LoadAtlases();
    ShowProgress(progress, total);
    UpdateRewardState();
    // Fills in the time label now instead of leaving the template's text until the first update.
    Update();
}

void UIChallengeListCell::ShowProgress(int progress, int total) {
    if (progressTxt)
        progressTxt->SetText(std::to_string(progress) + "/" + std::to_string(total));
    if (progressSlider)
        progressSlider->SetValue(Share(progress, total));
}

void UIChallengeListCell::ShowIcon(const std::string& name) {
    if (RewardIcon && atlasBox)
        RewardIcon->SetSprite(atlasBox->Find(name));
}

void UIChallengeListCell::UpdateRewardState() {
    if (m_rewardID < 0) {
        if (RewardRoot)
            RewardRoot->SetActive(false);
        return;
    }
    if (RewardRoot)
        RewardRoot->SetActive(true);
    // Reward 0 uses the sprite "Gift-Bag_02", and "Gift-Bag_02_get" while its list is folded out;
    // reward 3 uses "Gift-Bag_05".
    m_iconName = "Gift-Bag_0" + std::to_string(m_rewardID + 2);
    m_iconName_selected = m_iconName + "_get";
    ShowIcon(m_iconName);
    SetChallengeReward();
}

// Adds one row per reward to the fold-out list. It does not remove rows from an earlier call, so
// it is meant to run once per cell.
void UIChallengeListCell::SetChallengeReward() {
    if (!m_DetailTemplate || !m_DetailRoot || !m_rewards)
        return;
    // The template is on only while it is copied, so it does not appear as a row of its own.
    m_DetailTemplate->SetActive(true);
    for (const core::GameRewards::RewardValue& reward : m_rewards->Items) {
        const NodeHandle item = core::Util::CopyObject(m_DetailTemplate, m_DetailRoot);
        RefreshItem(*item, reward);
    }
    m_DetailTemplate->SetActive(false);
    // Keeps the list as the player last left it; a new cell starts folded in.
    m_DetailRoot->SetActive(isShowDetial);
}

void UIChallengeListCell::RefreshItem(Node& item, const core::GameRewards::RewardValue& reward) {
    if (const Handle<Image> icon = item.GetInChildren<Image>(Inactive::Include); icon && atlasProps)
        icon->SetSprite(atlasProps->Find(reward.Icon()));
    if (const Handle<ui::NumberDrawerUGUI> number = item.GetInChildren<ui::NumberDrawerUGUI>(Inactive::Include))
        number->SetNumberRapid(reward.Value);
}

void UIChallengeListCell::OnClick() {
    Invoke(onClickAction);
}

// Flips the fold-out list. The box's sprite changes along with it, so the icon and the list must
// both follow isShowDetial.
void UIChallengeListCell::OnRewardClick() {
    ui::GameAudioManager::PlaySound("Button");
    isShowDetial = !isShowDetial;
    if (m_DetailRoot)
        m_DetailRoot->SetActive(isShowDetial);
    ShowIcon(isShowDetial ? m_iconName_selected : m_iconName);
}

// Fits an emblem prefab of another size into the cell. The horizontal offset is reset to 0, and
// the feast is the one challenge here that uses it.
void UIChallengeListCell::SetIconRootZoomAndOffset(float zoom, float offsetY, bool useMaskBG) {
    if (IconRoot) {
        IconRoot->SetLocalScale({zoom, zoom, 1});
        if (const Handle<AnchoredRect> rect = IconRoot->Get<AnchoredRect>())
            rect->SetAnchoredPosition({0, offsetY});
    }
    if (mask)
        mask->SetShowGraphic(useMaskBG);
}

void UIChallengeListCell::PlayFailed() {
    if (!anim)
        return;
    anim->Play("UIChallengeListCell_Failed_MoveIn");
    // Queued, so the idle clip waits for the move-in to finish instead of replacing it.
    anim->PlayQueued("UIChallengeListCell_Failed_Idle");
}

void UIChallengeListCell::PlayChangeProgress(int from, int to, int total) {
    // Taken as a local copy because the delayed win below runs without touching the cell.
    const int next = m_progress + 1;
    // The top of the feast has no bar to move.
    if (m_isMaxLevel) {
        if (onWinAction)
            onWinAction(next);
        return;
    }
    ui::GameAudioManager::PlaySound("UIChallengeCellUpdate");
    ShowProgress(from, total);
    const Handle<UIChallengeListCell> self(this);
    Tweens::Value(Share(from, total), Share(to, total), 1, [self](float value) {
        if (self && self->progressSlider)
            self->progressSlider->SetValue(value);
    }).SetDelay(1.2f);
    if (anim)
        anim->Play();
    core::Timer::AddDelayFunc(1, [self, to, total] {
        if (self && self->progressTxt)
            self->progressTxt->SetText(std::to_string(to) + "/" + std::to_string(total));
    });
    // The emblem's win goes on even when the strip has gone.
    core::Timer::AddDelayFunc(2.25f, [win = onWinAction, next] {
        if (win)
            win(next);
    });
}

// The strip

Handle<UIChallengeListRoot> UIChallengeListRoot::Of(const NodeHandle& panel) {
    return panel ? panel->Get<UIChallengeListRoot>() : nullptr;
}

void UIChallengeListRoot::Describe(Fields& fields) {
    // The scene's field is called "template", which is a C++ keyword, hence the member's trailing
    // underscore.
    fields("template", template_);
    fields("ChallengeList", ChallengeList);
    fields("anim", anim);
}

void UIChallengeListRoot::Init(bool canClick, bool isPreLevel) {
    if (template_)
        template_->SetActive(true);
    m_list.clear();
    const std::vector<ChallengeItem> items = ChallengeListManager::Instance().GetChallengeList();
    // The id is the place in the list and also the slot, so the cells fill the slots from the
    // first without gaps. With the feast closed, the sandwich takes slot 0.
    for (int id = 0; id < static_cast<int>(items.size()); ++id)
        InitChallenge(id, items[id], canClick, isPreLevel);
    if (template_)
        template_->SetActive(false);
}

void UIChallengeListRoot::InitChallenge(int id, ChallengeItem item, bool canClick, bool isPreLevel) {
    // Challenges beyond the number of slots are left out, as are those whose slot is null.
    if (id >= static_cast<int>(ChallengeList.size()) || !template_ || !ChallengeList[id])
        return;
    const NodeHandle copy = core::Util::CopyObject(template_, ChallengeList[id]);
    const Handle<UIChallengeListCell> cell = copy->Get<UIChallengeListCell>();
    if (!cell)
        return;
    cell->SetChallengeType(item);
    switch (item) {
    case ChallengeItem::FeastChallenge:
        InitFeast(*cell, canClick, isPreLevel);
        break;
    case ChallengeItem::SandwichChallenge:
        InitSandwich(*cell, canClick, isPreLevel);
        break;
    case ChallengeItem::OrderChallenge:
        InitOrder(*cell, canClick, isPreLevel);
        break;
    }
    m_list.push_back(cell);
}

// Before the win is played the cell shows one level less: a current level of 4 shows 3, and
// OnPlayWin then moves it to 4. At the top level nothing is taken off, and the cell skips the bar
// and goes straight to the emblem's win. Level 0 stays 0.
void UIChallengeListRoot::InitFeast(UIChallengeListCell& cell, bool canClick, bool isPreLevel) {
    FeastChallengeManager& feast = FeastChallengeManager::Instance();
    int level = feast.GetCurrentLevel();
    if (isPreLevel && !feast.IsMaxLevel())
        level = std::max(level - 1, 0);
    const Handle<UIFeastChallenge_Reward> emblem = MakeEmblem<UIFeastChallenge_Reward>("UIFeastChallenge_Reward", cell);
    cell.SetIconRootZoomAndOffset(0.6f, -10, true);
    if (emblem)
        emblem->Init(level, false, false);
    Action onClick = canClick ? Action([] { FeastChallengeManager::Instance().ShowUI(); }) : nullptr;
    // Reward -1 hides the reward box, since the feast's cell shows no reward.
    cell.Init([] { return FeastChallengeManager::Instance().GetLeftTime(); }, std::move(onClick), WinOf(emblem),
              FeastChallengeManager::MaxLevel, level, feast.IsMaxLevel(), -1, nullptr);
}

void UIChallengeListRoot::InitSandwich(UIChallengeListCell& cell, bool canClick, bool isPreLevel) {
    const SandwichChallengeManager& sandwich = SandwichChallengeManager::Instance();
    int level = sandwich.GetCurrentLevel();
    if (isPreLevel)
        level = std::max(level - 1, 0);
    // Uses the level after the step back, so the total belongs to the progress that is shown.
    const int total = sandwich.GetNextRewardLevel(level);
    const int index = isPreLevel ? sandwich.GetRewardLastIndex() : sandwich.GetRewardCurrentIndex();
    const std::vector<SandwichChallengeManager::ChallengeReward>& rewards = sandwich.GetChallengeRewards();
    // Shows the reward after the index, held at the last one. With 4 rewards, index -1 gives 0,
    // index 1 gives 2 and index 3 stays at 3. An empty list gives -1, which also keeps the lookup
    // below from running.
    const int rewardID = rewards.empty() ? -1 : std::clamp(index + 1, 0, static_cast<int>(rewards.size()) - 1);
    const Handle<UISandwich_Reward> emblem = MakeEmblem<UISandwich_Reward>("UISandwichChallenge_Reward", cell);
    Action onClick = canClick ? Action([] { SandwichChallengeManager::Instance().ShowUI(); }) : nullptr;
    cell.Init([] { return SandwichChallengeManager::Instance().GetLeftTime(); }, std::move(onClick), WinOf(emblem),
              total, level, false, rewardID, rewardID < 0 ? nullptr : &rewards[rewardID].gameRewards);
}

void UIChallengeListRoot::InitOrder(UIChallengeListCell& cell, bool canClick, bool isPreLevel) {
    const OrderChallengeManager& order = OrderChallengeManager::Instance();
    int stage = order.GetCurrentChallengeStage();
    if (isPreLevel)
        stage = std::max(stage - 1, 0);
    const int total = order.GetNextRewardStage();
    const std::vector<OrderChallengeManager::ChallengeReward>& rewards = order.GetChallengeRewards();
    // Once every reward is collected there is none left to show.
    const int next = order.GetRewardCurrentIndex();
    // Unlike the sandwich, the index is used as it stands and is not held at the last reward: with
    // 4 rewards, index 4 gives -1 and the box is hidden.
    const int rewardID = next >= 0 && next < static_cast<int>(rewards.size()) ? next : -1;
    const Handle<UIOrder_Reward> emblem = MakeEmblem<UIOrder_Reward>("UIOrderChallenge_Reward", cell);
    Action onClick = canClick ? Action([] { OrderChallengeManager::Instance().ShowUI(); }) : nullptr;
    cell.Init([] { return OrderChallengeManager::Instance().GetLeftTime(); }, std::move(onClick), WinOf(emblem), total,
              stage, false, rewardID, rewardID < 0 ? nullptr : &rewards[rewardID].gameRewards);
}

void UIChallengeListRoot::OnShowEffectEnd() {
    // If the player goes back before the show effect ends, the idle clip must not cut off the
    // move-out.
    if (!isBack && anim)
        anim->Play("UIChallengeListRoot_Idle");
}

void UIChallengeListRoot::OnBackKey() {
    isBack = true;
    if (anim)
        anim->Play("UIChallengeListRoot_MoveOut");
}

// Moves every cell one step on from the progress it was given. This fits a strip built with
// isPreLevel, whose cells start one short of the current count.
void UIChallengeListRoot::OnPlayWin() {
    for (const Handle<UIChallengeListCell>& cell : m_list) {
        if (cell)
            cell->PlayChangeProgress(cell->Progress(), cell->Progress() + 1, cell->Total());
    }
}

// Plays the failure only on the feast's cell; the other challenges' cells stay as they are.
void UIChallengeListRoot::OnPlayFailed() {
    for (const Handle<UIChallengeListCell>& cell : m_list) {
        if (cell && cell->GetChallengeType() == ChallengeItem::FeastChallenge)
            cell->PlayFailed();
    }
}

// The first match is enough, because GetChallengeList names each challenge at most once.
Handle<UIChallengeListCell> UIChallengeListRoot::GetCell(ChallengeItem item) const {
    for (const Handle<UIChallengeListCell>& cell : m_list) {
        if (cell && cell->GetChallengeType() == item)
            return cell;
    }
    return nullptr;
}

// Gives the node that the emblem hangs under, not the cell's own node.
NodeHandle UIChallengeListRoot::GetCellTransform(ChallengeItem item) const {
    const Handle<UIChallengeListCell> cell = GetCell(item);
    return cell ? cell->GetIconRoot() : nullptr;
}

} // namespace live
