/*
 * Runs the pause menu of a level, with its music, sound and exit buttons. The pause and close
 * buttons go through OpenClose, which waits for the animator to rest, and then _OpenClose, which
 * switches the buttons, the booster bar, the game's pause and the blur together. ForceClose brings
 * all of these back to the closed state without an animation. m_open is the menu's own record of
 * its state, and the booster bar is held weakly, so the menu works without one.
 */
#include "levelui/ingame/UIGameMenu.h"

#include "board/rules/TGameFlow.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "level/GameLogic.h"
#include "level/effects/Match3GameAreaBlurEffect.h"
#include "level/stage/Match3GameMain.h"
#include "levelui/common/LevelScreen.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/tutorial/FtueManager.h"
#include "levelui/windows/UIQuitGame.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace levelui {

using namespace core;
using namespace engine;
using board::TGameFlow;

namespace {

// How long the menu buttons stay active after closing starts, which leaves the closing animation
// something to move.
constexpr float HideButtonsSeconds = 0.5f;

// The tutorial is asked to become current only when the earlier tests hold, because && stops at
// the first that fails. With 11 as the last finished tutorial stage, stage 12 passes that test;
// once 12 is recorded, it doesn't.
bool LevelTutorialRunning() {
    const FtueManager* tutorial = FtueManager::Instance();
    const GlobalVars& globals = GlobalVars::Instance();
    return tutorial && tutorial->HasFtue() && LocalUser::Current().StageFTUEFinished < globals.CurStageNum &&
           globals.CurAppFlow() == TAppFlow::GameMode_Normal && tutorial->SetCurrentFtue(FtueType::Game);
}

} // namespace

UIGameMenu::UIGameMenu() : UI("UIGameMenu", HudState::NotChange, ShowType::Normal) {
    AlignBottom("CloseBtn");
    AlignBottom("OpenAnim");
    AlignBottom("PauseBtn");
    m_atlas = LoadUIAtlas("UIInGame");
    m_musicBtn = Find("MusicBtn");
    m_soundBtn = Find("SoundBtn");
    m_exitBtn = Find("ExitBtn");
    m_closeBtn = Find("CloseBtn");
    if (const NodeHandle anim = Find("OpenAnim"))
        m_animator = anim->Get<Animator>();
    SetButttonEvent("PauseBtn", [this] { OnPauseBtn(); });
    SetButttonEvent("CloseBtn", [this] { OnCloseBtn(); });
    SetButttonEvent("MusicBtn", [this] { OnMusicBtn(); });
    SetButttonEvent("SoundBtn", [this] { OnSoundBtn(); });
    SetButttonEvent("ExitBtn", [this] { OnExitBtn(); });
    SetBlurScene(false);
    // Needs the atlas and the button nodes found above; without the atlas it would leave the icons
    // as they are.
    RefreshButtons();
    if (m_closeBtn)
        m_closeBtn->SetActive(false);
    SetMenuButtons(false);
}

// Sizes the menu to the level screen and moves it by the negative notch shift.
void UIGameMenu::OnShow() {
    if (const Handle<AnchoredRect> rect = m_uiObject->Get<AnchoredRect>()) {
        rect->SetSize({static_cast<float>(LevelScreen::Width()), static_cast<float>(LevelScreen::Height())});
        rect->SetAnchoredPosition({-LevelScreen::NotchShift(), 0});
    }
    // The pause button and its menu sit in the screen's corner, which that shift would take off the screen.
    if (const float shift = LevelScreen::NotchShift(); shift != m_notchShift) {
        // The corner widgets move by the change since the last show, against the parent's own
        // shift. From 0 to 40 the parent goes to -40 and they move by +40, so they stay in place;
        // a repeated show at 40 adds nothing.
        const float by = shift - std::exchange(m_notchShift, shift);
        for (const char* corner : {"PauseBtn", "OpenAnim"})
            if (const Handle<AnchoredRect> rect = Find<AnchoredRect>(corner))
                rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(by, 0));
    }
}

void UIGameMenu::OnPauseBtn() {
    if (ui::UIManager::Instance().HasUI())
        return;
    const level::Match3GameMain* game = level::GameLogic::FindGame();
    // Compares the flow states by their number, so the order of TGameFlow matters: any state after
    // EGameState_MapMusicSignal refuses the menu.
    if (game && engine::ToInt(game->GetGameFlow()) > engine::ToInt(TGameFlow::EGameState_MapMusicSignal))
        return;
    if (LevelTutorialRunning())
        return;
    OpenClose();
    // An armed booster is put back unspent, so it doesn't wait for a board tap while the menu is
    // in use.
    if (GlobalVars::Instance().UsingItem != PurchasedItem::None)
        if (const std::shared_ptr<UIGameItem> bar = m_uiGameItem.lock())
            bar->HideUseItemState();
}

// Ignores the request while an animation is between its two resting states, so quick taps can't
// put m_open and the picture out of step. Without an animator it switches at once.
void UIGameMenu::OpenClose() {
    if (m_animator && !m_animator->IsInState("open_idle") && !m_animator->IsInState("idle"))
        return;
    _OpenClose();
}

