/*
 * Builds server roots from a host setting and a fixed folder, and checks relative paths before
 * they are joined to one.
 */
#include "content/ContentServers.h"

#include "core/config/BuildVersion.h"
#include "engine/platform/Settings.h"
#include "engine/util/Strings.h"

namespace content {

using namespace engine;

namespace {

std::string RootOn(std::string_view hostSetting, std::string_view folder) {
    std::string host = Settings::Text(hostSetting).empty() ? Settings::Text("ServerUrl") : Settings::Text(hostSetting);
    // An address without a host is never sent.
    if (Settings::Flag("OffLineMode"))
        host.clear();
    // A host gives the same root with or without its final slash. An empty host leaves
    // "/Velmora2/Release/".
    return host.append(host.ends_with('/') ? "" : "/").append(folder);
}

} // namespace

std::string ContentServers::ReleaseRoot() {
    return RootOn("BundleServerUrl", "Velmora2/Release/");
}

std::string ContentServers::TestRoot() {
    return RootOn("BundleServerUrl", "Velmora2/Test/");
}

std::string ContentServers::LocalHostRoot() {
    return RootOn("BundleTestServerUrl", "Velmora/DownLoadServer/");
}

// Puts no slash between root and version, so the root has to end in one.
std::string ContentServers::VersionFolder(const std::string& root) {
    return fmt::format("{}{}/Android/", root, core::BuildVersion::CurrentBundleVersion);
}

// "a/b" passes. "/a" and "a//b" fail on their empty segment, and "a/../b" on its dots.
bool IsPlainPath(std::string_view path) {
    const std::vector<std::string> segments = Split(path, '/');
    const auto isPlain = [](const std::string& segment) {
        return !segment.empty() && segment != "." && segment != ".." && segment.find('\0') == segment.npos;
    };
    return !path.empty() && std::all_of(segments.begin(), segments.end(), isPlain);
}

} // namespace content
