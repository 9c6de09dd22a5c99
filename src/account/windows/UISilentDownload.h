#pragma once

#include "account/windows/PopupWindow.h"

namespace account {

// Shows how far the background download is, and leaves by itself when that has ended.
class UISilentDownload : public PopupWindow {
public:
    UISilentDownload();

    void OnUpdate() override;

private:
    // The text is made for a caption that the window does not show.
    void SetLoadingProgress(float progress, const std::string& progressMsg);

    engine::NodeHandle m_loadingBar;
    engine::NodeHandle m_textLoading;
    int m_loadingProgressLen;
    engine::NodeHandle LoadingProgress;
    // Optional in the layout.
    engine::NodeHandle ButtonGroup;
    bool m_isNewBundle = false;
    bool exitDownloadUI = false;
};

} // namespace account
