/*
 * Gives testers a window for inspecting the content files and for unpacking or deleting them. The
 * constructor binds the fixed buttons and then builds one row per download group, whose buttons
 * carry the group's name into their handlers. Most handlers gather a result from the content
 * managers and pass it to Show, which replaces the single text area. Unpacking is the exception:
 * it runs as a routine outside the window and holds it only weakly. The downloader's switches are
 * flipped in place and report nothing.
 */
#include "devtools/bundles/UIBundleDetail.h"

#include "content/DownloadManager.h"
#include "content/files/BundleDownloadManager.h"
#include "content/files/FileAssetManager.h"
#include "content/files/FileDownload.h"
#include "content/files/FileUnpack.h"
#include "core/AppPorts.h"
#include "core/base/Debug.h"
#include "engine/platform/Host.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/windows/UIManager.h"

namespace devtools {

using content::FileAssetManager;
using content::FileInfo;

namespace {

std::vector<std::string> Paths(const std::vector<FileInfo>& files) {
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const FileInfo& file : files)
        paths.push_back(file.path);
    return paths;
}

content::DownloadManager& Downloads() {
    return content::DownloadManager::Instance();
}

// Runs on the application, so that closing the window does not stop the unpacking; the text goes only to a window
// that is still open.
engine::Routine Unpack(std::weak_ptr<UIBundleDetail> window, float startTime) {
    content::FileUnpack unpack;
    unpack.Prepare();
    // One step per frame, so the game keeps drawing while files are unpacked. The result is asked
    // for only after the last step, and the asset manager is told of it only if the unpacking
    // succeeded.
    while (!unpack.Step())
        co_await engine::EndOfFrame();
    if (unpack.UnpackFinish())
        FileAssetManager::UnpackFinish();
    // Writes the label directly rather than through Show, so Shown keeps the text set when the
    // unpacking began. The time is measured from the press and includes the waits between frames.
    if (const std::shared_ptr<UIBundleDetail> open = window.lock(); open && !open->IsReleased())
        open->SetChildText("Content", "解压用时：" + engine::ToText(engine::Time::Real() - startTime));
    co_await engine::NextFrame();
}

} // namespace

UIBundleDetail::UIBundleDetail() : UI("UIBundleDetail", HudState::NotChange, ShowType::Normal) {
    SetButttonEvent("CloseBtn", [this] { Close(); });
    SetButttonEvent("ShowURL", [this] { ShowURL(); });
    SetButttonEvent("ShowBundleDir", [this] { ShowBundleDir(); });
    SetButttonEvent("ShowUnpack", [this] { ShowUnpack(); });
    SetButttonEvent("ShowAll", [this] { ShowAll(); });
    SetButttonEvent("ShowLocal", [this] { ShowLocal(); });
    SetButttonEvent("CheckUnpack", [this] { CheckUnpack(); });
    SetButttonEvent("ReUnpack", [this] { ReUnpack(); });
    SetButttonEvent("DeleteUnpack", [this] { DeleteUnpack(); });
    SetButttonEvent("DeleteUnpackAndFlag", [this] { DeleteUnpackAndFlag(); });
    SetButttonEvent("ClearBuffer", [this] { ClearBuffer(); });
    SetButttonEvent("OpenDebug", [this] { OpenDebug(); });
    SetButttonEvent("CheckDownload", [this] { CheckDownload(); });
    SetButttonEvent("ChangeURL", [this] { ChangeURL(); });
    SetButttonEvent("DownloadPause", [this] { DownloadPause(); });
    BuildGroupRows();
}

// Clones the template once per group. The template needs children named Check and Download, each
// with a button, as they are used without a null check; only the GroupText label is optional.
void UIBundleDetail::BuildGroupRows() {
    engine::Node& templateRow = Child("template");
    engine::Node& parent = Child("DownloadGroup");
    for (const std::string& name : FileAssetManager::GetDownloadGroup()) {
        const engine::NodeHandle row = templateRow.Clone(engine::NodeHandle(&parent));
        row->SetLocalPosition(templateRow.LocalPosition());
        row->SetLocalScale(templateRow.LocalScale());
        row->SetName(name);
        if (const engine::Handle<engine::Label> text = row->FindDeep<engine::Label>("GroupText"))
            text->SetText(name);
        // The key drops carriage returns that a group name may carry from its source: "maps\r"
        // gives the key "maps" and the buttons "mapsCheck" and "mapsDownload". The row's name and
        // its label keep the name as it came.
        std::string key = name;
        std::erase(key, '\r');
        const engine::NodeHandle check = row->FindDeep("Check");
        const engine::NodeHandle download = row->FindDeep("Download");
        check->SetName(key + "Check");
        download->SetName(key + "Download");
        // The key is captured by value because the handlers outlive this loop.
        SetButttonEvent(check->Get<engine::Button>(), [this, key] { OnDownloadCheck(key); });
        SetButttonEvent(download->Get<engine::Button>(), [this, key] { OnDownloadClick(key); });
    }
    // Hidden only after the loop, so that the rows are cloned from an active template.
    templateRow.SetActive(false);
}

