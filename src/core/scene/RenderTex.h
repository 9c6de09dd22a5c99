#pragma once

#include "engine/render/Camera.h"

#include <memory>

namespace engine {
class Material;
}

namespace core {

// Captures one frame of the camera on its object. The object's parent holds the whole rig, which is switched on only
// for a capture.
class RenderTex : public engine::Component {
public:
    // Calls back once the picture is in Screen.
    void Clip(engine::Action callback);
    // Saves the last picture in the profile.
    void ScreenShot() const;
    static bool IsSuppoort() { return true; }

    void Describe(engine::Fields& fields) override;

    std::shared_ptr<engine::RenderTexture> Screen;
    // The material of the sprites that show the picture.
    std::shared_ptr<engine::Material> atlas;

private:
    void Start() override;
    engine::Routine ArmNextFrame();
    void OnRendered();

    engine::Handle<engine::Camera> m_camera;
    engine::Action m_callback;
    bool m_isWanted = false;
    bool m_isClip = false;
};

} // namespace core
