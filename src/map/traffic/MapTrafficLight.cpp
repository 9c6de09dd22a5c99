#include "map/traffic/MapTrafficLight.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "map/characters/RoleController3D.h"
#include "map/scene/MapGlobal.h"
#include "map/traffic/PatrolManager.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapTrafficLight);

void MapTrafficLight::Describe(Fields& fields) {
    fields("lightTime", lightTime);
    fields("animators", animators);
}

void MapTrafficLight::Start() {
    MapGlobal::Instance().trafficLight = this;
    SetDirection(Go);
}

void MapTrafficLight::OnDestroy() {
    MapGlobal& map = MapGlobal::Instance();
    if (map.trafficLight.Get() == this)
        map.trafficLight = nullptr;
}

void MapTrafficLight::SetDirection(int dir) {
    m_dir = dir;
    for (const Handle<Animator>& animator : animators) {
        if (animator)
            animator->SetInt("dir", dir);
    }
    PatrolManager::Instance().RefreshTrafficLightState();
}

void MapTrafficLight::SetRoleStopTrafficLight(bool stop) {
    if (stop && m_dir == Go) {
        SetDirection(Stop);
        m_time = 0;
    }
    m_roleStop = stop;
}

bool MapTrafficLight::RoleOnCrossing() const {
    for (const Handle<RoleController3D>& role : MapGlobal::Instance().roleList) {
        if (!role || !role->GetVisible())
            continue;
        const Vec2 at = role->pos;
        if (at.y <= 79 && at.y >= 58 && at.x >= -3 && at.x <= 3)
            return true;
    }
    return false;
}

void MapTrafficLight::Update() {
    if (RoleOnCrossing()) {
        SetRoleStopTrafficLight(true);
        return;
    }
    m_roleStop = false;
    m_time += Time::Delta();
    if (m_time > lightTime) {
        SetDirection(m_dir == Go ? Stop : Go);
        m_time = 0;
    }
}

} // namespace map
