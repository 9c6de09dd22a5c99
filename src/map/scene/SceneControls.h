#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace map {

// Switches the object at a path below the map root: on waking, from code, or by a clip's event of a method's name.
class MapObjectActiveChange : public engine::Component {
public:
    void ExecuteSetActive(bool active) const;
    void ExecuteSetActiveTrue() const { ExecuteSetActive(true); }
    void ExecuteSetActiveFalse() const { ExecuteSetActive(false); }

    void Describe(engine::Fields& fields) override;

    std::string path;
    bool executeOnAwake = false;
    bool activeValue = false;

private:
    void Awake() override;
    void OnMessage(const engine::Message& message) override;
};

// Feeds two values that a clip animates to a floor's material.
class FloorAnim : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::shared_ptr<engine::Material> material;
    float animRange = 0.14f;
    float animPos = 0;

private:
    void Update() override;
};

} // namespace map
