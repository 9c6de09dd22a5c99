#include "ui/effects/AnimationEffect.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Node.h"

namespace ui {

AnimationEffect& AnimationEffect::SetClip(const std::string& name) {
    if (HasPlayer())
        m_animation->SetDefaultClip(name);
    return *this;
}

bool AnimationEffect::CanRecovery() const {
    return !HasPlayer() || !m_animation->IsPlaying();
}

float AnimationEffect::GetDuration() const {
    const auto clip = HasPlayer() ? m_animation->DefaultClip() : nullptr;
    return clip ? clip->Length() : 0;
}

void AnimationEffect::InitData() {
    m_animation = EffectObj()->Get<engine::ClipPlayer>();
}

void AnimationEffect::PlayEffect() {
    if (HasPlayer())
        m_animation->Play();
}

void AnimationEffect::StopEffect() {
    if (HasPlayer())
        m_animation->Stop();
}

bool AnimationEffect::HasPlayer() const {
    return EffectObj() && m_animation;
}

} // namespace ui
