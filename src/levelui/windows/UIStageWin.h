#pragma once

#include "core/base/PrivateTimer.h"
#include "levelui/common/ChallengePanel.h"
#include "ui/windows/UI.h"

#include <memory>

namespace engine {
class Label;
class SpriteAtlas;
class Tweener;
} // namespace engine

namespace live {
class UIOrderChallenge_Timer;
} // namespace live

namespace levelui {

// Writes the battle-pass score that a win is about to fly onto the plate "BattlePassScore" of a level-won window.
void ShowBattlePassScore(const ui::UIBase& window, int score);

// Pays out a won level. By the time it opens, the level has recorded the win. It shows the coins, offers a video that
// multiplies them, flies the coins, the star (or the order token) and the battle-pass score to the HUD, which credits
// them as they land, pays a sandwich reward when one is due, and goes back to the map with flags for its pop-ups.
class UIStageWin : public ui::UI {
public:
    // `bombNum` counts the leftover specials that the end of the level set off.
    explicit UIStageWin(int bombNum);

    void OnUpdate() override;
    void OnShowEffectEnd() override;
    // Collects.
    void OnBackKey() override;

    // A video multiplier of 2 or 4 pays one multiple more.
    void SetCoin(int times);
    static int PaidMultiple(int times) { return times == 1 ? 1 : times + 1; }
    // 1, 2 or 4, for the level just won.
    static int OfferedMultiplier(int stage, bool isOrder, bool debug, int unlockLevel);
    // The pop-up flags of the map: the rating window and the store prompt.
    static void CheckGotoStore(int stage);

    int CurStageNum = 0;
    int m_goldNum = 0;
    bool m_isHard = false;
    int mutiTimes = 1;
    int m_goldNumTotal = 0;

private:
    void checkVideo();
    void showVideoButton(int times, bool isDone);
    void OnVideo();
    void AfterVideo();
    void HideAllButtons();
    void FlyAll();
    void FlyEnd();
    void PlayOrderTimer();
    void Finish();
    void CheckInterstitialAd();
    engine::Vec3 GetFlyPos(const engine::NodeHandle& source) const;
    void SetInteractable(const char* button, bool interactable);

    std::shared_ptr<engine::SpriteAtlas> m_atlas;
    bool m_isEffect = false;
    bool m_isBackClick = false;
    bool m_isShowOver = false;
    bool hasFlyCoin = false;
    bool hasFlyStar = false;
    bool hasFlyBattlePass = false;
    bool hasFlayEnd = false;
    ChallengePanel m_UIChallengeListRoot;
    engine::NodeHandle m_BattlePassRoot;
    engine::NodeHandle m_OrderChallengeRoot;
    // The order run's progress, which moves on when the token has landed.
    engine::Handle<live::UIOrderChallenge_Timer> m_orderTimer;
};

// The skip button shown while the leftover specials go off before the win window.
class UIGameRewardSkip : public ui::UI {
public:
    explicit UIGameRewardSkip(engine::Action action);

    bool IsBlurScene() const override { return false; }

private:
    engine::Action action;
};

// The notice shown before an interstitial.
class UITips_ADS : public ui::UI {
public:
    UITips_ADS();

    void ShowTips(const std::string& text);
    void OnUpdate() override;

private:
    engine::Handle<engine::Label> m_text;
    engine::Handle<engine::Tweener> m_tween;
    core::PrivateTimer m_timer;
};

// How far the interstitial after a won (or, for the out-of-moves window, a lost) level gets through its gates, in the
// order they are tested: the stage, for a loss also the level's failure count; the time since the last one; a rewarded
// video watched during the level.
enum class InterstitialGate { Locked, TooSoon, BlockedByReward, Open };
InterstitialGate CheckInterstitialGate(bool afterWin);

// The interstitial step that the win and out-of-moves windows share. One shows when every gate passes and the player
// holds no remove-ads entitlement (which the installed adapter always grants, so players see none), or in the ad
// debug mode whatever the gates say.
void ShowLevelInterstitial(bool afterWin);

} // namespace levelui
