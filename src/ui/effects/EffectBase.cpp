#include "ui/effects/EffectBase.h"

#include "core/base/Debug.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/GameAudioManager.h"

namespace ui {

using namespace engine;

void EffectBase::InitEffect(NodeHandle object) {
    if (!object)
        return;
    effectObj = object;
    m_delay = 0;
    m_audio.clear();
    m_onStart = nullptr;
    m_offset = Vec3(0);
    object->SetActive(false);
    InitData();
}

void EffectBase::Play() {
    if (!effectObj)
        return;
    EffectManager& manager = EffectManager::Instance();
    if (m_delay != 0) {
        m_startTime = Time::Now() + m_delay;
        manager.delayEffects.push_back(shared_from_this());
        return;
    }

    effectObj->SetActive(true);
    manager.currentEffects.emplace(effectObj.InstanceId(), shared_from_this());
    if (!m_asChild && !Contains(manager.siblingEffects, shared_from_this()))
        manager.siblingEffects.push_back(shared_from_this());
    if (!m_audio.empty())
        GameAudioManager::PlaySound(m_audio);
    Invoke(m_onStart);
    PlayEffect();
}

void EffectBase::Stop() {
    if (effectObj)
        StopEffect();
}

EffectBase& EffectBase::SetCallBack(Action callback, float execTime) {
    if (execTime < 0)
        throw std::invalid_argument("execTime 不能小于0!");
    if (callback)
        EffectManager::Instance().callbacks.push_back({Time::Now() + execTime + m_delay, std::move(callback)});
    return *this;
}

EffectBase& EffectBase::SetTarget(NodeHandle target, bool asChild, bool keepWorldPos) {
    if (!effectObj) {
        core::Debug::LogError("effect prefab is empty！");
        return *this;
    }
    m_target = target;
    m_asChild = asChild;

    effectObj->SetParent(asChild ? target : target->Parent(), asChild && !keepWorldPos ? Keep::Local : Keep::World);
    if (!asChild || !keepWorldPos) {
        effectObj->SetLocalScale(Vec3(1));
        effectObj->SetLocalPosition(asChild ? m_offset : target->LocalPosition() + m_offset);
    }
    return SetLayer(target->Layer());
}

EffectBase& EffectBase::SetPosition(Vec3 position) {
    if (effectObj)
        effectObj->SetPosition(position);
    return *this;
}

EffectBase& EffectBase::SetLocalPosition(Vec3 position) {
    if (effectObj)
        effectObj->SetLocalPosition(position);
    return *this;
}

EffectBase& EffectBase::SetRotation(Vec3 angles) {
    if (effectObj)
        effectObj->SetLocalAngles(angles);
    return *this;
}

EffectBase& EffectBase::SetScale(Vec3 scale) {
    if (effectObj)
        effectObj->SetLocalScale(scale);
    return *this;
}

EffectBase& EffectBase::SetAudio(std::string audio) {
    m_audio = std::move(audio);
    return *this;
}

EffectBase& EffectBase::SetDelay(float seconds) {
    m_delay = seconds;
    return *this;
}

EffectBase& EffectBase::SetOffset(Vec3 offset) {
    m_offset = offset;
    return *this;
}

EffectBase& EffectBase::SetLayer(int layer) {
    if (effectObj && effectObj->Layer() != layer)
        effectObj->SetLayerRecursively(layer);
    return *this;
}

EffectBase& EffectBase::OnStart(Action callback) {
    m_onStart = std::move(callback);
    return *this;
}

void EffectBase::SyncPosition() {
    if (effectObj && m_target)
        effectObj->SetLocalPosition(m_target->LocalPosition() + m_offset);
}

} // namespace ui
