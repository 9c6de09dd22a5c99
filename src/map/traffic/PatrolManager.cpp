/*
 * Loads the script that drives the cars and passes the traffic light's state on to it and to the
 * cars' animators. Both the loading and each change of the light call RefreshTrafficLightState, so
 * it does not matter which of the two exists first.
 */
#include "map/traffic/PatrolManager.h"

#include "core/device/DeviceInfo.h"
#include "core/helpers/Util.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptRunner.h"
#include "engine/util/Numbers.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MultiMapManager.h"
#include "map/traffic/CarController.h"
#include "map/traffic/MapTrafficLight.h"

namespace map {

using namespace engine;

namespace {

constexpr std::array<const char*, 2> CarVariables{"Car1", "Car2"};
constexpr int Go = 1;

} // namespace

void PatrolManager::LoadPatrolManager() {
    // A higher level means a weaker device. A script that is already loaded is kept.
    if (core::DeviceInfo::Performance() > core::DeviceInfo::PerformanceLevel::Medium || fsmPatrolManager)
        return;
    const std::string path = "Map/FSM/PatrolManager" + ToText(MultiMapManager::Instance().GetCurrentMapIndex());
    const NodeHandle patrol = core::Util::LoadPrefabAtParent(path, MapGlobal::Instance().fsmParent);
    if (!patrol)
        return;
    fsmPatrolManager = patrol->Get<ScriptRunner>();
    RefreshTrafficLightState();
}

// Callers check fsmPatrolManager first, as it is used here without a test. Variables that are
// unset or hold no node are skipped, so the list may be short or empty.
std::vector<NodeHandle> PatrolManager::Cars() const {
    std::vector<NodeHandle> cars;
    for (const char* name : CarVariables) {
        const ScriptValue& value = fsmPatrolManager->ScopeOf(name).Get(name);
        if (value.IsSet()) {
            if (const auto car = value.As<NodeHandle>())
                cars.push_back(car);
        }
    }
    return cars;
}

void PatrolManager::RefreshTrafficLightState() {
    const Handle<MapTrafficLight> light = MapGlobal::Find() ? MapGlobal::Instance().trafficLight : nullptr;
    if (!fsmPatrolManager || !light)
        return;
    const bool stop = light->GetDirection() != Go;
    fsmPatrolManager->ScopeOf("stop").Set("stop", stop);
    for (const NodeHandle& car : Cars()) {
        if (const Handle<Animator> animator = car->Get<Animator>())
            animator->SetBool("stop", stop);
    }
}

void PatrolManager::Destroy() {
    if (!fsmPatrolManager)
        return;
    // The cars are found through the script's variables, so they go before the script does.
    for (const NodeHandle& car : Cars())
        car->Destroy();
    fsmPatrolManager->Owner().Destroy();
    // Clearing the handle lets LoadPatrolManager load again.
    fsmPatrolManager = nullptr;
    CarController::DestroyRenderSpace();
}

} // namespace map
