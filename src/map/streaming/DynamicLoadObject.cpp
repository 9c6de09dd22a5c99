/*
 * Passes load, unload and state requests from a map object to the atlas reference on the same
 * node, so that calls on an object without one do nothing. The background path ends in
 * AsyncLoadFinish, which either gives the atlas back or, for an object off layer 0, asks MapBottom
 * for one frame.
 */
#include "map/streaming/DynamicLoadObject.h"

#include "content/atlases/AssetBundleAtlasRef.h"
#include "engine/scene/Node.h"
#include "map/camera/MapBottomRTT.h"
#include "map/scene/MapGlobal.h"

namespace map {

using namespace engine;

Handle<content::AssetBundleAtlasRef> MapDynamicLoadABAtlas::AtlasRef() const {
    // A miss isn't remembered: the next call looks again, so a reference added later is found.
    if (!atlasRef)
        atlasRef = Owner().Get<content::AssetBundleAtlasRef>();
    return atlasRef;
}

void MapDynamicLoadABAtlas::AssetBundleResLoad() {
    if (const Handle<content::AssetBundleAtlasRef> atlas = AtlasRef())
        atlas->Load();
}

void MapDynamicLoadABAtlas::AssetBundleResAsyncLoad() {
    if (const Handle<content::AssetBundleAtlasRef> atlas = AtlasRef()) {
        // The completion holds this object weakly; one that went meanwhile has nothing left to release.
        atlas->AsyncLoad(Bind([this] { AsyncLoadFinish(); }));
    }
}

void MapDynamicLoadABAtlas::AssetBundleResUnload() {
    if (const Handle<content::AssetBundleAtlasRef> atlas = AtlasRef())
        atlas->Unload();
}

bool MapDynamicLoadABAtlas::IsLoaded() const {
    const Handle<content::AssetBundleAtlasRef> atlas = AtlasRef();
    return atlas && atlas->IsLoaded();
}

void MapDynamicLoadABAtlas::AsyncLoadFinish() {
    // The object went while the load was running, so what has just arrived is given back at once.
    if (isDestroyed || Owner().IsDying()) {
        AssetBundleResUnload();
        return;
    }
    if (Owner().Layer() != 0) {
        if (const Handle<MapBottomRTT> bottom = MapGlobal::Instance().MapBottom)
            bottom->RenderOneFrame();
    }
}

} // namespace map
