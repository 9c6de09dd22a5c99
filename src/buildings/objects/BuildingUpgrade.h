#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <vector>

namespace buildings {

// The ring that fills under the finger while a building is held, before the style chooser opens.
class BuildingUpgrade : public engine::Component {
public:
    // Seconds from one frame to the next.
    static constexpr float STEP = 0.14f;

    void Describe(engine::Fields& fields) override;

    // Shows the ring at that point of the screen.
    void StartPlay(engine::Vec2 position);
    // Shows that frame alone, or none.
    void UpdateIndex(int index);

private:
    void Awake() override;
    void Update() override;

    std::vector<engine::NodeHandle> sprites;
    float time = 0;
};

} // namespace buildings
