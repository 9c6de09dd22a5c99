#include "core/scene/ObjectSwitches.h"

#include "core/config/GameEnviroment.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace core {

using namespace engine;

REGISTER_COMPONENT(GameObjectActiveCN);
REGISTER_COMPONENT(GameObjectActiveGlobal);
REGISTER_COMPONENT(GameObjectActivePerformance);
REGISTER_COMPONENT(PerformanceShowGroup);

void GameObjectActiveCN::Start() {
    Owner().SetActive(GameEnviroment::Instance().StoreCN);
}

void GameObjectActiveGlobal::Start() {
    Owner().SetActive(!GameEnviroment::Instance().StoreCN);
}

void GameObjectActivePerformance::Describe(Fields& fields) {
    fields("minPerformance", minPerformance);
}

void GameObjectActivePerformance::Start() {
    if (DeviceInfo::Performance() > minPerformance)
        Owner().SetActive(false);
}

void PerformanceShowGroup::Describe(Fields& fields) {
    fields("groups", groups);
}

void PerformanceShowGroup::Start() {
    const int level = ToInt(DeviceInfo::Performance());
    const NodeHandle shown = level < Count(groups) ? groups[level] : nullptr;
    for (const NodeHandle& group : groups) {
        if (group)
            group->SetActive(group == shown);
    }
}

} // namespace core
