/*
 * Places the hold indicator under the finger and steps through its frames as time passes.
 * StartPlay clears both the frames and the clock, so each hold begins empty; Update then picks the
 * frame to show.
 */
#include "buildings/objects/BuildingUpgrade.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/scene/MapGlobal.h"

namespace buildings {

using namespace engine;

REGISTER_COMPONENT(BuildingUpgrade);

void BuildingUpgrade::Describe(Fields& fields) {
    fields("sprites", sprites);
}

void BuildingUpgrade::Awake() {
    UpdateIndex(-1);
}

void BuildingUpgrade::StartPlay(Vec2 position) {
    const auto w = static_cast<float>(engine::Screen::Width());
    const auto h = static_cast<float>(engine::Screen::Height());
    const auto screenHeight = static_cast<float>(Screen::Height());
    map::MapGlobal& map = map::MapGlobal::Instance();
    const float scale = map::MapGlobal::GetMapScale();
    const Vec3 camera = map.MapCamera ? map.MapCamera->Owner().LocalPosition() : Vec3(0);
    // Measures from the screen's centre, undoes the map scale and adds the camera: on a 1000 by
    // 2000 screen, (700, 1000) at scale 2 with the camera at (50, 0) gives (150, 0).
    Owner().SetLocalPosition({(position.x * h / screenHeight - w / 2) / scale + camera.x,
                              (position.y * h / screenHeight - h / 2) / scale + camera.y, 0});
    Owner().SetActive(true);
    UpdateIndex(-1);
    time = 0;
}

void BuildingUpgrade::Update() {
    time += Time::Delta();
    // Nothing shows for the first 0.14 seconds: 0.1 gives -1 and 0.15 gives 0. With five sprites,
    // 1.0 gives 6, which is held at the last index, 4.
    const int index = static_cast<int>(time / STEP) - 1;
    UpdateIndex(std::min(index, static_cast<int>(sprites.size()) - 1));
}

void BuildingUpgrade::UpdateIndex(int index) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i])
            sprites[i]->SetActive(static_cast<int>(i) == index);
    }
}

} // namespace buildings
