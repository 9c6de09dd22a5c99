// Feeds damaged bundles to the loader. An input that starts with an even byte is taken as a whole bundle file, to try
// the reading of its index; one that starts with an odd byte is "kind\nname\n" and an asset's bytes, packed into a
// sound bundle, to try the decoder of that kind. A damaged asset may only be logged and read as null.
//
//     cmake --preset fuzz && cmake --build --preset fuzz && mkdir -p build/fuzz/corpus
//     build/fuzz/tests/bundle_fuzzer -max_total_time=600 build/fuzz/corpus tests/fuzz/bundles

#include "FuzzSession.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/LoadedAssets.h"

#include <array>
#include <string>

namespace {

void LoadEvery(const std::string& bytes) {
    std::unique_ptr<const engine::BundleFile> file = engine::BundleFile::FromBytes(bytes);
    if (!file)
        return;
    std::vector<engine::BundleEntry> entries(file->Entries().begin(), file->Entries().end());
    const auto bundle = std::make_shared<engine::Bundle>(std::move(file));
    for (const engine::BundleEntry& entry : entries) {
        entry.IsIntact();
        if (engine::AssetTypes::Decoder decode = engine::AssetTypes::Find(entry.kind))
            bundle->Load(entry.path, entry.kind, decode);
    }
    // As the game lets a bundle go and sweeps what nothing holds, so that what it decoded is freed.
    bundle->Unload();
    engine::LoadedAssets::Instance().ReleaseUnused();
}

// The next line of the rest, or all of it.
std::string_view Line(std::string_view& rest) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return line;
}

std::string Pack(std::string_view rest) {
    const std::string_view kind = Line(rest);
    const std::string_view name = Line(rest);
    const std::string path = fmt::format("fuzz/{}.{}", name, kind);
    const std::array entries{engine::BundleEntry{.path = path, .name = name, .kind = kind, .bytes = rest}};
    return engine::BundleFile::Encode(entries);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Session session;
    if (size == 0)
        return 0;
    const std::string_view rest = fuzz::Text(data + 1, size - 1);
    LoadEvery(data[0] % 2 == 0 ? std::string(rest) : Pack(rest));
    return 0;
}
