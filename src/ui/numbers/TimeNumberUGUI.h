#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Enum.h"
#include "ui/numbers/DigitAtlas.h"

namespace ui {

// Shows a time with the images of its first ten children, from its origin to the right. The hours always take their
// places, shown or not, so the minutes stand still as the time runs down.
class TimeNumberUGUI : public engine::Component {
public:
    NAMED_MEMBER_ENUM(Mode, Hour_Min_Sec, Min_Sec);

    // Drawn in the next frame.
    void SetSecond(int seconds) { m_sec = seconds; }
    int Second() const { return m_sec; }
    void UpdateNum(int seconds);

    void Describe(engine::Fields& fields) override;

    Mode mode = Mode::Hour_Min_Sec;
    int NumberXInterval = 20;
    int ColonInterval = 20;
    std::string colonSprite;
    DigitAtlas digits;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { digits.Unload(); }

    std::vector<engine::Handle<engine::Image>> m_numbers;
    int m_lastSec = -1;
    int m_sec = 0;
};

} // namespace ui
