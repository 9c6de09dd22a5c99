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

// In Arabic, can strip colour tags. The engine joins and orders the letters when it draws them, and a label that stands
// at the left stands at the right wherever the screen reads right to left.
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
