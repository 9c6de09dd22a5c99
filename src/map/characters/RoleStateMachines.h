#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/util/Enum.h"

#include <string>

namespace map {

class Role3DRenderSpaceCustomAnim;

// The hooks that a character's animator runs as chosen states are entered or left. Each finds the character's render
// space two objects above the animator's (model, "Role", render space) and does nothing without one.
class RoleStateMachineBase : public engine::StateBehaviour {
protected:
    static Role3DRenderSpaceCustomAnim* RenderSpace(engine::Animator& animator);
    // Brings in the props of the custom action, and moves them to where they are held while it plays.
    static void LoadCustomItems(engine::Animator& animator);
    // Takes them out again, and makes the moves that were kept for the end.
    static void UnloadCustomItems(engine::Animator& animator);
};

// Ends the handshake of a once-only animation as its state is left.
class RoleStateMachineAnimOnce : public RoleStateMachineBase {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorState&, int) const override;
};

class RoleStateMachineCustomItem3Clip : public RoleStateMachineBase {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState&, int) const override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorState&, int) const override;
};

// The props come in as the lead-in clip ends.
class RoleStateMachineCustomItem3ClipIdleTo : public RoleStateMachineBase {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorState&, int) const override;
};

class RoleStateMachineCustomItem3ClipToIdle : public RoleStateMachineBase {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state, int) const override;
};

class RoleStateMachineCustomItem5Clip : public RoleStateMachineBase {
public:
    NAMED_MEMBER_ENUM(State, Load, Unload);

    void Describe(engine::Fields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState&, int) const override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorState&, int) const override;

    State state = State::Load;
};

class RoleStateMachineCustomItemAnimToCircle : public RoleStateMachineBase {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState&, int) const override;
};

class RoleStateMachineItemChangePoint : public RoleStateMachineBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState&, int) const override;

    std::string fromBone;
    std::string toBone;
};

class RoleStateMachineItemLoad : public RoleStateMachineBase {
public:
    NAMED_MEMBER_ENUM(State, OnStateEnter, OnStateExit);

    void Describe(engine::Fields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState&, int) const override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorState&, int) const override;

    State state = State::OnStateEnter;
    std::string item;
};

// Removes one prop, or all of them when `item` is empty.
class RoleStateMachineItemUnload : public RoleStateMachineBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState&, int) const override;

    std::string item;
};

} // namespace map
