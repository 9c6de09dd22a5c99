#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace buildings {

class Building;

// Switches child objects of a building by its group's state number, which stories set.
class IBuildingState : public engine::Component {
public:
    virtual void Refresh(int activeId) = 0;

protected:
    // Applies the state that the group is in now.
    void Start() override;

    int _activeIndex = 0;
    engine::Handle<Building> _building;
};

// Shows the object of the state's number, and hides the others.
class BuildingState : public IBuildingState {
public:
    void Describe(engine::Fields& fields) override;
    void Refresh(int activeId) override;

    std::vector<engine::NodeHandle> states;
};

// Shows its objects in state 0 only.
class BuildingStateHideObject : public IBuildingState {
public:
    void Describe(engine::Fields& fields) override;
    void Refresh(int activeId) override;

    std::vector<engine::NodeHandle> hideObjects;
};

// Like BuildingState, with several objects to each state.
class BuildingStateMultiObject : public IBuildingState {
public:
    struct Entry {
        void Describe(engine::Fields& fields);

        std::vector<engine::NodeHandle> objects;
    };

    void Describe(engine::Fields& fields) override;
    void Refresh(int activeId) override;

    std::vector<Entry> states;
};

// Puts a group into a state when it first runs: stories and map objects carry it.
class BuildingStateChange : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    int buildingGroup = 0;
    int id = 0;

private:
    void Start() override;
};

} // namespace buildings
