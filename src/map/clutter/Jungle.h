#pragma once

#include "engine/scene/Node.h"
#include "map/camera/PressableObject.h"
#include "map/scene/MapAuthoring.h"
#include "map/streaming/DynamicLoadObject.h"

#include <memory>
#include <string>

namespace engine {
class AnimatorGraph;
}

namespace buildings {
class GrowAnimMaker;
}

namespace map {

// Gives clutter without an animator of its own the common one, with clips of its own swapped in as they are needed.
class JungleAnimRef : public engine::Component {
public:
    // The object's animator.
    engine::Handle<engine::Animator> Init();
    void CheckShowAnim();
    void CheckClearAnim();

    void Describe(engine::Fields& fields) override;

    // Paths of bundle clips; an empty one keeps the common clip.
    std::string idle;
    std::string show;
    std::string clear;
    // The common controller, whose clips this object's own replace.
    std::shared_ptr<engine::AnimatorGraph> animatorOverride;
    bool needLoadShowAnim = false;
    bool needLoadClearAnim = false;

private:
    void ReplaceAnim(const std::string& path, const std::string& clipName) const;
};

// A piece of clutter on the map.
class Jungle : public MapDynamicLoadABAtlas, public IMapObjectRoot {
public:
    engine::NodeHandle GetTransform() const override { return GetNode(); }
    bool HasAnim();
    // These two give the seconds that it takes. Only a tween removes the object; an animator leaves it in its last
    // pose.
    float PlayShowAnim();
    float PlayClearAnim();
    void DestroyObject() { Owner().Destroy(); }

    // Each may be null.
    engine::Handle<engine::Animator> _animator;
    engine::Handle<JungleAnimRef> animRef;
    engine::Handle<buildings::GrowAnimMaker> growAnimMaker;

private:
    void Awake() override;
    float PlayState(const std::string& state) const;
};

// Makes clutter answer a tap.
class JungleCollider : public PressableObject {
public:
    void PlayPressAnim() override;
    bool CheckError() const { return false; }
};

} // namespace map
