/*
 * Edits one line of text and draws the selection, composition underline and caret on its label. A
 * shared Keyboard record names the one input that takes typing, so focusing an input first
 * unfocuses the holder. While focused, Update hands typing events to Take, which sorts them into
 * text, composition, shortcuts and keys. Typing, erasing and SetText meet in Edit, which stores
 * the text, moves the caret and then raises Changed. The text is kept as UTF-8 but the caret
 * counts decoded characters, so methods decode before they index.
 */
#include "engine/widgets/TextInput.h"

#include "engine/input/Input.h"
#include "engine/platform/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/PointerRouter.h"

namespace engine {

REGISTER_COMPONENT(TextInput);

namespace {

constexpr float BlinkSeconds = 1;
constexpr float CaretWidth = 3;
constexpr Color SelectionColor{0.25f, 0.6f, 0.9f, 0.35f};

struct Keyboard {
    Handle<TextInput> holder;
};

// The position is where the character would go, counting those just inserted: pasting -1-2 into an
// empty Integer input gives -12, as the second minus arrives at position 2. The default case drops
// control characters, so a pasted line break does not get in.
bool Admits(InputFilter filter, char32_t character, size_t position) {
    const bool isDigit = character >= U'0' && character <= U'9';
    const bool isLetter = (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
    switch (filter) {
    case InputFilter::Integer:
        return isDigit || (character == U'-' && position == 0);
    case InputFilter::Alphanumeric:
        return isDigit || isLetter;
    default:
        return character >= U' ' && character != U'\x7F';
    }
}

} // namespace

void TextInput::SetText(std::string text) {
    const std::u32string characters = DecodeUtf8(m_characterLimit > 0 ? Utf16Prefix(text, m_characterLimit) : text);
    // Handlers often write the text back as it is, which must not move the caret.
    if (EncodeUtf8(characters) != m_text)
        Edit(characters, characters.size());
}

void TextInput::Focus() {
    if (HasFocus() || !IsUsable())
        return;
    // The other input raises EditEnded in this call, before this one becomes the holder.
    if (const Handle<TextInput> other = Focused())
        other->Unfocus();
    Singletons::Get<Keyboard>().holder = this;
    const Vec2 middle = PointerRouter::ScreenPointOf(Owner()).value_or(Vec2(0));
    Input::StartTyping(Rect::FromCorners(middle - Box().Size() / 2.0f, middle + Box().Size() / 2.0f));
    MoveCaret(DecodeUtf8(m_text).size());
    SetTicking(true);
}

void TextInput::Unfocus() {
    if (!HasFocus())
        return;
    // Giving up the holder first makes MoveCaret show the text from its start, and makes a nested
    // Unfocus return at once. An unfinished composition is dropped, not entered. EditEnded comes
    // last and gets a copy, since a handler may change the text.
    Singletons::Get<Keyboard>().holder = nullptr;
    Input::StopTyping();
    m_composition.clear();
    MoveCaret(0);
    EditEnded(std::string(m_text));
}

bool TextInput::HasFocus() const {
    return Focused().Get() == this;
}

Handle<TextInput> TextInput::Focused() {
    const Keyboard* keyboard = Singletons::Find<Keyboard>();
    return keyboard ? keyboard->holder : nullptr;
}

void TextInput::Type(std::string_view text) {
    std::u32string characters = m_allSelected ? std::u32string() : DecodeUtf8(m_text);
    size_t caret = std::min(m_caret, characters.size());
    int length = Utf16Length(EncodeUtf8(characters));
    for (const char32_t character : DecodeUtf8(text)) {
        if (!Admits(m_filter, character, caret))
            continue;
        // The limit cuts off the rest: with a limit of 5 and abc in place, typing defg enters d
        // and e, and f would make 6. A character above 0xFFFF takes two UTF-16 units and counts as
        // 2.
        length += character > 0xFFFF ? 2 : 1;
        if (m_characterLimit > 0 && length > m_characterLimit)
            break;
        characters.insert(caret++, 1, character);
    }
    m_composition.clear();
    Edit(characters, caret);
}

void TextInput::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", m_text);
    fields("characterLimit", m_characterLimit);
    fields("filter", m_filter);
    fields("label", m_label);
    fields("placeholder", m_placeholder);
}

void TextInput::Paint(Painter& painter) {
    if (!HasFocus() || !m_label)
        return;
    DrawList& list = painter.Begin(m_label->Owner());
    const float height = m_label->Glyphs().size.y;
    const float bottom = m_label->Box().LocalRect().Center().y - height / 2;
    const size_t end = m_caret + DecodeUtf8(m_composition).size();
    const auto addBar = [&](float from, float to, float barHeight, Color color) {
        list.AddRect({std::min(from, to), bottom, std::abs(to - from), barHeight},
                     color.WithAlpha(color.a * painter.Alpha()));
    };
    if (m_allSelected)
        addBar(CaretX(0), CaretX(end), height, SelectionColor);
    if (!m_composition.empty())
        addBar(CaretX(m_caret), CaretX(end), CaretWidth, m_label->GetColor());
    // The caret shows for the first half of each second since it last moved: at 1.2 seconds Repeat
    // gives 0.2 and it is drawn, at 1.7 it is not. MoveCaret restarts the count, so a moved caret
    // is visible at once.
    if (Repeat(Time::Real() - m_caretMoveTime, BlinkSeconds) < BlinkSeconds / 2)
        addBar(CaretX(end), CaretX(end) + CaretWidth, height, m_label->GetColor());
}

void TextInput::OnClick(const WidgetPointer& pointer) {
    const bool hadFocus = HasFocus();
    Focus();
    // The click that gives focus leaves the caret at the end; only a later one places it.
    if (!hadFocus || !m_label)
        return;
    const float x = m_label->Owner().InverseTransformPoint(pointer.world).x;
    size_t nearest = 0;
    for (size_t caret = DecodeUtf8(m_text).size(); caret > 0; --caret) {
        if (std::abs(CaretX(caret) - x) < std::abs(CaretX(nearest) - x))
            nearest = caret;
    }
    MoveCaret(nearest);
}

void TextInput::OnEnable() {
    ShowText();
}

void TextInput::Update() {
    if (!IsUsable())
        Unfocus();
    for (const TypingEvent& event : Input::TypingEvents()) {
        // Checked for each event, since Return or Escape may end the editing midway; the events
        // after it are then ignored.
        if (HasFocus())
            Take(event);
    }
    // Unfocus leaves ticking on, so it is turned off here.
    SetTicking(HasFocus());
}

// Plain keys are ignored while a composition is open, but shortcuts are not.
void TextInput::Take(const TypingEvent& event) {
    if (event.kind == TypingEvent::Kind::Text) {
        Type(event.text);
    } else if (event.kind == TypingEvent::Kind::Composition) {
        m_composition = event.text;
        ShowText();
    } else if (event.control) {
        PressShortcut(event);
    } else if (m_composition.empty()) {
        PressKey(event);
    }
}

void TextInput::PressKey(const TypingEvent& event) {
    const size_t length = DecodeUtf8(m_text).size();
    switch (event.key) {
    case Key::Return:
    case Key::Escape:
        return Unfocus();
    case Key::Backspace:
        return Erase(false);
    case Key::Delete:
        return Erase(true);
    case Key::Left:
        // From a full selection Left goes to the start, while Right stays at the end, where
        // selecting all put the caret.
        return MoveCaret(m_allSelected || m_caret == 0 ? 0 : m_caret - 1);
    case Key::Right:
        return MoveCaret(std::min(m_caret + 1, length));
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(length);
    default:
        return;
    }
}

void TextInput::PressShortcut(const TypingEvent& event) {
    if (event.key == Key::A) {
        MoveCaret(DecodeUtf8(m_text).size());
        // Must follow MoveCaret, which clears the flag.
        m_allSelected = true;
    } else if (event.key == Key::V) {
        Type(Input::Clipboard());
    } else if (m_allSelected && (event.key == Key::C || event.key == Key::X)) {
        Input::SetClipboard(m_text);
        if (event.key == Key::X)
            Erase(true);
    }
}

void TextInput::Erase(bool forwards) {
    std::u32string characters = DecodeUtf8(m_text);
    if (m_allSelected) {
        Edit({}, 0);
    } else if (forwards ? m_caret < characters.size() : m_caret > 0) {
        const size_t position = forwards ? m_caret : m_caret - 1;
        Edit(characters.erase(position, 1), position);
    }
}

void TextInput::Edit(std::u32string_view text, size_t caret) {
    // The text is replaced before the caret moves, because MoveCaret calls ShowText, whose insert
    // throws if the caret lies past the end. Handlers of Changed then see both already updated.
    const std::string before = std::exchange(m_text, EncodeUtf8(text));
    MoveCaret(caret);
    if (m_text != before)
        Changed(std::string(m_text));
}

void TextInput::MoveCaret(size_t caret) {
    m_caret = caret;
    m_allSelected = false;
    m_caretMoveTime = Time::Real();
    ShowText();
}

void TextInput::ShowText() {
    if (m_placeholder)
        m_placeholder->SetActive(m_text.empty() && m_composition.empty());
    if (!m_label)
        return;
    const std::u32string composition = DecodeUtf8(m_composition);
    m_label->SetText(EncodeUtf8(DecodeUtf8(m_text).insert(m_caret, composition)));
    if (!HasFocus()) {
        m_label->SetScroll(0);
        return;
    }
    const Rect room = m_label->Box().LocalRect();
    if (m_label->Glyphs().size.x <= room.width)
        m_label->SetScroll(0);
    // CaretX already includes the scroll, so the difference is just what brings the caret inside:
    // with room from 0 to 200 and the caret at 230, the scroll drops by 30. A caret already inside
    // adds 0.
    const float x = CaretX(m_caret + composition.size());
    m_label->SetScroll(m_label->Scroll() + Clamp(x, room.x, room.Max().x) - x);
}

// In the label's space.
float TextInput::CaretX(size_t caret) const {
    const std::vector<float>& carets = m_label->Glyphs().carets;
    return m_label->Box().LocalRect().x + m_label->Scroll() + carets[std::min(caret, carets.size() - 1)];
}

} // namespace engine
