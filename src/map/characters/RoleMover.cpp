#include "map/characters/RoleMover.h"

#include "core/base/ThreadManager.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "map/characters/RoleController.h"
#include "map/routing/MapRoutingManager.h"

namespace map {

REGISTER_COMPONENT(RoleMover);

using namespace engine;

namespace {

// Shorter stretches have no direction.
constexpr float Still = 1e-5f;

} // namespace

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
    search->target = target;
    m_findPathThread = search;

    const RouteSearch prepared = MapRoutingManager::Instance().PrepareSearch(Owner().Name(), Role().pos, target);
    core::ThreadManager::RunAsync([search, prepared] { search->result = prepared.Run().list; },
                                  [self = Handle<RoleMover>(this), search, finish = std::move(findPathFinish)] {
                                      if (self && search->active) {
                                          self->preloadPath = std::move(search->result);
                                          Invoke(finish);
                                          return;
                                      }
                                      // Overtaken: the target that the caller held for it is free again.
                                      MapRoutingManager::Instance().RemoveLockPosition(search->target);
                                  });
}

void RoleMover::Stop() {
    MapRoutingManager::Instance().RemoveLockPosition(m_target);
    if (m_routing.size() > m_routingIndex + 1)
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
            ++m_routingIndex;
            StartSegment(m_routing[m_routingIndex]);
        } else {
            EndWalk();
        }
    }
    // The picture follows in the same frame.
    role.UpdateRolePosition();
    role.UpdateImpl();
}

void RoleMover::StartRequestedWalk() {
    if (!m_isRouting) {
        StartSegment(m_target);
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
        m_signalStartMove = false;
        MapRoutingManager::Instance().RemoveLockPosition(m_target);
        InvokeOnce(m_moveEndCallback);
        return;
    }
    m_routingIndex = 0;
    StartSegment(m_routing.front());
}

void RoleMover::StartSegment(Vec2 end) {
    m_directTarget = end;
    m_signalStartMove = false;
    m_isMoving = true;
    m_moveTime = 0;
    RoleController& role = Role();
    const Vec2 delta = m_directTarget - role.pos;
    const float distance = glm::length(delta);
    const Vec2 direction = distance > Still ? delta / distance : Vec2(0);
    m_movingSpeed = direction * SPEED;
    m_moveTotalTime = distance / SPEED;
    role.LookAt(delta);
}

void RoleMover::EndWalk() {
    MapRoutingManager::Instance().RemoveLockPosition(m_target);
    m_isMoving = false;
    InvokeOnce(m_moveEndCallback);
}

} // namespace map
