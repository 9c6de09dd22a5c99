// The actions by which a story places its characters, walks them and waits for them to rest.

#include "core/base/Debug.h"
#include "core/base/ThreadManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptAction.h"
#include "map/actions/RoleActionSupport.h"
#include "map/characters/Role.h"
#include "map/characters/Role3DRenderSpace.h"
#include "map/characters/RoleController3D.h"
#include "map/characters/RoleMover.h"
#include "map/routing/MapRoutingManager.h"
#include "map/scene/MapGlobal.h"

namespace map::actions {

using namespace core;
using namespace engine;
using map::ERoleAnimCommon;
using map::ERoleAnimCommonIdle;

namespace {

// Distance under which a walk counts as already done. One unit is one grid cell, so this is a
// hundredth of a cell.
constexpr float Arrived = 0.01f;
// Walks look natural a little faster than the authored speed.
constexpr float WalkScale = 1.2f;

// The casts cut off the fraction, so the point (3.7, 5.2) lies in cell (3, 5).
Vec2Int CellOf(Vec2 point) {
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

bool IsWalkable(Vec2 point) {
    const Vec2Int cell = CellOf(point);
    return map::MapRoutingManager::Instance().IsInRouting(cell.x, cell.y);
}

} // namespace

// What the actions that act on one character share: finding it, and saying so when it is not there.
class RoleAction : public ScriptAction {
protected:
    // Derived actions call this from their own Describe; without it the "roleObject" field would
    // not be bound to `m_roleObject`.
    void DescribeRole(Fields& fields) { fields("roleObject", m_roleObject); }

    NodeHandle RoleObject() const { return ObjectOrOwner(m_roleObject); }

    // Null stands both for a missing object and for an object without a controller. The type is
    // the general RoleController, so callers that need animator functions cast to RoleController3D
    // and must expect that to fail.
    Handle<map::RoleController> Controller() const {
        const NodeHandle object = RoleObject();
        return object ? object->Get<map::RoleController>() : nullptr;
    }

    // `message` is the action's own opening of the line, as for every action of the set.
    void LogMissing(const char* message) const { actions::LogMissing(message, m_roleObject, Owner()); }

    Var<NodeHandle> m_roleObject;
};

class RolePosition : public RoleAction {
    void Describe(Fields& fields) override {
        DescribeRole(fields);
        fields("pos", m_pos);
        fields("setRoleIdle", m_setRoleIdle);
        fields("setActiveNextFrame", m_setActiveNextFrame);
    }

    void OnEnter() override {
        // An empty name leaves nothing to check. A failed check is only logged, and the controller
        // is still looked up below.
        const std::string& name = m_roleObject.Name();
        if (!name.empty() && !map::MapGlobal::CheckRole(name, false, true))
            Debug::LogError(fmt::format("RolePosition CheckRole failed {},{}", name, Owner().Name()));
        const Handle<map::RoleController> role = Controller();
        if (!role) {
            LogMissing("RolePosition roleObject is null, ");
            Finish();
            return;
        }
        // A 3D character is switched on through its controller, any other through its node.
        if (const Handle<map::RoleController3D> role3D = role.As<map::RoleController3D>())
            role3D->SetActive(true);
        else
            role->Owner().SetActive(true);
        if (m_setRoleIdle)
            role->SetIdleFast();
        // The position is trimmed first, so the walkable test below judges the place where the
        // character really ends up. UpdateTransform then applies the new `pos`.
        role->pos = map::MapRoutingManager::Instance().TrimPosition(Get(m_pos));
        role->UpdateTransform();
        // Only a report: the character stays where it was put. Controllers whose TestRouting is
        // false are not checked.
        if (role->TestRouting() && !IsWalkable(role->pos))
            Debug::LogError("注意，设置的角色位置不在可行走范围," + Owner().Name());
        Finish();
    }

    Var<Vec2> m_pos;
    bool m_setRoleIdle = false;
    bool m_setActiveNextFrame = false;
};

REGISTER_SCRIPT_ACTION(RolePosition);

// The walk shared by people and by what flies: a route searched ahead, or a straight line.
class WalkAction : public RoleAction {
protected:
    void DescribeWalk(Fields& fields) {
        DescribeRole(fields);
        fields("target", m_target);
        fields("speed", m_speed);
        fields("isRouting", m_isRouting);
    }

