#include "app/wiring/Wiring.h"
#include "core/GlobalVars.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "ui/windows/WindowHost.h"

namespace app {

using namespace engine;

namespace {

class GameWindowHost : public ui::WindowHost {
    // TODO(ads_analytics): DebugTrace

    // TODO(map): DisableMap, EnableMap and BlurMap

    // TODO(level): BlurLevel and ScreenToEffectPosition

    // TODO(buildings): IsStoryMode and ApplyHudState

    // TODO(live): MayShowMapItems (IsConsencutivePassUI) and OnWindowsUpdated (UIConsencutivePass_Manager.Update)

    // TODO(levelui): ShowWindowTutorial: while a tutorial runs, show its GetWindowFtue(name, 0) steps, if any

    // TODO(account): CreateTips and CreateWaiting
};

} // namespace

void WireWindows() {
    ui::WindowHost::Wire(std::make_shared<GameWindowHost>());

    // The map is drawn under this camera, and everything else over it.
    const Handle<Camera> backdrop = Scene::Find("BackdropCamera")->Get<Camera>();
    core::GlobalVars::Instance().OnAppFlowSet.Subscribe([backdrop](core::TAppFlow flow) {
        backdrop->SetClearMode(flow == core::TAppFlow::Map ? ClearMode::Nothing : ClearMode::SolidColor);
    });
}

} // namespace app
