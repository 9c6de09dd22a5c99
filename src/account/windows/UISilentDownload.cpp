#include "account/windows/UISilentDownload.h"

#include "content/GameBundleLoadManager.h"
#include "content/GameBundleManager.h"
#include "engine/widgets/AnchoredRect.h"

namespace account {

using namespace engine;

namespace {

// So little that it would not show, but a sliver always does.
constexpr float LeastShown = 2;

} // namespace

UISilentDownload::UISilentDownload() : PopupWindow("UISilentDownload") {
    AnchoredRect& bar = Child<AnchoredRect>("LoadingBar");
    m_loadingProgressLen = static_cast<int>(bar.Width());
    bar.SetWidth(0);
}

void UISilentDownload::OnUpdate() {
    PopupWindow::OnUpdate();
    const float progress = content::GameBundleLoadManager::Instance().DownloadProgress;
    SetLoadingProgress(100 * progress);
    SetChildText("LoadingProgress", std::to_string(static_cast<int>(100 * progress)) + "%");
    if (!content::GameBundleManager::IsDownloading() && !m_exitDownloadUI) {
        m_exitDownloadUI = true;
        Pop();
    }
}

void UISilentDownload::SetLoadingProgress(float percent) {
    Child<AnchoredRect>("LoadingBar").SetWidth(std::max(percent, LeastShown) * m_loadingProgressLen / 100);
}

} // namespace account
