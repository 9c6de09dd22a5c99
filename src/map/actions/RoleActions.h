#pragma once

#include "map/actions/RoleActionSupport.h"
#include "map/actions/RoleAnimationNames.h"
#include "map/characters/Role.h"

#include <memory>
#include <vector>

namespace engine {
class Template;
}

namespace map {
class RoleMover;
}

namespace map::actions {

// Hangs a prop on the character; with a fade-in, the action ends when the fade does.
class RoleLoadItem : public engine::ScriptAction {
public:
    void Describe(engine::Fields& fields) override;

    Role role = Role::None;
    std::string item;
    float visibleTime = 0;

protected:
    void OnEnter() override;
    // The character's controller, or null after logging that it is missing.
    engine::Handle<RoleController3D> FindRole(const std::string& roleName, const std::string& variable);
    void Load(RoleController3D& controller, const std::string& prop, float seconds);
};

// The same with a character's own list of props. `Name` holds the character's name.
template <class Item, const char* Name>
class RoleLoadItemOf : public RoleLoadItem {
public:
    void Describe(engine::Fields& fields) override {
        fields("item", propItem);
        fields("visibleTime", propVisibleTime);
    }

    Item propItem{};
    engine::Var<float> propVisibleTime;

private:
    void OnEnter() override { LoadOwn(Name, engine::EnumName(propItem), Get(propVisibleTime)); }
    void LoadOwn(const std::string& roleName, const std::string& prop, float seconds);
};

class RoleDestroyItem : public engine::ScriptAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> role;
    engine::Var<float> hideTime;

private:
    void OnEnter() override;
};

class RoleLoadEffect : public engine::InstantAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> roleObject;
    std::shared_ptr<engine::Template> effect;
    engine::Var<engine::NodeHandle> storeResult;

private:
    void Run() override;
};

class RoleEnableShadow : public engine::InstantAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> roleObject;
    engine::Var<bool> visible{true};

private:
    void Run() override;
};

// Turns the character, and ends on the next frame.
class RoleLookAt : public engine::ScriptAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::Vec2> dir;
    engine::Var<engine::NodeHandle> roleObject;

private:
    void OnEnter() override;
    void OnUpdate() override { Finish(); }
};

class RoleStaticDepth : public engine::InstantAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> roleObject;
    bool isStatic = false;
    int depth = 0;

private:
    void Run() override;
};

class RoleDepthChange : public engine::InstantAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> roleObject;
    engine::Var<int> change;

private:
    void Run() override;
};

// Starts or ends the character's idle script, with which it strolls and passes the time between stories.
class RoleEnableIdle : public engine::InstantAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> roleObject;
    engine::Var<bool> enable = true;

private:
    void Run() override;
};

class RoleActive : public engine::InstantAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> roleObject;
    engine::Var<bool> active;

private:
    void Run() override;

    engine::Handle<RoleController3D> roleController;
};

// Puts a character on a cell; a shown one is shown again on the next frame.
class RoleSetPosition : public engine::ScriptAction {
public:
    void Describe(engine::Fields& fields) override;

    Role role = Role::None;
    engine::Var<engine::Vec2> pos;
    bool setRoleIdle = false;

private:
    void OnEnter() override;
    void OnUpdate() override;

    bool setActiveNextFrame = false;
    engine::Handle<RoleController3D> roleController;
};

class RolePosition2D : public engine::InstantAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::NodeHandle> roleObject;
    engine::Var<engine::Vec2> pos;

private:
    void Run() override;
};

// Walks straight to the target without changing the animation; the walker keeps the speed.
class RoleMove2D : public engine::ScriptAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::Vec2> target;
    float speed = 1;
    engine::Var<engine::NodeHandle> roleObject;

private:
    void OnReset() override;
    void OnEnter() override;

    engine::Handle<RoleMover> m_role;
    engine::Handle<RoleController> m_roleController;
};

class RoleIfAtPosition : public engine::InstantAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<engine::ScriptValue::List> posList;
    std::string isTrue;
    std::string isFalse;

private:
    void Run() override;
};

// Makes one of the patrol's cars, hidden until its render space has drawn.
class LoadCar : public engine::InstantAction {
public:
    void Describe(engine::Fields& fields) override;

    engine::Var<std::string> name;
    engine::Var<int> index;
    engine::Var<engine::NodeHandle> storeResult;

private:
    void Run() override;
};

} // namespace map::actions
