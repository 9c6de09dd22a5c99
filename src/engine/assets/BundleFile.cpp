#include "engine/assets/BundleFile.h"

#include "engine/util/Numbers.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <set>

namespace engine {

namespace {

constexpr std::string_view Magic = "QBN1";
constexpr size_t NumberSize = 4;
constexpr size_t HeaderSize = Magic.size() + 3 * NumberSize;

uint32_t Checksum(std::string_view bytes) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

void PutNumber(std::string& out, size_t number) {
    if (number > UINT32_MAX)
        throw std::length_error("a bundle cannot exceed 4 GB");
    for (size_t i = 0; i < NumberSize; ++i)
        out += static_cast<char>(number >> (8 * i));
}

void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out += text;
}

std::string_view Slice(std::string_view bytes, size_t offset, size_t length) {
    if (offset > bytes.size() || length > bytes.size() - offset)
        throw FormatError("the bundle is cut short");
    return bytes.substr(offset, length);
}

struct Reader {
    std::string_view rest;

    std::string_view Take(size_t length) {
        const std::string_view taken = Slice(rest, 0, length);
        rest.remove_prefix(length);
        return taken;
    }

    uint32_t Number() {
        const std::string_view bytes = Take(NumberSize);
        uint32_t number = 0;
        for (size_t i = 0; i < NumberSize; ++i)
            number |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
        return number;
    }

    std::string_view Text() { return Take(Number()); }
};

std::vector<BundleEntry> ReadIndex(std::string_view bytes, bool checkEntries) {
    Reader file{bytes};
    if (file.Take(Magic.size()) != Magic || file.Number() != bytes.size())
        throw FormatError("not a whole bundle");
    const uint32_t indexSize = file.Number();
    const uint32_t indexChecksum = file.Number();
    Reader index{file.Take(indexSize)};
    if (Checksum(index.rest) != indexChecksum)
        throw FormatError("the bundle's index is damaged");

    std::vector<BundleEntry> entries;
    while (!index.rest.empty()) {
        BundleEntry& entry = entries.emplace_back();
        entry.path = index.Text();
        entry.name = index.Text();
        entry.kind = index.Text();
        const uint32_t offset = index.Number();
        entry.bytes = Slice(file.rest, offset, index.Number());
        entry.checksum = index.Number();
    }
    if (!checkEntries)
        return entries;
    // Damage inside would otherwise show only once an asset of it is first drawn, too late to fetch the bundle again.
    // An entry that shares the bytes before it is checked with them.
    std::string_view checked;
    for (const BundleEntry& entry : entries) {
        if (entry.bytes.data() == checked.data() && entry.bytes.size() == checked.size())
            continue;
        if (!entry.IsIntact())
            throw FormatError("an asset in the bundle is damaged");
        checked = entry.bytes;
    }
    return entries;
}

// A file as the system knows it: which one it is, and when it last changed.
using FileIdentity = std::array<int64_t, 7>;

FileIdentity IdentityOf(const struct stat& status) {
    return {static_cast<int64_t>(status.st_dev),          static_cast<int64_t>(status.st_ino),
            static_cast<int64_t>(status.st_size),         static_cast<int64_t>(status.st_mtim.tv_sec),
            static_cast<int64_t>(status.st_mtim.tv_nsec), static_cast<int64_t>(status.st_ctim.tv_sec),
            static_cast<int64_t>(status.st_ctim.tv_nsec)};
}

// A change made after a file was checked gives it a later time of change than the one remembered, but only if that one
// was old enough not to share its tick of the file system's clock with the change.
bool HasSettled(const struct stat& status) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - status.st_mtim.tv_sec > 2;
}

// Files whose every entry was found intact. Filled only by MapAndRemember, between runs of the game; read by the maps
// of every later run, in this process or one forked from it.
std::set<FileIdentity>& RememberedIntact() {
    static auto* files = new std::set<FileIdentity>();
    return *files;
}

} // namespace

bool BundleEntry::IsIntact() const {
    return Checksum(bytes) == checksum;
}

