#pragma once

#include "board/model/Position.h"
#include "core/player/PurchasedItem.h"
#include "level/stage/Match3UI.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace level {
class Match3Background;
class Match3GameMain;
} // namespace level

namespace levelui {

class UIGameItem;

// One slot of the booster bar. A tap arms its booster; the next tap on the board is handed to it.
class InGameItem {
public:
    InGameItem(UIGameItem& bar, std::string transformStr);
    virtual ~InGameItem() = default;

    virtual core::PurchasedItem GetPurchaseItem() const = 0;
    virtual int GetUnlockLevel() const = 0;
    virtual void SelectTarget(board::Position pos) = 0;
    virtual void CancelUseItemState() {}

    // Always on a challenge level.
    bool IsUnlock() const;
    void OnUse();
    // With `isFtue` it shows the slot locked, for the unlock animation to reveal.
    void RefreshItemNum(bool isFtue);
    engine::NodeHandle GetTransform() const { return m_transform; }

protected:
    // The armed booster is this one and some are held.
    bool CanAct() const;
    // Spends one, redraws, disarms and counts the use.
    void Finish();

    std::string m_transformStr;
    engine::NodeHandle m_transform;
    UIGameItem& m_uiGameItem;
    engine::NodeHandle m_itemPlus;
    engine::NodeHandle m_itemNum;
    engine::NodeHandle m_unlockRoot;
    engine::NodeHandle m_lockRoot;
    engine::NodeHandle m_unlockLevel;
    bool m_isItemUsed = false;
};

class InGameItem_Hammer final : public InGameItem {
public:
    explicit InGameItem_Hammer(UIGameItem& bar) : InGameItem(bar, "InGameItem1") {}
    core::PurchasedItem GetPurchaseItem() const override { return core::PurchasedItem::ItemInGame_Hammer; }
    int GetUnlockLevel() const override;
    void SelectTarget(board::Position pos) override;
};

class InGameItem_KinfieFork final : public InGameItem {
public:
    explicit InGameItem_KinfieFork(UIGameItem& bar);
    core::PurchasedItem GetPurchaseItem() const override { return core::PurchasedItem::ItemInGame_KnifeFork; }
    int GetUnlockLevel() const override;
    void SelectTarget(board::Position pos) override;

    float speed = 0.045f;
    float verticalWaitingTime = 0;
    float horizantalWaitingTime = 0;
};

class InGameItem_Glove final : public InGameItem {
public:
    explicit InGameItem_Glove(UIGameItem& bar) : InGameItem(bar, "InGameItem3") {}
    core::PurchasedItem GetPurchaseItem() const override { return core::PurchasedItem::ItemInGame_Glove; }
    int GetUnlockLevel() const override;
    void SelectTarget(board::Position pos) override;
    void CancelUseItemState() override;

    board::Position firstPos = board::Position::UnAvailablePos;
    std::vector<board::Position> exchangeablePosition;

private:
    void Choose(board::Position pos);
};

// The booster bar of a level: hammer, knife and fork, and oven glove. A slot with none left opens the buy-booster
// window. On the stage where a booster unlocks, the bar gives two of it once and plays its unlock while the level's
// tutorial runs. One bar serves every level of a board; each level binds it to itself.
class UIGameItem : public level::Match3UI {
public:
    static constexpr int SlotCount = 3;

    UIGameItem(level::Match3GameMain& game, engine::NodeHandle parent);
    ~UIGameItem() override;

    // Each level binds the bar to itself.
    using Match3UI::Bind;
    void Bind(level::Match3GameMain& game) { m_game = &game; }
    // The level is going; a booster still under way then spends its item and touches no board.
    void Unbind(const level::Match3GameMain& game);
    bool IsBound() const { return m_game != nullptr; }
    void BindGame(level::Match3GameMain& game) { Bind(game); }
    void Reset(level::Match3Background& uiGameBackground);
    void Show() override;

    void SelectItem(core::PurchasedItem item);
    void SelectTarget(core::PurchasedItem useItem, board::Position pos);
    void HideUseItemState();
    // Spends one, and notes the use of the booster that this stage introduces.
    void UseItem(core::PurchasedItem item);
    void RefreshItemNum();
    void PlayCloseAnim();

    static bool IsFTUEStage();
    // Clears the note as it reads it.
    static bool IsUseFTUEItem();
    // The unlock gift of the booster that this stage introduces.
    static void CheckFTUE();

    // Effects over board cells, under the window layer.
    void AddEffect(const std::string& name, board::Position pos, bool xCenter, bool yCenter, float delayTime);
    void AddLoopEffectUGUI(const std::string& name, board::Position pos);
    void RemoveLoopEffectUGUI();
    engine::NodeHandle InstantiateBlockInPos(const std::string& name, board::Position pos);

    level::Match3GameMain& Game() const;
    level::Match3Background* Background() const { return m_uiGameBackground; }

private:
    static UIGameItem* Current();

    level::Match3GameMain* m_game = nullptr;
    level::Match3Background* m_uiGameBackground = nullptr;
    std::vector<engine::NodeHandle> effects;
    std::vector<engine::NodeHandle> effectsLooped;
    std::array<std::unique_ptr<InGameItem>, SlotCount> m_inGameItems;
    // Toward the middle, as this screen's shape asked when it was last shown.
    float m_notchShift = 0;
};

} // namespace levelui
