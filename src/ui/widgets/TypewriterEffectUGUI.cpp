#include "ui/widgets/TypewriterEffectUGUI.h"

#include "core/config/GameEnviroment.h"
#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Label.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(TypewriterEffectUGUI);

void TypewriterEffectUGUI::StartEffect() {
    m_isActive = true;
    m_timer = 0;
    m_currentPos = 0;
    m_myText = Owner().Get<Label>();
    try {
        m_fullText = m_myText->Text();
        Parse();
        m_myText->SetText("");
    } catch (const std::exception&) {
        throw std::runtime_error("TypewriterEffectUGUI:StartEffect: " + m_fullText);
    }
}

void TypewriterEffectUGUI::Finish() {
    Stop();
    if (m_myText)
        m_myText->SetText(m_fullText);
    std::exchange(onFinished, {})();
}

void TypewriterEffectUGUI::Reset() {
    Stop();
    m_slots.clear();
    if (m_myText)
        m_myText->SetText("");
}

void TypewriterEffectUGUI::Describe(Fields& fields) {
    fields("charsPerSecond", charsPerSecond);
    fields("delay", delay);
}

void TypewriterEffectUGUI::Awake() {
    // Arabic letters change their shape with each one that is added.
    if (core::GameEnviroment::Instance().CurLanguage == core::SystemLanguage::Arabic)
        charsPerSecond = 0;
}

void TypewriterEffectUGUI::Parse() {
    const std::u32string text = DecodeUtf8(m_fullText);
    m_slots.assign(text.size(), {});
    size_t visible = 0;
    bool opens = true;
    for (size_t i = 0; i < text.size(); ++i) {
        Slot& slot = m_slots.at(visible);
        if (text[i] != U'<') {
            slot.word = text[i];
            ++visible;
            continue;
        }

        const size_t end = std::min(text.find(U'>', i), text.size() - 1);
        if (slot.opening.empty()) {
            (opens ? slot.opening : slot.closing) = text.substr(i, end - i + 1);
        } else {
            slot.opening.clear();
            if (!opens)
                slot.closing.clear();
        }
        opens = !opens;
        i = end;
    }
}

void TypewriterEffectUGUI::OnStartWriter() {
    if (!m_isActive)
        return;
    m_timer += Time::Delta();
    try {
        while (m_isActive && charsPerSecond <= m_timer - delay)
            Step();
    } catch (const std::exception&) {
        Finish();
        throw std::runtime_error("TypewriterEffectUGUI:OnStartWriter: " + m_fullText);
    }
}

void TypewriterEffectUGUI::Step() {
    m_timer = delay;
    ++m_currentPos;
    std::u32string typed = TypedSoFar();
    if (typed.size() >= m_slots.size()) {
        Finish();
        return;
    }
    std::erase(typed, U'\0');
    m_myText->SetText(EncodeUtf8(typed));
}

std::u32string TypewriterEffectUGUI::TypedSoFar() const {
    std::u32string typed;
    auto pendingClose = m_slots.end();
    auto slot = m_slots.begin();
    for (size_t i = 0; i <= m_currentPos && typed.size() < m_slots.size(); ++i, ++slot) {
        if (slot == pendingClose) {
            typed += slot->closing;
            pendingClose = m_slots.end();
        }
        if (!slot->opening.empty()) {
            typed += slot->opening;
            const auto close = std::find_if(slot + 1, m_slots.end(), [](const Slot& s) { return !s.closing.empty(); });
            if (close != m_slots.end())
                pendingClose = close;
        }
        typed += slot->word;
    }
    if (pendingClose != m_slots.end())
        typed += pendingClose->closing;
    return typed;
}

void TypewriterEffectUGUI::Stop() {
    m_isActive = false;
    m_timer = 0;
    m_currentPos = 0;
}

} // namespace ui
