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

private:
    void Update() override;
    static engine::BlurFilter& Filter();

    float m_curBlur = 0;
    bool m_isBlur = false;
};

} // namespace map
