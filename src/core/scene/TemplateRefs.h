#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class ParticleSystem;
}

// Components that stand for a built-in template, by its path.
namespace core {

// Makes its particle effect when asked, stopped.
class ParticleLoader : public engine::Component {
public:
    void Load();
    void Describe(engine::Fields& fields) override;

    std::string path;
    engine::Handle<engine::ParticleSystem> particle;
};

// Makes its template under its own object when it starts.
class ParticleRef : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::string path;

private:
    void Start() override;
};

// Makes its template where it is asked to. A missing template throws.
class PrefabRef : public engine::Component {
public:
    engine::NodeHandle LoadAtRoot() const;
    // Beside this object, at its place and scale.
    engine::NodeHandle LoadInSameParent() const;
    engine::NodeHandle LoadAtRenderTarget() const;
    static std::string GetPrefabRefEditName() { return "Prefab"; }

    void Describe(engine::Fields& fields) override;

    std::string prefabPath;
};

// Where authoring tools hear that a template was changed. A running game changes none, so it keeps no listeners.
class PrefabApplyListener : public engine::Component {
public:
    static void RegPrefab(engine::NodeHandle, const engine::Action&) {}

private:
    void Start() override;
};

} // namespace core
