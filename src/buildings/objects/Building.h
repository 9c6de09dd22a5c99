#pragma once

#include "map/streaming/DynamicLoadObject.h"

#include <string>
#include <vector>

namespace buildings {

class BuildingAttach;
class BuildingPart;

// The root of a building object on the map: the parts that the player touches and the attachments that missions add
// one by one are its direct children. It plays their animations together and shows the attachments as they unlock.
class Building : public map::MapDynamicLoadABAtlas {
public:
    void Describe(engine::Fields& fields) override;

    virtual engine::Node& GetTransform() { return Owner(); }
    virtual void PlayAnim(const std::string& /*trigger*/) {}

    void RefreshParts();
    // Looks the group up from the object's name the first time; 0 when no mark has that name.
    int GetBuildGroup();
    void RefreshAttachs();
    // Hiding also puts every part back where it stood, undoing a half-played animation.
    void SetActive(bool active);
    bool IsActive() const { return _active; }
    void ResetDepth();

    void PlayChangeBuildingAnim();
    void PlayUnlockBeginAnim();
    // Attachments count from 1; false for a number outside them.
    bool PlayUnlockAttachAnim(int id);
    void PlayPressAttachAnim(const BuildingPart& part);
    void UnloadDynamicAnimation();

    engine::NodeHandle GetBuildingPart(int index) const;
    void DestroyObject();

    bool isUnlockAnim = false;
    int buildingGroup = 0;
    std::vector<engine::Handle<BuildingPart>> buildingParts;
    std::vector<engine::Handle<BuildingAttach>> buildingAttachs;

protected:
    void Awake() override;
    void Start() override;

private:
    bool _active = true;
};

// The placeholder of a group that is still locked. Its parts never open the style chooser.
class BuildingLocked : public Building {
public:
    void Describe(engine::Fields& fields) override;

    // Without a disappear animation it destroys itself; with one, the first call starts it and answers true.
    bool DestroyOrDisapear();

    bool hasDisapearAnim = false;

protected:
    void Start() override;

private:
    bool _disapearAnimPlayed = false;
};

// The root of a separate object that plays a group's unlock. Its clip calls DestroyAnim when it ends.
class BuildingAnim : public engine::Component {
public:
    void DestroyAnim();

    engine::Action destroyCb;

private:
    // The clip ends by sending "DestroyAnim", since nothing else knows when the unlock is over.
    void OnMessage(const engine::Message& message) override;
};

} // namespace buildings
