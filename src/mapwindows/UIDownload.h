#pragma once

#include "ui/loading/LoadingParts.h"
#include "ui/windows/UI.h"

namespace mapwindows {

// Shows the download of content that the player needs in order to go on. It cannot be closed, and goes by itself when
// the download is over.
class UIDownload : public ui::UI {
public:
    static constexpr const char* Name = "UIDownload";

    UIDownload();

    void OnUpdate() override;

private:
    void OnRelease() override;
    void Instance_OnProgressChange(float progress);
    void SetLoadingProgress(float percent);
    void ShowFileProgress();

    ui::LoadingBar m_loadingBar;
    engine::Token m_progressSubscription = 0;
    // A bundle, rather than a chapter's files, is on its way.
    bool m_isNewBundle = false;
    bool m_exitDownloadUI = false;
};

} // namespace mapwindows
