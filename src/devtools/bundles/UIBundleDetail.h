#pragma once

#include "ui/windows/UI.h"

#include <string>
#include <vector>

namespace content {
struct FileInfo;
}

namespace devtools {

// The state of the content files for testers: what ships, what the profile holds, the download groups, and the
// downloader's switches.
class UIBundleDetail : public ui::UI {
public:
    // At most this many paths are listed.
    static constexpr int MaxListed = 200;
    // The missing paths that CheckUnpack shows, in UTF-16 units.
    static constexpr int MaxMissingText = 15000;

    UIBundleDetail();

    void OnDownloadCheck(const std::string& name);
    void OnDownloadClick(const std::string& name);

    void ShowUnpack();
    void ShowAll();
    void ShowLocal();
    void ShowURL();
    void ShowBundleDir();
    void CheckUnpack();
    void ReUnpack();
    void DeleteUnpack();
    void DeleteUnpackAndFlag();
    void ClearBuffer();
    void OpenDebug();
    void CheckDownload();
    void ChangeURL();
    void DownloadPause();

    // The heading, then a line per entry.
    static std::string PathList(const std::string& heading, const std::vector<std::string>& paths);

    const std::string& Shown() const { return m_shown; }

private:
    void Show(std::string text);
    void BuildGroupRows();

    std::string m_shown;
    float m_startTime = 0;
};

} // namespace devtools
