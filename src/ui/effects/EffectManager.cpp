#include "ui/effects/EffectManager.h"

#include "core/base/Debug.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/util/Log.h"
#include "ui/effects/GameObjectPool.h"

namespace ui {

using namespace engine;

namespace {

constexpr float RecycleInterval = 0.2f;

// Hands over the due entries from the last to the first, each after taking it out: running one may change the list.
template <class Entry, class IsDue, class Run>
void RunDue(std::vector<Entry>& entries, IsDue isDue, Run run) {
    for (int i = Count(entries) - 1; i >= 0; --i) {
        if (i >= Count(entries) || !isDue(entries[i]))
            continue;
        const Entry entry = std::move(entries[i]);
        entries.erase(entries.begin() + i);
        Guarded([&] { run(entry); });
    }
}

} // namespace

void EffectManager::Update() {
    StartDueEffects();
    for (const std::shared_ptr<EffectBase>& effect : m_siblingEffects)
        effect->SyncPosition();
    RunDueCallbacks();
    if (Time::Now() - m_lastUpdateTime > RecycleInterval && !m_currentEffects.empty())
        RecycleFinished();
}

void EffectManager::RecoveryEffect() {
    m_callbacks.clear();
    for (const std::shared_ptr<EffectBase>& effect : std::exchange(m_delayEffects, {}))
        Recycle(effect);
    for (const auto& [id, effect] : std::exchange(m_currentEffects, {}))
        Recycle(effect);
}

void EffectManager::GiveObject(EffectBase& effect, const std::string& name) {
    if (name.empty())
        core::Debug::LogError("Particle name is empty");
    else
        effect.InitEffect(
            GameObjectPool::Instance().CreatePrefab(name, nullptr, GameObjectPool::CacheLevel::NoRelease));
}

void EffectManager::StartDueEffects() {
    RunDue(
        m_delayEffects, [](const auto& effect) { return Time::Now() > effect->StartTime(); },
        [](const auto& effect) { effect->SetDelay(0).Play(); });
}

void EffectManager::RunDueCallbacks() {
    RunDue(
        m_callbacks, [](const EffectCallback& entry) { return Time::Now() >= entry.execTime; },
        [](const EffectCallback& entry) { entry.callback(); });
}

void EffectManager::RecycleFinished() {
    m_lastUpdateTime = Time::Now();
    for (const auto& [id, effect] : std::map(m_currentEffects)) {
        if (effect->CanRecovery()) {
            m_currentEffects.erase(id);
            Recycle(effect);
        }
    }
}

void EffectManager::Recycle(const std::shared_ptr<EffectBase>& effect) {
    // The effect lets go of the object, so that whoever still holds it cannot disturb the object's next user.
    GameObjectPool::Instance().FreeToPool(std::exchange(effect->m_effectObj, nullptr));
    RemoveFirst(m_siblingEffects, effect);
}

} // namespace ui
