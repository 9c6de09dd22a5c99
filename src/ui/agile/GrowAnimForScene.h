#pragma once

#include "engine/scene/Component.h"

namespace ui {

// For a scene that shows buildings without the game around it: loads the tween tables when nobody has, and runs the
// sequence player every frame.
class GrowAnimForScene : public engine::Component {
private:
    void Update() override;
};

} // namespace ui
