/*
 * Opens archives, finds entries in them by name, and has LoadedAssets decode and share what they
 * hold. Each way of opening ends in Adopt, which makes the new bundle known to LoadedAssets. An
 * asset is then either loaded at once or decoded on a thread of its own and handed over by Take.
 * Entries live inside the BundleFile, so whatever refers to one must also keep that file alive.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/LoadedAssets.h"
#include "engine/platform/Host.h"
#include "engine/util/Strings.h"

namespace engine {

namespace {

std::shared_ptr<Bundle> Adopt(std::unique_ptr<const BundleFile> file) {
    if (!file)
        return nullptr;
    auto bundle = std::make_shared<Bundle>(std::move(file));
    LoadedAssets::Instance().Opened(bundle);
    return bundle;
}

// Smaller ones share their pages with their neighbours.
constexpr size_t LargeEntry = 64 << 10;

bool HasFileName(std::string_view path, std::string_view name) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the file
    // name. For "levelui/uistageinfo.prefab", both "uistageinfo.prefab" and "uistageinfo" match.
    const std::string_view fileName = path.substr(path.rfind('/') + 1);
    return fileName == name || fileName.substr(0, fileName.rfind('.')) == name;
}

} // namespace

Bundle::Bundle(std::unique_ptr<const BundleFile> file) : m_file(std::move(file)) {}

Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    return Adopt(BundleFile::Map(file));
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
    return Adopt(BundleFile::FromBytes(std::move(bytes)));
}

std::shared_ptr<AsyncLoad<Bundle>> Bundle::OpenAsync(std::filesystem::path file) {
    auto operation = std::make_shared<AsyncLoad<Bundle>>();
    // Mapping and checking the file touches nothing shared; only making it known to the engine does.
    auto mapped = std::make_shared<std::unique_ptr<const BundleFile>>();
    // The two steps share the mapped file through a pointer: the first fills it on any thread, the
    // second empties it on the main thread. The reference to the result stays valid because the
    // queue holds the operation until both have run.
    AsyncLoads::Queue(
        operation, [mapped, file = std::move(file)] { *mapped = BundleFile::Map(file); },
        [&result = operation->result, mapped] { result = Adopt(std::move(*mapped)); });
    return operation;
}

std::vector<std::string> Bundle::AssetPaths() const {
    std::vector<std::string> paths;
    if (m_file) {
        for (const BundleEntry& entry : m_file->Entries())
            paths.emplace_back(entry.path);
    }
    return paths;
}

std::shared_ptr<Asset> Bundle::Load(std::string_view name, std::string_view kind, AssetTypes::Decoder decode) {
    const BundleEntry* entry = Find(name, kind);
    if (!entry)
        return nullptr;
    bool decoded = false;
    std::shared_ptr<Asset> asset = LoadedAssets::Instance().Get(*entry, decode, m_file->Mapping(), &decoded);
    // What was decoded keeps its own copy of what it needs, or a view that lets go of what it read. One found loaded
    // read nothing.
    if (decoded && entry->bytes.size() >= LargeEntry)
        m_file->LetPagesGo(entry->bytes);
    return asset;
}

std::shared_ptr<DecodedAside> Bundle::DecodeAside(std::string_view name, std::string_view kind,
                                                  AssetTypes::Decoder decode) const {
    const BundleEntry* entry = Find(name, kind);
    return entry ? std::make_shared<DecodedAside>(m_file, *entry, decode) : nullptr;
}

// The thread uses this object, so it starts only in the body, after the other members are set up.
// Holding the file keeps the entry reference valid even if the bundle is unloaded meanwhile.
DecodedAside::DecodedAside(std::shared_ptr<const BundleFile> file, const BundleEntry& entry, AssetTypes::Decoder decode)
    : m_file(std::move(file)), m_entry(entry) {
    if (Host::IsLockstep())
        Decode(decode);
    else
        m_thread = std::thread([this, decode] { Decode(decode); });
}

DecodedAside::~DecodedAside() {
    if (m_thread.joinable())
        m_thread.join();
}

void DecodedAside::Decode(AssetTypes::Decoder decode) {
    // What the asset keeps of its bytes may then be a view of the file, as Load's would be.
    m_decoded = LoadedAssets::DecodeApart(m_entry, decode, m_file->Mapping());
    if (m_entry.bytes.size() >= LargeEntry)
        m_file->LetPagesGo(m_entry.bytes);
    // Must come last: the release store pairs with the acquire in IsDone, so a thread that sees
    // true also sees the finished asset.
    m_done.store(true, std::memory_order_release);
}

std::shared_ptr<Asset> DecodedAside::Take() {
    if (!IsDone())
        throw std::logic_error("an asset decoded aside was taken before it was done");
    // The decoded asset is moved out here, so Take is good for one call.
    return LoadedAssets::Instance().Adopt(m_entry, std::move(m_decoded));
}

bool Bundle::Has(std::string_view path) const {
    return m_file && m_file->Has(path);
}

void Bundle::Unload() {
    if (!m_file)
        return;
    // The entries belong to the file, so they are released before it is let go. With the file
    // gone, Find returns null and a second Unload does nothing.
    for (const BundleEntry& entry : m_file->Entries())
        LoadedAssets::Instance().Release(entry);
    LoadedAssets::Instance().Unloaded();
    m_file.reset();
}

const BundleEntry* Bundle::Find(std::string_view name, std::string_view kind) const {
    if (!m_file)
        return nullptr;
    const std::string lower = ToLower(name);
    // A whole path that exists settles the search: if it has no entry of this kind, the result is
    // null and file names are not tried.
    if (m_file->Has(lower))
        return m_file->Find(lower, kind);
    // Names that several entries share go to the first of the right kind in packed order.
    for (const BundleEntry& entry : m_file->Entries()) {
        if (entry.kind == kind && HasFileName(entry.path, lower))
            return &entry;
    }
    return nullptr;
}

} // namespace engine
