/*
 * Connects the window layer, and other layers that open windows or name dialogs, to the game's
 * concrete features. Calls arrive at small adapters without fields, which pass them on to
 * singletons, static functions or newly made windows. Wiring also subscribes the backdrop camera
 * to changes of the app flow, so the scene must already hold that camera when WireWindows runs.
 */
#include "account/windows/names/UIChangeName.h"
#include "account/windows/names/UIVelmoraChangeName.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/offers/RewardWindow.h"
#include "app/HudManager.h"
#include "app/wiring/Wiring.h"
#include "buildings/StyleWindow.h"
#include "core/GlobalVars.h"
#include "core/helpers/Util.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "level/effects/Match3GameAreaBlurEffect.h"
#include "level/flights/FlyEffectManager.h"
#include "levelui/tutorial/FtueManager.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "map/scene/MapGlobal.h"
#include "mapwindows/NameWindows.h"
#include "mapwindows/UIChangeBuilding.h"
#include "mapwindows/UIMission.h"
#include "missions/MissionFollowers.h"
#include "story/StoryManager.h"
#include "story/UIDialog.h"
#include "ui/TutorialGate.h"
#include "ui/overlays/UITips.h"
#include "ui/overlays/UIWaiting.h"
#include "ui/windows/UI.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowHost.h"

namespace app {

using namespace engine;

namespace {

// The window layer's one way out to the map, the level, the story, the HUD and the tutorials. It
// lets ui/ use them without including their headers.
class GameWindowHost : public ui::WindowHost {
    void DebugTrace(const std::string& name, const std::string& parameter) override {
        ads_analytics::Analytics::DebugTrace(name, parameter);
    }

    void DisableMap() override { map::MapGlobal::DisableMap(); }
    void EnableMap() override { map::MapGlobal::EnableMap(); }
    void BlurMap(bool blur) override { map::MapGlobal::Blur(blur); }

    void BlurLevel(bool blur) override { level::Match3GameAreaBlurEffect::SetBlur(blur); }

    Vec3 ScreenToEffectPosition(Vec3 screen) override {
        return level::FlyEffectManager::ScreenToEffectPosition(screen);
    }

    bool IsStoryMode() override { return story::StoryManager::Instance().IsStoryMode(); }

    // After a skip the script that set the next action is gone; the action's own guard makes that harmless.
    void FinishStoryDialog() override {
        // Without an open dialog there is nothing to finish, and the call does nothing.
        if (const Handle<story::UIDialog> dialog = story::UIDialog::Instance()) {
            // The exchange empties nextCb before the action runs. An action that comes back here
            // can't start itself again, and a new nextCb that it sets isn't wiped afterwards. The
            // dialog is destroyed only once the action has returned.
            Invoke(std::exchange(dialog->nextCb, nullptr));
            dialog->Destroy();
        }
    }

    void ApplyHudState(ui::HudState state) override {
        // A state that arrives while there is no HUD is dropped, not kept for later.
        HudManager* hud = HudManager::Find();
        if (!hud)
            return;
        // A state not named in this chain leaves the HUD as it is, so a new HudState needs a
        // branch here to have an effect.
        if (state == ui::HudState::Hide)
            hud->HideAllItem();
        else if (state == ui::HudState::All)
            hud->ShowMapItems();
        else if (state == ui::HudState::ShowRes)
            hud->ShowRes();
        else if (state == ui::HudState::ShowCoin)
            hud->ShowCoin();
    }

    bool MayShowMapItems() override { return live::UIConsencutivePass_Manager::Instance().IsConsencutivePassUI(); }
    void OnWindowsUpdated() override { live::UIConsencutivePass_Manager::Instance().Update(); }

    void ShowWindowTutorial(const std::string& windowName) override {
        // The tutorial manager may not exist; windows then open without one.
        if (levelui::FtueManager* tutorial = levelui::FtueManager::Instance())
            tutorial->ShowWindowFtue(windowName);
    }

    // Each call makes a new window and hands it over; the host keeps no reference to it.
    std::shared_ptr<ui::TipsWindow> CreateTips() override { return std::make_shared<ui::UITips>(); }
    std::shared_ptr<ui::WaitingWindow> CreateWaiting() override { return std::make_shared<ui::UIWaiting>(); }
};

// Opens the naming windows for the map. The callbacks are moved along, so after the call they
// belong to the window code and the adapter holds nothing.
class Names : public mapwindows::NameWindows {
    void ShowEateryNameFromStory(Callback callback) override {
        account::UIVelmoraChangeName::ShowFromStory(std::move(callback));
    }
    void ShowEateryNameFromLongTap(Callback callback) override {
        account::UIVelmoraChangeName::ShowFromLongTap(std::move(callback));
    }
    void ShowCharacterName(bool parrot, Action finished) override {
        using NameType = account::UIChangeName::NameType;
        // One window class serves both characters: true names the parrot, false the player.
        ui::UIManager::Instance().Push(std::make_shared<account::UIChangeName>(
            parrot ? NameType::Parrot : NameType::Player, std::move(finished), false));
    }
};

// Lets the missions have the mission window's items refreshed without knowing that window.
class Followers : public missions::MissionFollowers {
    void SetRefreshItems() override { mapwindows::UIMission::SetRefreshItems(); }
};

// Lets ui/ have the tutorial manager created, although its class belongs to levelui/.
class Tutorial : public ui::TutorialMaker {
    void Create() override { levelui::FtueManager::Create(); }
};

class Styles : public buildings::StyleWindow {
    // Callers of this port give only the group; the second argument of Pop is always null here.
    void Pop(int groupId) override { mapwindows::UIChangeBuilding::Pop(groupId, nullptr); }
};

} // namespace

// The ports may be wired in any order among themselves, but the camera lookup at the end is
// dereferenced at once and so needs the scene in place.
void WireWindows() {
    ui::WindowHost::Wire(std::make_shared<GameWindowHost>());
    ui::TownHud::Wire(HudManager::Plug());
    ads_analytics::RewardWindow::Wire(live::UIDailyRewardOPen::Plug());
    mapwindows::NameWindows::Wire(std::make_shared<Names>());
    missions::MissionFollowers::Wire(std::make_shared<Followers>());
    buildings::StyleWindow::Wire(std::make_shared<Styles>());
    ui::TutorialMaker::Wire(std::make_shared<Tutorial>());
    // A tap's click is a sound effect like the rest: silent while the player has switched them off.
    Button::WireSound(core::Util::PlaySound);

    // The map is drawn under this camera, and everything else over it.
    const Handle<Camera> backdrop = Scene::Find("BackdropCamera")->Get<Camera>();
    // The camera is looked up once and its handle is copied into the subscriber, which outlives
    // this function. The clear mode changes only when a flow is reported, not at the time of
    // subscribing here.
    core::GlobalVars::Instance().OnAppFlowSet.Subscribe([backdrop](core::TAppFlow flow) {
        // On the map the camera clears nothing, so it doesn't wipe what was drawn before it; in
        // every other flow it fills the background with a plain colour.
        backdrop->SetClearMode(flow == core::TAppFlow::Map ? ClearMode::Nothing : ClearMode::SolidColor);
    });
}

} // namespace app
