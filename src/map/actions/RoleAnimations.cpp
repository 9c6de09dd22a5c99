/*
 * Runs the script actions that play a character's animation, wait for it to rest, stop its walk or
 * show its bubble. They fetch the character's controller when they start and end at once if there
 * is none. The lasting ones then check a timer or the controller on each update until they can
 * finish, while RoleDialog does its work in a single call. The two animation bases leave the
 * choice of character and animation to GetName and GetAnim, which the templates in the header fill
 * in, so one body serves every role.
 */
#include "map/actions/RoleAnimations.h"

#include "core/base/Debug.h"
#include "core/helpers/Util.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptRunner.h"
#include "map/characters/Role3DRenderSpace.h"
#include "map/characters/RoleController3D.h"
#include "map/scene/MapGlobal.h"

namespace map::actions {

using namespace engine;

namespace {

// Below this a manual finishing time counts as none.
constexpr float NoTime = 0.01f;
// What "until it is closed" means for a bubble.
constexpr float UntilClosed = 9999;

// Whether the character's feet are in the view. A passing remark by someone out of it would show only as a piece of
// a bubble at the edge, under the HUD's side buttons.
bool InView(const Node& role) {
    // Without a map camera nothing can be judged, so the character counts as visible and its
    // remark is shown.
    const Handle<Camera>& camera = MapGlobal::Instance().MapCamera;
    if (!camera)
        return true;
    const Vec3 at = camera->WorldToScreen(role.Position());
    return at.x >= 0 && at.x <= static_cast<float>(Screen::Width()) && at.y >= 0 &&
           at.y <= static_cast<float>(Screen::Height());
}

} // namespace

// The families of per-character actions. Each needs its character's name as an object with linkage.
#define ROLE_ANIMATIONS(RoleName)                                                                                      \
    constexpr char RoleName##Name[] = #RoleName;                                                                       \
    using RoleAnimation##RoleName = RoleAnimationOf<RoleAnimationBase, E##RoleName##AnimationLoop, RoleName##Name>;    \
    using RoleAnimationOnce##RoleName =                                                                                \
        RoleAnimationOf<RoleAnimationOnceBase, E##RoleName##AnimationOnce, RoleName##Name>;                            \
    REGISTER_SCRIPT_ACTION(RoleAnimation##RoleName);                                                                   \
    REGISTER_SCRIPT_ACTION(RoleAnimationOnce##RoleName)

// Each line creates and registers two actions, here RoleAnimationAviator and
// RoleAnimationOnceAviator. The same word becomes the text that GetName returns, so it must be the
// name under which the map keeps the character.
ROLE_ANIMATIONS(Aviator);
ROLE_ANIMATIONS(Baker);
ROLE_ANIMATIONS(Butler);
ROLE_ANIMATIONS(Contractor);
ROLE_ANIMATIONS(Customer1);
ROLE_ANIMATIONS(Customer2);
ROLE_ANIMATIONS(Customer3);
ROLE_ANIMATIONS(Customer4);
ROLE_ANIMATIONS(Deliveryman);
ROLE_ANIMATIONS(Fish);
ROLE_ANIMATIONS(Brisko);
ROLE_ANIMATIONS(MainRole);
ROLE_ANIMATIONS(Parrot);
ROLE_ANIMATIONS(Pilot);
ROLE_ANIMATIONS(Researcher);
ROLE_ANIMATIONS(Robot);

#undef ROLE_ANIMATIONS

REGISTER_SCRIPT_ACTION(RoleAnimation);
REGISTER_SCRIPT_ACTION(RoleAnimationOnce);
REGISTER_SCRIPT_ACTION(RoleAnimationIdleToCustom);
REGISTER_SCRIPT_ACTION(RoleWaitIdle);
REGISTER_SCRIPT_ACTION(RoleStopMove);
REGISTER_SCRIPT_ACTION(RoleDialog);

// The result may be null, and callers must check it. Only a character unknown to the map is logged
// here; one that is found but yields no controller returns null without a message.
Handle<RoleController3D> RoleAnimationAbstract::GetRoleController() const {
    const std::string name = GetName();
    const NodeHandle character = CharacterNamed(name);
    if (!character) {
        core::Debug::LogError("The map has no character " + name + " for the script " + Owner().Name());
        return nullptr;
    }
    return ControllerOf(character);
}

void RoleAnimationBase::Describe(Fields& fields) {
    fields("waitTime", waitTime);
}

void RoleAnimationBase::OnReset() {
    // This has to come before the assignment, after which `m_timer` is a new timer and the call
    // would no longer reach the one that ran.
    m_timer.NotifyDestroy();
    m_timer = {};
}

void RoleAnimationBase::OnEnter() {
    const Handle<RoleController3D> role = GetRoleController();
    if (!role) {
        Finish();
        return;
    }
    role->ChangeAnim(GetAnim());
    // `waitTime` is read once, on entry. The animation is not stopped when the time is up.
    m_timer = core::PrivateTimer(Get(waitTime), Finisher());
}

void RoleAnimationBase::OnUpdate() {
    // The timer advances only through this call, and once the animation has begun nothing else
    // here ends the action.
    m_timer.Update();
}

void RoleAnimationOnceBase::Describe(Fields& fields) {
    fields("finishImmediately", finishImmediately);
    fields("manualFinishTime", manualFinishTime);
}

void RoleAnimationOnceBase::OnEnter() {
    role = GetRoleController();
    if (!role) {
        Finish();
        return;
    }
    // Cleared before the new animation is asked for; done afterwards, it could wipe out a signal
    // that belongs to the new one.
    if (role->role3DRenderSpace)
        role->role3DRenderSpace->ResetAnimOnceSignal();
    role->ChangeAnim(GetAnim());
    if (manualFinishTime > NoTime)
        time = 0;
    // With no render space there is no signal to wait for, so the action ends on entry, after the
    // animation was requested.
    if (!role->role3DRenderSpace)
        Finish();
}

void RoleAnimationOnceBase::OnUpdate() {
    if (!role) {
        Finish();
        return;
    }
    // In spite of its name, the flag does not end the action on entry: it waits until the animator
    // has moved out of idle, which shows that the animation has begun.
    if (finishImmediately && (!role->role3DRenderSpace || role->role3DRenderSpace->IsMoveOutIdleState())) {
        Finish();
        return;
    }
    // With 0.5 and frames of 0.2 s the sum runs 0.2, 0.4, 0.6, and the third update ends the
    // action. The signal below may end it sooner.
    if (manualFinishTime > NoTime) {
        time += Time::Delta();
        if (time > manualFinishTime) {
            manualFinishTime = 0;
            Finish();
            return;
        }
    }
    if (!role->IsAnimOnceSignal())
        Finish();
}

void RoleAnimationIdleToCustom::Describe(Fields& fields) {
    fields("roleObject", roleObject);
    fields("checkState", checkState);
}

void RoleAnimationIdleToCustom::OnEnter() {
    role = ControllerOf(Get(roleObject));
    if (!role) {
        LogMissing("RoleAnimationIdleToCustom roleObject is null, ", roleObject, Owner());
        Finish();
        return;
    }
    checkStateStr = EnumName(checkState);
    role->ChangeAnim("idle");
}

void RoleAnimationIdleToCustom::OnUpdate() {
    // There is no time limit: the wait lasts until the state is reached or the handle turns out
    // empty.
    if (!role || role->IsAnimState("idle", checkStateStr))
        Finish();
}

void RoleWaitIdle::Describe(Fields& fields) {
    fields("roleObject", roleObject);
    fields("idleState", idleState);
}

void RoleWaitIdle::OnEnter() {
    role = ControllerOf(Get(roleObject));
    if (!role) {
        LogMissing("RoleWaitIdle roleObject is null, ", roleObject, Owner());
        Finish();
        return;
    }
    animStr = EnumName(idleState);
}

void RoleWaitIdle::OnUpdate() {
    // Both conditions are needed: while a once-only animation is still signalled, a matching state
    // name does not count as rest.
    if (!role || (!role->IsAnimOnceSignal() && role->IsAnimState(animStr)))
        Finish();
}

void RoleStopMove::Describe(Fields& fields) {
    fields("roleObject", roleObject);
}

void RoleStopMove::OnEnter() {
    role = ControllerOf(Get(roleObject));
    if (!role) {
        LogMissing("RoleStopMove roleObject is null, ", roleObject, Owner());
        Finish();
        return;
    }
    // A character that is not walking ends the action at once, whatever it is playing. Otherwise
    // one that sits would be kept waiting for an "idle" that nothing here asks for.
    if (!role->IsMoving()) {
        Finish();
        return;
    }
    role->StopMoving();
}

void RoleStopMove::OnUpdate() {
    if (!role || (!role->IsAnimOnceSignal() && role->IsAnimState("idle")))
        Finish();
}

void RoleDialog::Describe(Fields& fields) {
    fields("roleObject", roleObject);
    fields("visible", visible);
    fields("showTime", showTime);
    fields("dialog", dialog);
}

void RoleDialog::Run() {
    const Handle<RoleController3D> role = ControllerOf(Get(roleObject));
    if (!role) {
        LogMissing("RoleDialog roleObject is null, ", roleObject, Owner());
        return;
    }
    if (!Get(visible)) {
        role->HideDialog();
        return;
    }
    // Only a timed line is dropped when the speaker is out of view. A line without `showTime` is
    // always shown, as is one from a character with `dialogInScreen` set.
    if (showTime.IsSet() && !role->dialogInScreen && !InView(role->Owner()))
        return;
    const std::string text = core::Util::GetLocalizeReplaceKey(Get(dialog));
    role->ShowDialog(text, showTime.IsSet() ? Get(showTime) : UntilClosed);
}

} // namespace map::actions
