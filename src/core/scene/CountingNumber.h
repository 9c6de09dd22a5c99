#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Enum.h"

namespace core {

NAMED_ENUM(NumberAlign, Left, Right, Center);

// The base of the digit widgets that can count towards a value. Each step covers a share of what is left, so a count
// slows down and its last unit takes the whole duration.
class CountingNumber : public engine::Component {
public:
    virtual int GetNumber() const = 0;
    // A running count goes on from there.
    virtual void SetNumberRapid(int number) = 0;
    void SetNumber(int number, float duration = 0);

    void Describe(engine::Fields& fields) override;

    int NumberInterval = 20;
    NumberAlign Align = NumberAlign::Center;

protected:
    void StartCount(int target, float duration);
    virtual void OnCountFinished() {}
    // The x of the first of so many digits.
    int FirstOffset(int count) const;

private:
    void Update() override;
    bool IsCounting() const { return m_curMotionStartTime > 0; }

    int m_targetNumber = -1;
    float m_duration = 0;
    // Both in real time.
    float m_curMotionStartTime = 0;
    float m_lastChangeTime = 0;
};

} // namespace core
