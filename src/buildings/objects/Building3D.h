#pragma once

#include "buildings/objects/Building.h"
#include "engine/util/Math.h"

namespace engine {
class Animator;
class Camera;
} // namespace engine

namespace buildings {

// The stage on which a 3D building's model is drawn off screen: its animator and its camera.
class Building3DRenderSpace : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void InitRenderSpace(engine::Vec3 position);
    void PlayAnim(const std::string& trigger);
    // The second switch is kept for callers; the camera alone decides what is drawn.
    void SetVisible(bool visible, bool includeChildren);

    engine::Handle<engine::Animator> animator;

private:
    void Start() override;

    engine::Handle<engine::Camera> _camera;
};

// What a 3D building and a 3D placeholder share: a render space made from their template reference, drawn only while
// the building is near the screen.
class Building3DStage {
public:
    void Create(engine::Node& building, engine::Vec3 renderSpacePos);
    void PlayAnim(const std::string& trigger) const;
    void FollowScreen(const engine::Node& building) const;
    void Destroy();

private:
    engine::Handle<Building3DRenderSpace> _renderSpaceObject;
};

// A style whose model is rendered into a texture that the map shows.
class Building3D : public Building {
public:
    void Describe(engine::Fields& fields) override;
    void PlayAnim(const std::string& trigger) override { m_stage.PlayAnim(trigger); }

    engine::Vec3 renderSpacePos{0};

private:
    void Awake() override;
    void Update() override { m_stage.FollowScreen(Owner()); }
    void OnDestroy() override { m_stage.Destroy(); }

    Building3DStage m_stage;
};

// The same for a placeholder.
class BuildingLocked3D : public BuildingLocked {
public:
    void Describe(engine::Fields& fields) override;
    void PlayAnim(const std::string& trigger) override { m_stage.PlayAnim(trigger); }

    engine::Vec3 renderSpacePos{0};

private:
    void Awake() override;
    void Update() override { m_stage.FollowScreen(Owner()); }
    void OnDestroy() override { m_stage.Destroy(); }

    Building3DStage m_stage;
};

} // namespace buildings
