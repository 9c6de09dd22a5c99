/*
 * Remembers the boosters that were chosen, are free for a time or came from ads, and turns them
 * into pieces or moves on the board. The choices gather in arrays by slot; CheckPreGameItem moves
 * the state from NeedCheck to Checking, and UsePregameItem finishes it by applying the choices and
 * clearing them. Planes made on the way are set off after a delay, either directly or when the
 * feast has ended. Init has to come before anything that touches the board.
 */
#include "level/stage/PreGameItem.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/LogicBlock.h"
#include "board/rules/random/GameFTUESpecific.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "level/GameLogic.h"
#include "level/board_play/Match3Game.h"
#include "level/scene/BlockAreaGame.h"
#include "level/stage/Match3GameMain.h"
#include "live/boosters/PreGameTimeItem_Manager.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/stage/GameStaticsManager.h"

#include <stdexcept>

namespace level {

using board::Position;
using board::TBlockColor;
using core::PurchasedItem;

namespace {

// Colour values 0 to 6 have a counter in ItemMaxColorToPlane; other values are left out of the
// count.
constexpr int ColourCount = 7;

} // namespace

// The game must already be owned by a shared_ptr, or shared_from_this throws. Only a weak
// reference is kept, so this singleton does not prolong the level's life.
void PreGameItem::Init(Match3Game& game) {
    m_game = std::static_pointer_cast<Match3Game>(game.shared_from_this());
}

// The local shared_ptr ends with the call, so the returned reference holds only while the level is
// owned elsewhere. Do not store it.
Match3Game& PreGameItem::Game() const {
    const std::shared_ptr<Match3Game> game = m_game.lock();
    if (!game)
        throw std::logic_error("PreGameItem: there is no level");
    return *game;
}

// ---- The choices

void PreGameItem::Clear() {
    ClearNormal();
    ClearADList();
}

void PreGameItem::ClearNormal() {
    useList = {};
    useTimeList = {};
    isClear = true;
}

void PreGameItem::ClearADList() {
    ADList = {};
    isADClear = true;
}

// A negative or too large index makes at() throw. isClear falls for use == false as well: it tells
// that the lists were touched, not that a slot is set.
void PreGameItem::SetUse(int index, bool use) {
    useList.at(static_cast<size_t>(index)) = use;
    isClear = false;
}

// Only raises flags. A slot whose free time has run out since an earlier call stays marked until
// ClearNormal.
void PreGameItem::CheckUseTime() {
    live::PreGameTimeItem_Manager& timed = live::PreGameTimeItem_Manager::Instance();
    for (size_t i = 0; i < Items.size(); ++i) {
        if (timed.GetItemLeftTime(Items[i]) > 0) {
            useTimeList[i] = true;
            isClear = false;
        }
    }
}

// The count replaces the earlier one: calls with 1 and then 2 leave 2. An id that has no slot is
// ignored.
void PreGameItem::AddADItem(PurchasedItem id, int count) {
    for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i] == id) {
            ADList[i] = count;
            isADClear = false;
            return;
        }
    }
}

// Only NeedCheck moves on, so repeated calls neither restart a check nor reopen a finished one;
// that takes ClearCheckState.
void PreGameItem::CheckPreGameItem() {
    if (checkState == PregameItemCheckState::NeedCheck)
        checkState = PregameItemCheckState::Checking;
}

// ---- Placing them

void PreGameItem::UsePregameItem() {
    checkState = PregameItemCheckState::CheckFinished;
    UsePreGameItemNormal();
    if (!isADClear) {
        UseADItem();
        isADClear = true;
    }
    // True means that the feast has taken over. It calls FlyPlanes itself when it ends, so calling
    // it here too would send the planes off before the feast's rewards are in place.
    if (!CheckUseFeast())
        FlyPlanes();
}

void PreGameItem::UsePreGameItemNormal() {
    if (isClear)
        return;
    core::Util::PlaySound("UIPreGameItemUse");
    for (size_t i = 0; i < Items.size(); ++i) {
        // The free booster is tested first, so a slot that is both free and chosen is placed once
        // and not charged.
        if (useTimeList[i]) {
            UseItem(Items[i]);
        } else if (useList[i]) {
            // A booster that found no room is neither charged nor counted.
            if (UseItem(Items[i]))
                core::GameUserItemManager::Instance().UseItem(Items[i], 1);
            else
                useList[i] = false;
        }
    }
    // Has to precede ClearNormal, which empties the list. Chosen boosters that found no room
    // already read false here, and a slot that was only free for a time was never true.
    live::GameStaticsManager::Instance().SetPreGameItem(std::vector<bool>(useList.begin(), useList.end()));
    ClearNormal();
}