    // False when there is nobody to walk.
    bool BeginWalk(const char* what) {
        // Cleared on entry, so that a second run does not begin with the finished state of the
        // first.
        m_moveEnd = false;
        m_walkStarted = false;
        m_role = Controller();
        if (!m_role) {
            LogMissing(what);
            Finish();
            return false;
        }
        m_mover = m_role->Owner().Get<map::RoleMover>();
        map::MapRoutingManager& routing = map::MapRoutingManager::Instance();
        const Vec2 start = routing.TrimPosition(m_role->pos);
        m_to = routing.TrimPosition(Get(m_target));
        // Nothing to walk: EndOfWalk runs right here, inside the caller's OnEnter and without
        // StartWalk. The result is still true, because it tells that a character was found, not
        // that a walk is under way.
        if (!m_mover || glm::distance(start, m_to) < Arrived) {
            EndOfWalk();
            return true;
        }
        // A routed walk starts later, from the callback of the search, which calls StartWalk
        // itself. A straight one starts below, once the mover has its order. In both cases the
        // mover is set going before StartWalk changes its speed.
        if (Get(m_isRouting))
            SearchRoute();
        else
            m_mover->FsmMoveDirect(m_to, Bind([this] { EndOfWalk(); }));
        if (!Get(m_isRouting))
            StartWalk();
        return true;
    }

    virtual void SearchRoute() {
        // The target is locked before the search begins, so it is already taken while the route is
        // being worked out.
        map::MapRoutingManager::Instance().LockPosition(m_to);
        m_mover->FindPathAsync(m_to, Bind([this] {
                                   m_mover->FsmMoveRouting(m_to, Bind([this] { EndOfWalk(); }));
                                   StartWalk();
                               }));
    }

    virtual void StartWalk() {
        m_walkStarted = true;
        // The old speed must be saved before it is overwritten, since EndOfWalk puts it back. An
        // `m_speed` of 2.5 gives the mover 3.0.
        originSpeed = m_mover->SPEED;
        m_mover->SPEED = m_speed * WalkScale;
        // An unreachable target is logged but does not cancel the walk. If the script's name
        // begins with "FSMMainRoleIdle", the idle state machine of MainRole is also switched off.
        if (m_role->TestRouting() && !IsWalkable(m_to)) {
            const Vec2Int cell = CellOf(m_to);
            Debug::LogError(
                fmt::format("注意，角色的移动目标不在可行走范围,{0},{1},{2}", Owner().Name(), cell.x, cell.y));
            if (Owner().Name().starts_with("FSMMainRoleIdle")) {
                if (const Handle<map::RoleController3D> main = map::MapGlobal::FindRole("MainRole"))
                    main->SetIdleFsmEnable(false);
            }
        }
    }

    virtual void EndOfWalk() {
        m_moveEnd = true;
        // `originSpeed` holds a real value only after StartWalk. Without this test, a walk that
        // ended on entry would set the mover to the default of 1.
        if (m_walkStarted && m_mover)
            m_mover->SPEED = originSpeed;
    }

    Var<Vec2> m_target;
    float m_speed = 1;
    Var<bool> m_isRouting;

    Handle<map::RoleController> m_role;
    Handle<map::RoleMover> m_mover;
    Vec2 m_to{0};
    float originSpeed = 1;
    bool m_moveEnd = false;
    bool m_walkStarted = false;
};

// Walks a person with a walking animation. Arrival alone ends the action only if `m_changeToIdle`
// is off; otherwise EndOfWalk asks for "idle" and OnUpdate waits until the resting state is
// reached.
class RoleMove : public WalkAction {
protected:
    void Describe(Fields& fields) override {
        DescribeWalk(fields);
        fields("moveAnim", m_moveAnim);
        fields("idleAnim", m_idleAnim);
        fields("changeToIdle", m_changeToIdle);
    }

    void OnEnter() override {
        idleAnimStr = EnumName(m_idleAnim);
        // The custom loops are looked for under "idle" together with their own name, e.g. "idle"
        // and "custom_loop3clip". Any other choice uses one name for both, e.g. "sit" and "sit".
        const bool custom =
            m_idleAnim == ERoleAnimCommonIdle::custom_loop3clip || m_idleAnim == ERoleAnimCommonIdle::custom_loop5clip;
        idleStr = custom ? "idle" : idleAnimStr;
        BeginWalk("RoleMove roleObject is null, ");
    }

