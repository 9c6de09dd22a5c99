/*
 * Holds the level being played and passes gestures, frames, pausing and keys on to its game.
 * Create destroys the previous holder, stores a new one and starts it; Start subscribes to the
 * gestures and then builds the game. ClearGame ends play but keeps both the holder and its game
 * object, so m_bAvailable tells a level in play from a cleared one. Methods that check it do
 * nothing after clearing, while CurrentGame, SetPause, OnBackKey and ClearLogic still reach the
 * old game.
 */
#include "level/GameLogic.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/ads/IAdsAdapter.h"
#include "board/data/StageData.h"
#include "core/GlobalVars.h"
#include "devtools/editor/Match3InLevelEditor.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Time.h"
#include "engine/util/Singletons.h"
#include "level/flights/FishEffect.h"
#include "level/scene/Match3Root.h"
#include "level/stage/Match3GameMain.h"
#include "ui/windows/UIManager.h"

#include <stdexcept>

namespace level {

using core::GlobalVars;
using engine::Gesture;

namespace {

// The holder made last. It stays after its level has been cleared, until the next one replaces it.
struct Holder {
    std::unique_ptr<GameLogic> logic;
};

} // namespace

GameLogic& GameLogic::Create() {
    Holder& holder = engine::Singletons::Get<Holder>();
    // The pre-level window marks a retry on the level that ends; the new one is what plays the music.
    bool isRestart = false;
    // Must be read before the reset, which lets go of the old game.
    if (holder.logic && holder.logic->m_game)
        isRestart = holder.logic->m_game->isRestart;
    holder.logic.reset();
    // Stored before Start runs, so that code called while the level is built can find the holder;
    // until the game exists, CurrentGame throws and FindGame returns null.
    holder.logic = std::make_unique<GameLogic>();
    holder.logic->Start(isRestart);
    return *holder.logic;
}

GameLogic& GameLogic::Singleton() {
    const Holder* holder = engine::Singletons::Find<Holder>();
    if (!holder || !holder->logic)
        throw std::logic_error("GameLogic: no level has been started");
    return *holder->logic;
}

GameLogic* GameLogic::Find() {
    const Holder* holder = engine::Singletons::Find<Holder>();
    return holder ? holder->logic.get() : nullptr;
}

Match3GameMain* GameLogic::FindGame() {
    const Holder* holder = engine::Singletons::Find<Holder>();
    if (!holder || !holder->logic || !holder->logic->m_bAvailable)
        return nullptr;
    return holder->logic->m_game.get();
}

// Unsubscribes a holder that is replaced without ClearGame; after ClearGame the list is already
// empty.
GameLogic::~GameLogic() {
    ReleaseAll();
}

void GameLogic::Start(bool isRestart) {
    m_bAvailable = true;

    engine::Gestures& gestures = engine::Gestures::Instance();
    // The listeners are added before the game exists; a gesture that comes too early finds m_game
    // empty and is dropped.
    Listen(gestures.SimpleTap, [](Match3GameMain& game, const Gesture& gesture) {
        game.OnTap(gesture);
        game.OnTapEditor(gesture);
    });
    Listen(gestures.DoubleTap, [](Match3GameMain& game, const Gesture& gesture) { game.OnDoubleTap(gesture); });
    Listen(gestures.Swipe, [](Match3GameMain& game, const Gesture& gesture) { game.OnTouchMove(gesture); });
    Listen(gestures.TouchStart, [](Match3GameMain& game, const Gesture& gesture) { game.OnTouchBegin(gesture); });
    Listen(gestures.TouchUp, [](Match3GameMain& game, const Gesture& gesture) { game.OnTouchUp(gesture); });

    m_game = board::Match3Logic::Create<Match3GameMain>();
    m_game->isRestart = isRestart;
    if (m_game->match3Root)
        devtools::EditorMouseListener::Attach(m_game->match3Root->GetNode());

    GlobalVars& vars = GlobalVars::Instance();
    if (vars.CurStageNum == 1)
        ads_analytics::Analytics::InvokeStarterStep(ads_analytics::Analytics::StarterStep::Stage1Started);
    else if (vars.CurStageNum == 2)
        ads_analytics::Analytics::InvokeStarterStep(ads_analytics::Analytics::StarterStep::Stage2Started);

    // JumpStageNow and the fish wait live outside the holder, so without these resets a value from
    // the previous level would carry over.
    vars.JumpStageNow = false;
    m_game->SetPause(false);
    FishEffect::SetFlyEffectWait(false);
    if (vars.Ads)
        vars.Ads->SetLevel(vars.CurStageNum);
}

// The handler is a plain function pointer, so the lambdas passed in capture nothing and are given
// the current game on each call. The event is kept by address for ReleaseAll, so it must outlive
// the subscription.
void GameLogic::Listen(GestureEvent& event, void (*handle)(Match3GameMain&, const Gesture&)) {
    const engine::Token token = event.Subscribe(m_lifetime.Bind([this, handle](const Gesture& gesture) {
        // A gesture that cannot reach the level is dropped, not kept for later.
        if (CanNotMove() || !m_bAvailable || !m_game)
            return;
        handle(*m_game, gesture);
    }));
    m_subscriptions.emplace_back(&event, token);
}

void GameLogic::ReleaseAll() {
    for (const auto& [event, token] : m_subscriptions)
        event->Unsubscribe(token);
    m_subscriptions.clear();
}

Match3GameMain& GameLogic::CurrentGame() const {
    if (!m_game)
        throw std::logic_error("GameLogic: the level is still being built");
    return *m_game;
}

board::StageData& GameLogic::PlayingStageData() const {
    return engine::Require(CurrentGame().PlayingStageData.get());
}

void GameLogic::Update() {
    if (!m_bAvailable || !m_game)
        return;
    m_game->OnUpdate(engine::Time::Delta());
    m_game->UpdatePerFrame();
}

void GameLogic::PauseGame() {
    if (m_bAvailable && m_game)
        m_game->SetPause(true);
}

void GameLogic::ResumeGame() {
    if (m_bAvailable && m_game)
        m_game->SetPause(false);
}

void GameLogic::SetPause(bool paused) {
    if (m_game)
        m_game->SetPause(paused);
}

void GameLogic::OnBackKey() {
    if (m_game)
        m_game->OnBackKey();
}

void GameLogic::GameHeadHideUserItemState() {
    if (m_game && GlobalVars::Instance().UsingItem != core::PurchasedItem::None)
        m_game->GameHeadHideUserItemState();
}

// Asked again on each gesture, so opening a window takes effect at once. Without a UIManager no
// window counts as open.
bool GameLogic::CanNotMove() {
    if (GlobalVars::Instance().AutoPlayMode)
        return true;
    const ui::UIManager* windows = ui::UIManager::Find();
    return windows && windows->HasUI();
}

void GameLogic::OnLeftClick(float x, float y, bool control) {
    if (m_bAvailable && m_game)
        m_game->OnLeftClick({x, y}, control);
}

void GameLogic::OnRightClick(float x, float y, bool control) {
    if (m_bAvailable && m_game)
        m_game->OnRightClickEditor({x, y}, control);
}

void GameLogic::OnEditMode() {
    if (m_bAvailable && m_game)
        m_game->OnEditMode();
}

void GameLogic::OnEditMode2() {
    if (m_bAvailable && m_game)
        m_game->OnEditMode2();
}

void GameLogic::ClearLogic(bool RestartEffectClear) {
    if (m_game)
        m_game->ClearLogic(RestartEffectClear);
}

// The order matters: gestures stop first, then the logic is cleared while FindGame still returns
// the game. Once m_bAvailable is false, FindGame returns null during UnbindWidgets and the game's
// own ClearGame. m_game is not reset, so CurrentGame keeps working afterwards.
void GameLogic::ClearGame() {
    ReleaseAll();
    if (m_game)
        m_game->ClearLogic(false);
    m_bAvailable = false;
    if (m_game) {
        m_game->UnbindWidgets();
        m_game->ClearGame();
    }
}

} // namespace level
