#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"
#include "engine/util/OrderedMap.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {
class Animator;
struct AnimatorState;
class Camera;
class RenderTexture;
class RotationTweener;
class Template;
} // namespace engine

namespace map {

class RoleBonesRef;
class RoleItemAnimated;

// A character's little stage, far off the map: the camera "Camera3D" draws the model, the first child of "Role", into
// the texture that the map shows. It plays the model's animations, turns it, and hangs props and effects on its
// points, the objects named "Point_" and a prop's name.
class Role3DRenderSpace : public engine::Component {
public:
    // Binds the model.
    virtual void LoadFBXFinish();
    virtual void InitEditor();
    virtual void UnloadUnusedAssets() {}

    void InitRenderTexture();
    void CheckRenderTexture();
    void ReleaseRenderTexture();
    // The camera draws while both of these are on.
    void SetActive(bool active);
    void SetClipVisible(bool visible);

    // Animation

    virtual void ChangeAnim(const std::string& animName);
    void CrossFadeAnim(const std::string& state, float seconds) { CrossFadeAnim(state, state, seconds); }
    void CrossFadeAnim(const std::string& anim, const std::string& statePath, float seconds);
    void ChangeAnimState(const std::string& anim) { curAnim = anim; }
    void SetIdleFast();
    void ResetTriggers();
    void SetAnimatorSpeed(float speed);
    const engine::AnimatorState& GetCurrentAnimatorStateInfo() const;
    // Raises the flag that a once-only animation clears as it ends.
    void ResetAnimOnceSignal();
    bool IsAnimOnceSignal() const;
    bool IsAnimState(const std::string& state, const std::string& anim) const;
    bool IsIdleState() const;
    bool IsMoveOutIdleState() const;
    // The direction is on the grid; none leaves the model as it is.
    void LookAt(engine::Vec2 dir);

    // Props and effects. A prop that cannot be attached gives null; the callback is that of its fade, if it has one.

    virtual engine::NodeHandle LoadItem(const std::string& name, float showTime = 0, engine::Action finishCb = nullptr);
    virtual engine::NodeHandle LoadItem(const engine::Template& item, float showTime = 0,
                                        engine::Action finishCb = nullptr);
    void DestroyItem(const std::string& pointName);
    void DestroyAllItems();
    // The callback runs once for each prop that fades, or else at once.
    void DelayDestroyItems(float seconds, const engine::Action& finishCb);
    void ChangeItemParent(const std::string& from, const std::string& to);
    void ChangeItemParentToDynamic(const std::string& name) { ChangeItemParent(name + StaticSuffix, name); }
    void ChangeItemParentToStatic(const std::string& name) { ChangeItemParent(name, name + StaticSuffix); }
    void ItemAnimToCircle() { TriggerItems("circle"); }
    void ItemAnimToIdle() { TriggerItems("idle"); }
    // Its point is its name without the first seven characters.
    engine::NodeHandle LoadEffect(const engine::Template& effect);
    bool HasAnimator() const { return static_cast<bool>(m_animator); }

    void Describe(engine::Fields& fields) override;

    static constexpr const char* OnceSignal = "AnimSignal";

    std::string roleName;
    engine::Vec2 renderTextureSize{0};
    std::shared_ptr<engine::RenderTexture> renderTexture;
    bool loadFinished = false;
    engine::Action loadFinishedCB;
    // What it was last told to play.
    std::string curAnim;
    // Names the culprit when a prop is loaded twice.
    std::string loadItemFsmTest;

protected:
    virtual engine::NodeHandle DoLoadItem(const engine::Template& item, const std::string& pointName, float showTime,
                                          engine::Action finishCb);

    engine::NodeHandle m_roleTransform;
    engine::Handle<engine::Animator> m_animator;

    engine::NodeHandle FindPoint(const std::string& name) const;
    // The name under which a prop is looked up and filed.
    std::string RenderSpaceName() const;

private:
    // Ends the name of the point on which a prop rests.
    static constexpr const char* StaticSuffix = "_static";

    void Awake() override;
    engine::Camera& Camera3D() const;
    void BindPoints();
    void CrossFadeLayers(const std::string& statePath, float seconds);
    void TriggerItems(const std::string& trigger);

    engine::Handle<engine::Camera> camera3D;
    std::map<std::string, engine::NodeHandle> roleBonesRef;
    std::set<std::string> loadAtStaticItems;
    // By the point to which they were attached.
    engine::OrderedMap<std::string, engine::NodeHandle> _items;
    engine::OrderedMap<std::string, engine::Handle<RoleItemAnimated>> _animatedItems;
    engine::Handle<engine::RotationTweener> m_rotation;
    engine::Handle<RoleBonesRef> m_roleBoneRef;
    bool m_visible = true;
    bool m_clipVisible = true;
};

} // namespace map