    void SearchRoute() override {
        map::MapRoutingManager::Instance().LockPosition(m_to);
        // The target and the script's handle are copied into the callback, since this action may
        // no longer exist when the search returns. Only after the handle has been tested is
        // `found`, which uses `this`, called.
        const Vec2 target = m_to;
        const NodeHandle script(&Owner());
        auto found = Bind([this] {
            m_mover->FsmMoveRouting(m_to, Bind([this] { EndOfWalk(); }));
            StartWalk();
        });
        m_mover->FindPathAsync(target, [script, target, found]() mutable {
            // With its script gone nobody walks there, so the target is free again.
            if (!script) {
                map::MapRoutingManager::Instance().RemoveLockPosition(target);
                return;
            }
            found();
        });
    }

    void StartWalk() override {
        // The base comes first and sets the mover's speed. The animator then gets the same factor,
        // so that the steps keep pace with the ground covered.
        WalkAction::StartWalk();
        if (const Handle<map::RoleController3D> role3D = m_role.As<map::RoleController3D>()) {
            role3D->ChangeAnim(std::string(EnumName(m_moveAnim)));
            role3D->SetAnimatorSpeed(m_speed * WalkScale);
        } else {
            m_role->ChangeAnim(std::string(EnumName(m_moveAnim)));
        }
    }

    void EndOfWalk() override {
        WalkAction::EndOfWalk();
        if (!m_role)
            return;
        if (m_changeToIdle)
            m_role->ChangeAnim("idle");
        else
            Finish();
        // Restored on both paths, or the next animation would run at walking speed.
        if (const Handle<map::RoleController3D> role3D = m_role.As<map::RoleController3D>())
            role3D->SetAnimatorSpeed(1);
    }

    void OnUpdate() override {
        if (!m_moveEnd || !m_role)
            return;
        const Handle<map::RoleController3D> role3D = m_role.As<map::RoleController3D>();
        // A controller that is not 3D has no animation state to ask about, so its arrival is
        // enough.
        if (!role3D || role3D->IsAnimState(idleStr, idleAnimStr))
            Finish();
    }

    ERoleAnimCommon m_moveAnim = ERoleAnimCommon::walk;
    ERoleAnimCommonIdle m_idleAnim = ERoleAnimCommonIdle::idle;
    bool m_changeToIdle = true;
    std::string idleAnimStr;
    std::string idleStr;
};

REGISTER_SCRIPT_ACTION(RoleMove);

// The walk of one of the patrol's cars, which also tells the car's own animator that it drives and that it stops.
class CarMove : public RoleMove {
    void OnEnter() override {
        // Found first, so that a car already at its target still hears "idle".
        const NodeHandle car = RoleObject();
        animator = car ? FindAnimator(car) : nullptr;
        RoleMove::OnEnter();
        // RoleMove::OnEnter may already have finished the action, for want of a character or
        // because the car stands at its target. In the second case "idle" has been sent, and a
        // "walk" after it would leave the car driving on the spot.
        if (IsFinished())
            return;
        if (!car) {
            LogMissing("RoleMove roleObject is null, ");
            Finish();
            return;
        }
        // Sent on entry and not from StartWalk, so a routed car hears "walk" even if its route is
        // still being searched.
        if (animator)
            animator->SetTrigger("walk");
    }

    void EndOfWalk() override {
        RoleMove::EndOfWalk();
        if (animator)
            animator->SetTrigger("idle");
        // Ends the action on arrival, without the wait for a resting state that RoleMove would
        // make.
        Finish();
    }

    // Scripts hand over the car's drawn body, whose state machine sits on the car above it.
    static Handle<Animator> FindAnimator(const NodeHandle& car) {
        // Inactive children are searched too, so a hidden part still counts. The parents are tried
        // only when nothing is found below, and the result may be null, which is why `animator` is
        // tested before each use.
        if (const Handle<Animator> below = car->GetInChildren<Animator>(Inactive::Include))
            return below;
        return car->GetInParents<Animator>();
    }

    Handle<Animator> animator;
};

REGISTER_SCRIPT_ACTION(CarMove);

// A walk for what flies: no walking animation, and a route searched by the action itself.
class BeeMove : public WalkAction {
    void Describe(Fields& fields) override {
        DescribeWalk(fields);
        fields("changeToIdle", m_changeToIdle);
    }

