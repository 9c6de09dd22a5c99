/*
 * Gives the listed renderers and images their sprites from shared atlases, and clears them before
 * those atlases are given up. Load does this in one call, AsyncLoad one atlas after another
 * through LoadNext; both build a list in the order of atlasPath, which atlasIndex points into. The
 * names taken from AssetBundleSpriteAtlas are noted in loadedAtlasPath, from which ReleaseAtlases
 * returns them. loadState settles what happens when Unload comes during a background load.
 */
#include "content/atlases/AssetBundleAtlasRef.h"

#include "content/AssetBundleLoadErrors.h"
#include "content/atlases/AssetBundleSpriteAtlas.h"
#include "core/base/Debug.h"
#include "core/device/DeviceInfo.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Image.h"

namespace content {

using namespace engine;
using core::DeviceInfo;

REGISTER_COMPONENT(AssetBundleAtlasRef);

// Outlives the component, so that a load which ends after it can still give its atlas back.
struct AssetBundleAtlasRef::AsyncRun {
    Handle<AssetBundleAtlasRef> owner;
    std::vector<std::string> paths;
    Action finish;
    Atlases atlases;
};

namespace {

std::string FullName(const std::string& path) {
    return ToLower(path) + ".spriteatlas";
}

// Empty except on the weakest devices.
std::string ReducedName(const std::string& path) {
    return DeviceInfo::Performance() == DeviceInfo::PerformanceLevel::VeryLow ? ToLower(path) + "vlp.spriteatlas" : "";
}

template <class Ref>
std::shared_ptr<Sprite> SpriteFor(const Ref& ref, const std::vector<std::shared_ptr<SpriteAtlas>>& atlases) {
    // An index outside the list throws std::out_of_range, so the list has to be complete before
    // sprites are set; a null atlas in it merely yields no sprite.
    const std::shared_ptr<SpriteAtlas>& atlas = atlases.at(static_cast<size_t>(ref.atlasIndex));
    return atlas ? atlas->Find(ref.spriteName) : nullptr;
}

} // namespace

void AssetBundleAtlasRef::SpriteRef::Describe(Fields& fields) {
    fields("spriteRenderer", spriteRenderer);
    fields("atlasIndex", atlasIndex);
    fields("spriteName", spriteName);
}

void AssetBundleAtlasRef::ImageRef::Describe(Fields& fields) {
    fields("image", image);
    fields("atlasIndex", atlasIndex);
    fields("spriteName", spriteName);
}

// One that never woke gets no OnDestroy, but may have been told to load.
AssetBundleAtlasRef::~AssetBundleAtlasRef() {
    ReleaseAtlases();
}

void AssetBundleAtlasRef::Describe(Fields& fields) {
    fields("performanceList", performanceList);
    fields("spriteRefList", spriteRefList);
    fields("imageRefList", imageRefList);
    fields("atlasPath", atlasPath);
    fields("isDynamicLoad", isDynamicLoad);
}

void AssetBundleAtlasRef::Load() {
    if (loadState != LoadState::NotLoad)
        return;
    // Set before anything is loaded: after a failure halfway, Unload still finds Loaded and
    // releases the atlases noted so far, and until then a further Load does nothing.
    loadState = LoadState::Loaded;
    Atlases atlases;
    for (const std::string& path : atlasPath) {
        if (!atlases.emplace_back(LoadAtlas(path))) {
            AssetBundleLoadErrors::AddLoadFailed(path);
            return;
        }
    }
    _SetSprite(atlases);
}

// A call made while loading or loaded, or with no paths, returns without ever running `finish`.
void AssetBundleAtlasRef::AsyncLoad(Action finish) {
    if (loadState != LoadState::NotLoad || atlasPath.empty())
        return;
    loadState = LoadState::AsyncLoading;
    LoadNext(std::make_shared<AsyncRun>(AsyncRun{this, atlasPath, std::move(finish)}));
}

// During a background load this only resets the state; the run goes on, and
// SetSpriteAsyncLoadFinished releases its atlases at the end.
void AssetBundleAtlasRef::Unload() {
    if (std::exchange(loadState, LoadState::NotLoad) == LoadState::Loaded)
        _UnloadAtlasDelinkRef();
}

void AssetBundleAtlasRef::ClearSprite() {
    for (const SpriteRef& ref : spriteRefList) {
        if (ref.spriteRenderer)
            ref.spriteRenderer->SetSprite(nullptr);
    }
}

bool AssetBundleAtlasRef::IsShowSprite(Handle<SpriteRenderer> renderer) const {
    // The performance list withholds sprites only at levels that do not compare below Low, and
    // _SetSprite asks this for renderers, not for images.
    return DeviceInfo::Performance() < DeviceInfo::PerformanceLevel::Low || !Contains(performanceList, renderer);
}

std::shared_ptr<SpriteAtlas> AssetBundleAtlasRef::LoadAtlas(const std::string& path) {
    // For "Map/Town" on a VeryLow device this tries "map/townvlp.spriteatlas", then
    // "map/town.spriteatlas"; elsewhere the first name is empty and skipped.
    for (const std::string& name : {ReducedName(path), FullName(path)}) {
        if (!name.empty() && AssetBundleSpriteAtlas::Exist(name)) {
            loadedAtlasPath.push_back(name);
            return AssetBundleSpriteAtlas::Instance().Load(name);
        }
    }
    return nullptr;
}

void AssetBundleAtlasRef::RequestAtlas(const std::string&, const std::function<void(std::shared_ptr<SpriteAtlas>)>&) {}

void AssetBundleAtlasRef::Awake() {
    if (!isDynamicLoad)
        Load();
}

void AssetBundleAtlasRef::OnDestroy() {
    loadState = LoadState::NotLoad;
    isDestoryed = true;
    _UnloadAtlasDelinkRef();
}

void AssetBundleAtlasRef::LoadNext(const std::shared_ptr<AsyncRun>& run) {
    AssetBundleSpriteAtlas& shared = AssetBundleSpriteAtlas::Instance();
    // The number of atlases already in is the index of the next path: with two paths, the first
    // callback makes it 1 and requests paths[1], the second makes it 2 and ends the run.
    const std::string& path = run->paths.at(run->atlases.size());
    const std::string reduced = ReducedName(path);
    const std::string name = shared.ExistBundle(reduced + ".bundle") ? reduced : FullName(path);

    shared.LoadAsync(name, [run, name](std::shared_ptr<SpriteAtlas> atlas) {
        if (!run->owner || run->owner->isDestoryed) {
            core::Debug::Log(name + " destoryed before load bundle finished");
            // Only this name is left to return, as the earlier ones were in loadedAtlasPath when
            // the component released it. The remaining paths are not requested, but `finish` still
            // runs.
            AssetBundleSpriteAtlas::Instance().Unload(name);
            Invoke(run->finish);
            return;
        }
        run->owner->loadedAtlasPath.push_back(name);
        // A null atlas is added too, keeping later atlases at the positions that atlasIndex
        // expects.
        run->atlases.push_back(std::move(atlas));
        if (run->atlases.size() < run->paths.size()) {
            LoadNext(run);
            return;
        }
        run->owner->SetSpriteAsyncLoadFinished(run->atlases);
        Invoke(run->finish);
    });
}

void AssetBundleAtlasRef::SetSpriteAsyncLoadFinished(const Atlases& atlases) {
    // Unload came while the run was under way, so the atlases go back without their sprites being
    // shown.
    if (loadState == LoadState::NotLoad) {
        _UnloadAtlasDelinkRef();
        return;
    }
    _SetSprite(atlases);
    loadState = LoadState::Loaded;
}

// A sliced or tiled renderer has its own size, which a change of sprite leaves alone.
void AssetBundleAtlasRef::_SetSprite(const Atlases& atlases) {
    for (const SpriteRef& ref : spriteRefList) {
        if (ref.spriteRenderer && IsShowSprite(ref.spriteRenderer))
            ref.spriteRenderer->SetSprite(SpriteFor(ref, atlases));
    }
    for (const ImageRef& ref : imageRefList) {
        if (ref.image)
            ref.image->SetSprite(SpriteFor(ref, atlases));
    }
}

void AssetBundleAtlasRef::_UnloadAtlasDelinkRef() {
    // Sprites are cleared first, so that no listed renderer or image still shows one from an atlas
    // being released. ClearSprite leaves images alone, hence the loop after it.
    ClearSprite();
    for (const ImageRef& ref : imageRefList) {
        if (ref.image)
            ref.image->SetSprite(nullptr);
    }
    ReleaseAtlases();
}

void AssetBundleAtlasRef::ReleaseAtlases() {
    // Emptying the list first means each noted name is returned once, even when both OnDestroy and
    // the destructor come here.
    for (const std::string& name : std::exchange(loadedAtlasPath, {}))
        AssetBundleSpriteAtlas::Instance().Unload(name);
}

} // namespace content
