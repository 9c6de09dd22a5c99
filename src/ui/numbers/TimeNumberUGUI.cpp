#include "ui/numbers/TimeNumberUGUI.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

#include <fmt/format.h>

namespace ui {

using namespace engine;

namespace {

constexpr int MostImages = 10;
constexpr char HiddenDigit = ' ';
constexpr char HiddenColon = '_';

std::string Places(int seconds, TimeNumberUGUI::Mode mode) {
    if (mode == TimeNumberUGUI::Mode::Min_Sec)
        return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    const int hours = seconds / 3600;
    const std::string hourPlaces =
        hours > 0 ? fmt::format("{:2}:", hours) : std::string{HiddenDigit, HiddenDigit, HiddenColon};
    return fmt::format("{}{:02}:{:02}", hourPlaces, seconds / 60 % 60, seconds % 60);
}

} // namespace

REGISTER_COMPONENT(TimeNumberUGUI);

void TimeNumberUGUI::UpdateNum(int seconds) {
    const std::string places = Places(std::max(seconds, 0), mode);
    int x = 0;
    for (size_t i = 0; i < m_numbers.size(); ++i) {
        const char place = i < places.size() ? places[i] : HiddenDigit;
        const bool isColon = place == ':' || place == HiddenColon;
        if (isColon)
            x -= NumberXInterval - ColonInterval;
        if (const Handle<Image> image = m_numbers[i]) {
            if (place == HiddenDigit || place == HiddenColon)
                image->Owner().SetActive(false);
            else
                digits.Show(*image, isColon ? colonSprite : digits.prefix + place, x);
        }
        x += isColon ? ColonInterval : NumberXInterval;
    }
}

void TimeNumberUGUI::Describe(Fields& fields) {
    digits.Describe(fields);
    fields("mode", mode);
    fields("NumberXInterval", NumberXInterval);
    fields("ColonInterval", ColonInterval);
    fields("colonSprite", colonSprite);
}

void TimeNumberUGUI::Start() {
    digits.Load();
    for (int i = 0; i < std::min(Owner().ChildCount(), MostImages); ++i) {
        m_numbers.push_back(Owner().Child(i)->Get<Image>());
        Owner().Child(i)->SetActive(false);
    }
}

void TimeNumberUGUI::Update() {
    if (m_sec == m_lastSec || m_numbers.empty() || !m_numbers.front())
        return;
    UpdateNum(m_sec);
    m_lastSec = m_sec;
}

} // namespace ui
