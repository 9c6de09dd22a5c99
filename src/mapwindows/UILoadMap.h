#pragma once

#include "core/base/SingletonClass.h"
#include "ui/loading/LoadingParts.h"
#include "ui/windows/UI.h"

namespace engine {
class Label;
} // namespace engine

namespace mapwindows {

// What the cloud login has to tell the map's first load.
struct MapLoadSignals : core::SingletonClass<MapLoadSignals> {
    // The server's data differed: buildings and clutter are loaded again when the screen goes.
    bool reloadSignal = false;
    // The server is further on: the load stops behind a message, and the game has to be started again.
    bool reloadBundleSignal = false;
};

// The screen that covers, and drives, the first load of the town: bundles, unpacking, the map scene and the HUD. It
// stays up until the map's login script calls HideLoading, and then until the load has finished and the windows that
// leave over it have gone, so that the town is never shown half made or under a window on its way out.
class UILoadMap : public ui::UI {
public:
    explicit UILoadMap(engine::Action finish);

    // `finish` runs when the map is ready.
    static void Load(engine::Action finish);
    // False when the screen was not up, or had already been asked to go.
    static bool HideLoading();
    // The object of a window that is still closing as the screen comes up, such as the login's: it fades out over the
    // screen rather than vanish under it, and the town waits for it to go.
    static void LeaveOver(const engine::NodeHandle& window);

    void OnUpdate() override;

private:
    void OnRelease() override;

    void Instance_OnProgressChange(float progress);
    void OnBundleLoaded();
    static engine::Routine LoadingRes(std::shared_ptr<UILoadMap> screen);
    engine::Routine Unpack();
    void LoadStep2();
    void LoadStep3();
    // Shows the town once it is wanted, loaded and clear of leaving windows.
    void HideOnceReady();

    void SetLoadingProgress(float percent);
    void SetSortingOrder(int order);
    void ShowNextHint();
    void ShowDownloadHint();

    ui::LoadingBar m_loadingBar;
    engine::Action m_finish;
    engine::Token m_progressSubscription = 0;
    engine::Handle<engine::Label> m_TipsEN;
    // Of the last hint change, in real time.
    float lastTime = 0;
    bool m_needUnpack = false;
    // No hints rotate while bundles load.
    bool isLoadBundle = true;
    bool m_isNewBundleLoading = false;
    bool m_hideAsked = false;
    bool m_loaded = false;
    std::vector<engine::NodeHandle> m_leavingOver;
};

} // namespace mapwindows