std::unique_ptr<const BundleFile> BundleFile::Map(const std::filesystem::path& file) {
    return Map(file, false);
}

std::unique_ptr<const BundleFile> BundleFile::MapAndRemember(const std::filesystem::path& file) {
    return Map(file, true);
}

std::unique_ptr<const BundleFile> BundleFile::Map(const std::filesystem::path& file, bool remember) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    const bool known = fstat(descriptor, &status) == 0;
    const size_t size = known ? static_cast<size_t>(status.st_size) : 0;
    void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (address == MAP_FAILED)
        return nullptr;
    std::shared_ptr<void> mapping(address, [size](void* mapped) { munmap(mapped, size); });
    const std::string_view bytes(static_cast<const char*>(address), size);
    const FileIdentity identity = known ? IdentityOf(status) : FileIdentity{};
    const bool intact = known && RememberedIntact().contains(identity);
    std::unique_ptr<BundleFile> parsed = Parse(std::move(mapping), bytes, !intact);
    if (!parsed)
        return nullptr;
    parsed->m_mapped = bytes;
    if (!intact) {
        if (remember && known && HasSettled(status))
            RememberedIntact().insert(identity);
        // Checking the entries read all of it.
        parsed->LetPagesGo(bytes);
    }
    return parsed;
}

namespace {

// Of a private mapping of a file that is only read, which gives the file's own bytes back on the next read.
void LetMappedPagesGo(std::string_view bytes) {
    if (bytes.empty())
        return;
    static const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(bytes.data()) & ~(pageSize - 1);
    const auto end = reinterpret_cast<uintptr_t>(bytes.data() + bytes.size());
    madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

} // namespace

void BundleFile::LetPagesGo(std::string_view bytes) const {
    if (m_mapped.empty() || bytes.data() < m_mapped.data() ||
        bytes.data() + bytes.size() > m_mapped.data() + m_mapped.size())
        return;
    LetMappedPagesGo(bytes);
}

void KeptBytes::LetPagesGo() const {
    if (m_mapping)
        LetMappedPagesGo(m_mapped);
}

std::unique_ptr<const BundleFile> BundleFile::FromBytes(std::string bytes) {
    const auto storage = std::make_shared<const std::string>(std::move(bytes));
    return Parse(storage, *storage);
}

std::unique_ptr<BundleFile> BundleFile::Parse(std::shared_ptr<const void> storage, std::string_view bytes,
                                              bool checkEntries) {
    auto file = std::make_unique<BundleFile>();
    try {
        file->m_entries = ReadIndex(bytes, checkEntries);
    } catch (const FormatError&) {
        return nullptr;
    }
    file->m_storage = std::move(storage);
    file->m_byPath.reserve(file->m_entries.size());
    for (size_t i = 0; i < file->m_entries.size(); ++i)
        file->m_byPath.emplace(file->m_entries[i].path, i);
    return file;
}

std::string BundleFile::Encode(std::span<const BundleEntry> entries) {
    std::string index;
    std::string data;
    std::string_view previous;
    for (const BundleEntry& entry : entries) {
        // A second name for the same bytes follows the first.
        if (entry.bytes != previous)
            data += entry.bytes;
        previous = entry.bytes;
        PutText(index, entry.path);
        PutText(index, entry.name);
        PutText(index, entry.kind);
        PutNumber(index, data.size() - entry.bytes.size());
        PutNumber(index, entry.bytes.size());
        PutNumber(index, Checksum(entry.bytes));
    }

    std::string file(Magic);
    PutNumber(file, HeaderSize + index.size() + data.size());
    PutNumber(file, index.size());
    PutNumber(file, Checksum(index));
    file += index;
    file += data;
    return file;
}

const BundleEntry* BundleFile::Find(std::string_view path, std::string_view kind) const {
    for (auto [it, end] = m_byPath.equal_range(path); it != end; ++it) {
        if (m_entries[it->second].kind == kind)
            return &m_entries[it->second];
    }
    return nullptr;
}

} // namespace engine
