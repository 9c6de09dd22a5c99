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
    m_effectObj = object;
    m_delay = 0;
    m_audio.clear();
    m_onStart = nullptr;
    m_offset = Vec3(0);
    object->SetActive(false);
    InitData();
}

void EffectBase::Play() {
    if (!m_effectObj)
        return;
    EffectManager& manager = EffectManager::Instance();
    if (m_delay != 0) {
        m_startTime = Time::Now() + m_delay;
        manager.m_delayEffects.push_back(shared_from_this());
        return;
    }

    m_effectObj->SetActive(true);
    manager.m_currentEffects.emplace(m_effectObj.InstanceId(), shared_from_this());
    if (!m_asChild && !Contains(manager.m_siblingEffects, shared_from_this()))
        manager.m_siblingEffects.push_back(shared_from_this());
    if (!m_audio.empty())
        GameAudioManager::PlaySound(m_audio);
    Invoke(m_onStart);
    PlayEffect();
}

void EffectBase::Stop() {
    if (m_effectObj)
        StopEffect();
}

EffectBase& EffectBase::SetCallBack(Action callback, float execTime) {
    if (execTime < 0)
        throw std::invalid_argument("execTime 不能小于0!");
    if (callback)
        EffectManager::Instance().m_callbacks.push_back({Time::Now() + execTime + m_delay, std::move(callback)});
    return *this;
}

EffectBase& EffectBase::SetTarget(NodeHandle target, bool asChild, bool keepWorldPos) {
    if (!m_effectObj) {
        core::Debug::LogError("effect prefab is empty！");
        return *this;
    }
    m_target = target;
    m_asChild = asChild;

    m_effectObj->SetParent(asChild ? target : target->Parent(), asChild && !keepWorldPos ? Keep::Local : Keep::World);
    if (!asChild || !keepWorldPos) {
        m_effectObj->SetLocalScale(Vec3(1));
        m_effectObj->SetLocalPosition(asChild ? m_offset : target->LocalPosition() + m_offset);
    }
    return SetLayer(target->Layer());
}

EffectBase& EffectBase::SetPosition(Vec3 position) {
    if (m_effectObj)
        m_effectObj->SetPosition(position);
    return *this;
}

EffectBase& EffectBase::SetLocalPosition(Vec3 position) {
    if (m_effectObj)
        m_effectObj->SetLocalPosition(position);
    return *this;
}

EffectBase& EffectBase::SetRotation(Vec3 angles) {
    if (m_effectObj)
        m_effectObj->SetLocalAngles(angles);
    return *this;
}

EffectBase& EffectBase::SetScale(Vec3 scale) {
    if (m_effectObj)
        m_effectObj->SetLocalScale(scale);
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
    if (m_effectObj && m_effectObj->Layer() != layer)
        m_effectObj->SetLayerRecursively(layer);
    return *this;
}

EffectBase& EffectBase::OnStart(Action callback) {
    m_onStart = std::move(callback);
    return *this;
}

void EffectBase::SyncPosition() {
    if (m_effectObj && m_target)
        m_effectObj->SetLocalPosition(m_target->LocalPosition() + m_offset);
}

} // namespace ui
