/*
 * Hooks that an animator runs at state changes, turning them into loading, moving and removing a
 * character's props. The hooks are const and keep no runtime data: what they change lives in the
 * render space or in the animator, and their own fields are only read. Most work goes through
 * LoadCustomItems and UnloadCustomItems, which are meant as a pair: the first also queues a move
 * that the second carries out. The three item hooks at the end bypass that pair and use a bone or
 * item named in their own fields.
 */
#include "map/characters/RoleStateMachines.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/characters/Role3DRenderSpaceCustomAnim.h"
#include "map/characters/RoleDataManager.h"

namespace map {

// RoleStateMachineBase is left out, as it only holds helpers for the others.
REGISTER_STATE_BEHAVIOUR(RoleStateMachineAnimOnce);
REGISTER_STATE_BEHAVIOUR(RoleStateMachineCustomItem3Clip);
REGISTER_STATE_BEHAVIOUR(RoleStateMachineCustomItem3ClipIdleTo);
REGISTER_STATE_BEHAVIOUR(RoleStateMachineCustomItem3ClipToIdle);
REGISTER_STATE_BEHAVIOUR(RoleStateMachineCustomItem5Clip);
REGISTER_STATE_BEHAVIOUR(RoleStateMachineCustomItemAnimToCircle);
REGISTER_STATE_BEHAVIOUR(RoleStateMachineItemChangePoint);
REGISTER_STATE_BEHAVIOUR(RoleStateMachineItemLoad);
REGISTER_STATE_BEHAVIOUR(RoleStateMachineItemUnload);

using namespace engine;

// Climbs from the animator's object to its parent and then to that one's parent. Each step is
// checked, so a model that hangs under fewer objects gives null, as does a grandparent without the
// component.
Role3DRenderSpaceCustomAnim* RoleStateMachineBase::RenderSpace(Animator& animator) {
    const NodeHandle role = animator.Owner().Parent();
    const NodeHandle space = role ? role->Parent() : nullptr;
    return space ? space->Get<Role3DRenderSpaceCustomAnim>().Get() : nullptr;
}

void RoleStateMachineBase::LoadCustomItems(Animator& animator) {
    Role3DRenderSpaceCustomAnim* space = RenderSpace(animator);
    if (!space)
        return;
    // The model's name is the character's.
    const std::string& roleName = animator.Owner().Name();
    const RoleDataManager& data = RoleDataManager::Instance();
    // Props are looked up by character and by the custom action current at this moment, so
    // curCustomAnim must be set before the state change that runs the hook. An action with no
    // entry loads nothing.
    if (const RoleDataManager::Names* items = data.GetRoleAnimItem(roleName, space->curCustomAnim)) {
        for (const std::string& item : *items)
            space->CustomAnimLoadItem(item);
    }
    if (const RoleDataManager::ChangePoints* points = data.GetItemChangePoint(roleName, space->curCustomAnim)) {
        // The entry holds three bones. With A, B and C, the item goes from A to B now, and the
        // move from B to C is queued until UnloadCustomItems asks for the next change point.
        space->ChangeItemParent((*points)[0], (*points)[1]);
        space->AddCustomAnimNextChangePoint((*points)[1], (*points)[2]);
    }
}

void RoleStateMachineBase::UnloadCustomItems(Animator& animator) {
    if (Role3DRenderSpaceCustomAnim* space = RenderSpace(animator)) {
        space->CustomAnimUnloadItem();
        space->CustomAnimNextChangePoint();
    }
}

// The signal is dropped on leaving, so this hook leaves it alone for as long as the state plays.
void RoleStateMachineAnimOnce::OnStateExit(Animator& animator, const AnimatorState&, int) const {
    animator.SetBool(Role3DRenderSpace::OnceSignal, false);
}

void RoleStateMachineCustomItem3Clip::OnStateEnter(Animator& animator, const AnimatorState&, int) const {
    LoadCustomItems(animator);
}

// One state covers the whole action here: entering it loads the props, leaving it removes them and
// sends the item animation back to idle.
void RoleStateMachineCustomItem3Clip::OnStateExit(Animator& animator, const AnimatorState&, int) const {
    UnloadCustomItems(animator);
    if (Role3DRenderSpaceCustomAnim* space = RenderSpace(animator))
        space->ItemAnimToIdle();
}

void RoleStateMachineCustomItem3ClipIdleTo::OnStateExit(Animator& animator, const AnimatorState&, int) const {
    LoadCustomItems(animator);
}

void RoleStateMachineCustomItem3ClipToIdle::OnStateEnter(Animator& animator, const AnimatorState& state, int) const {
    // Only the state with this name acts, so the behaviour does nothing on another state that
    // carries it.
    if (!state.IsName("custom_loop_to_idle"))
        return;
    UnloadCustomItems(animator);
    if (Role3DRenderSpaceCustomAnim* space = RenderSpace(animator))
        space->ItemAnimToIdle();
}

void RoleStateMachineCustomItem5Clip::Describe(Fields& fields) {
    fields("state", state);
}

// A single instance does one half of the work: Load acts on entering and ignores leaving, Unload
// the reverse. An action therefore needs one of each, and an instance left at the default never
// removes the props.
void RoleStateMachineCustomItem5Clip::OnStateEnter(Animator& animator, const AnimatorState&, int) const {
    if (state == State::Load)
        LoadCustomItems(animator);
}

void RoleStateMachineCustomItem5Clip::OnStateExit(Animator& animator, const AnimatorState&, int) const {
    if (state == State::Unload)
        UnloadCustomItems(animator);
}

void RoleStateMachineCustomItemAnimToCircle::OnStateEnter(Animator& animator, const AnimatorState&, int) const {
    if (Role3DRenderSpaceCustomAnim* space = RenderSpace(animator))
        space->ItemAnimToCircle();
}

void RoleStateMachineItemChangePoint::Describe(Fields& fields) {
    fields("fromBone", fromBone);
    fields("toBone", toBone);
}

// Unlike LoadCustomItems, this queues no move back; returning the item takes another change point
// with the bones swapped.
void RoleStateMachineItemChangePoint::OnStateEnter(Animator& animator, const AnimatorState&, int) const {
    if (Role3DRenderSpaceCustomAnim* space = RenderSpace(animator))
        space->ChangeItemParent(fromBone, toBone);
}

void RoleStateMachineItemLoad::Describe(Fields& fields) {
    fields("state", state);
    fields("item", item);
}

void RoleStateMachineItemLoad::OnStateEnter(Animator& animator, const AnimatorState&, int) const {
    // Both hooks run on each pass through the state, and the field lets just one of them through,
    // so the item is loaded once per pass.
    if (state != State::OnStateEnter)
        return;
    if (Role3DRenderSpaceCustomAnim* space = RenderSpace(animator))
        space->LoadItem(item);
}

void RoleStateMachineItemLoad::OnStateExit(Animator& animator, const AnimatorState&, int) const {
    if (state != State::OnStateExit)
        return;
    if (Role3DRenderSpaceCustomAnim* space = RenderSpace(animator))
        space->LoadItem(item);
}

void RoleStateMachineItemUnload::Describe(Fields& fields) {
    fields("item", item);
}

void RoleStateMachineItemUnload::OnStateEnter(Animator& animator, const AnimatorState&, int) const {
    Role3DRenderSpaceCustomAnim* space = RenderSpace(animator);
    if (!space)
        return;
    if (item.empty())
        space->DestroyAllItems();
    else
        space->DestroyItem(item);
}

} // namespace map
