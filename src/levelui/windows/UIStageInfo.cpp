/*
 * Builds the window that stands between the player and a level, and turns its play, video and back
 * buttons into changes of app flow. The constructor clears the booster choices, loads the targets,
 * lays out the slots and decides the video offer. From then on OnUpdate redraws the slots every
 * frame from the item counts, the timed boosters and the choices held in PreGameItem. While a
 * booster tutorial is pending, the buttons stay locked until OnShowEffectEnd has given the gift
 * and its timer has run out. OnPlayBtn is the one way into a level, and the video path ends there
 * too.
 */
#include "levelui/windows/UIStageInfo.h"

#include "ads_analytics/ADSType.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/offers/UserSourceManager.h"
#include "board/data/StageData.h"
#include "content/GameBundleManager.h"
#include "content/atlases/ArrivalPictures.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceInfo.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RawImage.h"
#include "level/GameLogic.h"
#include "level/GameViewUtil.h"
#include "level/scene/Match3Atlas.h"
#include "level/stage/Match3GameMain.h"
#include "level/stage/PreGameItem.h"
#include "levelui/StoredKeys.h"
#include "levelui/common/ADSDefine.h"
#include "levelui/common/ChefBeside.h"
#include "levelui/common/StageKind.h"
#include "levelui/tutorial/FtueManager.h"
#include "levelui/windows/UIGetItem.h"
#include "levelui/windows/UINoMoreHearts.h"
#include "live/StoredKeys.h"
#include "live/boosters/PreGameTimeItem_Manager.h"
#include "live/challenge_list/ChallengeListManager.h"
#include "live/challenge_list/windows/UIChallengeListRoot.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "live/hearts/HeartManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/sandwich/windows/SandwichWindows.h"
#include "live/stage/GameStaticsManager.h"
#include "live/stage/StageEventManager.h"
#include "map/scene/MapGlobal.h"
#include "ui/loading/UILoadingGame.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/numbers/NumberDrawerUGUI.h"
#include "ui/widgets/LayoutComponents.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

