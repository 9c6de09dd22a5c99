#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Handle.h"

#include <vector>

namespace engine {
class ScriptRunner;
}

namespace map {

// Loads and removes the script that drives the map's two cars, and tells it and them when the light is red.
class PatrolManager : public core::SingletonClass<PatrolManager> {
public:
    // Weak devices have no traffic.
    void LoadPatrolManager();
    void RefreshTrafficLightState();
    void Destroy();

private:
    std::vector<engine::NodeHandle> Cars() const;

    engine::Handle<engine::ScriptRunner> fsmPatrolManager;
};

} // namespace map
