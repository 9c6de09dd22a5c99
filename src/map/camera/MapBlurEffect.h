#pragma once

#include "engine/scene/Component.h"

namespace engine {
class BlurFilter;
}

namespace map {

// Fades the blur of the map's camera in and out, behind windows.
class MapBlurEffect : public engine::Component {
public:
    void SetBlur(bool blur);

    // Of the map's camera.
    engine::Handle<engine::BlurFilter> blurEffect;
    float curBlur = 0;
    // Where it is going.
    bool isBlur = false;

private:
    void Start() override;
    void Update() override;
    engine::BlurFilter& Filter();
};

} // namespace map
