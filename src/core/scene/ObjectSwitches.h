#pragma once

#include "core/device/DeviceInfo.h"
#include "engine/scene/Component.h"

#include <vector>

// Components that switch objects on or off once, when they start, to suit the build or the device.
namespace core {

// Keeps its object only in the build for the Chinese store.
class GameObjectActiveCN : public engine::Component {
    void Start() override;
};

// Keeps its object only in the other builds.
class GameObjectActiveGlobal : public engine::Component {
    void Start() override;
};

// Hides its object on a device that is weaker than `minPerformance`.
class GameObjectActivePerformance : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    DeviceInfo::PerformanceLevel minPerformance = DeviceInfo::PerformanceLevel::High;

private:
    void Start() override;
};

// Shows the one of its groups, listed from High down, that belongs to the device's level.
class PerformanceShowGroup : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<engine::NodeHandle> groups;

private:
    void Start() override;
};

} // namespace core
