#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Material;
class Renderer;
class SpriteRenderer;
class Texture;
} // namespace engine

namespace map {

// The points of a character's model on which props hang, listed when the model is authored.
class RoleBonesRef : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<std::string> bonePath;
    std::vector<engine::NodeHandle> bonesRef;
    // Props that also have a resting point, "Point_" + name + "_static".
    std::vector<std::string> staticBones;
    engine::Handle<engine::Renderer> meshRenderer;
};

// The shadows under a character: one for each device tier, of which only that tier's shows.
class Role3DShadowPerformance : public engine::Component {
public:
    void Init();
    // The first two shadows are silhouettes of the character's picture.
    void SetRenderTexture(std::shared_ptr<engine::Texture> texture);
    void SetVisible(bool visible);

    std::vector<engine::Handle<engine::SpriteRenderer>> shadows;

private:
    void Awake() override { Init(); }
};

// Swaps in a cheaper material on devices at or below a tier.
class RoleRTPerformace : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    int performance = 2;
    std::shared_ptr<engine::Material> material;

private:
    void Start() override;
};

// Fades a prop and everything on it.
class RoleItemAlpha : public engine::Component {
public:
    void Play(float seconds, engine::Action finish);

    float time = 1;
    engine::Action finishCb;

protected:
    virtual float AlphaAt(float share) const = 0;
    virtual void OnFinished() {}

private:
    void Update() override;
    void SetAlpha(float alpha) const;

    std::vector<engine::Handle<engine::Renderer>> m_itemRenderers;
    float m_time = 0;
    bool m_isShow = false;
};

// Fades the prop out and destroys it.
class RoleItemAlphaHide : public RoleItemAlpha {
    float AlphaAt(float share) const override { return 1 - share; }
    void OnFinished() override;
};

class RoleItemAlphaShow : public RoleItemAlpha {
    float AlphaAt(float share) const override { return share; }
};

// A prop that animates itself, and follows the character's "circle" and "idle".
class RoleItemAnimated : public engine::Component {
public:
    void SetTrigger(const std::string& trigger) const;
};

} // namespace map
