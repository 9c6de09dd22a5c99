/*
 * Opens a window by name for the gallery's `open` command, without the play that would normally
 * lead to it. A table maps each name to a function that makes up the arguments the window needs
 * and mostly pushes it on the UI manager; a few effects and tips are shown through their own calls
 * instead. The functions use the game's live singletons, so the caller starts the game first.
 */
#include "dev/gallery/Openers.h"

#include "account/real_name/RealNameWindows.h"
#include "account/windows/NoticeWindows.h"
#include "account/windows/UICommentStar.h"
#include "account/windows/UIPrivacyPolicy.h"
#include "account/windows/UISilentDownload.h"
#include "core/config/CapsConfig.h"
#include "core/text/Localization.h"
#include "devtools/UITest.h"
#include "devtools/diagnostics/Diagnostics.h"
#include "level/GameLogic.h"
#include "level/stage/Match3GameMain.h"
#include "level/stage/Match3UIReuse.h"
#include "levelui/ingame/UIBombComboEffect.h"
#include "levelui/windows/UIStageWin.h"
#include "live/consecutive_pass/windows/ConsencutivePassSideWindows.h"
#include "live/energy_lottery/windows/UIEnergyLotteryEffect.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/sandwich/windows/SandwichWindows.h"
#include "live/store/UIStoryAddCoin.h"
#include "live/version_update/VersionUpdateManager.h"
#include "live/version_update/windows/UIVersionUpdate.h"
#include "mapwindows/UIDownload.h"
#include "ui/overlays/UIWait.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

namespace dev::gallery {

using ui::UIManager;

namespace {

// What a story's gift of coins gives, as the campaign's first one does.
constexpr int StoryCoins = 2000;
constexpr float WaitSeconds = 30;
constexpr int ComboBombs = 3;
constexpr int LotteryEnergy = 4;

// The prize that the window shows: the win reward of the sandwich challenge if its manager exists
// and has one, otherwise a fixed prize, so the window can be opened either way. Returned by value,
// so the result does not hang on the manager's pointer.
core::GameRewards SandwichPrize() {
    if (const live::SandwichChallengeManager* sandwich = live::SandwichChallengeManager::Find()) {
        if (const core::GameRewards* rewards = sandwich->GetWinReward())
            return *rewards;
    }
    return core::CapsConfig::TranslateStrToRewards("gold:500,item:1-2");
}

// Built at the first call and kept for the rest of the process. Building it opens nothing, as each
// entry is a function that runs only when its window is asked for. The keys are what a journey
// writes after `open`.
const std::map<std::string, std::function<void()>, std::less<>>& Openers() {
    static const std::map<std::string, std::function<void()>, std::less<>> openers = {
        {"UIOpenIDFA", [] { UIManager::Instance().Push<account::UIOpenIDFA>(); }},
        {"UIQuitConfirm", [] { UIManager::Instance().Push<account::UIQuitConfirm>(); }},
        {"UIComplaint", [] { UIManager::Instance().Push<account::UIComplaint>(); }},
        {"UIPrivacyPolicy", [] { UIManager::Instance().Push<account::UIPrivacyPolicy>(); }},
        {"UIAntiIndulgenceInput", [] { UIManager::Instance().Push<account::UIAntiIndulgenceInput>(); }},
        {"UIAntiIndulgencePrompt",
         [] {
             // The texts are looked up when the window opens, not when the table is built.
             UIManager::Instance().Push<account::UIAntiIndulgencePrompt>(
                 core::Localization::Get("AntiIndulgence_CanNotPlay"), core::Localization::Get("UIMessageBox_OK"));
         }},
        {"UIAntiIndulgenceShowReward", [] { UIManager::Instance().Push<account::UIAntiIndulgenceShowReward>(); }},
        {"UIWait",
         [] { UIManager::Instance().Push<ui::UIWait>(WaitSeconds, core::Localization::Get("WaitUploadProgress")); }},
        {"UICommentStar", [] { UIManager::Instance().Push<account::UICommentStar>(); }},
        {"UISilentDownload", [] { UIManager::Instance().Push<account::UISilentDownload>(); }},
        {"UIDownload", [] { UIManager::Instance().Push<mapwindows::UIDownload>(); }},
        {"UIVersionUpdate", [] { UIManager::Instance().Push<live::UIVersionUpdate>(); }},
        {"UIVersionUpdateGetReward",
         [] {
             // The callback takes the top window off the UI manager, in place of whatever would
             // follow in play.
             UIManager::Instance().Push<live::UIVersionUpdateGetReward>(
                 live::VersionUpdateManager::Instance().GetGameRewards(), [] { UIManager::Instance().Pop(); });
         }},
        {"UIStoryAddCoin",
         [] {
             UIManager::Instance().Push<live::UIStoryAddCoin>(StoryCoins, "StoryAddCoin",
                                                              [] { UIManager::Instance().Pop(); });
         }},
        {"UIConsencutivePassFinish", [] { UIManager::Instance().Push<live::UIConsencutivePassFinish>(); }},
        {"UISandwichChallenge_Finish",
         [] {
             // Gets its prize from SandwichPrize, so it does not need a challenge to be running.
             UIManager::Instance().Push<live::UISandwichChallenge_Finish>(SandwichPrize(),
                                                                          [] { UIManager::Instance().Pop(); });
         }},
        {"UITestServer", [] { UIManager::Instance().Push<devtools::UITestServer>(); }},
        {"UIADTest", [] { UIManager::Instance().Push<devtools::UIADTest>([] { UIManager::Instance().Pop(); }); }},
        {"UIBombComboEffect", [] { level::Match3UIReuse::Instance().GetUIBombComboEffect()->ShowCombo(ComboBombs); }},
        {"UIEnergyLotteryEffect",
         [] {
             const auto effect = level::Match3UIReuse::Instance().GetUIEnergyLotteryEffect();
             level::Match3GameMain* running = level::GameLogic::FindGame();
             // This effect needs a running level for its stage data, and the effect object itself.
             // Without either the step fails with a message instead of using a null pointer.
             if (!effect || !running)
                 throw std::runtime_error("the energy lottery is not open in a running level");
             effect->ShowEffect(running->runtimeStageData.get());
             // Comes after ShowEffect, which hands over the stage data, and adds energy one call
             // at a time: four calls, for 0 to 3.
             for (int energy = 0; energy < LotteryEnergy; ++energy)
                 effect->ShowAdd();
         }},
        {"UITips_ADS",
         [] {
             // Held here under its own type because the manager is given it as a plain UI, while
             // the text is set through the notice's own ShowTips afterwards.
             const auto notice = std::make_shared<levelui::UITips_ADS>();
             UIManager::Instance().ShowTips(std::shared_ptr<ui::UI>(notice));
             notice->ShowTips(core::Localization::Get("UITips_ADS"));
         }},
    };
    return openers;
}

} // namespace

// Returns as soon as the entry has run and does not wait for the window to come in; a `picture`
// step after it does so with its settling time. Errors thrown by the entry reach the caller.
void Open(const std::string& window) {
    const auto opener = Openers().find(window);
    // A window that is missing from the table is an error, so a mistyped name in a sitting does
    // not pass unnoticed. A new window needs an entry above before `open` can show it.
    if (opener == Openers().end())
        throw std::runtime_error(fmt::format("the gallery does not know how to open {}", window));
    opener->second();
}

} // namespace dev::gallery
