/*
 * Shows the sandwich run on screen from what SandwichChallengeManager reports. The drawer copies
 * one template for each layer and another for each configured reward, and spaces both by
 * RewardHeight so that a reward box lines up with the layer that pays it. It reads the run when it
 * is built and does not follow later wins, while the pre-level panel refreshes its clock at each
 * Update. The final window works apart from these: Collect flies its goods to the HUD, then closes
 * the window, sees that the credited action has run and calls the caller's callback.
 */
#include "live/sandwich/windows/SandwichWindows.h"

#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/common/windows/WindowSupport.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "ui/effects/GameAudioManager.h"
#include "ui/hud/TownHud.h"
#include "ui/numbers/NumberDrawerUGUI.h"
#include "ui/widgets/UIAtlasRefCountManager.h"
#include "ui/windows/UIManager.h"

#include <algorithm>

namespace live {

using namespace engine;

// Layouts refer to these components by type name, so renaming a class here means changing the
// layouts too. The final window is pushed from code and is not listed.
REGISTER_COMPONENT(UISandwichChallenge_Reward);
REGISTER_COMPONENT(UISandwichChallenge_Sandwich);
REGISTER_COMPONENT(UISandwichChallenge_StageInfo);

namespace {

constexpr const char* CommonAtlas = "UISandwichChallenge_Common";

// Callers test SandwichChallengeManager::Find() before using this, as the drawer can be shown
// without a game.
const SandwichChallengeManager& Sandwich() {
    return SandwichChallengeManager::Instance();
}

// A missing node, or one without an AnchoredRect, is passed over, so a layout may leave the part
// out.
void SetHeight(const NodeHandle& node, float height) {
    if (const Handle<AnchoredRect> rect = node ? node->Get<AnchoredRect>() : nullptr)
        rect->SetHeight(height);
}

void Place(const NodeHandle& node, Vec2 position) {
    if (const Handle<AnchoredRect> rect = node ? node->Get<AnchoredRect>() : nullptr)
        rect->SetAnchoredPosition(position);
}

} // namespace

// The reward box

void UISandwichChallenge_Reward::Describe(Fields& fields) {
    fields("m_Stage", m_Stage);
    fields("m_Icon", m_Icon);
    fields("m_DetailRoot", m_DetailRoot);
    fields("m_DetailTemplate", m_DetailTemplate);
}

UISandwichChallenge_Reward::UISandwichChallenge_Reward() : LadderRewardBox({"UIProps", "UIGiftBag", "UIBoard"}) {}

// rewardID is the reward's index in the configured table, which IsReached compares with the
// manager's current index; stage is just the number shown.
void UISandwichChallenge_Reward::SetChallengeReward(int rewardID, int stage, const core::GameRewards& rewards) {
    if (m_Stage)
        m_Stage->SetNumberRapid(stage);
    SetRewards(rewardID, rewards);
}

bool UISandwichChallenge_Reward::IsReached() const {
    // With rewards at 3, 7 and 12 and seven levels won, the current index is 1, so boxes 0 and 1
    // are reached and box 2 is not. Before the first reward the index is -1 and no box is.
    return SandwichChallengeManager::Find() && m_rewardID <= Sandwich().GetRewardCurrentIndex();
}

// The drawer

void UISandwichChallenge_Sandwich::Describe(Fields& fields) {
    fields("sandWichArr", sandWichArr);
    fields("needInitSandwich", needInitSandwich);
    fields("needInitReward", needInitReward);
    fields("rootSandwich", rootSandwich);
    fields("templateSandwich", templateSandwich);
    fields("rootReward", rootReward);
    fields("RewardItemRoot", RewardItemRoot);
    fields("template_RewardItem", template_RewardItem);
    fields("RewardProgress", RewardProgress);
    fields("RewardProgressBar", RewardProgressBar);
    fields("Mask", Mask);
    fields("isShowAll", isShowAll);
    fields("rewardOffsetX", rewardOffsetX);
    fields("Get_SandwichRoot", Get_SandwichRoot);
    fields("GetImage", GetImage);
    fields("animDrop", animDrop);
    fields("RewardHeight", RewardHeight);
}

UISandwichChallenge_Sandwich::ESandWich UISandwichChallenge_Sandwich::LayerKind(int layer) {
    // Bread closes the sandwich at both ends; the fillings repeat in between.
    static constexpr std::array<ESandWich, Layers> Stack{ESandWich::Bread,    ESandWich::Bacon,   ESandWich::Cheese,
                                                         ESandWich::Tomatoes, ESandWich::Eggs,    ESandWich::Lettuce,
                                                         ESandWich::Bacon,    ESandWich::Cheese,  ESandWich::Tomatoes,
                                                         ESandWich::Eggs,     ESandWich::Lettuce, ESandWich::Bread};
    // Valid for layers 0 to 11; at() throws for anything else, so callers cap the count first.
    return Stack.at(layer);
}

void UISandwichChallenge_Sandwich::Awake() {
    // Must precede InitSandwich, which takes the layer pictures from this atlas. The flag lets
    // OnDestroy give back the reference only if Awake took one.
    atlas = ui::UIAtlasRefCountManager::Instance().Load(CommonAtlas);
    m_hasAtlas = true;
    if (needInitSandwich)
        InitSandwich();
}

void UISandwichChallenge_Sandwich::OnDestroy() {
    if (m_hasAtlas)
        ui::UIAtlasRefCountManager::Instance().Unload(CommonAtlas);
}

void UISandwichChallenge_Sandwich::InitSandwich() {
    // The window tools draw the drawer without a game behind it.
    if (!SandwichChallengeManager::Find())
        return;
    int layers = std::max(Sandwich().GetCurrentLevel(), 0);
    // The level can pass the height of the stack, and LayerKind would throw for the thirteenth
    // layer, so the count is cut to twelve and logged.
    if (layers > Layers) {
        layers = Layers;
        core::Debug::LogError("三明治层数错误：" + std::to_string(Layers));
    }
    if (Mask)
        Mask->SetEnabled(isShowAll);
    // The full stack replaces the player's progress here, whatever the level is.
    if (isShowAll)
        layers = Layers;
    if (templateSandwich && rootSandwich) {
        // Switched on while it is copied, so that the copies start out visible, and hidden again
        // afterwards.
        templateSandwich->SetActive(true);
        for (int i = 0; i < layers; ++i) {
            const NodeHandle layer = core::Util::CopyObject(templateSandwich, rootSandwich);
            layer->SetName("Sandwich" + std::to_string(i + 1));
            // Layers are counted from the bottom: at the default height of 34 the third one, i =
            // 2, sits at 68.
            Place(layer, {0, RewardHeight * static_cast<float>(i)});
            // The sprite is looked up by the name of the enum value, so the ESandWich names must
            // match the sprites in the atlas. Without an image or atlas the layer keeps the
            // template's picture.
            if (const Handle<Image> image = layer->FindDeep<Image>("Image"); image && atlas)
                image->SetSprite(atlas->Find(std::string(EnumName(LayerKind(i)))));
            sandWichArr.push_back(layer);
        }
        templateSandwich->SetActive(false);
    }
    // An offset of 0 leaves the ladder where the layout put it. Otherwise its x changes and its y
    // is kept.
    if (rewardOffsetX != 0 && rootReward)
        rootReward->SetLocalPosition({rootReward->Get<AnchoredRect>()->PlaceX(static_cast<float>(rewardOffsetX)),
                                      rootReward->LocalPosition().y, 0});
}

void UISandwichChallenge_Sandwich::Start() {
    if (needInitReward)
        InitReward();
}

void UISandwichChallenge_Sandwich::InitReward() {
    if (!SandwichChallengeManager::Find())
        return;
    // The track spans eleven gaps between twelve layers plus a fixed margin: 34 * 11 + 142 = 516
    // at the default height. The bar inside it grows by one gap a win: 28 at level 0, 130 at level
    // 3 and 436 at level 12.
    SetHeight(RewardProgress, RewardHeight * (Layers - 1) + 142);
    m_progressBarStartHeight = RewardHeight * static_cast<float>(Sandwich().GetCurrentLevel() - 1) + 62;
    SetHeight(RewardProgressBar, m_progressBarStartHeight);
    if (!template_RewardItem || !RewardItemRoot)
        return;
    template_RewardItem->SetActive(true);
    const std::vector<SandwichChallengeManager::ChallengeReward>& rewards = Sandwich().GetChallengeRewards();
    for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
        const NodeHandle item = core::Util::CopyObject(template_RewardItem, RewardItemRoot);
        item->SetName("RewardItem" + std::to_string(i + 1));
        // Stages count from 1 and layers from 0, so the reward of stage 3 is placed at 34 * 2 =
        // 68, level with the third layer.
        Place(item, {0, RewardHeight * static_cast<float>(rewards[i].stage - 1)});
        const Handle<UISandwichChallenge_Reward> box = item->Get<UISandwichChallenge_Reward>();
        // Stored even when the copy has no box, so that an index in this list stays the index of
        // the reward, which is what a click passes on.
        m_scirptRewards.push_back(box);
        if (box)
            box->SetChallengeReward(i, rewards[i].stage, rewards[i].gameRewards);
        if (const Handle<Button> button = item->GetInChildren<Button>(Inactive::Include)) {
            // The click tests this handle rather than using a bare pointer, as the drawer may be
            // gone by then.
            const Handle<UISandwichChallenge_Sandwich> self(this);
            button->Clicked.Subscribe([self, i] {
                if (self)
                    self->OnClickReward(i);
            });
        }
    }
    template_RewardItem->SetActive(false);
}

