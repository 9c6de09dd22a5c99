#pragma once

#include "core/device/DeviceInfo.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Material;
class Renderer;
class SkinnedPicture;
class SpriteRenderer;
class Texture;
} // namespace engine

namespace map {

// The points of a character's model on which props hang, listed when the model is authored. "Role" carries it.
class RoleBonesRef : public engine::Component {
public:
    // Lists the points under this object again, children before their parents.
    void RefreshBonePoint();

    void Describe(engine::Fields& fields) override;

    std::vector<std::string> bonePath;
    std::vector<engine::NodeHandle> bonesRef;
    // The props that also have a point to rest on.
    std::vector<std::string> staticBones;
    // The model's own picture, whose material the weakest devices swap.
    engine::Handle<engine::Renderer> meshRenderer;
};

// A character's shadow in one style for each performance tier: an outline of the figure on strong devices, a plain
// patch on weak ones.
class Role3DShadowPerformance : public engine::Component {
public:
    void SetRenderTexture(const std::shared_ptr<engine::Texture>& texture);
    void SetVisible(bool visible);

private:
    void Awake() override { Init(); }
    void Init();

    std::vector<engine::Handle<engine::SpriteRenderer>> shadows;
};

// Swaps in a cheaper material for its sprite on devices as weak as `performance` or weaker.
class RoleRTPerformace : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    core::DeviceInfo::PerformanceLevel performance = core::DeviceInfo::PerformanceLevel::Low;
    std::shared_ptr<engine::Material> material;

private:
    void Start() override;
};

// Fades a prop and everything under it in or out.
class RoleItemAlpha : public engine::Component {
public:
    // Starts at once from the end it moves away from.
    void Begin(float seconds, engine::Action onFinished);

    float time = 1;
    engine::Action finishCb;

protected:
    void Update() override;
    void SetAlpha(float alpha);
    virtual bool IsHide() const = 0;

    std::vector<engine::Handle<engine::Renderer>> m_itemRenderers;
    bool m_isShow = false;
    float m_time = 0;
};

// Fades its prop out, and then destroys it.
class RoleItemAlphaHide : public RoleItemAlpha {
protected:
    bool IsHide() const override { return true; }
};

class RoleItemAlphaShow : public RoleItemAlpha {
protected:
    bool IsHide() const override { return false; }
};

// A prop that moves by itself, between an "idle" and a "circle" motion.
class RoleItemAnimated : public engine::Component {
public:
    void SetTrigger(const std::string& trigger);

private:
    void Awake() override;

    engine::Handle<engine::Animator> m_animator;
};

} // namespace map
