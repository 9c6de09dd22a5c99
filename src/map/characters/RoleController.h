#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Enum.h"
#include "engine/util/Math.h"

#include <memory>
#include <string>

namespace engine {
class ScriptRunner;
class Template;
} // namespace engine

namespace map {

class RoleDialog;
class RoleMover;

// A character on the map: its place on the routing grid, its depth, where it looks, its walker, its idle script and
// its speech bubble. It sits on the first child of the character's object.
class RoleController : public engine::Component {
public:
    // Which of the scene position and the grid position the other one follows.
    NAMED_MEMBER_ENUM(AdjustType, None, ByTransform, ByPosition);

    // Position and depth

    void UpdateRolePosition();
    // From the grid to the scene, and back.
    virtual void UpdateTransform();
    void UpdatePosition();
    virtual void UpdateDepth();
    // From the next UpdateDepth on.
    void SetStaticDepth(bool isStatic, int staticDepth);
    // Less than half a tile away.
    bool InPosition(engine::Vec2 point) const;
    // The camera centre that shows it.
    engine::Vec3 GetRoleFocusPosition() const;

    // The direction is on the grid.
    virtual void LookAt(engine::Vec2 dir);
    virtual void ChangeAnim(const std::string& /*animName*/) {}

    // Walking and idling

    RoleMover& Mover();
    bool IsMoving();
    // After the stretch that it is on, and then it plays "idle".
    void StopMoving();
    virtual void SetIdleFast();
    bool IdleFsmEnable() const { return static_cast<bool>(idleFsm); }
    void SetIdleFsmEnable(bool enable);
    void LoadIdleFsm();
    // Whether scripts should check that it stays on walkable tiles.
    virtual bool TestRouting() const { return false; }
    // Each frame, and after each step of the walker.
    virtual void UpdateImpl();

    void ShowDialog(const std::string& text, float seconds);
    void HideDialog();

    void Describe(engine::Fields& fields) override;

    std::string RoleName;
    bool dialogInScreen = false;
    std::string idleFsmName;
    // The camera follows it, or goes to it once.
    bool cameraFocus = false;
    bool cameraFocusOnce = false;
    engine::Vec2 pos{0};
    AdjustType adjustPosType = AdjustType::ByPosition;
    int depthOffset = 0;
    // Each -1, 0 or 1.
    engine::Vec2Int lookAt{0};
    int depth = 0;

protected:
    // Characters stand a little in front of whatever shares their line.
    static constexpr int DepthLead = 10;

    void Awake() override { AddRoleMover(); }
    virtual void InitImpl();
    virtual void AddRoleMover();
    void DestroyDialog();

private:
    void Start() override;
    void Update() override;

    bool _isStaticDepth = false;
    int _staticDepth = 0;
    engine::Vec2 m_lastPos{-1};
    engine::Vec3 m_lastLocalPos{0};
    engine::Handle<RoleMover> m_roleMover;
    bool stopSignal = false;
    engine::Handle<engine::ScriptRunner> idleFsm;
    std::shared_ptr<engine::Template> m_idleTemplate;
    engine::Handle<RoleDialog> roleDialog;
};

} // namespace map
