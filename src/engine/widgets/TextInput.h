#pragma once

#include "engine/util/Enum.h"
#include "engine/widgets/Control.h"

namespace engine {

class Label;
struct TypingEvent;

// What the player may type. Text set from code is not filtered.
NAMED_ENUM(InputFilter, Any, Integer, Alphanumeric);

// A line of text that the player edits, with a caret, composition and paste. A click gives it the keyboard; Enter, the
// Back key or a press elsewhere takes the keyboard away.
class TextInput : public Control {
public:
    // Raised whenever the text changes, by typing or from code.
    Event<const std::string&> Changed;
    // Raised when it loses the keyboard.
    Event<const std::string&> EditEnded;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    // In UTF-16 units; zero is no limit.
    void SetCharacterLimit(int limit) { m_characterLimit = limit; }

    void Focus();
    void Unfocus();
    bool HasFocus() const;
    // The input method holds text that it has not yet handed over; keys then belong to it.
    bool IsComposing() const { return !m_composition.empty(); }
    // The input that has the keyboard, or null.
    static Handle<TextInput> Focused();

    // Enters text at the caret, as typing does.
    void Type(std::string_view text);

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;
    void OnClick(const WidgetPointer& pointer) override;

private:
    void OnEnable() override;
    void OnDisable() override { Unfocus(); }
    void Update() override;

    void Take(const TypingEvent& event);
    void PressKey(const TypingEvent& event);
    void PressShortcut(const TypingEvent& event);
    void Erase(bool forwards);
    void Edit(std::u32string_view text, size_t caret);
    void MoveCaret(size_t caret);
    void ShowText();
    float CaretX(size_t caret) const;

    std::string m_text;
    int m_characterLimit = 0;
    InputFilter m_filter = InputFilter::Any;
    Handle<Label> m_label;
    // Shown while the text is empty.
    NodeHandle m_placeholder;

    std::string m_composition;
    // In characters.
    size_t m_caret = 0;
    bool m_allSelected = false;
    float m_caretMoveTime = 0;
};

} // namespace engine
