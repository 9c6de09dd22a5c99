#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Animator;
}

namespace map {

// The map's traffic light. It changes on a timer, and stays red for the cars while a character stands on the crossing.
class MapTrafficLight : public engine::Component {
public:
    // 1 lets the cars go, 2 stops them.
    void SetDirection(int dir);
    int GetDirection() const { return _dir; }
    void SetRoleStopTrafficLight(bool stop);

    void Describe(engine::Fields& fields) override;

    float lightTime = 5;
    std::vector<engine::Handle<engine::Animator>> animators;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SwitchPhase();

    float _time = 0;
    int _dir = 1;
    bool _roleStop = false;
};

} // namespace map
