/*
 * Keeps each version of a bundle as a file named by its hash, in a folder named after the bundle.
 * FolderOf and FileOf turn names into paths or refuse them; the queries pass a refusal on as false
 * or nothing, while storing and clearing turn it into an exception through Checked.
 */
#include "engine/assets/BundleCache.h"

#include "engine/assets/BundleManifest.h"
#include "engine/platform/Host.h"
#include "engine/storage/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view CacheFolder = "bundle_cache";

std::optional<fs::path> FolderOf(std::string_view bundle) {
    // Both "a/ui" and "b/ui" give the folder "ui", so such bundles share it. A name ending in a
    // slash leaves nothing and is refused, as is "..", which starts with a dot.
    const std::string_view name = bundle.substr(bundle.rfind('/') + 1);
    if (name.empty() || name.starts_with('.'))
        return std::nullopt;
    return PathInside(Host::ProfileFolder() / CacheFolder, name);
}

fs::path Checked(const std::optional<fs::path>& path, std::string_view bundle) {
    if (!path)
        throw std::invalid_argument(fmt::format("\"{}\" cannot be kept in the bundle cache", bundle));
    return *path;
}

} // namespace

bool BundleCache::IsCached(std::string_view bundle, std::string_view hash) {
    const std::optional<fs::path> file = FileOf(bundle, hash);
    // Taking the error code makes a file that cannot be examined count as not cached, where the
    // other overload would throw.
    std::error_code unreadable;
    return file && fs::is_regular_file(*file, unreadable);
}

std::optional<fs::path> BundleCache::FileOf(std::string_view bundle, std::string_view hash) {
    const std::optional<fs::path> folder = FolderOf(bundle);
    if (!folder || !BundleManifest::IsHash(hash))
        return std::nullopt;
    return *folder / hash;
}

void BundleCache::Store(std::string_view bundle, std::string_view hash, std::string_view bytes) {
    WriteFile(Checked(FileOf(bundle, hash), bundle), bytes);
}

void BundleCache::ClearOtherVersions(std::string_view bundle, std::string_view keptHash) {
    const fs::path folder = Checked(FolderOf(bundle), bundle);
    // Iterating over a missing folder would throw, and a bundle that was never stored has nothing
    // to clear.
    if (!fs::exists(folder))
        return;
    for (const fs::directory_entry& version : fs::directory_iterator(folder)) {
        if (version.path().filename() != keptHash)
            fs::remove_all(version.path());
    }
}

void BundleCache::ClearAllVersions(std::string_view bundle) {
    fs::remove_all(Checked(FolderOf(bundle), bundle));
}

} // namespace engine
