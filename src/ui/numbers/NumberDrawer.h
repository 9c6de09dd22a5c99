#pragma once

#include "core/scene/CountingNumber.h"

namespace engine {
class Image;
class Label;
class SpriteAtlas;
} // namespace engine

namespace ui {

// Shows a number that is not negative in a fixed row of slots, with leading zeros or as a multiplier if need be, or
// writes it into a label. Its sprites are named SurName + digit, and SurName + "X".
class NumberDrawer : public core::CountingNumber {
public:
    int GetNumber() const override { return m_curNumber; }
    void SetNumberRapid(int number) override;
    // Counts between two values.
    void SetSpaceNumber(int from, int to, float duration);
    // "X" and the number.
    void SetNumberX(int number);

    void SetEnable(bool enable);
    void SetAlpha(float alpha);

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Label> AttachLabel;
    int maxIntLenth = 3;
    bool FilledWithZero = false;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::string SurName;
    // Runs once, when a count arrives.
    engine::Action OnNumberChangeFinished;

private:
    void OnCountFinished() override { engine::InvokeOnce(OnNumberChangeFinished); }
    void ShowSlot(engine::Image& slot, char character, int x) const;
    int SlotX(int slot, int hidden) const;

    // The last one holds the highest digit.
    std::vector<engine::Handle<engine::Image>> m_numbers;
    int m_curNumber = -1;
};

} // namespace ui
