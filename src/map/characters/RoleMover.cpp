/*
 * Walks a character in straight stretches at constant speed. A move request only stores its data
 * and raises signalStartMove; the next Update turns it into the first stretch, and each finished
 * stretch starts the next one from routing until EndWalk runs the callback. FindPathAsync can fill
 * preloadPath ahead of time, and the next routed walk then takes that path instead of searching on
 * the main thread.
 */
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
    // The object must also carry a RoleController, whose pos this class moves.
    return Require(Owner().Get<RoleController>());
}

void RoleMover::FsmMoveRouting(Vec2 to, Action onMoveEnd) {
    Request(to, true, std::move(onMoveEnd));
}

void RoleMover::FsmMoveDirect(Vec2 to, Action onMoveEnd) {
    // A direct walk that cuts into a routed one must not go back to the old route when it arrives.
    routing.clear();
    routingIndex = 0;
    Request(to, false, std::move(onMoveEnd));
}

void RoleMover::Request(Vec2 to, bool routed, Action onMoveEnd) {
    // A newer request replaces an unfinished one, whose callback is then dropped without being
    // run. A walk under way goes on until Update starts the new one from wherever the character
    // then stands.
    target = to;
    moveEndCallback = std::move(onMoveEnd);
    isRouting = routed;
    signalStartMove = true;
}

void RoleMover::FindPathAsync(Vec2 to, Action findPathFinish) {
    // The older search is not interrupted. Its lambdas keep it alive, and it finds the cleared
    // flag when it reports back.
    if (_findPathThread)
        _findPathThread->active = false;
    auto search = std::make_shared<FindPathThread>();
    search->_roleMover = this;
    // The route starts from the position at the time of this call, not from where the character is
    // when the search ends.
    search->_p1 = Role().pos;
    search->_p2 = to;
    search->_finish = std::move(findPathFinish);
    search->_name = Owner().Name();
    _findPathThread = search;

    // The worker searches a snapshot of the grids and writes only the search's own result; the walker is touched
    // back on the main thread, where it may be gone.
    const RouteSearch prepared = MapRoutingManager::Instance().PrepareSearch(search->_name, search->_p1, search->_p2);
    core::ThreadManager::RunAsync([search, prepared] { search->result = prepared.Run().list; },
                                  [search] {
                                      if (const Handle<RoleMover> self = search->_roleMover; self && search->active) {
                                          // The path is stored before the callback runs, so the
                                          // callback can ask for a routed walk that uses it. An
                                          // empty result counts as a path too, and that walk then
                                          // ends at once without a second search.
                                          self->preloadPath = std::move(search->result);
                                          Invoke(search->_finish);
                                          return;
                                      }
                                      // Overtaken: the target that the caller held for it is free again.
                                      MapRoutingManager::Instance().RemoveLockPosition(search->_p2);
                                  });
}

void RoleMover::Stop() {
    MapRoutingManager::Instance().RemoveLockPosition(target);
    // Cuts off what follows the current point: with three points and index 1, two remain. Update
    // then finds no next point and ends the walk normally, callback included. A direct walk has no
    // route to cut.
    const auto next = static_cast<size_t>(routingIndex) + 1;
    if (routing.size() > next)
        routing.resize(next);
}

void RoleMover::StopFast() {
    MapRoutingManager::Instance().RemoveLockPosition(target);
    routing.clear();
    routingIndex = 0;
    m_isMoving = false;
    isRouting = false;
    signalStartMove = false;
    moveEndCallback = nullptr;
    // The cancelled search then releases the lock on its own target when it reports back.
    if (_findPathThread)
        _findPathThread->active = false;
}

void RoleMover::Update() {
    // Comes before the test of m_isMoving, so the character takes its first step in the frame that
    // starts the walk.
    if (signalStartMove)
        StartRequestedWalk();
    if (!m_isMoving)
        return;

    RoleController& role = Role();
    const float delta = Time::Delta();
    role.pos += m_movingSpeed * delta;
    m_moveTime += delta;
    if (m_moveTime > m_moveTotalTime) {
        // Removes the overshoot: over a distance of 1 at speed 1 with steps of 0.4, the third step
        // reaches 1.2 and is set back to 1. The surplus time is not carried into the next stretch.
        role.pos = directTarget;
        if (static_cast<size_t>(routingIndex) + 1 < routing.size()) {
            ++routingIndex;
            StartSegment(routing[static_cast<size_t>(routingIndex)]);
        } else {
            // A request made by the callback waits for the next Update, since the signal has
            // already been tested in this one.
            EndWalk();
        }
    }
    // The picture follows in the same frame.
    role.UpdateRolePosition();
    role.UpdateImpl();
}

void RoleMover::StartRequestedWalk() {
    if (!isRouting) {
        StartSegment(target);
        return;
    }
    std::vector<Vec2> path;
    if (preloadPath) {
        path = std::move(*preloadPath);
        preloadPath.reset();
    } else {
        path = MapRoutingManager::Instance().FindPath(Owner().Name(), Role().pos, target).list;
    }
    routing = std::move(path);
    // Without a route the walk counts as ended: the lock is released and the callback still runs,
    // so whoever waits for it is not left hanging.
    if (routing.empty()) {
        signalStartMove = false;
        MapRoutingManager::Instance().RemoveLockPosition(target);
        InvokeOnce(moveEndCallback);
        return;
    }
    routingIndex = 0;
    StartSegment(routing.front());
}

void RoleMover::StartSegment(Vec2 end) {
    directTarget = end;
    signalStartMove = false;
    m_isMoving = true;
    m_moveTime = 0;
    RoleController& role = Role();
    const Vec2 delta = directTarget - role.pos;
    const float distance = glm::length(delta);
    // From (0,0) to (3,4) at SPEED 2 the distance is 5, the velocity (1.2, 1.6) and the time 2.5.
    // A stretch of almost no length gets a zero direction, which avoids a division by zero.
    const Vec2 direction = distance > Still ? delta / distance : Vec2(0);
    m_movingSpeed = direction * SPEED;
    m_moveTotalTime = distance / SPEED;
    role.LookAt(delta);
}

void RoleMover::EndWalk() {
    MapRoutingManager::Instance().RemoveLockPosition(target);
    // Cleared before the callback, which therefore sees IsMoving() as false.
    m_isMoving = false;
    InvokeOnce(moveEndCallback);
}

} // namespace map