// Keeps a copy of the text so that Shown can return it without reading the label.
void UIBundleDetail::Show(std::string text) {
    m_shown = std::move(text);
    SetChildText("Content", m_shown);
}

std::string UIBundleDetail::PathList(const std::string& heading, const std::vector<std::string>& paths) {
    std::string text = heading;
    // Only the lines are capped, not the count in the heading, which callers work out beforehand.
    // For 450 paths the heading says 450 and 200 lines follow. An empty list gives the heading
    // alone.
    const size_t count = std::min(paths.size(), static_cast<size_t>(MaxListed));
    for (size_t i = 0; i < count; ++i)
        text += "\n" + paths[i];
    return text;
}

void UIBundleDetail::OnDownloadCheck(const std::string& name) {
    core::Debug::Log("开始检测：" + name);
    const int missing = content::BundleDownloadManager::Instance().CheckFileDownloadByTag(name);
    Show("未下载资源：" + std::to_string(missing));
}

void UIBundleDetail::OnDownloadClick(const std::string& name) {
    core::Debug::LogError("OnDownloadClick未实现");
    core::Debug::Log("开始下载：" + name);
    m_startTime = engine::Time::Real();
    Show("下载中");
}

void UIBundleDetail::ShowURL() {
    Show("下载地址为：" + content::FileDownload::GetDownloadPath());
}

void UIBundleDetail::ShowBundleDir() {
    Show(engine::Host::ProfileFolder().string());
}

void UIBundleDetail::ShowUnpack() {
    const std::vector<std::string> paths = Paths(FileAssetManager::GetUnpackList());
    Show(PathList("包内资源：" + std::to_string(paths.size()), paths));
}

void UIBundleDetail::ShowAll() {
    const std::vector<std::string> paths = Paths(FileAssetManager::GetAllList());
    Show(PathList("全资源：" + std::to_string(paths.size()), paths));
}

void UIBundleDetail::ShowLocal() {
    std::vector<std::string> paths;
    // Lists the path held in each record, not the key it is filed under.
    for (const auto& [path, file] : content::BundleDownloadManager::Instance().localFiles.GetFilesMap())
        paths.push_back(file.path);
    Show(PathList("本地资源：" + std::to_string(paths.size()), paths));
}

// Puts two independent answers side by side: the flag that marks the package as unpacked, and a
// check that returns the missing files. They can disagree, for example after DeleteUnpack, which
// removes the files but keeps the flag.
void UIBundleDetail::CheckUnpack() {
    std::string text =
        FileAssetManager::CheckUnpackByTag() ? "本地存在Unpack包（标志位检测）" : "本地不存在Unpack包（标志位检测）";
    int total = 0;
    int miss = 0;
    // Fills both counters by reference, so they may be read only after this call. With 3 of 120
    // files missing the line ends in 3/120.
    const std::vector<std::string> missing = FileAssetManager::CheckUnpack(total, miss);
    text += "\n未解压资源：" + std::to_string(miss) + "/" + std::to_string(total);
    std::string paths;
    for (const std::string& path : missing)
        paths += "\n" + path;
    // The limit applies to the path list alone, so the flag and the counts above are always shown
    // in full. The cut goes by length and can fall in the middle of a path.
    text += engine::Utf16Prefix(paths, MaxMissingText);
    Show(std::move(text));
}

void UIBundleDetail::ReUnpack() {
    m_startTime = engine::Time::Real();
    Show("解压中");
    core::Installation::Instance().StartRoutine(
        Unpack(std::static_pointer_cast<UIBundleDetail>(shared_from_this()), m_startTime));
}

void UIBundleDetail::DeleteUnpack() {
    Show("开始删除Unpack包（不含标志位）");
    FileAssetManager::DeleteUnpack(false);
    Show("删除Unpack包完成（不含标志位）");
}

void UIBundleDetail::DeleteUnpackAndFlag() {
    Show("开始删除Unpack包（含标志位）");
    FileAssetManager::DeleteUnpack(true);
    Show("删除Unpack包完成（含标志位）");
}

void UIBundleDetail::ClearBuffer() {
    FileAssetManager::ClearBufferBundles();
}

void UIBundleDetail::OpenDebug() {
    // The switch is stored in the negative: true means that the download check is closed.
    Downloads().SetIsCloseDownloadCheck(!Downloads().IsCloseDownloadCheck());
}

void UIBundleDetail::CheckDownload() {
    // Opened first, because OpenDebug may have left the check closed.
    Downloads().SetIsCloseDownloadCheck(false);
    Downloads().CheckDownload("Test");
}

void UIBundleDetail::ChangeURL() {
    Downloads().SetIsTestServer(!Downloads().IsTestServer());
}

void UIBundleDetail::DownloadPause() {
    Downloads().SetIsPauseDownload(!Downloads().IsPauseDownload());
}

} // namespace devtools
