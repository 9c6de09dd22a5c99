#include "ui/numbers/NumberDrawerUGUI.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(NumberDrawerUGUI);

// Not in OnDestroy: a window sets its numbers while it is inactive, and may go without ever waking them.
NumberDrawerUGUI::~NumberDrawerUGUI() {
    digits.Unload();
}

void NumberDrawerUGUI::SetNumberRapid(int number) {
    CheckAtlas();
    CheckImages();
    if (std::exchange(m_number, number) == number)
        return;

    // Of a number that is too long, the digits from one place above the widest that fits are drawn.
    const std::string sign = number < 0 ? "-" : "";
    std::string text = std::to_string(number).substr(sign.size());
    const size_t places = m_numbers.size() + 1 - sign.size();
    text = sign + text.substr(text.size() - std::min(places, text.size()));

    const int count = std::min(Count(text), Count(m_numbers));
    const int first = number == 0 ? 0 : FirstOffset(count);
    for (int i = 0; i < Count(m_numbers); ++i) {
        if (i < count)
            digits.ShowCharacter(*m_numbers[i], text[i], first + i * NumberInterval);
        else
            m_numbers[i]->Owner().SetActive(false);
    }
}

void NumberDrawerUGUI::CheckImages() {
    if (m_numbers.empty())
        m_numbers = Owner().GetAllInChildren<Image>(Inactive::Include);
}

void NumberDrawerUGUI::Describe(Fields& fields) {
    CountingNumber::Describe(fields);
    digits.Describe(fields);
    fields("number", m_number);
}

void NumberDrawerUGUI::Start() {
    CheckAtlas();
    CheckImages();
}

} // namespace ui
