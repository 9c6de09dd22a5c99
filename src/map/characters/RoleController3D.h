#pragma once

#include "map/characters/RoleController.h"

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace map {

class Role3DRenderSpace;
class Role3DShadowPerformance;

// A character that is drawn off screen, in its render space, and shown on the map as a flat picture of that. Until the
// render space exists, what it is told to play is remembered.
class RoleController3D : public RoleController {
public:
    void UpdateDepth() override;
    // Until the next UpdateDepth.
    void ChangeDepth(int change);
    void LookAt(engine::Vec2 dir) override;

    void ChangeAnim(const std::string& animName) override;
    void SetAnimatorSpeed(float speed);
    void SetIdleFast() override;
    // It was last told to play `state`, and its animator is in `anim`.
    bool IsAnimState(const std::string& state, const std::string& anim) const;
    bool IsAnimState(const std::string& state) const { return IsAnimState(state, state); }
    bool IsAnimOnceSignal() const;
    bool ModelLoadFinished() const { return true; }
    engine::NodeHandle LoadEffect(const engine::Template& effect);

    void Init3DRenderSpace(bool autoPlayAnim);
    void FadeIn();
    void InitRenderTexture();
    void ReleaseRenderTexture();
    void ResetRenderTexture();
    // Destroys the character with its render space and its bubble.
    void Release();

    // Whether it is in use.
    void SetActive(bool isActive);
    bool GetActive() const { return active; }
    // Ignored while it is not in use.
    void SetVisible(bool visible);
    bool GetVisible() const;
    void EnableShadow(bool enable);

    // Null until it is first needed.
    engine::Handle<Role3DRenderSpace> role3DRenderSpace;

private:
    void Awake() override;
    void ShowPictures(bool shown);
    void Show(bool visible);

    // Null on a car, which shows its own picture.
    engine::Handle<engine::SpriteRenderer> roleRenderTexture;
    // Null for a character without one.
    engine::Handle<Role3DShadowPerformance> shadow;
    engine::Handle<engine::Animator> fadeinAnimator;
    bool active = true;
    std::string curAnimName;
    engine::Vec2 curLookAt{0};
    float curAnimSpeed = 1;
};

} // namespace map
