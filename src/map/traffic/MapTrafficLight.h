#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Animator;
}

namespace map {

// The light at the crossing. It changes every `lightTime` seconds, and stays red for the cars while a character stands
// on the crossing.
class MapTrafficLight : public engine::Component {
public:
    static constexpr int Go = 1;
    static constexpr int Stop = 2;

    void SetDirection(int dir);
    int GetDirection() const { return m_dir; }
    void SetRoleStopTrafficLight(bool stop);

    void Describe(engine::Fields& fields) override;

    float lightTime = 7;
    std::vector<engine::Handle<engine::Animator>> animators;

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    bool RoleOnCrossing() const;

    float m_time = 0;
    int m_dir = Go;
    bool m_roleStop = false;
};

} // namespace map
