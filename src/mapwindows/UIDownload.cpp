/*
 * Fills a progress screen from two sources and takes it away once no forced download is left.
 * Bundle progress is pushed in through a subscription held from construction to release, while
 * file counts are polled on each update. A bundle under way has the bar to itself: until it ends,
 * the file counts and the closing check wait.
 */
#include "mapwindows/UIDownload.h"

#include "content/DownloadManager.h"
#include "content/GameBundleLoadManager.h"
#include "core/AppPorts.h"
#include "core/config/GameEnviroment.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

namespace mapwindows {

using content::DownloadManager;
using content::GameBundleLoadManager;

UIDownload::UIDownload() : UI(Name, HudState::Hide), m_loadingBar(*this) {
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    DownloadManager::Instance().CheckDownload("ShowUIDownload");
    m_progressSubscription = GameBundleLoadManager::Instance().OnProgressChange.Subscribe(
        Bind([this](content::BundleRequest&, float progress) { Instance_OnProgressChange(progress); }));
}

void UIDownload::OnUpdate() {
    if (m_isNewBundle) {
        SetChildText("LoadingProgress", "");
        return;
    }

    const DownloadManager& downloads = DownloadManager::Instance();
    ShowFileProgress();
    SetChildText("TextLoading",
                 core::GameEnviroment::Instance().OpenDevModeOnMobile ? downloads.GetProgressDebug() : "");

    const bool isForced = core::AppFlow::Get().IsForceDownloadingNewBundle() || downloads.IsForceDownloading();
    // The first update that finds nothing forced raises the flag, so later updates do not ask for
    // the pop again.
    if (!isForced && !std::exchange(m_exitDownloadUI, true))
        ui::UIManager::Instance().PopIfName(Name);
}

void UIDownload::OnRelease() {
    GameBundleLoadManager::Instance().OnProgressChange.Unsubscribe(m_progressSubscription);
}

void UIDownload::Instance_OnProgressChange(float progress) {
    // Exactly 1 ends the bundle's turn, and the next update goes back to counting files and may
    // close the window.
    m_isNewBundle = progress != 1;
    SetLoadingProgress(progress * 100);
}

void UIDownload::SetLoadingProgress(float percent) {
    constexpr float AlwaysShown = 2;
    m_loadingBar.SetPercent(std::max(percent, AlwaysShown));
}

void UIDownload::ShowFileProgress() {
    constexpr double MegabytesPerFile = 0.046;
    int finished = 0;
    int total = 0;
    DownloadManager::Instance().GetForceDownloadProgress(finished, total);
    SetChildText("LoadingProgress",
                 fmt::format("{:.2f}M/{:.2f}M", finished * MegabytesPerFile, total * MegabytesPerFile));
    // With a total of 0 the division is skipped and the bar rests at its minimum of 2. With 50 of
    // 200 files the text reads 2.30M/9.20M and the bar stands at 25.
    SetLoadingProgress(total > 0 ? static_cast<float>(finished) * 100 / static_cast<float>(total) : 0);
}

} // namespace mapwindows
