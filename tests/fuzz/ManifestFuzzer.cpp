// Feeds arbitrary text to the readers of manifests: the lines of the loose-file lists, the bundle hashes and the
// server's upgrade offer. A file line that is taken must name a path that stays inside the profile, and the hashes must
// read back as they were written.
//
//     cmake --preset fuzz && cmake --build --preset fuzz && mkdir -p build/fuzz/corpus
//     build/fuzz/tests/manifest_fuzzer -max_total_time=600 build/fuzz/corpus tests/fuzz/manifests

#include "FuzzSession.h"
#include "content/bundles/BundleVersions.h"
#include "content/files/FileAssetManager.h"
#include "core/config/Config.h"
#include "engine/assets/BundleManifest.h"
#include "engine/util/Numbers.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

bool StaysInside(const std::string& path) {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute() || relative.has_root_name())
        return false;
    for (const std::filesystem::path& part : relative)
        if (part == "..")
            return false;
    return true;
}

void ReadFileLines(std::string_view text) {
    for (const std::string& line : core::Config::SplitLines(text)) {
        const std::optional<content::FileInfo> info = content::FileInfo::Parse(line);
        if (!info)
            continue;
        fuzz::Expect(StaysInside(info->path));
        std::string written;
        info->AppendStringBuilder(written);
        while (!written.empty() && (written.back() == '\n' || written.back() == '\r'))
            written.pop_back();
        fuzz::Expect(content::FileInfo::Parse(written) == info);
    }
}

void ReadHashes(std::string_view text) {
    std::shared_ptr<engine::BundleManifest> manifest;
    try {
        manifest = engine::BundleManifest::Decode({"bundles", std::string(text)});
    } catch (const engine::FormatError&) {
        return;
    }
    if (!manifest)
        return;
    for (const auto& [bundle, hash] : manifest->hashes)
        fuzz::Expect(engine::BundleManifest::IsHash(hash));
    const std::string written = manifest->Encode();
    fuzz::Expect(engine::BundleManifest::Decode({"bundles", written})->Encode() == written);
}

void ReadUpgradeOffer(std::string_view text) {
    try {
        content::BundleUpgradeConfig::Parse(std::string(text));
    } catch (const nlohmann::json::exception&) {
        // The download code logs a malformed offer and goes on.
    } catch (const engine::FormatError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Session session;
    const std::string_view text = fuzz::Text(data, size);
    ReadFileLines(text);
    ReadHashes(text);
    ReadUpgradeOffer(text);
    return 0;
}
