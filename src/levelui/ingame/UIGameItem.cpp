/*
 * Runs the in-level booster bar: a tap on a slot arms a booster and a tap on the board spends it.
 * SelectItem records the armed booster in GlobalVars::UsingItem, and SelectTarget passes the
 * tapped cell to the slot with that booster. The slot starts its effect and the board's reaction,
 * then a timer leads to Finish, which takes one from the stock and disarms. Those timers can
 * outlive the level or the bar, so they hold the bar weakly and check it, while Unbind clears the
 * level pointer that IsBound tests. The static tutorial functions reach the last shown bar through
 * a shared note.
 */
#include "levelui/ingame/UIGameItem.h"

#include "ads_analytics/Analytics.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameUtil.h"
#include "board/rules/BlockArea.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Timer.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Screen.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Background.h"
#include "level/stage/Match3GameMain.h"
#include "levelui/StoredKeys.h"
#include "levelui/common/LevelScreen.h"
#include "levelui/common/StageKind.h"
#include "levelui/windows/UIGetItem.h"
#include "live/stage/GameStaticsManager.h"
#include "ui/windows/UIManager.h"

namespace levelui {

using namespace core;
using namespace engine;
using board::Position;
using board::TDirection;

namespace {

// Time from the start of the hammer's effect to the hit on the board.
constexpr float HammerSeconds = 0.5f;
constexpr float GloveSeconds = 1.5f;
constexpr float EffectLifeSeconds = 3;
constexpr float KnifeColumnExtra = 1.05f + 0.5f;
constexpr float ForkRowExtra = 0.5f;
constexpr float WidgetDetectionSeconds = 0.1f;
// A little longer than the slot's unlock clip.
constexpr float UnlockRevealSeconds = 1;

// State that the static functions need without having a bar at hand. The bar is held weakly, so
// this note doesn't keep it alive after its board has dropped it.
struct GameItemNotes {
    std::weak_ptr<UIGameItem> current;
    bool m_isUseFTUEItem = false;
};

GameItemNotes& Notes() {
    return Singletons::Get<GameItemNotes>();
}

// The default branch serves the left direction, so a value outside the four straight ones would
// also show the left effect.
const char* GloveEffect(TDirection direction) {
    switch (direction) {
    case TDirection::EDir_Up:
        return "Effect_ItemOvengloves_up";
    case TDirection::EDir_Right:
        return "Effect_ItemOvengloves_right";
    case TDirection::EDir_Down:
        return "Effect_ItemOvengloves_down";
    default:
        return "Effect_ItemOvengloves_left";
    }
}

// Slot numbers follow the order of SlotItems and of the bar's m_inGameItems; any number other than
// 0 or 1 gets the glove's level. The level is read from the config on every call, not cached.
int UnlockLevelOf(int slot) {
    const FirebaseConfig& config = FirebaseConfig::Instance();
    switch (slot) {
    case 0:
        return config.ItemInGame_SpoonUnLockLevel;
    case 1:
        return config.ItemInGame_KnivesAndForksUnLockLevel;
    default:
        return config.ItemInGame_GlovesUnLockLevel;
    }
}

// The index links a booster to its unlock level and its slot object, so a reorder here must be
// repeated in UnlockLevelOf and in the bar's constructor.
constexpr std::array<PurchasedItem, UIGameItem::SlotCount> SlotItems{
    PurchasedItem::ItemInGame_Hammer, PurchasedItem::ItemInGame_KnifeFork, PurchasedItem::ItemInGame_Glove};

} // namespace

// ---- A slot

InGameItem::InGameItem(UIGameItem& bar, std::string transformStr)
    : m_transformStr(std::move(transformStr)), m_uiGameItem(bar) {
    // If the bar's prefab lacks this slot, the widget handles stay null and no tap is wired. The
    // other methods test each handle, so the slot then simply draws nothing.
    m_transform = bar.Find(m_transformStr);
    if (!m_transform)
        return;
    m_itemPlus = m_transform->FindDeep("UnlockRoot/ItemPlus");
    m_itemNum = m_transform->FindDeep("UnlockRoot/Num");
    m_unlockRoot = m_transform->FindDeep("UnlockRoot");
    m_lockRoot = m_transform->FindDeep("LockRoot");
    m_unlockLevel = m_transform->FindDeep("LockRoot/UnlockLevel/Text");
    if (const Handle<Button> button = m_transform->Get<Button>())
        bar.SetButttonEvent(button, [this] { OnUse(); });
}

// The unlock stage itself counts: with an unlock level of 10, stage 9 is locked and stage 10 is
// open.
bool InGameItem::IsUnlock() const {
    return !StageKind::IsNormal() || LocalUser::Current().CurStage >= GetUnlockLevel();
}

void InGameItem::OnUse() {
    if (IsUnlock())
        m_uiGameItem.SelectItem(GetPurchaseItem());
}

// Exactly one of the two roots is shown. The count and the plus sign are set whatever the lock
// state, but they sit under UnlockRoot and so disappear with it. A stock of 3 shows "3" and no
// plus; a stock of 0 shows the plus alone.
void InGameItem::RefreshItemNum(bool isFtue) {
    const bool unlocked = !isFtue && IsUnlock();
    if (m_unlockRoot)
        m_unlockRoot->SetActive(unlocked);
    if (m_lockRoot)
        m_lockRoot->SetActive(!unlocked);
    if (m_unlockLevel)
        if (const Handle<Label> label = m_unlockLevel->Get<Label>())
            label->SetText(Localization::GetReplace("UIItemUnlockLevel", {std::to_string(GetUnlockLevel())}));
    const int count = GameUserItemManager::Instance().GetItemCount(GetPurchaseItem());
    if (m_itemNum) {
        // The count may sit on a badge's own label.
        Handle<Label> label = m_itemNum->Get<Label>();
        if (!label)
            label = m_itemNum->GetInChildren<Label>(Inactive::Include);
        if (label)
            label->SetText(std::to_string(count));
        m_itemNum->SetActive(count > 0);
    }
    if (m_itemPlus)
        m_itemPlus->SetActive(count <= 0);
}

// m_isItemUsed stays true from the accepted tap until the booster's timer settles it, so a second
// tap in that time can't start the same booster twice on one item.
bool InGameItem::CanAct() const {
    return !m_isItemUsed && GlobalVars::Instance().UsingItem == GetPurchaseItem() &&
           GameUserItemManager::Instance().GetItemCount(GetPurchaseItem()) > 0;
}

// Called from the slots' timers once the effect has had its time. The stock is reduced before the
// slot is redrawn, so the label shows the new count.
void InGameItem::Finish() {
    // Without a level only the stock and the two flags are settled. The redraw, the glove's
    // cancel, the bar's closing and the use statistic are left out, as the cancel and the
    // highlights need a board to work on.
    if (!m_uiGameItem.IsBound()) {
        // The level ended while the booster worked: it was used all the same.
        m_uiGameItem.UseItem(GetPurchaseItem());
        GlobalVars::Instance().UsingItem = PurchasedItem::None;
        m_isItemUsed = false;
        return;
    }
    m_uiGameItem.UseItem(GetPurchaseItem());
    RefreshItemNum(false);
    // The glove's choice goes with it: its targets, their glow and their highlights.
    CancelUseItemState();
    // HideUseItemState looks for a slot that matches UsingItem and cancels it. As the value is
    // already None here, it finds none and only closes the bar and lights the background, which is
    // why the cancel is called by hand above.
    GlobalVars::Instance().UsingItem = PurchasedItem::None;
    m_isItemUsed = false;
    m_uiGameItem.HideUseItemState();
    live::GameStaticsManager::Instance().AddInGameItem(GetPurchaseItem());
}

int InGameItem_Hammer::GetUnlockLevel() const {
    return UnlockLevelOf(0);
}

// Plays the swing at once and delays the hit by HammerSeconds. The slot is marked used in between,
// which blocks further taps.
void InGameItem_Hammer::SelectTarget(Position pos) {
    if (!CanAct())
        return;
    level::Match3GameMain& game = m_uiGameItem.Game();
    game.ResetHelpTime();
    m_uiGameItem.AddEffect("Effect_ItemHammer", pos, false, false, 0);
    m_isItemUsed = true;
    // The hit lands on the board the bar belongs to; once the bar has gone with its level there is nothing to hit.
    const std::weak_ptr<UIGameItem> bar = std::static_pointer_cast<UIGameItem>(m_uiGameItem.shared_from_this());
    // The slot is owned by the bar, so `this` is valid only while the bar lives. The lock must
    // come before any member is touched, and it keeps the bar alive until the callback ends.
    Timer::AddDelayFunc(HammerSeconds, [this, bar, pos] {
        const std::shared_ptr<UIGameItem> alive = bar.lock();
        if (!alive || !alive->GetNode())
            return;
        // The level ended before the hammer struck: nothing was spent.
        if (!alive->IsBound()) {
            m_isItemUsed = false;
            return;
        }
        alive->Game().HammerEat(pos);
        Finish();
    });
}

// Takes both effect delays from the config, or 0.2 for the knife and 0 for the fork when there is
// none.
InGameItem_KinfieFork::InGameItem_KinfieFork(UIGameItem& bar) : InGameItem(bar, "InGameItem2") {
    const CapsConfig* caps = CapsConfig::Find();
    verticalWaitingTime = caps ? caps->ItemInGame_KnivesAndForks_KnifeDelayTime : 0.2f;
    horizantalWaitingTime = caps ? caps->ItemInGame_KnivesAndForks_ForkDelayTime : 0;
}

int InGameItem_KinfieFork::GetUnlockLevel() const {
    return UnlockLevelOf(1);
}

// Clears the column and the row of the tapped cell. The knife's effect keeps the cell's x and is
// centred vertically; the fork's keeps the cell's y and is centred horizontally.
void InGameItem_KinfieFork::SelectTarget(Position pos) {
    if (!CanAct())
        return;
    level::Match3GameMain& game = m_uiGameItem.Game();
    game.ResetHelpTime();
    m_uiGameItem.AddEffect("Effect_ItemKnife", pos, false, true, verticalWaitingTime);
    m_uiGameItem.AddEffect("Effect_ItemFork", pos, true, false, horizantalWaitingTime);
    m_isItemUsed = true;
    // The board is told at once and does its eating over time. It gets the same delays that the
    // effects got, plus the extras, so the two keep step; the seconds it returns decide when
    // Finish runs.
    const float seconds = game.KnivesAndForksEat(pos, speed, verticalWaitingTime + KnifeColumnExtra,
                                                 horizantalWaitingTime + ForkRowExtra);
    const std::weak_ptr<UIGameItem> bar = std::static_pointer_cast<UIGameItem>(m_uiGameItem.shared_from_this());
    Timer::AddDelayFunc(seconds, [this, bar] {
        // There is no test for a bound level, unlike the hammer's: the eating has already been
        // handed to the board, so the item is spent even if the level has ended since.
        if (const std::shared_ptr<UIGameItem> alive = bar.lock(); alive && alive->GetNode())
            Finish();
    });
}

int InGameItem_Glove::GetUnlockLevel() const {
    return UnlockLevelOf(2);
}

// Forgets the first cell and its partners, so the next tap counts as a first choice again. It runs
// before each new choice, on disarming and when the swap is finished.
void InGameItem_Glove::CancelUseItemState() {
    firstPos = Position::UnAvailablePos;
    exchangeablePosition.clear();
    m_uiGameItem.RemoveLoopEffectUGUI();
    if (level::Match3GameMain* game = m_uiGameItem.GetNode() ? &m_uiGameItem.Game() : nullptr)
        game->HideHighLightGloveActive();
}

// Takes `pos` as the first cell and collects the straight neighbours it may be swapped with, each
// highlighted and given a looping glow. SelectTarget clears the old choice first, so a refused
// cell leaves nothing chosen.
void InGameItem_Glove::Choose(Position pos) {
    level::Match3GameMain& game = m_uiGameItem.Game();
    const std::shared_ptr<level::GameBlock> block = game.GetBlock(pos);
    if (!block || !block->SelectAble() || !game.CanGloveExchange(pos))
        return;
    firstPos = pos;
    for (const TDirection direction : board::StraightDirections) {
        const Position next = pos + Position::direction.at(engine::ToInt(direction));
        // At the board's edge some neighbours don't exist, so the position is checked before a
        // block is asked for.
        if (!board::GameUtil::CheckPosAvailable(next))
            continue;
        const std::shared_ptr<level::GameBlock> neighbour = game.GetBlock(next);
        if (!neighbour || !neighbour->SelectAble() || !game.CanGloveExchange(next))
            continue;
        // A rope on the side between the two cells rules out a swap across it, even if both blocks
        // could otherwise be moved.
        if (game.runtimeStageData && game.runtimeStageData->HasRope(pos, direction))
            continue;
        exchangeablePosition.push_back(next);
        game.SetHighLightGloveActive(next);
        m_uiGameItem.AddLoopEffectUGUI("Effect_ItemOvengloves_UI", next);
    }
}

// Works in two taps. The first cell, say (4,4), goes to Choose; a tap on a listed neighbour such
// as (5,4) makes the swap. A tap elsewhere, say (7,1), drops the choice and starts again from
// there, with nothing spent.
void InGameItem_Glove::SelectTarget(Position pos) {
    if (GlobalVars::Instance().UsingItem != GetPurchaseItem() ||
        GameUserItemManager::Instance().GetItemCount(GetPurchaseItem()) < 1 || m_isItemUsed)
        return;
    level::Match3GameMain& game = m_uiGameItem.Game();
    game.ResetHelpTime();
    if (std::find(exchangeablePosition.begin(), exchangeablePosition.end(), pos) == exchangeablePosition.end()) {
        CancelUseItemState();
        Choose(pos);
        return;
    }
    // The effect starts on the first cell and points toward the second. Both must be read before
    // Finish, whose cancel resets firstPos.
    m_uiGameItem.AddEffect(GloveEffect(board::GameUtil::GetDirection(firstPos, pos)), firstPos, false, false, 0);
    game.GloveExchange(firstPos, pos);
    m_isItemUsed = true;
    const std::weak_ptr<UIGameItem> bar = std::static_pointer_cast<UIGameItem>(m_uiGameItem.shared_from_this());
    // The swap has been made already, so this only waits for the effect before the item is spent,
    // with or without a level still bound.
    Timer::AddDelayFunc(GloveSeconds, [this, bar] {
        if (const std::shared_ptr<UIGameItem> alive = bar.lock(); alive && alive->GetNode())
            Finish();
    });
}

// ---- The bar

UIGameItem::UIGameItem(level::Match3GameMain& game, NodeHandle parent) : Match3UI("UIGameItem", parent), m_game(&game) {
    // The order must match SlotItems and UnlockLevelOf, since CheckFTUE uses one index for all
    // three.
    m_inGameItems[0] = std::make_unique<InGameItem_Hammer>(*this);
    m_inGameItems[1] = std::make_unique<InGameItem_KinfieFork>(*this);
    m_inGameItems[2] = std::make_unique<InGameItem_Glove>(*this);
}

UIGameItem::~UIGameItem() = default;

level::Match3GameMain& UIGameItem::Game() const {
    return Require(m_game);
}

// Gives null when the bar has been destroyed or has lost its node, so callers must test the
// result.
UIGameItem* UIGameItem::Current() {
    const std::shared_ptr<UIGameItem> bar = Notes().current.lock();
    return bar && bar->GetNode() ? bar.get() : nullptr;
}

// Does nothing if another level has bound the bar in the meantime; a level that goes late can't
// cut off its successor.
void UIGameItem::Unbind(const level::Match3GameMain& game) {
    if (m_game != &game)
        return;
    m_game = nullptr;
    m_uiGameBackground = nullptr;
}

// Prepares the bar for a level: stores its background, makes this bar the one the static functions
// find, and redraws the counts, which may have changed between levels.
void UIGameItem::Reset(level::Match3Background& uiGameBackground) {
    m_uiGameBackground = &uiGameBackground;
    Notes().current = std::static_pointer_cast<UIGameItem>(shared_from_this());
    RefreshItemNum();
}

// The bar moves by the old shift minus the new one. Going from 0 to 40 moves it by -40, showing it
// again at 40 moves nothing, and a return to 0 moves it back by 40.
void UIGameItem::Show() {
    Notes().current = std::static_pointer_cast<UIGameItem>(shared_from_this());
    Match3UI::Show();
    // In from its edge, the left one where the screen reads from the right.
    if (const float shift = LevelScreen::NotchShift(); shift != m_notchShift)
        m_uiObject->Get<AnchoredRect>()->MoveBy({std::exchange(m_notchShift, shift) - shift, 0});
}

// Arms a booster, or opens the window to get one when none is held. Taps are ignored outside the
// playing flow, under an open window and while a booster is already armed, so at most one is armed
// at a time.
void UIGameItem::SelectItem(PurchasedItem item) {
    GlobalVars& globals = GlobalVars::Instance();
    if (!Game().IsPlayingGameFlow() || ui::UIManager::Instance().HasUI() || globals.UsingItem != PurchasedItem::None)
        return;
    if (GameUserItemManager::Instance().GetItemCount(item) <= 0) {
        ui::UIManager::Instance().Push(
            std::make_shared<UIGetItem>(item, std::static_pointer_cast<UIGameItem>(shared_from_this())));
        return;
    }
    Util::PlaySound("Button");
    globals.UsingItem = item;
    if (m_uiGameBackground)
        m_uiGameBackground->ShowDark();
    Game().SetClickMoveSelectedPos(Position::UnAvailablePos);
    // The tap on the slot must not reach the board as well: touches over widgets are marked for a moment, and then
    // the level takes its touches as it did.
    Gestures::Instance().SetWidgetDetection(true);
    // Captures nothing of the bar, so it can run after the bar has gone. In another app flow the
    // setting is left alone.
    Timer::AddDelayFunc(WidgetDetectionSeconds, [] {
        if (GlobalVars::Instance().CurAppFlow() == TAppFlow::GameMode_Normal)
            Gestures::Instance().SetWidgetDetection(false);
    });
}

void UIGameItem::SelectTarget(PurchasedItem useItem, Position pos) {
    for (const std::unique_ptr<InGameItem>& slot : m_inGameItems)
        if (slot->GetPurchaseItem() == useItem)
            slot->SelectTarget(pos);
}

// Disarms without spending. The armed booster is read before UsingItem is cleared, because the
// loop needs it to find the slot whose choice has to be dropped.
void UIGameItem::HideUseItemState() {
    SetCloseTrigger("move_out");
    if (m_uiGameBackground)
        m_uiGameBackground->ShowLight();
    const PurchasedItem armed = GlobalVars::Instance().UsingItem;
    for (const std::unique_ptr<InGameItem>& slot : m_inGameItems)
        if (slot->GetPurchaseItem() == armed)
            slot->CancelUseItemState();
    GlobalVars::Instance().UsingItem = PurchasedItem::None;
}

// Besides the stock, it records that the booster was used on its own unlock stage. If the glove
// unlocks at 12, using it on stage 12 sets the note and using it on stage 13 doesn't.
// IsUseFTUEItem reads the note later.
void UIGameItem::UseItem(PurchasedItem item) {
    GameUserItemManager::Instance().UseItem(item, 1);
    if (!StageKind::IsNormal())
        return;
    const int stage = LocalUser::Current().CurStage;
    for (int i = 0; i < SlotCount; ++i)
        if (SlotItems[i] == item && UnlockLevelOf(i) == stage)
            Notes().m_isUseFTUEItem = true;
}

void UIGameItem::RefreshItemNum() {
    for (const std::unique_ptr<InGameItem>& slot : m_inGameItems)
        slot->RefreshItemNum(false);
}

void UIGameItem::PlayCloseAnim() {
    if (const Handle<Animator> animator = m_uiObject->Get<Animator>())
        animator->SetTrigger("move_out");
}

bool UIGameItem::IsFTUEStage() {
    if (!StageKind::IsNormal())
        return false;
    const int stage = LocalUser::Current().CurStage;
    for (int i = 0; i < SlotCount; ++i)
        if (UnlockLevelOf(i) == stage)
            return true;
    return false;
}

bool UIGameItem::IsUseFTUEItem() {
    // The note is cleared before the stage is tested, so a use left over from one stage can't be
    // reported on a later one.
    const bool used = std::exchange(Notes().m_isUseFTUEItem, false);
    return IsFTUEStage() && used;
}

// Finds the boosters whose unlock level equals the current stage, gives the gift and plays the
// reveal. The gift doesn't depend on a bar; without one, only the reveal is skipped.
void UIGameItem::CheckFTUE() {
    if (!StageKind::IsNormal())
        return;
    const int stage = LocalUser::Current().CurStage;
    UIGameItem* bar = Current();
    for (int i = 0; i < SlotCount; ++i) {
        if (UnlockLevelOf(i) != stage)
            continue;
        const PurchasedItem item = SlotItems[i];
        const core::KeyName key = keys::FTUE_Give_.With(EnumName(item));
        GameUserItemManager& items = GameUserItemManager::Instance();
        // Given again at zero stock, so that the tutorial can always be completed.
        if (!DB::HasKey(key) || items.GetItemCount(item) <= 0) {
            // The stored key stops a repeat while stock remains: the first visit gives 2, a second
            // visit with 1 left gives nothing, and a visit with 0 left gives 2 again.
            items.AddItem(item, 2);
            ads_analytics::Analytics::BuyItem(item, 2, 0, "Func", "BuyItem");
            DB::SetInt(key, 1);
        }
        if (!bar)
            continue;
        InGameItem& slot = *bar->m_inGameItems[i];
        // The slot is drawn locked first, so that the unlock animation starts from the closed
        // look.
        slot.RefreshItemNum(true);
        if (const NodeHandle transform = slot.GetTransform()) {
            content::GameBundleManager::GetInstantiatePrefab("Effect_InGameItemFTUEEffect1",
                                                             transform->FindDeep("FX_Locked_01"), true);
            content::GameBundleManager::GetInstantiatePrefab("Effect_InGameItemFTUEEffect2",
                                                             transform->FindDeep("FX_Locked_02"), true);
            if (const Handle<Animator> animator = transform->Get<Animator>())
                animator->SetTrigger("item_play_unlock");
        }
        // A clip leaves its objects as they were when it ends, and lifting the slot above the tutorial's mask
        // restarts it: once the reveal has played, the slot is drawn unlocked for good.
        const std::weak_ptr<UIGameItem> owner = std::static_pointer_cast<UIGameItem>(bar->shared_from_this());
        Timer::AddDelayFunc(UnlockRevealSeconds, [owner, i] {
            if (const std::shared_ptr<UIGameItem> alive = owner.lock(); alive && alive->GetNode())
                alive->m_inGameItems[i]->RefreshItemNum(false);
        });
    }
}

namespace {

// Creates an effect in the window layer over a board cell and gives it to the caller, who has to
// destroy it; null if the prefab can't be made. It is scaled to the board's cells: a block 90 wide
// against a standard 100 gives 0.9, and without a block area the scale is 1.
NodeHandle MakeCellEffect(const std::string& name, level::Match3GameMain& game, Position pos, bool xCenter,
                          bool yCenter) {
    const NodeHandle root = ui::UIManager::Instance().GetUGUIParent();
    const NodeHandle effect = content::GameBundleManager::GetInstantiatePrefab(name, root, true);
    if (!effect)
        return nullptr;
    const float scale = game.blockArea ? game.blockArea->CurBlockWidth / board::GameUtil::BlockWidth() : 1;
    effect->SetLocalScale(Vec3(scale, scale, 1));
    // The board counts from the screen's top-left corner, the window layer from its middle.
    const Vec2 screen = Screen::Size();
    // On a 1080 by 1920 screen, a cell at (540, -960) from the corner becomes (0, 0), the middle
    // of the layer.
    Vec3 local = game.GetBlockWorldPos(pos.x, pos.y) + Vec3(-screen.x / 2, screen.y / 2, 0);
    local.z = 0;
    if (xCenter)
        local.x = 0;
    if (yCenter)
        local.y = 0;
    effect->SetLocalPosition(local);
    return effect;
}

} // namespace

// The level is tested when the delay is over, not when the call is made, since it may have ended
// in between. The effect is removed EffectLifeSeconds after it appears.
void UIGameItem::AddEffect(const std::string& name, Position pos, bool xCenter, bool yCenter, float delayTime) {
    Timer::AddDelayFunc(delayTime, Bind([this, name, pos, xCenter, yCenter] {
                            if (!IsBound())
                                return;
                            const NodeHandle effect = MakeCellEffect(name, Game(), pos, xCenter, yCenter);
                            if (!effect)
                                return;
                            effects.push_back(effect);
                            // Holds the effect itself and not the bar, so the effect is still
                            // removed if the bar goes first.
                            Timer::AddDelayFunc(EffectLifeSeconds, [effect] {
                                if (effect)
                                    effect->Destroy();
                            });
                        }));
}

// These effects have no timer and stay until RemoveLoopEffectUGUI.
void UIGameItem::AddLoopEffectUGUI(const std::string& name, Position pos) {
    if (const NodeHandle effect = MakeCellEffect(name, Game(), pos, false, false))
        effectsLooped.push_back(effect);
}

void UIGameItem::RemoveLoopEffectUGUI() {
    // The list is emptied as it is taken over, so a second call finds nothing to destroy.
    for (const NodeHandle& effect : std::exchange(effectsLooped, {}))
        if (effect)
            effect->Destroy();
}

// The bar doesn't keep this one in either list; the caller must remove it.
NodeHandle UIGameItem::InstantiateBlockInPos(const std::string& name, Position pos) {
    return MakeCellEffect(name, Game(), pos, false, false);
}

} // namespace levelui
