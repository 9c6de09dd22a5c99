/*
 * Sends groups of planes from one cell to several targets, reusing pooled objects. PlaneHitEffect
 * takes a PlaneFlys from the pool, sets it up and queues it; UpdatePerFrame starts it on its
 * second pass, and each landing then plays its effect, lowers the shared count and calls the
 * caller back. When the count reaches zero the game is told that the hits are over. MoveToBuffer
 * returns a flight and its planes to the pools.
 */
#include "level/flights/Match3PlaneEffect.h"

#include "board/model/GameSound.h"
#include "content/GameBundleManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/util/Checked.h"
#include "engine/util/Math.h"
#include "level/board_play/Match3Game.h"
#include "level/scene/Match3Root.h"

namespace level {

using namespace engine;
using board::Position;

namespace {

constexpr int FlightsUpFront = 3;
constexpr int PlanesUpFront = 15;
// Depths beyond this start again from 0.
constexpr int LastOrder = 80;

} // namespace

// The pools are filled in the body because the Add methods need both templates and the buffer
// parent to be set.
Match3PlaneEffect::Match3PlaneEffect(Match3Game& game)
    : m_game(game), m_planeFlysPrefab(content::GameBundleManager::GetGameObject("Match3Effect_PlaneFlys")),
      m_planeFlyPrefab(content::GameBundleManager::GetGameObject("Match3Effect_PlaneFly")),
      m_bufferParent(Match3Root::Instance()->planeEffectBuffer) {
    for (int i = 0; i < FlightsUpFront; ++i)
        AddPlaneFlysBuffer();
    for (int i = 0; i < PlanesUpFront; ++i)
        AddPlaneFlyBuffer();
}

// The scene owns the flights' objects; Clear is what destroys them.
Match3PlaneEffect::~Match3PlaneEffect() = default;

// A missing template adds nothing, which callers notice by the pool staying empty. The object is
// also recorded in m_objects, so Clear can find it while it is out of the pool.
void Match3PlaneEffect::AddPlaneFlysBuffer() {
    if (!m_planeFlysPrefab)
        return;
    const NodeHandle flight = m_planeFlysPrefab->Instantiate(m_bufferParent);
    flight->SetLayerRecursively(m_bufferParent->Layer());
    flight->SetActive(false);
    m_objects.push_back(flight);
    m_planeFlysBuffer.push_back(flight->Get<PlaneFlys>());
}

void Match3PlaneEffect::AddPlaneFlyBuffer() {
    if (!m_planeFlyPrefab)
        return;
    const NodeHandle plane = m_planeFlyPrefab->Instantiate(m_bufferParent);
    plane->SetLayerRecursively(m_bufferParent->Layer());
    plane->SetActive(false);
    m_objects.push_back(plane);
    m_planeFlyBuffer.push_back(plane->Get<PlaneFly>());
}

Handle<PlaneFlys> Match3PlaneEffect::GetPlaneFlysEffect() {
    if (m_planeFlysBuffer.empty())
        AddPlaneFlysBuffer();
    if (m_planeFlysBuffer.empty())
        return nullptr;
    const Handle<PlaneFlys> flight = m_planeFlysBuffer.front();
    m_planeFlysBuffer.pop_front();
    return flight;
}

// Throws where GetPlaneFlysEffect returns null: PlaneHitEffect starts no flight without the plane
// template, so an empty pool here means that this rule was broken.
Handle<PlaneFly> Match3PlaneEffect::GetPlaneFlyEffect() {
    if (m_planeFlyBuffer.empty())
        AddPlaneFlyBuffer();
    if (m_planeFlyBuffer.empty())
        throw std::logic_error("a plane is asked for without the template Match3Effect_PlaneFly");
    const Handle<PlaneFly> plane = m_planeFlyBuffer.front();
    m_planeFlyBuffer.pop_front();
    return plane;
}

void Match3PlaneEffect::PlaneHitEffect(board::TBlockColor color, Position from, std::vector<Position> to,
                                       PlaneLanded cb) {
    // Counted before the vector is moved into SetInfo, as the size is needed again for orderSeq.
    const auto targets = static_cast<int>(to.size());
    const Handle<PlaneFlys> flight = m_planeFlyPrefab ? GetPlaneFlysEffect() : nullptr;
    if (!flight) {
        // Without the art the planes land at once, so that the board goes on.
        m_flyingPlaneCount += targets;
        // The count already holds all the targets. With three and nothing else in the air, the
        // callbacks see 2, 1 and 0, so HasProcess is still true in the first two.
        for (const Position cell : to) {
            m_game.AddParticle(board::EMatch3Effect::BombPlane, cell);
            --m_flyingPlaneCount;
            if (cb)
                cb(cell);
        }
        if (m_flyingPlaneCount == 0)
            m_game.PlaneHitEnd();
        return;
    }
    flight->Owner().SetActive(true);
    flight->Owner().SetParent(m_bufferParent, Keep::Local);
    flight->Owner().SetLocalPosition(Vec3(0));
    m_planeFlysEffect.push_back(flight);
    m_flyingPlaneCount += targets;
    flight->SetInfo(m_game.Geometry(), *this, color, from, std::move(to), orderSeq);
    board::GameSound::PlaySoundNextFrame("PlaneFly");
    m_delayPlaneFlyEffect.push_back({flight, std::move(cb)});
    // Reserves one depth for each plane, so the next flight starts after this one. From 78 with
    // five targets it reaches 83, which is beyond LastOrder, and the next flight starts at 0.
    orderSeq += targets;
    if (orderSeq > LastOrder)
        orderSeq = 0;
}

bool Match3PlaneEffect::UpdatePerFrame() {
    if (m_delayPlaneFlyEffect.empty())
        return false;
    // An entry is only marked on its first pass and started on the next. Going backwards keeps the
    // erase from skipping entries, and ones queued by a callback meanwhile wait for the next call.
    for (size_t i = m_delayPlaneFlyEffect.size(); i-- > 0;) {
        if (!m_delayPlaneFlyEffect[i].delayed) {
            m_delayPlaneFlyEffect[i].delayed = true;
            continue;
        }
        const DelayPlaneFlyEffect pending = std::move(m_delayPlaneFlyEffect[i]);
        m_delayPlaneFlyEffect.erase(m_delayPlaneFlyEffect.begin() + static_cast<std::ptrdiff_t>(i));
        PlaneHitEffectBegin(pending);
    }
    return true;
}

void Match3PlaneEffect::PlaneHitEffectBegin(const DelayPlaneFlyEffect& pending) {
    if (!pending.planeFlys)
        return;
    // Copies for the lambda, which outlives pending: that is a local of UpdatePerFrame.
    const std::function<void(Position)> callerCb = pending.cb;
    const Handle<PlaneFlys> flight = pending.planeFlys;
    pending.planeFlys->Begin([this, callerCb, flight](Position cell) {
        // Runs for each plane that lands, but the first landing is what takes the flight off the
        // list.
        engine::RemoveFirst(m_planeFlysEffect, flight);
        board::GameSound::PlaySoundNextFrame("PlaneHit");
        m_game.AddParticle(board::EMatch3Effect::BombPlane, cell);
        --m_flyingPlaneCount;
        if (callerCb)
            callerCb(cell);
        // A callback that sends more planes keeps the count up, and the end waits for those.
        if (m_flyingPlaneCount == 0)
            m_game.PlaneHitEnd();
    });
}

// The planes go back first and the flight's list is emptied, so that a reused flight does not hold
// planes which another may have taken. They are made inactive but stay in m_objects.
void Match3PlaneEffect::MoveToBuffer(PlaneFlys& flight) {
    for (const Handle<PlaneFly>& plane : flight.planeFlys) {
        if (!plane)
            continue;
        plane->Owner().SetParent(m_bufferParent, Keep::Local);
        plane->Owner().SetActive(false);
        plane->Owner().SetName("PlaneFly");
        m_planeFlyBuffer.push_back(plane);
    }
    flight.planeFlys.clear();
    flight.Owner().SetParent(m_bufferParent, Keep::Local);
    flight.Owner().SetActive(false);
    m_planeFlysBuffer.emplace_back(&flight);
}

// The handles are tested because the lists overlap: a flight destroyed in the first loop is also
// in m_objects. The templates are kept, so a later PlaneHitEffect refills the empty pools one
// object at a time.
void Match3PlaneEffect::Clear() {
    for (const Handle<PlaneFlys>& flight : m_planeFlysEffect) {
        if (flight)
            flight->Owner().Destroy();
    }
    m_planeFlysEffect.clear();
    // Flights past their first landing are in no list, but still belong to this level.
    for (const NodeHandle& object : m_objects) {
        if (object)
            object->Destroy();
    }
    m_objects.clear();
    m_delayPlaneFlyEffect.clear();
    m_planeFlysBuffer.clear();
    m_planeFlyBuffer.clear();
}

} // namespace level
