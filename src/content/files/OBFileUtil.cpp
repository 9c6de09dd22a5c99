/*
 * Reads and writes files by relative path in two places: the profile, which can be changed, and
 * the package, which is only read here. Each path is checked with IsPlainPath before it is joined
 * to its folder. A refused path makes writing and deleting throw, while reading and looking it up
 * treat it like a missing file.
 */
#include "content/files/OBFileUtil.h"

#include "content/ContentServers.h"
#include "core/base/ThreadManager.h"
#include "engine/platform/Host.h"
#include "engine/storage/Files.h"
#include "engine/util/Strings.h"

namespace content {

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path Writable(const std::string& path) {
    // Thrown as a system_error, so that callers such as FileUnpack::Store can handle it together
    // with real disk errors.
    if (!IsPlainPath(path))
        throw std::system_error(std::make_error_code(std::errc::permission_denied), path);
    return OBFileUtil::persistentDataPath() / path;
}

bool Exists(const fs::path& folder, const std::string& path) {
    std::error_code unreadable;
    // The error code overload keeps an unreadable path from throwing; it counts as absent, and so
    // does a folder.
    return IsPlainPath(path) && fs::is_regular_file(folder / path, unreadable);
}

std::optional<std::string> Load(const fs::path& folder, const std::string& path) {
    return IsPlainPath(path) ? TryReadFile(folder / path) : std::nullopt;
}

} // namespace

fs::path OBFileUtil::persistentDataPath() {
    return Host::ProfileFolder();
}

std::optional<std::string> OBFileUtil::LoadFile(const std::string& path) {
    return Load(persistentDataPath(), path);
}

std::optional<std::string> OBFileUtil::LoadFileUTF8(const std::string& path) {
    const std::optional<std::string> bytes = LoadFile(path);
    // A byte order mark left in place would become part of the first line, and so of the first
    // path in a list.
    return bytes ? std::optional<std::string>(StripByteOrderMark(*bytes)) : std::nullopt;
}

bool OBFileUtil::IsExistFile(const std::string& path) {
    return Exists(persistentDataPath(), path);
}

void OBFileUtil::WriteFile(const std::string& path, std::string_view bytes) {
    engine::WriteFile(Writable(path), bytes);
}

void OBFileUtil::WriteFileAsync(std::string path, std::string bytes, Action finish) {
    // The task owns its copies of the path and bytes, since the caller may be gone by the time it
    // runs. If the write throws, finish isn't queued.
    core::ThreadManager::RunAsync([path = std::move(path), bytes = std::move(bytes), finish = std::move(finish)] {
        WriteFile(path, bytes);
        core::ThreadManager::RunInMainThread(finish);
    });
}

void OBFileUtil::AppendFile(const std::string& path, std::string_view bytes) {
    // A file that isn't there yet is created through WriteFile.
    if (IsExistFile(path))
        engine::AppendFile(Writable(path), bytes);
    else
        WriteFile(path, bytes);
}

void OBFileUtil::DeleteFileOrDir(const std::string& path) {
    // Takes a folder with all its contents. A path that doesn't exist is no error, but a failed
    // deletion throws.
    fs::remove_all(Writable(path));
}

bool OBFileUtil::FileExistStreamingAssets(const std::string& path) {
    return Exists(Host::PackageFolder(), path);
}

std::optional<std::string> OBFileUtil::LoadFileStreamingAssets(const std::string& path) {
    return Load(Host::PackageFolder(), path);
}

std::string OBFileUtil::LoadFileUTF8StreamingAssets(const std::string& path) {
    // A missing file and an empty one give the same empty text; callers that must tell them apart
    // use LoadFileStreamingAssets or FileExistStreamingAssets.
    return std::string(StripByteOrderMark(LoadFileStreamingAssets(path).value_or("")));
}

} // namespace content
