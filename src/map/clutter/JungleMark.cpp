/*
 * Ties a mark on the map to the clutter object made from its template. The loader creates that
 * object under the mark and passes picture loading on to its Jungle, doing nothing while there is
 * none. The mark decides from JungleManager's records whether the object should be there.
 */
#include "map/clutter/JungleMark.h"

#include "core/helpers/Util.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/clutter/Jungle.h"
#include "map/clutter/JungleManager.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(JungleDynamicLoader);
REGISTER_COMPONENT(JungleMark);
REGISTER_COMPONENT(JungleChapterGroup);

// The loader

std::string JungleDynamicLoader::TemplatePath(const std::string& markName) {
    return "Map/JunglePrefab/" + markName;
}

void JungleDynamicLoader::Load() {
    if (jungle)
        jungle->AssetBundleResLoad();
}

void JungleDynamicLoader::LoadAsync() {
    if (jungle)
        jungle->AssetBundleResAsyncLoad();
}

void JungleDynamicLoader::Unload() {
    if (jungle)
        jungle->AssetBundleResUnload();
}

bool JungleDynamicLoader::IsLoaded() const {
    return jungle && jungle->IsLoaded();
}

// Does nothing when the object exists, so repeated calls make no second copy. The pictures are
// left to Load.
void JungleDynamicLoader::LoadJungleObjectOnly() {
    if (jungleObject)
        return;
    jungleObject = core::Util::LoadPrefabAtParent(TemplatePath(Owner().Name()), GetNode());
    jungle = jungleObject ? jungleObject->Get<Jungle>() : nullptr;
}

void JungleDynamicLoader::LoadJungleObjectAndRes() {
    LoadJungleObjectOnly();
    Load();
}

void JungleDynamicLoader::UnloadJungleObject() {
    if (jungleObject)
        jungleObject->Destroy();
    // Both handles are cleared so that a later load can make the object anew.
    jungleObject = nullptr;
    jungle = nullptr;
}

// The mark

bool JungleMark::ShouldBePresent() const {
    const JungleManager& state = JungleManager::Instance();
    // With needShow, a mark is absent until shown and absent again once cleared, as IsShow
    // excludes cleared ids. Without it, the mark is present from the start until cleared.
    return needShow ? state.IsShow(id) : !state.IsClear(id);
}

void JungleMark::Describe(Fields& fields) {
    fields("id", id);
    fields("specificMap", specificMap);
    fields("needShow", needShow);
    fields("preload", preload);
}

void JungleChapterGroup::Init() {
    // Emptied first, so that collecting again does not list a mark twice.
    jungles.clear();
    for (const NodeHandle& child : Owner().Children()) {
        if (const Handle<JungleMark> mark = child->Get<JungleMark>())
            jungles.push_back(mark);
    }
}

void JungleChapterGroup::Describe(Fields& fields) {
    fields("chapter", chapter);
}

} // namespace map