namespace levelui {

using namespace core;
using namespace engine;
using ads_analytics::ADSAction;
using ads_analytics::ADSType;
using ads_analytics::Analytics;
using ads_analytics::GameADS;
using level::PreGameItem;

namespace {

// Its own canvas puts a slot above the tutorial mask.
constexpr int FtueSlotOrder = 102;
constexpr float SlotStep = 186;
constexpr float VideoButtonsSeconds = 3;
// The unlock ends on this delay and not on the animation's own end, so a longer "item_play_unlock"
// clip needs a larger value here.
constexpr float UnlockSeconds = 2;

bool IsPass() {
    return StageKind::IsConsencutivePass();
}

int PreGameLeftTime(PurchasedItem item) {
    return live::PreGameTimeItem_Manager::Instance().GetItemLeftTime(item);
}

// Outside an order challenge this is false whatever the manager's clock says, so ordinary play is
// not held up by it. A left time of exactly 0 already counts as over.
bool IsOrderTimeUp() {
    return StageKind::IsOrderChallenge() && live::OrderChallengeManager::Instance().GetLeftTime() <= 0;
}

bool IsPassTimeUp() {
    return IsPass() && live::ConsencutivePassManager::Instance().GetLeftTime() <= 0;
}

// In layout units, beside the gap that the layout gives.
constexpr float CostGapRightToLeft = 8;

// With no heart manager this answers no, which hides the video offer and sends a play outside the
// pass to the no-more-hearts window.
bool HasHeart() {
    const live::HeartManager* hearts = live::HeartManager::Find();
    return hearts && hearts->HasHeart();
}

// Fades only the node's own Image and leaves the node active, so that two badges can both be on
// while one of them is seen. A null node, or one without an Image, is passed over.
void SetAlpha(const NodeHandle& node, float alpha) {
    if (!node)
        return;
    if (const Handle<Image> image = node->Get<Image>())
        image->SetAlpha(alpha);
}

void SetActive(const NodeHandle& node, bool active) {
    if (node)
        node->SetActive(active);
}

// The timed booster that a booster's unlock gives.
PurchasedItem UnlockGift(PurchasedItem booster) {
    // A booster that has no case of its own gets the timed bomb, so a new booster needs a case
    // here if its gift is to differ.
    switch (booster) {
    case PurchasedItem::ItemPreGame_MaxColorToPlane:
        return PurchasedItem::ItemPreGame_AddPlane_15;
    case PurchasedItem::ItemPreGame_AddEatColor:
        return PurchasedItem::ItemPreGame_AddEatColor_15;
    default:
        return PurchasedItem::ItemPreGame_AddBomb_15;
    }
}

} // namespace

// True when some slot unlocks at exactly the player's current level. If the only unlocks were at
// 5, 8 and 11, level 8 would give true and level 9 false, although the slot stays unlocked.
bool UIStageInfo::IsFTUEStage() {
    const int stage = LocalUser::Current().CurStage;
    for (int i = 0; i < SlotCount; ++i)
        if (GetUnlockLevel(i) == stage)
            return true;
    return false;
}

namespace {

// Kept outside the window because the note is written when the window has already been popped, and
// is read through a static method that has no window at hand.
struct StageInfoNotes {
    bool m_isUseFTUEItem = false;
};

} // namespace

// OnPlayBtn calls this once a level is really being entered. It can only raise the note, and does
// so when the chosen boosters include the one that unlocks at this very level; IsUseFTUEItem
// lowers it again.
void UIStageInfo::CheckIsUseFTUEItem() {
    if (!StageKind::IsNormal())
        return;
    const int stage = LocalUser::Current().CurStage;
    for (int i = 0; i < SlotCount; ++i)
        if (GetUnlockLevel(i) == stage && PreGameItem::Instance().IsUse(i))
            Singletons::Get<StageInfoNotes>().m_isUseFTUEItem = true;
}

bool UIStageInfo::IsUseFTUEItem() {
    // The note is taken and cleared before the stage is tested. Were the exchange placed after the
    // &&, a note would survive a call on another stage and could answer for a later level.
    const bool used = std::exchange(Singletons::Get<StageInfoNotes>().m_isUseFTUEItem, false);
    return IsFTUEStage() && used;
}

UIStageInfo::UIStageInfo(bool isRetry, int pregameItemIndex)
    : UI("UIStageInfo", HudState::Hide, ShowType::Normal), m_isRetry(isRetry) {
    SetScale();
    AlignBottom("RoleRoot");
    m_propsAtlas = LoadUIAtlas("UIProps");
    m_boardAtlas = LoadUIAtlas("UIBoard");
    // The choices live in a shared object, so those of an earlier window are dropped first. The
    // retry preselection at the end of the constructor relies on this: it is a toggle, and would
    // switch off a booster that was still chosen.
    PreGameItem::Instance().Clear();

    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("StageInfo_PlayBtn", [this] { OnPlayBtn(); });
    SetButttonEvent("PlayBtn2", [this] { OnPlayBtn(); });
    SetButttonEvent("PlayWithVideoBtn", [this] { OnVideo(); });
    SetChildActive("PreGameItem", false);
    // The cost reads left to right wherever it stands, so where the screen reads from the right it meets the heart by
    // its digit, which stands as tall as the heart, and not by its minus: it keeps a little further off.
    if (AnchoredRect::RightToLeft())
        if (const Handle<AnchoredRect> cost = Find<AnchoredRect>("HeartTxt"))
            cost->MoveBy({CostGapRightToLeft, 0});
    m_targetBoards.Find(Find("TargetItem"));
    FTUEMask = Find("FTUEMask");
    ftuePointer = Find("FTUEPointer");

    GlobalVars::Instance().CurStageNum = LocalUser::Current().CurStage;
    // The title and the targets both follow this number and not LocalUser's CurStage, so that they
    // describe the same level. If its targets cannot be loaded the list is empty, and the window
    // opens without them.
    const int shown = live::StageEventManager::CurStageNum();
    m_collectData = board::StageData::LoadStageTarget(shown).value_or(std::vector<board::CollectData>{});
    if (m_collectData.size() >= 2) {
        for (const NodeHandle& cell : m_targetBoards.ShowFor(static_cast<int>(m_collectData.size())))
            if (const Handle<ui::UICopyItem> copy = cell->Get<ui::UICopyItem>())
                copy->Copy();
    }
    SetChildText("LevelNum", FormatNumber("UILevel", shown));
    if (!m_isRetry && LocalUser::Current().CurStage == 2)
        Analytics::InvokeStarterStep(Analytics::StarterStep::Stage2Clicked);

    if (m_isRetry) {
        SetChildActive("Role", true);
        SetChildActive("ReduceHeart", true);
        for (const char* label : {"PlayTxt", "PlayTxt2", "VideoTxt"})
            SetChildText(label, Localization::Get("Retry"));
        if (const NodeHandle role =
                content::GameBundleManager::GetInstantiatePrefab("UIStageInfo_Role", Find("RoleRoot"), true))
            if (const NodeHandle brisko = role->FindDeep("brisko"))
                m_brisko = brisko->Get<ClipPlayer>();
        // The role's prefab or its "brisko" node may not be there; the window then works the same
        // without the animation.
        if (m_brisko) {
            m_brisko->Rewind();
            m_brisko->Restart("retry");
        }
    } else {
        SetChildActive("Role", false);
        SetChildActive("ReduceHeart", false);
        for (const char* label : {"PlayTxt", "PlayTxt2", "VideoTxt"})
            SetChildText(label, Localization::Get("Play"));
    }

    SetChildActive("Title_Normal", StageKind::IsNormal());
    SetChildActive("Title_OrderChallenge", StageKind::IsOrderChallenge());
    SetChildActive("Title_ConsencutivePass", IsPass());
    if (const NodeHandle passLevel = Find("LevelNum_ConsencutivePass"))
        passLevel->SetActive(IsPass());
    // A level of the pass costs no heart, as OnPlayBtn shows, so the heart's picture is replaced
    // and the cost beside it hidden. The stage index counts from 0 and the text keys from 1: index
    // 0 reads "ConsencutivePass_UILevel_1".
    if (IsPass()) {
        SetChildText(
            "LevelNum_ConsencutivePass",
            Localization::Get(fmt::format("ConsencutivePass_UILevel_{}",
                                          live::ConsencutivePassManager::Instance().GetCurrentChallengeStage() + 1)));
        Child<Image>("Heart").SetSprite(m_boardAtlas ? m_boardAtlas->Find("Spirit_Big") : nullptr);
        SetChildActive("HeartTxt", false);
    }

    const live::SandwichChallengeManager* sandwich = live::SandwichChallengeManager::Find();
    // The sandwich panel belongs to normal levels only. When one of these conditions fails
    // m_sandwichPanel stays null, which is why each later use tests it.
    if (StageKind::IsNormal() && live::ChallengeListManager::Instance().UseOld && sandwich &&
        sandwich->IsSandWichStage()) {
        m_sandwichPanel = content::GameBundleManager::GetInstantiatePrefab("UISandwichChallenge_StageInfo",
                                                                           Find("SandwichOffset"), true);
        AlignRight(Find("SandwichRoot"), 0);
    }
    m_challengeList.Make(Find("ChallengeListOffset"), Find("ChallengeListRoot"), true, false);
    if (m_isRetry)
        KeepChefBeside(Find("Role"), Find<AnchoredRect>("Body"));

    // From the town, the pictures that every board draws come in while the player reads this window, rather than in
    // the frames of the curtain coming down.
    if (GlobalVars::Instance().CurAppFlow() != TAppFlow::GameMode_Normal) {
        // The town has settled, and a level is next: what its arrival asked for and no frame drew makes room.
        content::ArrivalPictures::GiveBackUndrawn();
        // The window's own pictures first: asked for by its first frame, they would wait behind the board's pages,
        // and the window would be held back through its opening. Its booster icons are drawn smaller than packed.
        for (const std::shared_ptr<SpriteAtlas>& atlas : {m_propsAtlas, m_boardAtlas}) {
            if (!atlas)
                continue;
            // Sprites of one atlas can share a texture, so the same texture may be asked for
            // several times in this loop.
            for (const auto& [name, sprite] : atlas->Sprites()) {
                if (sprite && sprite->GetTexture())
                    engine::Graphics::PrepareAhead(*sprite->GetTexture(), atlas == m_propsAtlas);
            }
        }
        ui::UILoadingGame::PrepareAhead();
        // Unless the town is blurred behind this window: a still of it then stands in for it under the curtain, and
        // the board's pages come in once the town's have gone (see MapState::GotoGame). Their atlases are read
        // meanwhile, on threads of their own, so that the frame that asks for the pages need not read them.
        const bool blursTheTown =
            IsBlurScene() && core::DeviceInfo::Performance() <= core::DeviceInfo::PerformanceLevel::Medium;
        // Only a blurred town with a map camera puts the pages off. If the device does not blur,
        // or there is no camera to take a still from, they are prepared at once.
        if (!blursTheTown || !map::MapGlobal::Instance().MapCamera)
            level::Match3Atlas::PrepareBoard(true);
        else
            level::Match3Atlas::ReadBoardAhead();
    }

    FtueManager* tutorial = FtueManager::Instance();
    // Has to be settled before any RefreshSlots, which draws the slot being taught as locked while
    // this is set. The retry preselection below can already trigger one.
    m_ftuePending = tutorial && tutorial->CheckPreGameItemFTUE();
    BuildSlots();

    // From the third failure on, the pointer marks the first slot whose booster the player holds,
    // or slot 0 when none is held. Counts of 0, 2 and 5 put it on slot 1.
    if (DB::GetInt(keys::FailTimes) > 2 && ftuePointer) {
        int target = 0;
        for (int i = 0; i < SlotCount; ++i)
            if (GameUserItemManager::Instance().GetItemCount(PreGameItem::Items[i]) >= 1) {
                target = i;
                break;
            }
        if (m_preGameItems[target]) {
            // Reparented first and then set to the local origin, so the pointer lands on the slot
            // wherever the layout has put it.
            ftuePointer->SetParent(m_preGameItems[target], Keep::Local);
            ftuePointer->SetLocalPosition({});
            ftuePointer->SetActive(true);
        }
    }
    // Chooses again the booster passed in by the caller; a negative index means none. It must
    // follow BuildSlots, as the toggle redraws the slots, and it does nothing if the player no
    // longer holds one.
    if (m_isRetry && pregameItemIndex >= 0)
        OnPreGameItemClick(pregameItemIndex);

    // A timed AddEatColor booster already gives what the video would, so nothing is offered while
    // it runs. CheckVideo is then not called at all, and no analytics of a button are sent.
    if (PreGameLeftTime(PurchasedItem::ItemPreGame_AddEatColor) > 0)
        ShowVideoButton(false);
    else
        ShowVideoButton(CheckVideo());

    if (!m_ftuePending)
        UnlockButtons();
}

// Both steps are needed: while isLockButton is set, OnUpdate disables the buttons again on every
// frame.
void UIStageInfo::UnlockButtons() {
    isLockButton = false;
    SetButtonsEnable(true);
}

void UIStageInfo::BuildSlots() {
    const NodeHandle prototype = Find("PreGameItem");
    if (!prototype)
        return;
    // Centres the row on 0. With three slots the first stands at -186 * 2 / 2 = -186, and the
    // others at 0 and 186.
    const float first = -SlotStep * static_cast<float>(SlotCount - 1) / 2;
    for (int i = 0; i < SlotCount; ++i) {
        const PurchasedItem item = PreGameItem::Items[i];
        const std::string name = EnumName(item);
        NodeHandle slot = prototype->Clone(prototype->Parent());
        // The slot takes the booster's enum name, which is also the name of its sprite in the
        // props atlas; the locked picture has the same name with "_1" after it. Renaming an enum
        // value would lose both pictures.
        slot->SetName(name);
        slot->SetActive(true);
        slot->SetLocalPosition({slot->Get<AnchoredRect>()->PlaceX(first + SlotStep * i), 0, 0});
        m_preGameItems[i] = slot;
        m_preGameSelect[i] = slot->FindDeep("Unlocked/Select");
        if (m_propsAtlas) {
            if (const Handle<Image> icon = slot->FindDeep<Image>("Unlocked/Icon"))
                icon->SetSprite(m_propsAtlas->Find(name));
            if (const Handle<Image> icon = slot->FindDeep<Image>("Locked/Icon"))
                icon->SetSprite(m_propsAtlas->Find(name + "_1"));
        }
        if (const Handle<Label> text = slot->FindDeep<Label>("Locked/Text"))
            text->SetText(Localization::GetReplace("UIItemUnlockLevel", {std::to_string(GetUnlockLevel(i))}));
        m_slotUnlockedAtBuild[i] = IsUnlock(i);
        // Clicks are attached only here. A slot that is locked now gets no handler, even if its
        // level is reached while the window stands.
        if (m_slotUnlockedAtBuild[i])
            if (const Handle<Button> button = slot->Get<Button>())
                SetButttonEvent(button, [this, i] { _OnPreGameItemClick(i); });
    }
}

// True while the tutorial is pending, for the slot that unlocks at this level. By level it is
// unlocked already, but it is drawn locked until its unlock animation has been played.
bool UIStageInfo::IsBoosterTutorialSlot(int index) const {
    return m_ftuePending && LocalUser::Current().CurStage == GetUnlockLevel(index);
}

// Runs every frame and sets each badge from the current state alone, so a bought booster or a
// timer that has run out shows without any notice being sent.
void UIStageInfo::RefreshSlots() {
    for (int i = 0; i < SlotCount; ++i) {
        const NodeHandle& slot = m_preGameItems[i];
        if (!slot)
            continue;
        const bool locked = !IsUnlock(i) || IsBoosterTutorialSlot(i);
        SetActive(slot->FindDeep("Locked"), locked);
        SetActive(slot->FindDeep("Locked/IconBg_Lock"), locked);
        SetActive(slot->FindDeep("Unlocked"), !locked);
        if (locked)
            continue;
        SetActive(slot->FindDeep("Unlocked/IconBg"), true);
        const int leftTime = PreGameLeftTime(PreGameItem::Items[i]);
        SetActive(slot->FindDeep("Unlocked/LeftTimeBg"), leftTime > 0);
        if (leftTime > 0)
            if (const Handle<Label> time = slot->FindDeep<Label>("Unlocked/LeftTimeBg/LeftTime"))
                time->SetText(Util::GetTimeStrMS(leftTime));

        const int count = GameUserItemManager::Instance().GetItemCount(PreGameItem::Items[i]);
        const NodeHandle num = slot->FindDeep("Unlocked/Num");
        const NodeHandle numBg = slot->FindDeep("Unlocked/NumBg");
        const NodeHandle numBg2 = slot->FindDeep("Unlocked/NumBg2");
        if (const Handle<Label> label = num ? num->Get<Label>() : nullptr)
            label->SetText(std::to_string(count));
        // Exactly one of three shows: Plus for 0, Num for 1 to 99, Num_Max from 100 on. A count of
        // 12 turns Num on with the text "12" and leaves the other two off.
        const bool any = count > 0;
        SetActive(num, any && count < 100);
        SetActive(slot->FindDeep("Unlocked/Num_Max"), count >= 100);
        SetActive(numBg, any);
        SetActive(numBg2, any);
        SetActive(slot->FindDeep("Unlocked/Plus"), !any);
        // Both backgrounds are active for a held booster, and alpha picks the one that fits the
        // digits: NumBg for 1 to 9, NumBg2 from 10 on. A count of 12 gives them 0 and 1.
        SetAlpha(numBg, count >= 1 && count <= 9 ? 1 : 0);
        SetAlpha(numBg2, count >= 10 ? 1 : 0);
        if (leftTime > 0)
            SetAlpha(numBg2, 0);
    }
    // Must come last, since it takes away badges that the loop above has just turned on.
    RefreshSelect();
}

void UIStageInfo::RefreshSelect() {
    for (int i = 0; i < SlotCount; ++i) {
        const NodeHandle& slot = m_preGameItems[i];
        if (!slot)
            continue;
        // Stops at the first locked slot instead of skipping it, so this counts on the slots
        // unlocking in the order of their indexes.
        if (!IsUnlock(i) || IsBoosterTutorialSlot(i))
            break;
        const bool chosen = PreGameItem::Instance().IsUse(i);
        SetActive(m_preGameSelect[i], chosen);
        const int count = GameUserItemManager::Instance().GetItemCount(PreGameItem::Items[i]);
        const NodeHandle num = slot->FindDeep("Unlocked/Num");
        const NodeHandle max = slot->FindDeep("Unlocked/Num_Max");
        const NodeHandle plus = slot->FindDeep("Unlocked/Plus");
        // A chosen slot shows its Select mark in place of the count. The backgrounds need no
        // branch that turns them back on, because RefreshSlots sets them before each call.
        if (chosen) {
            for (const char* badge : {"Unlocked/NumBg", "Unlocked/NumBg2"})
                SetActive(slot->FindDeep(badge), false);
            SetActive(num, false);
            SetActive(max, false);
            SetActive(plus, false);
        } else if (count >= 100) {
            SetActive(max, true);
            SetActive(plus, false);
        } else if (count >= 1) {
            SetActive(num, true);
            SetActive(plus, false);
        } else {
            SetActive(plus, true);
            SetActive(num, false);
        }
    }
}

// Cell i shows target i, so ShowFor must not hand back more cells than it was asked for; the loop
// runs over the cells and indexes the targets unchecked.
void UIStageInfo::DrawTargets() {
    const std::vector<NodeHandle>& cells = m_targetBoards.ShowFor(static_cast<int>(m_collectData.size()));
    for (size_t i = 0; i < cells.size(); ++i) {
        if (const Handle<RawImage> icon = cells[i]->FindDeep<RawImage>("Icon"))
            level::GameViewUtil::SetCollectTargetIcon(icon, m_collectData[i].BlockColor);
        if (const Handle<ui::NumberDrawerUGUI> num = cells[i]->FindDeep<ui::NumberDrawerUGUI>("Num"))
            num->SetNumberRapid(m_collectData[i].CollectCount);
    }
}

void UIStageInfo::OnShow() {
    DrawTargets();
    RefreshSlots();
    // The rest only prepares the tutorial's look: the mask comes up and the slot being taught is
    // lifted above it. The gift and the animation wait for OnShowEffectEnd.
    if (!m_ftuePending)
        return;
    for (int j = 0; j < SlotCount; ++j) {
        if (LocalUser::Current().CurStage != GetUnlockLevel(j) || !m_preGameItems[j])
            continue;
        SetActive(FTUEMask, true);
        const Handle<Canvas> canvas = m_preGameItems[j]->GetOrAdd<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(FtueSlotOrder);
        break;
    }
}

void UIStageInfo::OnShowEffectEnd() {
    if (const auto panel = m_sandwichPanel ? m_sandwichPanel->Get<live::UISandwichChallenge_StageInfo>() : nullptr)
        panel->OnShowEffectEnd();
    m_challengeList.OnShowEffectEnd();
    UI::OnShowEffectEnd();
    // Without a tutorial the opening effect is all there was to wait for.
    if (!m_ftuePending) {
        UnlockButtons();
        return;
    }
    int slot = -1;
    for (int j = 0; j < SlotCount && slot < 0; ++j)
        if (LocalUser::Current().CurStage == GetUnlockLevel(j))
            slot = j;
    // The tutorial is pending but no slot unlocks at this level. The buttons are released here, as
    // no timer will be started to do it.
    if (slot < 0) {
        UnlockButtons();
        return;
    }
    // The gift is added as the animation starts, and not in the timer below, so the player holds
    // it before the buttons come back.
    GameUserItemManager::Instance().AddItem(UnlockGift(PreGameItem::Items[slot]), 1, 0);
    if (m_preGameItems[slot])
        if (const Handle<Animator> animator = m_preGameItems[slot]->Get<Animator>())
            animator->SetTrigger("item_play_unlock");
    // Undoes what OnShow set up: the mask goes, and without its own canvas the slot sorts with the
    // window again. The pending flag falls before the buttons unlock, so the next refresh draws
    // the slot as unlocked, and only then does the tutorial's next step appear.
    Timer::AddDelayFunc(UnlockSeconds, Bind([this, slot] {
                            SetActive(FTUEMask, false);
                            if (m_preGameItems[slot])
                                if (const Handle<Canvas> canvas = m_preGameItems[slot]->Get<Canvas>())
                                    canvas->Destroy();
                            m_ftuePending = false;
                            UnlockButtons();
                            if (FtueManager* tutorial = FtueManager::Instance())
                                tutorial->ShowPreGameItemFTUE();
                        }));
}

// The buttons are disabled anew each frame while the lock holds, so enabling them elsewhere has no
// lasting effect until UnlockButtons runs.
void UIStageInfo::OnUpdate() {
    if (isLockButton)
        SetButtonsEnable(false);
    RefreshSlots();
}

// A tap does nothing while the timed form of this booster runs. Otherwise it toggles the choice,
// and when the toggle is refused because none is held, the window for getting one opens on top and
// is given this window.
void UIStageInfo::_OnPreGameItemClick(int index) {
    if (PreGameLeftTime(PreGameItem::Items.at(index)) > 0)
        return;
    if (!OnPreGameItemClick(index))
        ui::UIManager::Instance().Push(std::make_shared<UIGetItem>(
            PreGameItem::Items.at(index), std::static_pointer_cast<UIStageInfo>(shared_from_this())));
}

bool UIStageInfo::OnPreGameItemClick(int index) {
    if (index < 0 || index >= SlotCount)
        return false;
    if (GameUserItemManager::Instance().GetItemCount(PreGameItem::Items[index]) < 1)
        return false;
    PreGameItem& chosen = PreGameItem::Instance();
    chosen.SetUse(index, !chosen.IsUse(index));
    RefreshSlots();
    Util::PlaySound("Button");
    return true;
}

bool UIStageInfo::CheckVideo() {
    if (!GameADS::HasADS())
        return false;
    const FtueManager* tutorial = FtueManager::Instance();
    const bool tutorialNow = tutorial && tutorial->HasFtue();
    const ADSType type = IsPass() ? ADSType::GetItem_ConsencutivePass : ADSType::GetItem;
    // Debug mode skips every limit. Otherwise the player needs a heart and a stored retry count
    // above 0, and then, unless developer mode is on, must be within both the daily maximum and
    // the interval between presses. The pass has limits of its own.
    bool eligible = GameADS::IsOpenDebug();
    if (!eligible && HasHeart() && DB::GetInt(ADSDefine::Key(live::keys::GetItemRetryTimes)) > 0) {
        const FirebaseConfig& config = FirebaseConfig::Instance();
        const ads_analytics::UserSourceManager& source = ads_analytics::UserSourceManager::Instance();
        const int maxPerDay = IsPass() ? config.ConsencutivePass_ADGetItemMaxPerDay : source.ADGetItemMaxPerDay();
        const int interval = IsPass() ? config.ConsencutivePass_ADGetItemInterval : source.ADGetItemInterval();
        eligible = GameEnviroment::Instance().OpenDevModeOnMobile ||
                   (ADSDefine::DayAvailable(ADSDefine::Key(keys::GetItemTimes), maxPerDay) &&
                    ADSDefine::TimeAvailable(ADSDefine::Key(keys::GetItemTimeStamp), interval));
    }
    const bool ready = GameADS::CanShowPlayVideoButton();
    if (tutorialNow)
        return false;
    // Wanting to offer and being able to are reported apart. When the player is eligible but no
    // video is ready, TryShowButton is sent, ShowButton is not, and the result is false.
    if (eligible)
        Analytics::ADSAction(type, ADSAction::TryShowButton);
    const bool offered = eligible && ready;
    if (offered)
        Analytics::ADSAction(type, ADSAction::ShowButton);
    return offered;
}

// Two layouts take turns: a single play button, or a play button beside the video button. Both
// play buttons lead to OnPlayBtn.
void UIStageInfo::ShowVideoButton(bool show) {
    m_isShowVideo = show;
    SetChildActive("StageInfo_PlayBtn", !show);
    SetChildActive("PlayBtn2", show);
    SetChildActive("PlayWithVideoBtn", show);
}

void UIStageInfo::OnVideo() {
    if (IsOrderTimeUp()) {
        ui::UIMessageBox::ShowConfirm("ChallengeOrder_UIHintOver", nullptr, "UIMessageTitle");
        return;
    }
    if (!HasHeart()) {
        ui::UIManager::Instance().Push(std::make_shared<UINoMoreHearts>());
        return;
    }
    const ADSType type = IsPass() ? ADSType::GetItem_ConsencutivePass : ADSType::GetItem;
    Analytics::ADSAction(type, ADSAction::ClickButton);
    // The press is written before the video is asked for, so it counts against the daily maximum
    // and the interval even if no video plays.
    ADSDefine::WritePress(ADSDefine::Key(keys::GetItemTimes), ADSDefine::Key(keys::GetItemTimeStamp));
    if (!GameADS::HasADS())
        return;
    // Success only reports and starts the level, through the same checks as a plain play. A video
    // that fails is logged and then takes this path as well, so the player enters the level either
    // way.
    const Action onSuccess = Bind([this, type] {
        Analytics::ADSAction(type, ADSAction::ShowSuccess);
        OnPlayBtn();
    });
    GameADS::ShowVideo(onSuccess, Bind([onSuccess] {
                           Debug::LogError("播放视频失败，但还是奖励道具！");
                           onSuccess();
                       }));
    // Listed as soon as the video is requested, and not in the callback. If the player backs out
    // instead, OnRelease clears the list.
    PreGameItem::Instance().AddADItem(PurchasedItem::ItemPreGame_AddEatColor, 1);
    SetButtonsEnable(false);
    // Gives the buttons back in case the window is still open after the wait, but leaves them
    // alone if the tutorial lock is on.
    Timer::AddDelayFunc(VideoButtonsSeconds, Bind([this] {
                            if (!isLockButton)
                                SetButtonsEnable(true);
                        }));
}

void UIStageInfo::OnPlayBtn() {
    // Set only once a level is being entered, so a second press or a late video callback cannot
    // spend another heart. A press that ended in a message leaves it unset and may be repeated.
    if (m_isGotoGame)
        return;
    if (IsOrderTimeUp()) {
        ui::UIMessageBox::ShowConfirm("ChallengeOrder_UIHintOver", nullptr, "UIMessageTitle");
        return;
    }
    if (IsPassTimeUp()) {
        ui::UIMessageBox::ShowConfirm("UIConsencutivePass_HintOver", nullptr, "UIMessageTitle");
        return;
    }
    // The window can outlive the challenge that opened it; past the last level a plain play has nothing to enter,
    // and must not cost a heart.
    const int lastStage = CapsConfig::Instance().TotalStageCount;
    // A total of 0 turns this check off. With a total of 500, level 500 can still be played and
    // level 501 gets the message.
    if (StageKind::IsNormal() && lastStage > 0 && LocalUser::Current().CurStage > lastStage) {
        ui::UIMessageBox::ShowConfirm("MissionComplete", nullptr, "MissionCompleteTitle");
        return;
    }
    ui::UIManager& windows = ui::UIManager::Instance();
    // The pass enters without a heart and spends none; other kinds of level pay before the flow
    // changes.
    if (HasHeart() || IsPass()) {
        if (!IsPass())
            live::HeartManager::Instance().UseHeart();
        windows.ReleaseNotTop();
        // Already in a level, the window restarts it in place. From the map the level is entered
        // anew, and the close trigger is set before Pop so that this closing uses it.
        if (GlobalVars::Instance().CurAppFlow() == TAppFlow::GameMode_Normal) {
            Audio::StopMusic();
            windows.Pop();
            core::AppFlow::Get().RestartGame();
        } else {
            map::MapGlobal::GotoGame();
            SetCloseTrigger("move_out_play");
            windows.Pop();
            core::AppFlow::Get().GotoGame();
            live::GameStaticsManager::Instance().Clear();
            // A level entered from the map starts with no rewarded video watched, which lets interstitials in again.
            DB::DeleteKey(ads_analytics::keys::RewardVideoShown);
        }
        CheckIsUseFTUEItem();
        m_isGotoGame = true;
        PreGameItem::Instance().CheckUseTime();
    } else {
        windows.Push(std::make_shared<UINoMoreHearts>());
    }
    if (m_isRetry)
        if (level::Match3GameMain* game = level::GameLogic::FindGame())
            game->isRestart = true;
    GameADS::CanPlayInsert();
}

void UIStageInfo::PanelsBack() {
    if (const auto panel = m_sandwichPanel ? m_sandwichPanel->Get<live::UISandwichChallenge_StageInfo>() : nullptr)
        panel->OnBackKey();
    m_challengeList.OnBackKey();
}

void UIStageInfo::OnBackKey() {
    // Set before Pop, because OnRelease reads it to tell leaving from playing.
    m_clearAD = true;
    ui::UIManager::Instance().Pop();
    // Backing out inside a level returns to the map. On the map, a window that is not a retry also
    // gives up the challenge that opened it, and the pass brings its menu back.
    if (GlobalVars::Instance().CurAppFlow() == TAppFlow::GameMode_Normal) {
        core::AppFlow::Get().BackToMap();
    } else if (!m_isRetry) {
        if (StageKind::IsOrderChallenge())
            live::OrderChallengeManager::Instance().DoQuitChallenge();
        if (IsPass()) {
            live::ConsencutivePassManager::Instance().DoQuitChallenge();
            live::UIConsencutivePass_Manager::Instance().BackToConsencutivePassMenu();
        }
    }
    PanelsBack();
}

void UIStageInfo::OnHide() {
    PanelsBack();
}

void UIStageInfo::OnRelease() {
    // After a play the ad boosters stay listed for the level being entered; only backing out drops
    // them, together with the video callbacks.
    if (!m_clearAD)
        return;
    PreGameItem::Instance().ClearADList();
    GameADS::ClearVideoCB();
}

} // namespace levelui
