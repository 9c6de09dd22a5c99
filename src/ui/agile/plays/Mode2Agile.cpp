/*
 * Runs an agile on a given object, either directly or on a pooled copy that takes its place while
 * the object is hidden. Prepare stores the target, GetAgile finds or adds the UIAgileObject on the
 * object to be played, and PlayAgile starts it only if HandOver succeeds.
 */
#include "ui/agile/plays/Mode2Agile.h"

#include "engine/scene/Node.h"
#include "ui/agile/AgileState.h"
#include "ui/effects/GameObjectPool.h"

namespace ui {

using namespace engine;

void Mode2Agile::Prepare(const std::string& agile, NodeHandle target) {
    Begin(agile);
    m_target = target;
}

Mode2Agile* Mode2Agile::ChangeTarget(NodeHandle target) {
    if (!IsStarting())
        throw std::logic_error("ChangeTarget只能在OnStart的 回调 中调用!");
    if (!target)
        return nullptr;
    m_target = target;
    // Fetched again, as the object got from the earlier target does not belong to the new one.
    m_agileObj = GetAgile();
    return this;
}

Handle<UIAgileObject> Mode2Agile::GetAgile() {
    return m_target ? m_target->GetOrAdd<UIAgileObject>() : nullptr;
}

void Mode2Agile::PlayAgile() {
    if (HandOver())
        StartObject();
}

void Mode2Agile::Release() {
    AgilePool<Mode2Agile>::Give(*this);
}

void Mode3Agile::Prepare(const std::string& agile, NodeHandle target) {
    Begin(agile);
    m_target = target;
    m_cloneTarget = nullptr;
}

Handle<UIAgileObject> Mode3Agile::GetAgile() {
    if (!m_target)
        return nullptr;
    m_target->SetActive(false);
    m_cloneTarget = GameObjectPool::Instance().CreateObject(m_target, GameObjectPool::CacheLevel::NoRelease);
    m_cloneTarget->SetName("Agile_" + m_cloneTarget->Name());
    return m_cloneTarget->GetOrAdd<UIAgileObject>();
}

void Mode3Agile::PlayAgile() {
    if (HandOver())
        StartObject();
}

void Mode3Agile::Release() {
    // Undoes the hiding in GetAgile. The copy is queued in AgileState, not freed here.
    if (m_target)
        m_target->SetActive(true);
    AgileState::Get().m_destoryObjs.push_back(m_cloneTarget);
    AgilePool<Mode3Agile>::Give(*this);
}

} // namespace ui
