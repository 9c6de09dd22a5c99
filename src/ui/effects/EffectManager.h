#pragma once

#include "core/base/SingletonClass.h"
#include "ui/effects/EffectBase.h"

#include <map>
#include <vector>

namespace ui {

struct EffectCallback {
    float execTime = 0;
    engine::Action callback;
};

// Plays short-lived effects from the object pool, and gives each one's object back when it is over:
//
//     EffectManager::Instance().CreateEffect<ParticleEffect>("sparks.prefab")->SetTarget(lamp, true).Play();
class EffectManager : public core::Manager<EffectManager> {
public:
    static constexpr const char* DuplicateError = "重复的单例!";

    using Effects = std::vector<std::shared_ptr<EffectBase>>;

    // The name includes its suffix. Never null: see EffectBase for an effect whose template is missing.
    template <class T>
    std::shared_ptr<T> CreateEffect(const std::string& name) {
        auto effect = std::make_shared<T>();
        GiveObject(*effect, name);
        return effect;
    }

    void Update();
    // Recycles every effect at once, and drops what is waiting.
    void RecoveryEffect();

    // By the id of the effect's object.
    const std::map<uint32_t, std::shared_ptr<EffectBase>>& CurrentEffects() const { return currentEffects; }
    const Effects& DelayEffects() const { return delayEffects; }
    const Effects& SiblingEffects() const { return siblingEffects; }
    const std::vector<EffectCallback>& Callbacks() const { return callbacks; }

private:
    friend class EffectBase;

    static void GiveObject(EffectBase& effect, const std::string& name);
    void StartDueEffects();
    void RunDueCallbacks();
    void RecycleFinished();
    void Recycle(const std::shared_ptr<EffectBase>& effect);

    std::map<uint32_t, std::shared_ptr<EffectBase>> currentEffects;
    Effects delayEffects;
    Effects siblingEffects;
    std::vector<EffectCallback> callbacks;
    // The effects that the recycling pass found finished.
    std::vector<uint32_t> removeIds;
    float m_lastUpdateTime = 0;
};

} // namespace ui
