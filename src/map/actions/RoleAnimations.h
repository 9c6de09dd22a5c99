#pragma once

#include "core/base/PrivateTimer.h"
#include "map/actions/RoleActionSupport.h"
#include "map/actions/RoleAnimationNames.h"
#include "map/characters/Role.h"

namespace map::actions {

// Plays an action on the character that the map keeps under a role's name.
class RoleAnimationAbstract : public engine::ScriptAction {
protected:
    virtual std::string GetAnim() const = 0;
    virtual std::string GetName() const = 0;
    // Logs a character that the map has not registered.
    engine::Handle<RoleController3D> GetRoleController() const;
};

// A looping action, held for `waitTime` seconds; the character goes on with it afterwards.
class RoleAnimationBase : public RoleAnimationAbstract {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<float> waitTime{1.5f};

protected:
    void OnReset() override;
    void OnEnter() override;
    void OnUpdate() override;

    core::PrivateTimer m_timer;
};

// A once-only action, which ends when the animator leaves its state, or sooner as asked.
class RoleAnimationOnceBase : public RoleAnimationAbstract {
public:
    void Describe(engine::Fields& fields) override;

    bool finishImmediately = false;
    float manualFinishTime = 0;

protected:
    void OnEnter() override;
    void OnUpdate() override;

    float time = 0;
    engine::Handle<RoleController3D> role;
};

// The action of any character, by name.
template <class Base>
class RoleAnimationByName : public Base {
public:
    void Describe(engine::Fields& fields) override {
        Base::Describe(fields);
        fields("role", role);
        fields("anim", anim);
    }

    Role role = Role::None;
    std::string anim;

protected:
    std::string GetAnim() const override { return anim; }
    std::string GetName() const override { return engine::EnumName(role); }
};

using RoleAnimation = RoleAnimationByName<RoleAnimationBase>;
using RoleAnimationOnce = RoleAnimationByName<RoleAnimationOnceBase>;

// One character's action, from its own list. `Name` holds the character's name.
template <class Base, class Anim, const char* Name>
class RoleAnimationOf : public Base {
public:
    void Describe(engine::Fields& fields) override {
        Base::Describe(fields);
        fields("anim", anim);
    }

    Anim anim{};

protected:
    std::string GetAnim() const override { return engine::EnumName(anim); }
    std::string GetName() const override { return Name; }
};

// Plays "idle" and ends once the character rests in the state of that name.
class RoleAnimationIdleToCustom : public engine::ScriptAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> roleObject;
    ERoleAnimCommonIdle checkState = ERoleAnimCommonIdle::idle;

private:
    void OnEnter() override;
    void OnUpdate() override;

    std::string checkStateStr;
    engine::Handle<RoleController3D> role;
};

// Waits, playing nothing, until the character rests in the given state.
class RoleWaitIdle : public engine::ScriptAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> roleObject;
    ERoleAnimCommonIdle idleState = ERoleAnimCommonIdle::idle;

private:
    void OnEnter() override;
    void OnUpdate() override;

    std::string animStr;
    engine::Handle<RoleController3D> role;
};

// Lets a walk end with its stretch, and waits for the character to stand idle.
class RoleStopMove : public engine::ScriptAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> roleObject;

private:
    void OnEnter() override;
    void OnUpdate() override;

    engine::Handle<RoleController3D> role;
};

// Says a line in the character's bubble, or closes the bubble.
class RoleDialog : public engine::InstantAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> roleObject;
    engine::Var<bool> visible{true};
    // Unset, the bubble stays until it is closed.
    engine::Var<float> showTime;
    engine::Var<std::string> dialog;

private:
    void Run() override;
};

} // namespace map::actions
