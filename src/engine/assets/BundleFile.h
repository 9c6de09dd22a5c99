#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct BundleEntry {
    std::string_view path;
    std::string_view name;
    std::string_view kind;
    std::string_view bytes;
    // The CRC-32 that the bytes had when they were packed.
    uint32_t checksum = 0;

    bool IsIntact() const;
};

// The archive behind a bundle. A file is mapped rather than read, and opening one checks every entry against its
// checksum, so that damage is found while the bundle can still be fetched again. Numbers are 32-bit and little-endian,
// and a text is its length and its bytes:
//
//     "QBN1", the file's length, the index's length, the index's CRC-32
//     the index, for each entry: path, name, kind, offset in the data, length, CRC-32
//     the data, which entries may share
class BundleFile {
public:
    // Both give null for anything but a whole, intact archive.
    static std::unique_ptr<const BundleFile> Map(const std::filesystem::path& file);
    static std::unique_ptr<const BundleFile> FromBytes(std::string bytes);
    // For a process that runs the game many times over, and those forked from it: maps the file as Map does, and once
    // every entry of it has been found intact, Map no longer checks them through while the file stays the same one,
    // unchanged since; only its index is checked then. A file changed in the last few seconds is not remembered, as a
    // change to it could keep its time of change. Not to be called while another thread maps files.
    static std::unique_ptr<const BundleFile> MapAndRemember(const std::filesystem::path& file);

    // Works out the checksums itself.
    static std::string Encode(std::span<const BundleEntry> entries);

    std::span<const BundleEntry> Entries() const { return m_entries; }
    bool Has(std::string_view path) const { return m_byPath.contains(path); }
    const BundleEntry* Find(std::string_view path, std::string_view kind) const;
    // Read bytes of a mapped file stay counted as the process's memory until it lets go of their pages; it reads them
    // again from the file, unchanged, when it next needs them. Does nothing for an archive held in memory.
    void LetPagesGo(std::string_view bytes) const;
    // The file's mapping, for views of its entries' bytes that outlive this; null for an archive held in memory.
    std::shared_ptr<const void> Mapping() const { return m_mapped.empty() ? nullptr : m_storage; }

private:
    static std::unique_ptr<const BundleFile> Map(const std::filesystem::path& file, bool remember);
    static std::unique_ptr<BundleFile> Parse(std::shared_ptr<const void> storage, std::string_view bytes,
                                             bool checkEntries = true);

    std::shared_ptr<const void> m_storage;
    // The whole file, when it is mapped.
    std::string_view m_mapped;
    std::vector<BundleEntry> m_entries;
    std::unordered_multimap<std::string_view, size_t> m_byPath;
};

// Bytes that an asset keeps after it has been decoded, such as an encoded picture that is decoded again whenever its
// pixels are needed: a copy of their own, or where they lie in a file that a bundle mapped, which this keeps mapped.
// Those hold no memory of the process's but for the pages of them read last, which LetPagesGo lets go of.
class KeptBytes {
public:
    explicit KeptBytes(std::string copy) : m_copy(std::move(copy)) {}
    KeptBytes(std::shared_ptr<const void> mapping, std::string_view mapped)
        : m_mapping(std::move(mapping)), m_mapped(mapped) {}

    std::string_view View() const { return m_mapping ? m_mapped : std::string_view(m_copy); }
    // Once they have been read, as BundleFile::LetPagesGo; any thread may read them meanwhile.
    void LetPagesGo() const;

private:
    std::string m_copy;
    std::shared_ptr<const void> m_mapping;
    std::string_view m_mapped;
};

} // namespace engine
