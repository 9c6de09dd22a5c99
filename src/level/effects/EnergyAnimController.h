#pragma once

#include "engine/animation/StateBehaviour.h"

namespace level {

// Sits on the states of the energy meter's animator, and tells whether the meter is in its throw.
class EnergyAnimController : public engine::StateBehaviour {
public:
    static bool IsReady();
    static void SetReady(bool ready);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state, int layer) const override;
};

} // namespace level
