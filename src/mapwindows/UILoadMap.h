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
// stays up until the map's login script calls HideLoading.
class UILoadMap : public ui::UI {
public:
    explicit UILoadMap(engine::Action finish);

    // `finish` runs when the map is ready.
    static void Load(engine::Action finish);
    // False when the screen was not up.
    static bool HideLoading();

    void OnUpdate() override;

private:
    void OnRelease() override;

    void Instance_OnProgressChange(float progress);
    void OnBundleLoaded();
    static engine::Routine LoadingRes(std::shared_ptr<UILoadMap> screen);
    engine::Routine Unpack();
    void LoadStep2();
    void LoadStep3();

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
};

} // namespace mapwindows