// Switches without looking at the animator. The order of steps relies on m_open still holding the
// old state until the last line.
void UIGameMenu::_OpenClose() {
    Util::PlaySound("Button");
    if (!m_open) {
        SetItemBarEnabled(false);
        if (m_animator)
            m_animator->SetTrigger("open_item");
        SetMenuButtons(true);
        Pause(true);
        if (m_closeBtn)
            m_closeBtn->SetActive(true);
    } else {
        SetItemBarEnabled(true);
        if (m_animator)
            m_animator->SetTrigger("close_item");
        // m_open is read when the timer fires: if the menu was opened again within the half
        // second, its buttons stay.
        Timer::AddDelayFunc(HideButtonsSeconds, Bind([this] {
                                if (!m_open)
                                    SetMenuButtons(false);
                            }));
        Pause(false);
        if (m_closeBtn)
            m_closeBtn->SetActive(false);
    }
    m_open = !m_open;
}

void UIGameMenu::OnCloseBtn() {
    Util::PlaySound("Button");
    if (m_open)
        OpenClose();
}

void UIGameMenu::OnMusicBtn() {
    Util::PlaySound("Button");
    GlobalVars& globals = GlobalVars::Instance();
    const bool wasOn = globals.UseMusic;
    globals.UseMusic = !wasOn;
    if (wasOn)
        Audio::StopMusic();
    else
        Util::PlayDefaultMusic();
    DB::SetInt(core::keys::Music, globals.UseMusic ? 1 : 0);
    RefreshButtons();
}

void UIGameMenu::OnSoundBtn() {
    Util::PlaySound("Button");
    GlobalVars& globals = GlobalVars::Instance();
    globals.UseSFX = !globals.UseSFX;
    RefreshButtons();
    DB::SetInt(core::keys::SFX, globals.UseSFX ? 1 : 0);
}

// Closes the menu before it offers to quit, so the game is resumed and the blur lifted by then. It
// calls _OpenClose directly, as OpenClose could refuse during an animation.
void UIGameMenu::OnExitBtn() {
    if (ui::UIManager::Instance().HasUI())
        return;
    if (m_open)
        _OpenClose();
    if (level::Match3GameMain* game = level::GameLogic::FindGame())
        if (game->runtimeStageData)
            ui::UIManager::Instance().Push(std::make_shared<UIQuitGame>(*game->runtimeStageData));
}

// May leave the menu open if its animation is still running; ForceClose is the one that doesn't
// wait.
void UIGameMenu::CloseIfOpen() {
    if (m_open)
        OpenClose();
}

// Sets each part to its closed state whatever m_open says, so it can be called on a closed menu
// too. The buttons are hidden at once, without the delay.
void UIGameMenu::ForceClose() {
    if (m_animator) {
        m_animator->CrossFade("idle", 0);
        // A trigger set earlier but not yet taken up would otherwise start its animation after the
        // jump to idle.
        m_animator->ResetTrigger("open_item");
        m_animator->ResetTrigger("close_item");
    }
    m_open = false;
    SetItemBarEnabled(true);
    SetMenuButtons(false);
    Pause(false);
    if (m_closeBtn)
        m_closeBtn->SetActive(false);
}

void UIGameMenu::RefreshButtons() {
    if (!m_atlas)
        return;
    const GlobalVars& globals = GlobalVars::Instance();
    if (m_musicBtn)
        if (const Handle<Image> image = m_musicBtn->FindDeep<Image>("Icon"))
            image->SetSprite(m_atlas->Find(globals.UseMusic ? "MusicOn" : "MusicOff"));
    if (m_soundBtn)
        if (const Handle<Image> image = m_soundBtn->FindDeep<Image>("Icon"))
            image->SetSprite(m_atlas->Find(globals.UseSFX ? "SoundOn" : "SoundOff"));
}

void UIGameMenu::ShowNoItem() {
    SetMenuButtons(false);
}

void UIGameMenu::SetMenuButtons(bool visible) {
    for (const NodeHandle& button : {m_exitBtn, m_musicBtn, m_soundBtn})
        if (button)
            button->SetActive(visible);
}

// Keeps the boosters from being tapped while the menu is open; does nothing once the bar has gone.
void UIGameMenu::SetItemBarEnabled(bool enabled) {
    if (const std::shared_ptr<UIGameItem> bar = m_uiGameItem.lock())
        bar->SetButtonsEnable(enabled);
}

void UIGameMenu::Pause(bool paused) {
    // The game is looked up first, so without a running level only the blur and, on resuming, the
    // HUD's pictures are handled.
    if (level::GameLogic::FindGame()) {
        if (paused)
            level::GameLogic::Singleton().PauseGame();
        else
            level::GameLogic::Singleton().ResumeGame();
    }
    // Back to the play, which does not draw the HUD.
    if (!paused)
        if (ui::TownHud* hud = ui::TownHud::Find())
            hud->GiveBackPictures();
    level::Match3GameAreaBlurEffect::SetBlur(paused);
}

} // namespace levelui
