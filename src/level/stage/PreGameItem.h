#pragma once

#include "board/model/Position.h"
#include "board/model/TBlockColor.h"
#include "core/base/SingletonClass.h"
#include "core/player/PreGameSlots.h"

#include <array>
#include <memory>

namespace level {

class Match3Game;

enum class PregameItemCheckState { NeedCheck, Checking, CheckFinished };

// The boosters that the player takes into a level. It remembers them from the pre-level window on, and puts them on
// the board once play has begun and the board is still. The slots, their items and prices are the core's.
class PreGameItem : public core::SingletonClass<PreGameItem>, public core::PreGameSlots {
public:
    // By slot: whether its booster is chosen, and how many an ad has granted.
    using UseList = std::array<bool, SlotCount>;
    using CountList = std::array<int, SlotCount>;

    void Init(Match3Game& game);

    void Clear();
    void ClearNormal();
    void ClearADList();
    void SetUse(int index, bool use);
    bool IsUse(int index) const { return useList.at(index); }
    // Marks the slots whose booster is free for the time being.
    void CheckUseTime();
    void AddADItem(core::PurchasedItem id, int count);

    // Lets the boosters land as soon as the board is still, once a level.
    void CheckPreGameItem();
    void ClearCheckState() { checkState = PregameItemCheckState::NeedCheck; }
    bool IsChecking() const { return checkState == PregameItemCheckState::Checking; }
    // This level's boosters are on the board, or it had none: until then the board takes no moves.
    bool IsCheckFinished() const { return checkState == PregameItemCheckState::CheckFinished; }
    void UsePregameItem();
    // Places one booster now, without charging for it. False when the board has no room for it.
    bool UseItem(core::PurchasedItem item);
    // The booster planes take off a moment later.
    void FlyPlanes();
    void ShowFeastUI();

private:
    Match3Game& Game() const;
    void UsePreGameItemNormal();
    void UseADItem();
    bool CheckUseFeast();
    void PlaneExplode();
    bool ItemMaxColorToPlane();
    bool AddPlane();
    board::Position FindPregameItemRandPos();
    // On the tutorial's cell, or else on a random one.
    bool PlaceBomb(board::Position fixed, board::TBlockColor kind);
    bool Place(board::Position cell, board::TBlockColor kind, int hp = 0);

    std::weak_ptr<Match3Game> m_game;
    PregameItemCheckState checkState = PregameItemCheckState::NeedCheck;
    UseList useList{};
    UseList useTimeList{};
    CountList ADList{};
    bool isClear = true;
    bool isADClear = true;
};

} // namespace level
