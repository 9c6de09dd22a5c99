/*
 * Follows the background download by reading its progress and state on each update, and draws them
 * as a bar and a percentage.
 */
#include "account/windows/UISilentDownload.h"

#include "content/GameBundleLoadManager.h"
#include "content/GameBundleManager.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"

namespace account {

using namespace engine;

namespace {

// So little that it would not show, but a sliver always does.
constexpr float LeastShown = 2;

} // namespace

UISilentDownload::UISilentDownload()
    : PopupWindow("UISilentDownload"), m_loadingBar(&Child("LoadingBar")), m_textLoading(Find("TextLoading")),
      LoadingProgress(&Child("LoadingProgress")), ButtonGroup(Find("ButtonGroup")) {
    AnchoredRect& bar = *m_loadingBar->Get<AnchoredRect>();
    // The full width must be read before the bar is set to 0, as every later width is a share of
    // it.
    m_loadingProgressLen = static_cast<int>(bar.Width());
    bar.SetWidth(0);
}

void UISilentDownload::OnUpdate() {
    PopupWindow::OnUpdate();
    const float progress = content::GameBundleLoadManager::Instance().DownloadProgress;
    SetLoadingProgress(100 * progress, fmt::format("{:.2f}%", 100 * progress));
    // The cast drops the fraction: a progress of 0.256 shows as 25%.
    LoadingProgress->Get<Label>()->SetText(std::to_string(static_cast<int>(100 * progress)) + "%");
    if (!content::GameBundleManager::IsDownloading() && !exitDownloadUI) {
        // The flag makes the window pop once, even if updates continue afterwards.
        exitDownloadUI = true;
        Pop();
    }
}

void UISilentDownload::SetLoadingProgress(float progress, const std::string&) {
    // With a full length of 300, a progress of 50 gives 150, and 0 is raised to 2 and gives 6.
    m_loadingBar->Get<AnchoredRect>()->SetWidth(std::max(progress, LeastShown) * m_loadingProgressLen / 100);
}

} // namespace account
