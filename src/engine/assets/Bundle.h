#pragma once

#include "engine/assets/AssetTypes.h"
#include "engine/assets/AsyncLoad.h"

#include <atomic>
#include <filesystem>
#include <thread>

namespace engine {

class BundleFile;
struct BundleEntry;
class DecodedAside;

// An open archive of assets. Each has a lower-case path that ends in the suffix of its kind, such as
// "levelui/uistageinfo.prefab". An asset is decoded when first asked for, and shared from then on.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    explicit Bundle(std::unique_ptr<const BundleFile> file);
    ~Bundle();

    // Null when the file is missing or is not a whole bundle.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
    static std::shared_ptr<Bundle> FromBytes(std::string bytes);
    static std::shared_ptr<AsyncLoad<Bundle>> OpenAsync(std::filesystem::path file);

    // In the packed order; empty after Unload.
    std::vector<std::string> AssetPaths() const;

    // By path, by file name, or by file name without its suffix, in any case. Null when there is no such T; a damaged
    // one is also logged.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(Load(name, T::Kind, &AssetTypes::DecodeAs<T>));
    }

    template <class T>
    std::shared_ptr<AsyncLoad<T>> LoadAsync(std::string name) {
        return AsyncLoads::Start<T>([self = shared_from_this(), name] { return self->template Load<T>(name); });
    }

    std::shared_ptr<Asset> Load(std::string_view name, std::string_view kind, AssetTypes::Decoder decode);
    // For a kind whose decoder reads nothing but the bytes, such as a template, whose reading can outlast a frame: it
    // is decoded on a thread of its own, rather than behind the workers' queue (at once in lockstep), and taken on
    // the main thread once done. Null when there is no such asset.
    std::shared_ptr<DecodedAside> DecodeAside(std::string_view name, std::string_view kind,
                                              AssetTypes::Decoder decode) const;
    // Only by the whole path, in lower case.
    bool Has(std::string_view path) const;

    // Closes the archive and lets go of what was loaded from it. Assets that someone still holds stay whole.
    void Unload();

private:
    const BundleEntry* Find(std::string_view name, std::string_view kind) const;

    // Shared with what is decoded aside, which reads from it after an unload too.
    std::shared_ptr<const BundleFile> m_file;
};

// An asset that another thread decodes, for the main thread to poll. Letting go of it waits for that thread.
class DecodedAside {
public:
    DecodedAside(std::shared_ptr<const BundleFile> file, const BundleEntry& entry, AssetTypes::Decoder decode);
    ~DecodedAside();

    DecodedAside(const DecodedAside&) = delete;
    DecodedAside& operator=(const DecodedAside&) = delete;

    bool IsDone() const { return m_done.load(std::memory_order_acquire); }
    // Once done, on the main thread: the asset as Load gives it, and known to every later Load. One loaded meanwhile
    // is the one given. Null when it is damaged.
    std::shared_ptr<Asset> Take();

private:
    void Decode(AssetTypes::Decoder decode);

    std::shared_ptr<const BundleFile> m_file;
    const BundleEntry& m_entry;
    std::shared_ptr<Asset> m_decoded;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

} // namespace engine
