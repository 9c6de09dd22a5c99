#pragma once

#include "pack/Cache.h"
#include "pack/Faults.h"
#include "pack/Jobs.h"

namespace pack {

// What every stage of one run works with.
struct Context {
    Context(const std::filesystem::path& assets, const std::filesystem::path& cacheFolder, int threads)
        : tree(assets), cache(cacheFolder), jobs(threads) {}

    const SourceTree tree;
    const Cache cache;
    Jobs jobs;
    Faults faults;
};

} // namespace pack