    void OnEnter() override { BeginWalk("BeeMove roleObject is null, "); }

    void SearchRoute() override {
        map::MapRoutingManager::Instance().LockPosition(m_to);
        // The worker searches a copy of the grid, which the main thread may change meanwhile.
        const map::RouteSearch search =
            map::MapRoutingManager::Instance().PrepareSearch(m_mover->Owner().Name(), m_role->pos, m_to);
        // Shared by the worker, which fills it, and by `done`, which reads it afterwards; the
        // result lives as long as either needs it.
        auto path = std::make_shared<map::RoutingResult>();
        auto done = Bind([this, path] {
            // The route has to be in the mover before it is told to follow one.
            m_mover->preloadPath = path->list;
            m_mover->FsmMoveRouting(m_to, Bind([this] { EndOfWalk(); }));
            StartWalk();
        });
        // The worker's part captures only `path` and `search`, never `this`, so it does not depend
        // on the action while it runs.
        ThreadManager::RunAsync([path, search] { *path = search.Run(); }, std::move(done));
    }

    // Updates begin on the frame after entry, so an arrival on entry ends on the next frame too.
    void OnUpdate() override {
        if (m_moveEnd)
            Finish();
    }

    bool m_changeToIdle = true;
};

REGISTER_SCRIPT_ACTION(BeeMove);

// Puts a character into one of its resting animations and waits until it is there.
class RoleAnimationIdle : public RoleAction {
    void Describe(Fields& fields) override {
        DescribeRole(fields);
        fields("anim", m_anim);
        fields("crossFade", m_crossFade);
        fields("crossFadeTime", m_crossFadeTime);
    }

    void OnEnter() override {
        const Handle<map::RoleController> role = Controller();
        if (!role) {
            LogMissing("RoleAnimationIdle roleObject is null, ");
            Finish();
            return;
        }
        // The cast gives null for a controller that is not 3D. Such a character, or one without a
        // render space, ends the action below without a log line.
        m_role = role.As<map::RoleController3D>();
        m_animStr = EnumName(m_anim);
        // The progress of an earlier run is cleared here, or OnUpdate would skip the wait for the
        // state.
        m_animFinished = false;
        m_time = 0;
        if (!m_role || !m_role->role3DRenderSpace) {
            Finish();
            return;
        }
        if (m_crossFade) {
            // "sit" is the one resting state that needs a second, dotted name for the fade; the
            // others are found by their plain name.
            if (m_anim == ERoleAnimCommonIdle::sit)
                m_role->role3DRenderSpace->CrossFadeAnim("sit", "sit.sit", m_crossFadeTime);
            else
                m_role->role3DRenderSpace->CrossFadeAnim(m_animStr, m_crossFadeTime);
            m_role->SetAnimatorSpeed(1);
        } else {
            m_role->ChangeAnim(m_animStr);
        }
    }

    // Works in two stages: first it waits for the resting state, then it lets `m_crossFadeTime`
    // pass. The update that sees the state does not count time yet. With 0.25 and frames of 0.1 s,
    // the next three updates reach 0.1, 0.2 and 0.3, and the third ends the action.
    void OnUpdate() override {
        if (!m_role || !m_role->role3DRenderSpace) {
            Finish();
            return;
        }
        if (!m_animFinished) {
            // For `idle` the render space is asked, for the other states the controller compares
            // the name.
            m_animFinished = m_anim == ERoleAnimCommonIdle::idle ? m_role->role3DRenderSpace->IsIdleState()
                                                                 : m_role->IsAnimState(m_animStr);
            return;
        }
        m_time += Time::Delta();
        // This wait applies without a cross-fade as well; at the default of 0 the first update
        // that adds any time ends it.
        if (m_time > m_crossFadeTime)
            Finish();
    }

    ERoleAnimCommonIdle m_anim = ERoleAnimCommonIdle::idle;
    bool m_crossFade = false;
    float m_crossFadeTime = 0;
    Handle<map::RoleController3D> m_role;
    std::string m_animStr;
    bool m_animFinished = false;
    float m_time = 0;
};

REGISTER_SCRIPT_ACTION(RoleAnimationIdle);

} // namespace map::actions