// A count of 2 places the booster twice. Nothing is charged, and the statistics get the granted
// counts whether or not each one found room.
void PreGameItem::UseADItem() {
    for (size_t i = 0; i < Items.size(); ++i) {
        for (int n = 0; n < ADList[i]; ++n)
            UseItem(Items[i]);
    }
    live::GameStaticsManager::Instance().SetPreGameItemADS(std::vector<int>(ADList.begin(), ADList.end()));
    ClearADList();
}

// A challenge stage of either other event rules the feast out, even when it is open. Otherwise the
// feast needs a current level above 0; returning true also means it has been started.
bool PreGameItem::CheckUseFeast() {
    const live::ConsencutivePassManager* pass = live::ConsencutivePassManager::Find();
    const live::OrderChallengeManager* order = live::OrderChallengeManager::Find();
    if ((pass && pass->IsChallengeStage()) || (order && order->IsChallengeStage()))
        return false;
    live::FeastChallengeManager* feast = live::FeastChallengeManager::Find();
    if (!feast || !feast->IsOpen() || feast->GetCurrentLevel() <= 0)
        return false;
    core::Util::PlaySound("UIFeastUse");
    ShowFeastUI();
    return true;
}

void PreGameItem::ShowFeastUI() {
    Game().ShowFeast();
}

void PreGameItem::FlyPlanes() {
    // The level is captured when the delay starts, so if Init binds another one meanwhile, the
    // callback still tests the level it was meant for.
    const std::weak_ptr<Match3Game> game = m_game;
    core::Timer::AddDelayFunc(1, [this, game] {
        // A level that has been left keeps its planes.
        const std::shared_ptr<Match3Game> level = game.lock();
        if (level && GameLogic::FindGame() == level.get())
            PlaneExplode();
    });
}

void PreGameItem::PlaneExplode() {
    if (Match3GameMain* running = GameLogic::FindGame())
        running->ResetHelpTime();
    Match3Game& game = Game();
    const BlockAreaGame& area = game.Geometry();
    for (int x = area.BlockXStart; x <= area.BlockXEnd; ++x) {
        // Each column has its own range of y, looked up by x, and both ends are included.
        for (int y = area.BlockYStartLine[x]; y <= area.BlockYEndLine[x]; ++y) {
            const board::BlockPtr block = game.GetBlocks()(x, y);
            if (!block || block->color != TBlockColor::Plane)
                continue;
            // Takes back the lock that ItemMaxColorToPlane put on the cell, before the plane goes
            // off.
            game.ReleaseLock(x, y);
            game.PlaneColorExplode({x, y}, TBlockColor::Plane);
        }
    }
}

bool PreGameItem::UseItem(PurchasedItem item) {
    Match3Game& game = Game();
    switch (item) {
    case PurchasedItem::ItemPreGame_MaxColorToPlane:
        return ItemMaxColorToPlane();
    case PurchasedItem::ItemPreGame_AddEatColor: {
        // The tutorial's cell comes first, then the game's own pick. If neither is available,
        // Place refuses the cell and the booster counts as not placed.
        Position cell = game.ftueSpecific ? game.ftueSpecific->EatAColor() : Position::UnAvailablePos;
        if (!cell.IsAvailable())
            cell = game.GetCreateEatAColorPos();
        return Place(cell, TBlockColor::EatAColor);
    }
    case PurchasedItem::ItemPreGame_PlusStep:
        game.AddStep(3);
        return true;
    case PurchasedItem::ItemPreGame_AddBomb: {
        const Position first = game.ftueSpecific ? game.ftueSpecific->Bomb2() : Position::UnAvailablePos;
        // Without room for the first bomb the second is not tried. The second search runs after
        // the first bomb is down, so it sees the changed board.
        if (!PlaceBomb(first, TBlockColor::Bomb2))
            return false;
        const Position second = game.ftueSpecific ? game.ftueSpecific->Bomb3() : Position::UnAvailablePos;
        return PlaceBomb(second, TBlockColor::Bomb3);
    }
    case PurchasedItem::ItemPreGame_AddPlane:
        return AddPlane();
    case PurchasedItem::ItemPreGame_SingleBomb:
        return Place(FindPregameItemRandPos(), TBlockColor::Bomb2);
    default:
        // An item without a case here leaves the board alone and reports success.
        return true;
    }
}

