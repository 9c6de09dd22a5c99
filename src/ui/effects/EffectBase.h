#pragma once

#include "engine/util/Event.h"
#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <memory>
#include <string>

namespace ui {

// One showing of a pooled effect, made by EffectManager::CreateEffect: set it up, then call Play. Without an object,
// because its template is missing or it has been recycled, it does nothing.
class EffectBase : public std::enable_shared_from_this<EffectBase> {
public:
    virtual ~EffectBase() = default;

    void InitEffect(engine::NodeHandle object);

    void Play();
    void Stop();

    // Runs `execTime` seconds after the delay that is set now. Throws for a negative time.
    EffectBase& SetCallBack(engine::Action callback, float execTime);
    // Unless it is a child, the effect lies beside the target and follows it. Set the offset first.
    EffectBase& SetTarget(engine::NodeHandle target, bool asChild, bool keepWorldPos = false);
    EffectBase& SetPosition(engine::Vec3 position);
    EffectBase& SetLocalPosition(engine::Vec3 position);
    EffectBase& SetRotation(engine::Vec3 angles);
    EffectBase& SetScale(engine::Vec3 scale);
    EffectBase& SetAudio(std::string audio);
    EffectBase& SetDelay(float seconds);
    EffectBase& SetOffset(engine::Vec3 offset);
    EffectBase& SetLayer(int layer);
    EffectBase& OnStart(engine::Action callback);

    void SyncPosition();

    engine::NodeHandle EffectObj() const { return effectObj; }
    // When a delayed effect is due.
    float StartTime() const { return m_startTime; }

    virtual bool CanRecovery() const = 0;
    virtual float GetDuration() const = 0;
    virtual void SetDuration(float seconds) = 0;

protected:
    virtual void InitData() = 0;
    virtual void PlayEffect() = 0;
    virtual void StopEffect() = 0;

    float Delay() const { return m_delay; }

private:
    friend class EffectManager;

    engine::NodeHandle effectObj;
    engine::NodeHandle m_target;
    std::string m_audio;
    float m_delay = 0;
    float m_startTime = 0;
    bool m_asChild = false;
    engine::Vec3 m_offset{0};
    engine::Action m_onStart;
};

} // namespace ui
