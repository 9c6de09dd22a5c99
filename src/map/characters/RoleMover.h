#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace map {

class RoleController;

// Walks the character on its object to a grid point, straight or along a route. A request starts in the next update.
// The end of a walk releases the routing grid's lock on its target.
class RoleMover : public engine::Component {
public:
    void FsmMoveRouting(engine::Vec2 to, engine::Action onMoveEnd);
    void FsmMoveDirect(engine::Vec2 to, engine::Action onMoveEnd);
    // Searches on a worker thread for the next routed walk. When a newer search or StopFast overtakes it, or the walker
    // goes, it only releases the lock on its target.
    void FindPathAsync(engine::Vec2 to, engine::Action findPathFinish);

    bool IsMoving() const { return m_isMoving; }
    // The walk ends with the stretch that it is on.
    void Stop();
    // At once, and without the callback.
    void StopFast();

    // Tiles a second, from the next stretch on.
    float SPEED = 1;
    // Of the walk asked for, and of the stretch on the way.
    engine::Vec2 target{0};
    engine::Vec2 directTarget{0};
    bool isRouting = false;
    // A request waits for the next update.
    bool signalStartMove = false;
    // Once, when the walk ends normally.
    engine::Action moveEndCallback;
    std::vector<engine::Vec2> routing;
    // Of the point being walked to.
    int routingIndex = 0;
    // Used once, by the next routed walk.
    std::optional<std::vector<engine::Vec2>> preloadPath;

private:
    // One search on a worker. Only the worker writes the result, and only the main thread reads it, after the end.
    struct FindPathThread {
        // Until overtaken or cancelled.
        bool active = true;
        engine::Handle<RoleMover> _roleMover;
        engine::Vec2 _p1{0};
        engine::Vec2 _p2{0};
        engine::Action _finish;
        std::string _name;
        std::vector<engine::Vec2> result;
    };

    void Update() override;
    RoleController& Role() const;
    void Request(engine::Vec2 to, bool routed, engine::Action onMoveEnd);
    void StartRequestedWalk();
    void StartSegment(engine::Vec2 end);
    void EndWalk();

    bool m_isMoving = false;
    engine::Vec2 m_movingSpeed{0};
    float m_moveTotalTime = 0;
    float m_moveTime = 0;
    std::shared_ptr<FindPathThread> _findPathThread;
};

} // namespace map
