#include "core/text/LanguageLabels.h"

#include "core/config/GameEnviroment.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Label.h"

namespace core {

using namespace engine;

REGISTER_COMPONENT(TTFReplace);
REGISTER_COMPONENT(UI_ArabicText);

namespace {

SystemLanguage CurrentLanguage() {
    return GameEnviroment::Instance().CurLanguage;
}

std::string WithoutColorTags(std::string_view marked) {
    constexpr std::string_view opening = "<color=#";
    constexpr size_t tagLength = std::string_view("<color=#RRGGBB>").size();

    std::string text = Replace(marked, "</color>", "");
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        if (text.find('>', at) == at + tagLength - 1)
            text.erase(at, tagLength);
        else
            at += opening.size();
    }
    return text;
}

} // namespace

void TTFReplace::Describe(Fields& fields) {
    fields("font", font);
}

void TTFReplace::Start() {
    const Handle<Label> label = Owner().Get<Label>();
    if (label && CurrentLanguage() != SystemLanguage::Chinese && CurrentLanguage() != SystemLanguage::English)
        label->SetFont(font);
}

void UI_ArabicText::Describe(Fields& fields) {
    fields("clearRichText", clearRichText);
}

// The label itself stands at the right in Arabic, as every label that stands at a side does.
void UI_ArabicText::Awake() {
    m_label = Owner().Get<Label>();
}

void UI_ArabicText::Update() {
    if (!clearRichText || CurrentLanguage() != SystemLanguage::Arabic || !m_label || m_label->Text() == m_lastText)
        return;
    m_lastText = WithoutColorTags(m_label->Text());
    m_label->SetText(m_lastText);
}

} // namespace core