bool PreGameItem::PlaceBomb(Position fixed, TBlockColor kind) {
    return Place(fixed.IsAvailable() ? fixed : FindPregameItemRandPos(), kind);
}

bool PreGameItem::AddPlane() {
    const Position cell = FindPregameItemRandPos();
    if (!cell.IsAvailable())
        return false;
    // The colour has to be read before Place overwrites it. The new value is the old one plus 141,
    // so colour 3 becomes 144.
    const board::BlockPtr block = Game().GetBlocks()[cell];
    if (!block)
        return false;
    // The plane of the piece's own colour.
    return Place(cell, static_cast<TBlockColor>(engine::ToInt(block->color) + 141), 2);
}

// The common last step of the boosters that change one piece. The checks come before the change,
// so false leaves the board as it was; callers can pass on the unavailable position of a failed
// search.
bool PreGameItem::Place(Position cell, TBlockColor kind, int hp) {
    if (!cell.IsAvailable() || !board::AllCells.Contains(cell))
        return false;
    Match3Game& game = Game();
    const board::BlockPtr block = game.GetBlocks()[cell];
    if (!block)
        return false;
    block->ChangeColor(kind, hp);
    game.AddParticle(board::EMatch3Effect::PreGameItemEffect, cell);
    return true;
}

Position PreGameItem::FindPregameItemRandPos() {
    Match3Game& game = Game();
    std::vector<Position> candidates;
    for (Position cell : game.GetAvailableBlockPosList()) {
        const board::BlockPtr block = game.GetBlocks()[cell];
        if (block && block->IsNormalBlock() && !block->HasSpecialLayer())
            candidates.push_back(cell);
    }
    // Drawn even without a candidate, so that the sequence stays the same.
    const int r = game.GetRandomNext();
    if (candidates.empty())
        return Position::UnAvailablePos;
    // The remainder turns the draw into an index: 17 with 5 candidates picks index 2.
    return candidates[static_cast<size_t>(r) % candidates.size()];
}

bool PreGameItem::ItemMaxColorToPlane() {
    Match3Game& game = Game();
    const BlockAreaGame& area = game.Geometry();
    const board::StageDataRuntime& maps = *game.runtimeStageData;
    // Both passes below use this test, so the pieces converted are the same ones that were
    // counted. Covered cells and pieces in a special state give null.
    const auto counted = [&](int x, int y) -> board::BlockPtr {
        if (maps.IsSoftCovered(x, y) || maps.IsCovered(x, y))
            return nullptr;
        const board::BlockPtr block = game.GetBlocks()(x, y);
        return block && block->IsNormalBlockNoSpecialState() ? block : nullptr;
    };

    std::array<int, ColourCount> counts{};
    for (int x = area.BlockXStart; x <= area.BlockXEnd; ++x) {
        for (int y = area.BlockYStartLine[x]; y <= area.BlockYEndLine[x]; ++y) {
            const board::BlockPtr block = counted(x, y);
            const int colour = block ? engine::ToInt(block->color) : -1;
            // A cell without a countable piece gives -1, and the range test keeps it and higher
            // colour values from indexing outside the array.
            if (colour >= 0 && colour < ColourCount)
                ++counts[static_cast<size_t>(colour)];
        }
    }
    // On a tie the lower colour wins.
    int best = -1;
    // Only a strictly larger count replaces the best: with counts 4, 6, 6 the result is colour 1.
    for (int colour = 0; colour < ColourCount; ++colour) {
        const int count = counts[static_cast<size_t>(colour)];
        if (count > 0 && (best < 0 || count > counts[static_cast<size_t>(best)]))
            best = colour;
    }
    if (best < 0)
        return false;

    // The pieces converted here wait for PlaneExplode, which FlyPlanes schedules. Calling this
    // without a later FlyPlanes would leave them locked on the board.
    for (int x = area.BlockXStart; x <= area.BlockXEnd; ++x) {
        for (int y = area.BlockYStartLine[x]; y <= area.BlockYEndLine[x]; ++y) {
            const board::BlockPtr block = counted(x, y);
            if (!block || engine::ToInt(block->color) != best)
                continue;
            // They stay locked until they take off.
            game.AddLock(x, y);
            block->ChangeColor(TBlockColor::Plane, 0);
            game.AddParticle(board::EMatch3Effect::PreGameItemEffect, Position(x, y));
        }
    }
    return true;
}

} // namespace level
