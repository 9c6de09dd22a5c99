#include "ui/numbers/NumberDrawerUGUI.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/AnchoredRect.h"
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
    int first = number == 0 ? 0 : FirstOffset(count);
    // The digits keep their order, but a number that stands at one side of its box stands at the other where the
    // screen reads from the right.
    if (const Handle<AnchoredRect> box = Owner().Get<AnchoredRect>(); box && box->IsMirroredWhole())
        first = static_cast<int>(std::lround(2 * box->LocalRect().Center().x)) - first - (count - 1) * NumberInterval;
    for (int i = 0; i < Count(m_numbers); ++i) {
        if (i < count)
            digits.ShowCharacter(*m_numbers[i], text[i], first + i * NumberInterval);
        else
            m_numbers[i]->Owner().SetActive(false);
    }
}

void NumberDrawerUGUI::OnTurned() {
    if (m_numbers.empty())
        return;
    const int shown = std::exchange(m_number, m_number + 1);
    SetNumberRapid(shown);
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
