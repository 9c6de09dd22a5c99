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

    void CheckPressAnim() { LoadIfDue(m_press, "CommonBuildingPartEmptyPress"); }
    void CheckChangeAnim() { LoadIfDue(m_change, "CommonBuildingPartEmptyChange"); }
    void CheckUnlockAnim() { LoadIfDue(m_unlock, "CommonBuildingPartEmptyBuild"); }
    void CheckDisapearAnim() { LoadIfDue(m_disapear, "CommonBuildingLockedPartEmptyDisapear"); }

    // Plays the clip that the path ends in wherever the graph has the one of that name.
    void ReplaceAnim(const std::string& path, const std::string& clipName);
    // Only Init makes the clips load again.
    void UnloadDynamicAnimation();

private:
    struct LazyClip {
        // Empty when the object has no such animation.
        std::string path;
        bool needLoad = false;
    };

    void LoadIfDue(LazyClip& clip, const std::string& clipName);

    bool m_isBuildingLocked = false;
    LazyClip m_press;
    LazyClip m_change;
    LazyClip m_unlock;
    LazyClip m_disapear;
    std::string m_idle;
    engine::Handle<engine::Animator> m_animator;
};

} // namespace buildings
