#pragma once

#include "board/model/DelayRecords.h"
#include "level/flights/PlaneFlys.h"

#include <deque>

namespace engine {
class Template;
}

namespace level {

class Match3Game;

// Flies the planes that have fired, from pools. It tells the level of each landing, and when the last one is down.
class Match3PlaneEffect {
public:
    explicit Match3PlaneEffect(Match3Game& game);
    Match3PlaneEffect(const Match3PlaneEffect&) = delete;
    Match3PlaneEffect& operator=(const Match3PlaneEffect&) = delete;
    ~Match3PlaneEffect();

    // The planes take off in the second UpdatePerFrame from now.
    void PlaneHitEffect(board::TBlockColor color, board::Position from, std::vector<board::Position> to,
                        PlaneLanded cb);
    // True when some were waiting to take off.
    bool UpdatePerFrame();
    bool HasProcess() const { return m_flyingPlaneCount > 0; }
    // Destroys every plane, wherever it is. No landing is reported.
    void Clear();

private:
    friend class PlaneFlys;

    using DelayPlaneFlyEffect = board::DelayPlaneFlyEffect<engine::Handle<PlaneFlys>>;

    void AddPlaneFlysBuffer();
    void AddPlaneFlyBuffer();
    engine::Handle<PlaneFlys> GetPlaneFlysEffect();
    engine::Handle<PlaneFly> GetPlaneFlyEffect();
    void PlaneHitEffectBegin(const DelayPlaneFlyEffect& pending);
    void MoveToBuffer(PlaneFlys& flight);

    Match3Game& m_game;
    std::shared_ptr<engine::Template> m_planeFlysPrefab;
    std::shared_ptr<engine::Template> m_planeFlyPrefab;
    engine::NodeHandle m_bufferParent;
    // Every flight and plane that it has made.
    std::vector<engine::NodeHandle> m_objects;
    // Flights asked for whose first plane has not landed yet.
    std::vector<engine::Handle<PlaneFlys>> m_planeFlysEffect;
    std::vector<DelayPlaneFlyEffect> m_delayPlaneFlyEffect;
    std::deque<engine::Handle<PlaneFlys>> m_planeFlysBuffer;
    std::deque<engine::Handle<PlaneFly>> m_planeFlyBuffer;
    int m_flyingPlaneCount = 0;
    int orderSeq = 0;
};

} // namespace level
