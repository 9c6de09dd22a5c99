#pragma once

#include "account/windows/PopupWindow.h"

namespace account {

// Shows how far the background download is, and leaves by itself when that has ended.
class UISilentDownload : public PopupWindow {
public:
    UISilentDownload();

    void OnUpdate() override;

private:
    void SetLoadingProgress(float percent);

    int m_loadingProgressLen;
    bool m_exitDownloadUI = false;
};

} // namespace account
