#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
}

namespace buildings {

// The clips of a building part or attachment, each loaded into the common animator graph when it is first played.
class BuildingPartAnimRef : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Gives the object an animator with the common graph, and makes every clip due for loading again.
    engine::Handle<engine::Animator> Init();

    void CheckPressAnim() { LoadIfDue(needLoadPressAnim, press, "CommonBuildingPartEmptyPress"); }
    void CheckChangeAnim() { LoadIfDue(needLoadChangeAnim, change, "CommonBuildingPartEmptyChange"); }
    void CheckUnlockAnim() { LoadIfDue(needLoadUnlockAnim, unlock, "CommonBuildingPartEmptyBuild"); }
    void CheckDisapearAnim() { LoadIfDue(needLoadDisapearAnim, disapear, "CommonBuildingLockedPartEmptyDisapear"); }

    // Plays the clip that the path ends in wherever the graph has the one of that name.
    void ReplaceAnim(const std::string& path, const std::string& clipName);
    // Only Init makes the clips load again.
    void UnloadDynamicAnimation();

private:
    void LoadIfDue(bool& needLoad, const std::string& path, const std::string& clipName);

    bool isBuildingLocked = false;
    // Clip paths; empty when the object has no such animation.
    std::string press;
    std::string change;
    std::string unlock;
    std::string disapear;
    std::string idle;
    bool needLoadPressAnim = false;
    bool needLoadChangeAnim = false;
    bool needLoadUnlockAnim = false;
    bool needLoadDisapearAnim = false;
    engine::Handle<engine::Animator> m_animator;
};

} // namespace buildings