void UISandwichChallenge_Sandwich::OnClickReward(int id) {
    ShowOnlyDetails(m_scirptRewards, id);
}

// The pre-level window's panel

void UISandwichChallenge_StageInfo::Describe(Fields& fields) {
    fields("TimerRoot", TimerRoot);
    fields("TimerOffset", TimerOffset);
    fields("SandwichRoot", SandwichRoot);
    fields("SandwichOffset", SandwichOffset);
    fields("anim", anim);
    fields("LeftTime", LeftTime);
}

void UISandwichChallenge_StageInfo::Awake() {
    // The sandwich comes from a prefab of its own and is put under SandwichOffset, which moves
    // along with the panel's layout.
    content::GameBundleManager::GetInstantiatePrefab("UISandwichChallenge_Sandwich", SandwichOffset);
    if (TimerRoot)
        ui::UIBase::AlignTop(TimerRoot);
    if (SandwichRoot)
        ui::UIBase::AlignBottom(SandwichRoot);
}

void UISandwichChallenge_StageInfo::Update() {
    // GetLeftTime stops at 0, so the clock never shows a negative time once the round's open part
    // is over.
    if (LeftTime && SandwichChallengeManager::Find())
        LeftTime->SetText(core::Util::GetTimeStrHMS(Sandwich().GetLeftTime()));
}

