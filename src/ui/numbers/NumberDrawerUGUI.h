#pragma once

#include "core/scene/CountingNumber.h"
#include "ui/numbers/DigitAtlas.h"

namespace ui {

// Shows a whole number with the images below its object, one for each digit. The sprites are named prefix + digit,
// and prefix + "-".
class NumberDrawerUGUI : public core::CountingNumber {
public:
    ~NumberDrawerUGUI() override;

    int GetNumber() const override { return m_number; }
    void SetNumberRapid(int number) override;

    void CheckAtlas() { digits.Load(); }
    void CheckImages();

    void Describe(engine::Fields& fields) override;
    void OnTurned() override;

    DigitAtlas digits;

private:
    void Start() override;

    int m_number = -9999;
    std::vector<engine::Handle<engine::Image>> m_numbers;
};

} // namespace ui
