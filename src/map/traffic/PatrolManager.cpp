#include "map/traffic/PatrolManager.h"

#include "core/device/DeviceInfo.h"
#include "core/helpers/Util.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptRunner.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MultiMapManager.h"
#include "map/traffic/CarController.h"
#include "map/traffic/MapTrafficLight.h"

namespace map {

using namespace engine;

namespace {

constexpr std::array<const char*, 2> CarVariables{"Car1", "Car2"};

bool HasTraffic() {
    return ToInt(core::DeviceInfo::Performance()) <= 1;
}

} // namespace

std::vector<NodeHandle> PatrolManager::Cars() const {
    std::vector<NodeHandle> cars;
    if (!m_fsmPatrolManager)
        return cars;
    for (const char* name : CarVariables) {
        if (const NodeHandle car = m_fsmPatrolManager->ScopeOf(name).Get(name).As<NodeHandle>())
            cars.push_back(car);
    }
    return cars;
}

void PatrolManager::LoadPatrolManager() {
    if (!HasTraffic() || m_fsmPatrolManager)
        return;
    const MultiMapManager* maps = MultiMapManager::Find();
    const int index = maps ? maps->GetCurrentMapIndex() : 0;
    const NodeHandle patrol =
        core::Util::LoadPrefabAtParent("Map/FSM/PatrolManager" + std::to_string(index), MapGlobal::Instance().fsmParent);
    if (!patrol)
        return;
    m_fsmPatrolManager = patrol->Get<ScriptRunner>();
    RefreshTrafficLightState();
}

void PatrolManager::RefreshTrafficLightState() {
    const Handle<MapTrafficLight> light = MapGlobal::Instance().trafficLight;
    if (!m_fsmPatrolManager || !light)
        return;
    const bool stop = light->GetDirection() != MapTrafficLight::Go;
    m_fsmPatrolManager->ScopeOf("stop").Set("stop", stop);
    for (const NodeHandle& car : Cars()) {
        if (const Handle<Animator> animator = car->GetInChildren<Animator>(Inactive::Include))
            animator->SetBool("stop", stop);
    }
}

void PatrolManager::Destroy() {
    if (!m_fsmPatrolManager)
        return;
    for (const NodeHandle& car : Cars())
        car->Destroy();
    for (const char* name : CarVariables)
        m_fsmPatrolManager->ScopeOf(name).Set(name, ScriptValue());
    m_fsmPatrolManager->Owner().Destroy();
    m_fsmPatrolManager = nullptr;
    CarController::DestroyRenderSpace();
}

} // namespace map
