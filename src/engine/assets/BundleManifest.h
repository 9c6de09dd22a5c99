#pragma once

#include "engine/assets/Asset.h"
#include "engine/util/OrderedMap.h"

namespace engine {

// The content hash of every bundle of one build: the MD5 of its file, as 32 lower-case digits. It is stored as the
// only asset of a bundle of its own.
class BundleManifest : public Asset {
public:
    static constexpr std::string_view Kind = "manifest";
    static constexpr std::string_view AssetPath = "bundles.manifest";
    // The name of that bundle, in the package and on a server.
    static constexpr std::string_view FileName = "Android";

    static std::shared_ptr<BundleManifest> Decode(const AssetData& data);
    std::string Encode() const;

    static bool IsHash(std::string_view text);

    // All zeros for a bundle that is not listed.
    std::string HashOf(const std::string& bundle) const;

    OrderedMap<std::string, std::string> hashes;
};

} // namespace engine
