#pragma once

#include "engine/scene/Component.h"

namespace content {
class AssetBundleAtlasRef;
}

namespace map {

// What the streaming loads as it comes into view and unloads once it has been out of view for a while. It sits on an
// object that the visibility tree lists.
class DynamicLoadObject : public engine::Component {
public:
    virtual void Load() {}
    virtual void LoadAsync() {}
    virtual void Unload() {}
    virtual bool IsLoaded() const { return false; }
};

// The base of map objects whose sprites come from loose atlases, through the AssetBundleAtlasRef on the same object.
// Without one it loads nothing. It works on an object that has not woken, too.
class MapDynamicLoadABAtlas : public engine::Component {
public:
    void AssetBundleResLoad();
    void AssetBundleResAsyncLoad();
    void AssetBundleResUnload();
    bool IsLoaded() const;

    // Found on the object the first time it is asked for; null when the object has none.
    engine::Handle<content::AssetBundleAtlasRef> AtlasRef() const;

    mutable engine::Handle<content::AssetBundleAtlasRef> atlasRef;
    bool isDestroyed = false;

protected:
    void OnDestroy() override { isDestroyed = true; }

private:
    void AsyncLoadFinish();
};

} // namespace map
