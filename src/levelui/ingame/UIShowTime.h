#pragma once

#include "ui/windows/UI.h"

namespace levelui {

// The banner that shows once a level's targets are met. Releasing it finishes whatever tutorial is current.
class UIShowTime : public ui::UI {
public:
    explicit UIShowTime(int stageNum);

    void Close() override;
    // The specials that a skip would still set off.
    void SetBombRainbowCountFast(int count) { m_bombRainbowCountFast = count; }

protected:
    void OnRelease() override;

private:
    int m_bombRainbowCountFast = 0;
};

} // namespace levelui
