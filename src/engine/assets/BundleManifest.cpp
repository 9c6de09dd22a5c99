/*
 * Reads and writes the list of bundle hashes as text, one line for each bundle: its hash, a space,
 * its name.
 */
#include "engine/assets/BundleManifest.h"

#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace engine {

namespace {

constexpr size_t HashLength = 32;

} // namespace

std::shared_ptr<BundleManifest> BundleManifest::Decode(const AssetData& data) {
    auto manifest = std::make_shared<BundleManifest>();
    for (const std::string& line : Split(data.bytes, '\n', EmptyParts::Drop)) {
        const std::string hash = line.substr(0, line.find(' '));
        // A line without a space is taken whole as the hash, so the length is checked too: 32
        // digits, the space and at least one character of name make 34.
        if (!IsHash(hash) || line.size() <= HashLength + 1)
            throw FormatError("a line is not a hash and a name");
        manifest->hashes.emplace(line.substr(HashLength + 1), hash);
    }
    return manifest;
}

std::string BundleManifest::Encode() const {
    std::string text;
    for (const auto& [bundle, hash] : hashes)
        text.append(hash).append(" ").append(bundle).append("\n");
    return text;
}

bool BundleManifest::IsHash(std::string_view text) {
    return text.size() == HashLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

// The zeros for an unlisted bundle pass IsHash as well.
std::string BundleManifest::HashOf(const std::string& bundle) const {
    return hashes.contains(bundle) ? hashes.at(bundle) : std::string(HashLength, '0');
}

} // namespace engine
