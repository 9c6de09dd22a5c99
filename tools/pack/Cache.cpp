/*
 * Looks up stored results by key, and does the work and stores its result when there is none. Work
 * whose sources are known only afterwards takes two lookups: the key leads to the source lists
 * that earlier runs used, and each list, with the present hashes of its files, leads to a result.
 */
#include "pack/Cache.h"

#include "engine/assets/BundleFile.h"
#include "engine/storage/Files.h"
#include "engine/util/Checked.h"
#include "engine/util/Codec.h"
#include "engine/util/Strings.h"

namespace pack {

using namespace engine;

namespace {

// Checkouts that share a cache may differ in what a file imports.
constexpr size_t MostSourceLists = 8;

// For a list of "a" and "b", where b does not exist, the state holds a line "a" with its hash and
// a line "b absent". A file that was looked for in vain counts too, so its later arrival changes
// the key.
std::string StateOf(const std::string& sourceList, const SourceTree& tree) {
    std::string state;
    for (const std::string& path : Split(sourceList, '\t', EmptyParts::Drop)) {
        const SourceFile* file = tree.Find(path);
        state += "\n" + path + " " + (file ? file->hash : "absent");
    }
    return state;
}

} // namespace

std::string Cache::Get(const std::string& key, const std::function<std::string()>& make) const {
    if (std::optional<std::string> known = Read(key))
        return std::move(*known);
    std::string made = make();
    Write(key, made);
    return made;
}

std::string Cache::Get(const std::string& key, const SourceTree& tree,
                       const std::function<std::string(SourceReader&)>& make) const {
    const std::string digest = Md5Hex(key);
    const std::string listsKey = "sources of " + digest;
    std::vector<std::string> lists = Split(Read(listsKey).value_or(""), '\n');
    for (const std::string& list : lists) {
        if (std::optional<std::string> known = Read(digest + StateOf(list, tree)))
            return std::move(*known);
    }

    SourceReader reader(tree);
    std::string made = make(reader);
    const std::string list = Join(std::vector(reader.PathsTried().begin(), reader.PathsTried().end()), "\t");
    // Only now are the paths known that go into the result's key.
    Write(digest + StateOf(list, tree), made);
    if (!Contains(lists, list)) {
        // The newest list goes to the front, so with eight known a ninth pushes out the one at the
        // back. The result made from that one is then no longer found.
        lists.insert(lists.begin(), list);
        lists.resize(std::min(lists.size(), MostSourceLists));
        Write(listsKey, Join(lists, "\n"));
    }
    return made;
}

std::filesystem::path Cache::FileOf(const std::string& key) const {
    const std::string digest = Md5Hex(key);
    return m_folder / digest.substr(0, 2) / digest.substr(2);
}

// Entries are one-asset bundles, for the checksum: a damaged one is simply made again.
std::optional<std::string> Cache::Read(const std::string& key) const {
    const auto file = BundleFile::Map(FileOf(key));
    if (!file || file->Entries().size() != 1 || !file->Entries().front().IsIntact())
        return std::nullopt;
    return std::string(file->Entries().front().bytes);
}

void Cache::Write(const std::string& key, const std::string& bytes) const {
    const BundleEntry entry{.bytes = bytes};
    WriteFile(FileOf(key), BundleFile::Encode({&entry, 1}));
}

} // namespace pack
