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
    for (const std::shared_ptr<EffectBase>& effect : siblingEffects)
        effect->SyncPosition();
    RunDueCallbacks();
    if (Time::Now() - m_lastUpdateTime > RecycleInterval && !currentEffects.empty())
        RecycleFinished();
}

void EffectManager::RecoveryEffect() {
    callbacks.clear();
    for (const std::shared_ptr<EffectBase>& effect : std::exchange(delayEffects, {}))
        Recycle(effect);
    for (const auto& [id, effect] : std::exchange(currentEffects, {}))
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
        delayEffects, [](const auto& effect) { return Time::Now() > effect->StartTime(); },
        [](const auto& effect) { effect->SetDelay(0).Play(); });
}

void EffectManager::RunDueCallbacks() {
    RunDue(
        callbacks, [](const EffectCallback& entry) { return Time::Now() >= entry.execTime; },
        [](const EffectCallback& entry) { entry.callback(); });
}

void EffectManager::RecycleFinished() {
    m_lastUpdateTime = Time::Now();
    removeIds.clear();
    for (const auto& [id, effect] : currentEffects) {
        if (effect->CanRecovery())
            removeIds.push_back(id);
    }
    // Recycling may start other effects, so the map is not walked while it happens.
    for (const uint32_t id : std::exchange(removeIds, {})) {
        const auto found = currentEffects.find(id);
        if (found == currentEffects.end())
            continue;
        const std::shared_ptr<EffectBase> effect = found->second;
        currentEffects.erase(found);
        Recycle(effect);
    }
}

void EffectManager::Recycle(const std::shared_ptr<EffectBase>& effect) {
    // The effect lets go of the object, so that whoever still holds it cannot disturb the object's next user.
    GameObjectPool::Instance().FreeToPool(std::exchange(effect->effectObj, nullptr));
    RemoveFirst(siblingEffects, effect);
}

} // namespace ui