void UISandwichChallenge_StageInfo::OnShowEffectEnd() {
    // The player may go back while the opening effect still plays; starting the idle clip then
    // would cut off the move-out clip.
    if (!isBack && anim)
        anim->Play("UISandwichChallengeStageInfo_Idle");
}

void UISandwichChallenge_StageInfo::OnBackKey() {
    isBack = true;
    if (anim)
        anim->Play("UISandwichChallengeStageInfo_MoveOut");
}

// The final reward

UISandwichChallenge_Finish::UISandwichChallenge_Finish(core::GameRewards rewards, Action callback)
    : UI("UISandwichChallenge_Finish", HudState::Hide, ShowType::Normal), m_callback(std::move(callback)),
      m_rewards(std::move(rewards)) {
    SetScale();
    LoadUIAtlas("UIProps");
    SetButttonEvent("ShowRewardButton", [this] {
        ui::GameAudioManager::PlaySound("UIRewardShow");
        PlayAnimByTrigger("show_reward");
    });
    SetButttonEvent("CloseButton", [this] { Collect(); });
    const NodeHandle itemTemplate = Find("template");
    const NodeHandle root = Find("Items");
    if (itemTemplate && root) {
        itemTemplate->SetActive(true);
        for (const core::GameRewards::RewardValue& reward : m_rewards.Items) {
            const NodeHandle item = core::Util::CopyObject(itemTemplate, root);
            FillRewardItem(*item, reward);
            // Kept in the order of m_rewards.Items, so that each icon handed to the flight in
            // Collect belongs to the reward at the same place.
            m_items.push_back(item);
        }
        itemTemplate->SetActive(false);
    }
}

void UISandwichChallenge_Finish::Collect() {
    // The close button and the back key both lead here, and a second press during the delay or the
    // flight must not collect again.
    if (std::exchange(hasClose, true))
        return;
    PlayAnimByTrigger("get_reward");
    ui::TownHud* hud = ui::TownHud::Find();
    if (hud)
        hud->ShowMapItems();
    std::vector<ui::TownHud::Icon> icons;
    for (const NodeHandle& item : m_items)
        icons.push_back(item->GetInChildren<Image>(Inactive::Include));
    // Held by the timer and the flight's callbacks, because finish takes the window off the stack
    // and then still uses its actions.
    const std::shared_ptr<UISandwichChallenge_Finish> self = Shared(this);
    core::Timer::AddDelayFunc(0.2f, [self, icons] {
        const auto finish = [self] {
            ui::UIManager::Instance().PopIfName(self->GetName());
            // A bundle that credits nothing stores its mark here instead.
            InvokeOnce(self->m_onCredited);
            // Comes last, so that whatever the callback opens finds this window gone and the
            // credit mark stored.
            Invoke(self->m_callback);
        };
        // Looked up again, since the HUD found before the delay may no longer exist.
        if (ui::TownHud* hud = ui::TownHud::Find())
            hud->PlayFlyRewards(self->m_rewards, icons, "SandwichChallenge", "SandwichChallenge", finish,
                                [self] { InvokeOnce(self->m_onCredited); });
        else
            finish();
    });
}

} // namespace live
