#pragma once

#include "map/camera/PressableObject.h"
#include "map/characters/Role.h"

#include <optional>
#include <string>
#include <vector>

namespace buildings {

class Building;
class BuildingFeedback;

// A piece of a building that the player touches: a tap bounces it, and a long tap on a building with several styles
// opens the style chooser.
class BuildingPart : public map::PressableObject {
public:
    void Init() override;
    void PlayPressAnim() override;
    void OnLongTap() override;
    void OnLongTapStart(engine::Vec2 position) override;
    virtual void PlayChangeBuildingAnim();
    virtual void PlayUnlockAnim();
    void PlayDisapearAnim();
    void SetActive(bool active);
    void UnloadDynamicAnimation();
    // Authoring aids: the first two are kept for old templates, the last gives the part its press animation.
    void AddGrowAnim() {}
    void AddPressAnim() {}
    void _AddPressAnim();

    // Answers long taps; its building decides.
    bool active = false;
    engine::Handle<Building> buildingComponent;

protected:
    engine::Handle<BuildingFeedback> m_feedback;
};

// A part that will not bounce while clutter stands before it or a character stands on its spots, and that may bounce
// the whole building with it.
class BuildingPartEx : public BuildingPart {
public:
    void Describe(engine::Fields& fields) override;
    void PlayPressAnim() override;
    bool IsDisablePressAnim() const;

    std::optional<std::vector<engine::Vec2>> disablePos;
    std::optional<std::vector<int>> disableJungle;
    bool combinePartsPressAnimation = false;
};

// An extra area that touches its part.
class BuildingPartSubCollider : public map::PressableObject {
public:
    void Describe(engine::Fields& fields) override;
    void PlayPressAnim() override;
    void OnLongTap() override;
    void OnLongTapStart(engine::Vec2 position) override;

    engine::Handle<BuildingPart> buildingPart;

private:
    bool Check() const;
};

// An extra piece of a building that a mission adds. Attachments count from 1 in the order of the building's children.
class BuildingAttach : public map::MapRenderUnitTransformRecover {
public:
    void Describe(engine::Fields& fields) override;
    void PlayUnlockAnim();
    void PlayPressAnim();
    void PlayChangeBuildingAnim();
    void SetActive(bool active);
    void UnloadDynamicAnimation();
    void AddGrowAnim() {}
    void AddPressAnim() {}
    void _AddPressAnim();

    engine::Handle<BuildingPart> pressLinkPart;

private:
    void Awake() override;
    void Fire(const std::string& trigger) const;

    engine::Handle<BuildingPartAnimRef> animRef;
    engine::Handle<engine::Animator> m_animator;
};

// Makes a character react when its part is pressed.
class BuildingFeedback : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnFeedback();

    std::string fsmName;
    map::Role role = map::Role::None;
};

} // namespace buildings
