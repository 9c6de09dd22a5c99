#pragma once

#include "board/model/TBlockColor.h"
#include "engine/scene/Node.h"

namespace engine {
class Camera;
class ParticleSystem;
class RawImage;
} // namespace engine

namespace level {

// The helpers of board::GameUtil that touch the scene, which the board itself may not.
class GameViewUtil {
public:
    // Shows the picture by which a target of that kind is known.
    static void SetCollectTargetIcon(engine::Handle<engine::RawImage> icon, board::TBlockColor kind,
                                     engine::Handle<engine::RawImage> shadow = {});

    static void ScaleParticleSystem(engine::ParticleSystem& system, float factor);

    // In screen units from the top-left corner, so y is negative on the screen.
    static engine::Vec2 GetUIObjectScreenPos(engine::Vec3 world, const engine::Camera& camera);
    // The origin when either is gone.
    static engine::Vec2 GetUIObjectScreenPos(engine::NodeHandle node, engine::Handle<engine::Camera> camera);

    // Destroys an object, or the object of a component, if it is still there, and forgets it.
    template <class T>
    static void DestroyIf(engine::Handle<T>& handle) {
        if constexpr (std::is_same_v<T, engine::Node>) {
            if (handle)
                handle->Destroy();
        } else if (handle) {
            handle->Owner().Destroy();
        }
        handle = nullptr;
    }
};

} // namespace level
