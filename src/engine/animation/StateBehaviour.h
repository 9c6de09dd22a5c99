#pragma once

#include "engine/scene/TypeRegistry.h"

// Lets animators name a behaviour class. It goes in the class's source file, inside its namespace.
#define REGISTER_STATE_BEHAVIOUR(Type)                                                                                 \
    [[maybe_unused]] static const bool registered##Type =                                                              \
        ::engine::TypeRegistry<::engine::StateBehaviour>::Register(#Type, [] { return std::make_unique<Type>(); })

namespace engine {

class Animator;
struct AnimatorState;

// Code attached to a state of an animator. Every animator that runs the graph shares it, so it holds nothing but its
// authored fields. A state that is cut off by the deactivation of its object is not told that it was left.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void Describe(Fields&) {}
    virtual void OnStateEnter(Animator&, const AnimatorState&, int /*layer*/) const {}
    virtual void OnStateExit(Animator&, const AnimatorState&, int /*layer*/) const {}
};

} // namespace engine
