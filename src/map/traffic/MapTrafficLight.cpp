/*
 * Switches a light between go and stop on a timer, and holds it at stop while a visible character
 * is on the crossing. Every change passes through SetDirection, which sets the animators and then
 * has PatrolManager inform its script and cars.
 */
#include "map/traffic/MapTrafficLight.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "map/characters/RoleController3D.h"
#include "map/scene/MapGlobal.h"
#include "map/traffic/PatrolManager.h"

namespace map {

REGISTER_COMPONENT(MapTrafficLight);

using namespace engine;

namespace {

constexpr int Go = 1;
constexpr int Stop = 2;

// The crossing, in grid points, both ends included.
bool OnCrossing(Vec2 pos) {
    return pos.y >= 58 && pos.y <= 79 && pos.x >= -3 && pos.x <= 3;
}

} // namespace

void MapTrafficLight::Describe(Fields& fields) {
    fields("lightTime", lightTime);
    fields("animators", animators);
}

void MapTrafficLight::Start() {
    // Registered before the first SetDirection, because PatrolManager reads the light from
    // MapGlobal.
    MapGlobal::Instance().trafficLight = this;
    SetDirection(Go);
}

void MapTrafficLight::OnDestroy() {
    MapGlobal* map = MapGlobal::Find();
    // Another light may have registered since; its entry must stay.
    if (map && map->trafficLight.Get() == this)
        map->trafficLight = nullptr;
}

void MapTrafficLight::SetDirection(int dir) {
    _dir = dir;
    for (const Handle<Animator>& animator : animators) {
        if (animator)
            animator->SetInt("dir", dir);
    }
    PatrolManager::Instance().RefreshTrafficLightState();
}

void MapTrafficLight::SetRoleStopTrafficLight(bool stop) {
    // Only a change from go restarts the timer. Once the crossing is empty, the light therefore
    // stays at stop for a whole lightTime.
    if (stop && _dir == Go) {
        SetDirection(Stop);
        _time = 0;
    }
    _roleStop = stop;
}

void MapTrafficLight::SwitchPhase() {
    SetDirection(_dir == Go ? Stop : Go);
    _time = 0;
}

void MapTrafficLight::Update() {
    bool someoneCrossing = false;
    for (const auto& entry : MapGlobal::Instance().Roles) {
        const Handle<RoleController3D>& role = entry.second;
        if (role && role->GetVisible() && OnCrossing(role->pos)) {
            someoneCrossing = true;
            break;
        }
    }
    if (someoneCrossing)
        SetRoleStopTrafficLight(true);
    else
        _roleStop = false;
    // The timer stands still while someone is crossing.
    if (_roleStop)
        return;

    _time += Time::Delta();
    if (_time > lightTime)
        SwitchPhase();
}

} // namespace map
