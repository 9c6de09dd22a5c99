/*
 * Keeps one entry per name in m_bundles: the open bundle, the first asset in it and the number of
 * users. A synchronous load opens the file on the spot, while an asynchronous one parks its
 * callback by name and starts a single read for all who wait. Both end in AddUsers, which fills
 * the entry for the first user and just counts the later ones. Each load must be matched by one
 * Unload, and the last of these closes the bundle and drops the entry.
 */
#include "content/atlases/AssetBundleSpriteAtlas.h"

#include "content/ContentServers.h"
#include "content/atlases/AssetBundleAsyncLoader.h"
#include "content/atlases/FirstAsset.h"
#include "content/files/OBFileUtil.h"
#include "engine/platform/Host.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Log.h"
#include "engine/util/Strings.h"

namespace content {

using namespace engine;

namespace {

constexpr const char* FileSuffix = ".bundle";

std::unordered_set<std::string> PathsOf(const std::vector<FileInfo>& files) {
    std::unordered_set<std::string> paths;
    for (const FileInfo& file : files)
        paths.insert(file.path);
    return paths;
}

} // namespace

AssetBundleSpriteAtlas& AssetBundleSpriteAtlas::Create() {
    if (Singletons::Find<AssetBundleSpriteAtlas>())
        throw std::logic_error("重复的单例:AssetBundleSpriteAtlas");
    return Instance();
}

void AssetBundleSpriteAtlas::Init() {
    persistentDataPath = Host::ProfileFolder().string() + "/";
    streamingAssetsPath = Host::PackageFolder().string() + "/";
    // Both sets are snapshots, so a file that joins the lists later is not seen by the manifest
    // checks until Init runs again.
    m_files = PathsOf(FileAssetManager::GetAllList());
    m_staticFiles = PathsOf(FileAssetManager::GeStaticList());
}

std::shared_ptr<SpriteAtlas> AssetBundleSpriteAtlas::Load(const std::string& name) {
    return LoadRef(name).atlas;
}

AssetBundleSpriteAtlas::AssetBundleRef AssetBundleSpriteAtlas::LoadRef(const std::string& name) {
    const std::string key = ToLower(name);
    // A known key is not opened again, because AddUsers would ignore the second bundle.
    return AddUsers(key, m_bundles.contains(key) ? nullptr : LoadBundle(key), 1);
}

void AssetBundleSpriteAtlas::LoadAsync(const std::string& name, AtlasCallback callback) {
    LoadRefAsync(name, [callback = std::move(callback)](const AssetBundleRef& ref) { callback(ref.atlas); });
}

void AssetBundleSpriteAtlas::LoadRefAsync(const std::string& name, RefCallback callback) {
    if (m_bundles.contains(name)) {
        // The callback gets a copy, since it may unload the name and so erase the entry while
        // still reading its argument.
        callback(AssetBundleRef(AddUsers(name, nullptr, 1)));
        return;
    }
    std::vector<RefCallback>& waiting = m_asyncLoadingBundles[name];
    waiting.push_back(std::move(callback));
    // Only the first to wait starts the read. Three requests made before it ends share one read
    // and later count as three users.
    if (waiting.size() > 1)
        return;
    const std::string file = name + FileSuffix;
    AssetBundleAsyncLoader::Instance().LoadBundleAsync(
        ExistBundlePersistentData(file) ? GetBundlePersistentDataPath(file) : GetBundlePathStreamingAssets(file),
        [name](std::shared_ptr<Bundle> bundle, const auto&) { Instance().FinishAsyncLoad(name, std::move(bundle)); });
}

void AssetBundleSpriteAtlas::Unload(const std::string& name) {
    const auto found = m_bundles.find(ToLower(name));
    // An unknown name is ignored. With three users the count falls to two and the entry stays.
    if (found == m_bundles.end() || --found->second.refCount > 0)
        return;
    // The entry of a file that failed to open holds no bundle, yet is counted and erased like the
    // others.
    if (found->second.bundle)
        found->second.bundle->Unload();
    m_bundles.erase(found);
    FreeAnalyse();
}

std::shared_ptr<Bundle> AssetBundleSpriteAtlas::LoadBundle(const std::string& name) {
    const std::string file = ToLower(name) + FileSuffix;
    if (!IsPlainPath(file))
        return nullptr;
    return Bundle::Open((OBFileUtil::IsExistFile(file) ? Host::ProfileFolder() : Host::PackageFolder()) / file);
}

bool AssetBundleSpriteAtlas::Exist(const std::string& name) {
    return OBFileUtil::IsExistFile(name + FileSuffix) || OBFileUtil::FileExistStreamingAssets(name + FileSuffix);
}

bool AssetBundleSpriteAtlas::ExistBundle(const std::string& file) const {
    return ExistBundlePersistentData(file) || ExistBundleStreamingAssets(file);
}

// The bundle matters only to the first users of a name.
AssetBundleSpriteAtlas::AssetBundleRef& AssetBundleSpriteAtlas::AddUsers(const std::string& key,
                                                                         std::shared_ptr<Bundle> bundle, int users) {
    const auto [entry, isNew] = m_bundles.try_emplace(key);
    AssetBundleRef& ref = entry->second;
    ref.refCount += users;
    if (isNew) {
        // The asset is taken before the bundle is moved into the entry, as the local pointer is
        // empty afterwards.
        ref.atlas = LoadFirstAsset<SpriteAtlas>(bundle.get(), key);
        ref.bundle = std::move(bundle);
        LoadAnalyse();
    }
    return ref;
}

void AssetBundleSpriteAtlas::FinishAsyncLoad(const std::string& name, std::shared_ptr<Bundle> bundle) {
    // The list leaves the map before any callback runs, so a callback that asks for the same name
    // cannot change the list being walked.
    const std::vector<RefCallback> waiting = std::move(m_asyncLoadingBundles.extract(name).mapped());
    // All who wait are counted before the first is called. With three waiting, one that unloads at
    // once leaves two users, not an erased entry.
    const AssetBundleRef ref = AddUsers(name, std::move(bundle), Count(waiting));
    for (const RefCallback& callback : waiting)
        Guarded([&] { callback(ref); });
}

} // namespace content
