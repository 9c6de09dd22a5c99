#include "map/characters/RoleMover.h"

#include "core/base/ThreadManager.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "map/characters/RoleController.h"
#include "map/routing/MapRoutingManager.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(RoleMover);

RoleController& RoleMover::Role() const {
    return Require(Owner().Get<RoleController>());
}

void RoleMover::FsmMoveRouting(Vec2 target, Action onMoveEnd) {
    Request(target, true, std::move(onMoveEnd));
}

void RoleMover::FsmMoveDirect(Vec2 target, Action onMoveEnd) {
    // A direct walk that cuts into a routed one must not go back to the old route when it arrives.
    m_routing.clear();
    m_routingIndex = 0;
    Request(target, false, std::move(onMoveEnd));
}

void RoleMover::Request(Vec2 target, bool isRouting, Action onMoveEnd) {
    m_target = target;
    m_moveEndCallback = std::move(onMoveEnd);
    m_isRouting = isRouting;
    m_signalStartMove = true;
}

void RoleMover::FindPathAsync(Vec2 target, Action findPathFinish) {
    if (m_findPathThread)
        m_findPathThread->active = false;
    auto search = std::make_shared<FindPathThread>();
    m_findPathThread = search;
    // The worker searches a copy of the grid and writes only its own record; the walker learns of it on the main
    // thread, if it is still there.
    const RouteSearch route = MapRoutingManager::Instance().PrepareSearch(Owner().Name(), Role().pos, target);
    core::ThreadManager::RunAsync([search, route] { search->result = route.Run().list; },
                                  [self = Handle<RoleMover>(this), search, target, finish = std::move(findPathFinish)] {
                                      if (!self || !search->active) {
                                          MapRoutingManager::Instance().RemoveLockPosition(target);
                                          return;
                                      }
                                      self->preloadPath = std::move(search->result);
                                      Invoke(finish);
                                  });
}

void RoleMover::Stop() {
    MapRoutingManager::Instance().RemoveLockPosition(m_target);
    if (m_routingIndex + 1 < m_routing.size())
        m_routing.resize(m_routingIndex + 1);
}

void RoleMover::StopFast() {
    MapRoutingManager::Instance().RemoveLockPosition(m_target);
    m_routing.clear();
    m_routingIndex = 0;
    m_isMoving = false;
    m_isRouting = false;
    m_signalStartMove = false;
    m_moveEndCallback = nullptr;
    if (m_findPathThread)
        m_findPathThread->active = false;
}

void RoleMover::EndWalk() {
    MapRoutingManager::Instance().RemoveLockPosition(m_target);
    m_isMoving = false;
    m_signalStartMove = false;
    // Taken before the call: the callback may ask for the next walk.
    Invoke(std::exchange(m_moveEndCallback, nullptr));
}

void RoleMover::StartRequestedWalk() {
    if (!m_isRouting) {
        m_directTarget = m_target;
        StartSegment(m_directTarget);
        return;
    }
    std::vector<Vec2> path;
    if (preloadPath) {
        path = std::move(*preloadPath);
        preloadPath.reset();
    } else {
        path = MapRoutingManager::Instance().FindPath(Owner().Name(), Role().pos, m_target).list;
    }
    m_routing = std::move(path);
    if (m_routing.empty()) {
        EndWalk();
        return;
    }
    m_routingIndex = 0;
    m_directTarget = m_routing.front();
    StartSegment(m_directTarget);
}

void RoleMover::StartSegment(Vec2 end) {
    m_signalStartMove = false;
    m_isMoving = true;
    m_moveTime = 0;
    RoleController& role = Role();
    const Vec2 delta = end - role.pos;
    const float dist = glm::length(delta);
    const Vec2 direction = dist > 1e-5f ? delta / dist : Vec2(0);
    m_movingSpeed = direction * SPEED;
    m_moveTotalTime = SPEED > 0 ? dist / SPEED : 0;
    role.LookAt(delta);
}

void RoleMover::Update() {
    if (m_signalStartMove)
        StartRequestedWalk();
    if (!m_isMoving)
        return;
    RoleController& role = Role();
    const float delta = Time::Delta();
    role.pos += m_movingSpeed * delta;
    m_moveTime += delta;
    if (m_moveTime > m_moveTotalTime) {
        role.pos = m_directTarget;
        if (m_routingIndex + 1 < m_routing.size()) {
            m_directTarget = m_routing[++m_routingIndex];
            StartSegment(m_directTarget);
        } else {
            EndWalk();
        }
    }
    // The picture follows in the same frame.
    if (const Handle<RoleController> controller = Owner().Get<RoleController>()) {
        controller->UpdateRolePosition();
        controller->UpdateImpl();
    }
}

} // namespace map
