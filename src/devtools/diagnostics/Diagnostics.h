#pragma once

#include "core/base/SingletonClass.h"
#include "engine/scene/Component.h"
#include "ui/windows/UI.h"

#include <iosfwd>
#include <string>

namespace engine {
class Animator;
}

namespace devtools {

// Raises a test exception for the crash reporter on its first frame and then every 61st.
class FireBaseCrashTest : public engine::Component {
public:
    int updatesBeforeException = 0;

private:
    void Start() override { updatesBeforeException = 0; }
    void Update() override;
};

// Previews a character's animations and props on the object it sits on.
class RoleAnimTest : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Play();
    void Play(const std::string& anim);
    void LoadItem();

    std::string role;
    // 0 for the looping animations, anything else for the one-shot ones.
    int type = 0;
    int animIndex = 0;
    int itemIndex = 0;
    engine::Handle<engine::Animator> _animator;

private:
    void Awake() override;
};

// The characters' log. This build keeps none, so every call does nothing.
class RoleLog : public core::SingletonClass<RoleLog> {
public:
    void CheckRoleLog(const std::string&) {}
    void AddLog(const std::string&, const std::string&) {}
    void AddLog(const std::string&) {}
    void AddLog(std::ostream&, const std::string&) {}
    void Export() {}
    void CloseStream() {}
};

// A stand-in for an advertisement: confirming runs `success`.
class UIADTest : public ui::UI {
public:
    explicit UIADTest(engine::Action success);

    engine::Action success;
};

// Makes the map usable as soon as it starts, for trying building animations in their scene.
class BuildingAnimTest : public engine::Component {
private:
    void Start() override;
};

// A placeholder for map loading trials.
class LoadMapTest : public engine::Component {
private:
    void Start() override {}
};

// Whether a tester asked for automatic play; replay itself is the level's switch.
class Match3AutoPlay : public engine::Component {
public:
    static bool autoPlay();
    static void AutoPlay(bool value);
};

} // namespace devtools
