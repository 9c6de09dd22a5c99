#pragma once

#include "core/scene/CountingNumber.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SpriteAtlas;
class SpriteRenderer;
} // namespace engine

namespace core {

// Shows a whole number with the sprite renderers below its object, one for each digit. The sprites are named prefix +
// digit, and prefix + "-". A number that is too long loses its lowest digits.
class NumberDrawerSR : public CountingNumber {
public:
    NAMED_MEMBER_ENUM(AtlasType, UI, Match3);

    ~NumberDrawerSR() override;

    int GetNumber() const override { return number; }
    void SetNumberRapid(int n) override;

    void Describe(engine::Fields& fields) override;

    std::string prefix;
    std::string atlasName;
    AtlasType atlasType = AtlasType::UI;

private:
    void Start() override { Prepare(); }
    void Prepare();

    int number = -9999;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::vector<engine::Handle<engine::SpriteRenderer>> m_numbers;
};

} // namespace core
