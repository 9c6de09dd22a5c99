/*
 * Draws a number by giving each digit an image slot, the ones in the lowest slot used, or writes
 * it into the attached label instead. Counts and the multiplier form both go through
 * SetNumberRapid, which skips a number that is already current. Slots without a digit are switched
 * off.
 */
#include "ui/numbers/NumberDrawer.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Fields.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/UI_Extensions.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(NumberDrawer);

void NumberDrawer::SetNumberRapid(int number) {
    // The current number starts at -1, so a first 0 is still drawn.
    if (std::exchange(m_curNumber, number) == number)
        return;
    if (AttachLabel) {
        AttachLabel->SetText(ToText(number));
        return;
    }

    // From the ones up, as many as there are slots.
    std::string digits = ToText(std::max(number, 0));
    std::ranges::reverse(digits);
    // With three slots, 42 becomes "24", then "240", and "24" again unless zeros are wanted. 1234
    // keeps only "432" and shows 234.
    digits.resize(std::max(maxIntLenth, 0), '0');
    if (!FilledWithZero)
        digits.erase(digits.find_last_not_of('0') + 1);

    // The unused slots are the low ones: for 42 in three, slot 0 is off, slot 1 shows 2 and slot 2
    // shows 4. Zero leaves no digits after the trimming, so slot 0 draws it at x 0.
    const int hidden = maxIntLenth - Count(digits);
    for (int i = 0; i < std::min(maxIntLenth, Count(m_numbers)); ++i) {
        if (i >= hidden)
            ShowSlot(*m_numbers[i], digits[i - hidden], SlotX(i, hidden));
        else if (i == 0 && number <= 0)
            ShowSlot(*m_numbers[i], '0', 0);
        else
            m_numbers[i]->Owner().SetActive(false);
    }
}

void NumberDrawer::SetSpaceNumber(int from, int to, float duration) {
    if (from == to)
        return;
    // Drawn first, because the count steps on from the current number. Equal ends start no count,
    // and the finished action does not run.
    SetNumberRapid(from);
    StartCount(to, duration);
}

void NumberDrawer::SetNumberX(int number) {
    // A leading 1 takes the place that the X then gets.
    SetNumberRapid(ParseInt("1" + ToText(std::max(number, 0))));
    if (!m_numbers.empty() && atlas)
        m_numbers.back()->SetSprite(atlas->Find(SurName + "X"));
}

void NumberDrawer::SetEnable(bool enable) {
    if (!enable)
        UI_Extensions::Text(AttachLabel, "");
    for (const Handle<Image>& slot : m_numbers) {
        if (slot)
            slot->Owner().SetActive(enable);
    }
}

void NumberDrawer::SetAlpha(float alpha) {
    for (const Handle<Image>& slot : m_numbers)
        slot->SetAlpha(alpha);
}

void NumberDrawer::Describe(Fields& fields) {
    CountingNumber::Describe(fields);
    fields("AttachLabel", AttachLabel);
    fields("maxIntLenth", maxIntLenth);
    fields("FilledWithZero", FilledWithZero);
    fields("atlas", atlas);
    fields("SurName", SurName);
    fields("numbers", m_numbers);
}

void NumberDrawer::ShowSlot(Image& slot, char character, int x) const {
    slot.Owner().SetActive(true);
    slot.SetSprite(atlas ? atlas->Find(SurName + character) : nullptr);
    UI_Extensions::LocalPositionX(slot.GetNode(), static_cast<float>(x));
}

// Higher slots stand further left. For 42 in three slots with an interval of 20, the 4 and the 2
// are at 0 and 20 when aligned left, -20 and 0 when right, and -10 and 10 otherwise.
int NumberDrawer::SlotX(int slot, int hidden) const {
    if (Align == core::NumberAlign::Left)
        return NumberInterval * (maxIntLenth - 1 - slot);
    const int fromOnes = NumberInterval * (hidden - slot);
    return Align == core::NumberAlign::Right ? fromOnes : NumberInterval * (maxIntLenth - hidden - 1) / 2 + fromOnes;
}

} // namespace ui
