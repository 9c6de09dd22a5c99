#pragma once

#include <string>
#include <string_view>

namespace content {

// The roots of the servers for bundles and chapter files, each ending in "/". Their hosts are settings, and the cloud
// backend stands in for one that is not set.
class ContentServers {
public:
    static std::string ReleaseRoot();
    static std::string TestRoot();
    static std::string LocalHostRoot();

    // Where a root keeps the files of this content version.
    static std::string VersionFolder(const std::string& root);
};

// Not empty or absolute, and without "." or ".." in it: fit to be joined to a folder.
bool IsPlainPath(std::string_view path);

} // namespace content
