#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace map {

class RoleController;

// Walks the character on its object to a grid point, straight or along a route. A request starts in the next update.
// The end of a walk releases the routing grid's lock on its target.
class RoleMover : public engine::Component {
public:
    void FsmMoveRouting(engine::Vec2 target, engine::Action onMoveEnd);
    void FsmMoveDirect(engine::Vec2 target, engine::Action onMoveEnd);
    // Searches on a worker thread for the next routed walk. When a newer search or StopFast overtakes it, or the walker
    // goes, it only releases the lock on its target.
    void FindPathAsync(engine::Vec2 target, engine::Action findPathFinish);

    bool IsMoving() const { return m_isMoving; }
    // The walk ends with the stretch that it is on.
    void Stop();
    // At once, and without the callback.
    void StopFast();

    // Tiles a second, from the next stretch on.
    float SPEED = 1;
    // Used once, by the next routed walk.
    std::optional<std::vector<engine::Vec2>> preloadPath;

private:
    // One search on a worker. Only the worker writes the result, and only the main thread reads it, after the end.
    struct FindPathThread {
        bool active = true;
        engine::Vec2 target{0};
        std::vector<engine::Vec2> result;
    };

    void Update() override;
    RoleController& Role() const;
    void Request(engine::Vec2 target, bool isRouting, engine::Action onMoveEnd);
    void StartRequestedWalk();
    void StartSegment(engine::Vec2 end);
    void EndWalk();

    engine::Vec2 m_target{0};
    engine::Vec2 m_directTarget{0};
    bool m_isRouting = false;
    bool m_signalStartMove = false;
    engine::Action m_moveEndCallback;

    bool m_isMoving = false;
    engine::Vec2 m_movingSpeed{0};
    float m_moveTotalTime = 0;
    float m_moveTime = 0;
    std::vector<engine::Vec2> m_routing;
    size_t m_routingIndex = 0;
    std::shared_ptr<FindPathThread> m_findPathThread;
};

} // namespace map
