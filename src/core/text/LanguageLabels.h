#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
}

// Components that adapt the label on their object to the language.
namespace core {

// Gives the label another font in every language but English and Chinese.
class TTFReplace : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // A family name.
    std::string font;

private:
    void Start() override;
};

// In Arabic, turns left alignment into right and can strip colour tags. The engine joins and orders the letters when
// it draws them.
class UI_ArabicText : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    bool clearRichText = false;

private:
    void Awake() override;
    void Update() override;

    engine::Handle<engine::Label> m_label;
    std::string m_lastText;
};

} // namespace core
