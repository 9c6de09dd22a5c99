#pragma once

#include "engine/animation/Property.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweener.h"

namespace engine {

// A tweener of one value between two ends. Self is the class that derives from it.
template <class Self, class T>
class ValueTweener : public Tweener {
public:
    // Plays from the current value. With no duration it is there at once, and disabled.
    static Handle<Self> Begin(Node& node, float seconds, T target) {
        const Handle<Self> tweener = Tweener::Begin<Self>(node, seconds);
        tweener->SetStartToCurrentValue();
        tweener->to = target;
        if (seconds <= 0) {
            tweener->Sample(1, true);
            tweener->SetEnabled(false);
        }
        return tweener;
    }

    void Describe(Fields& fields) override {
        Tweener::Describe(fields);
        fields("from", from);
        fields("to", to);
    }

    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;

    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

    T from;
    T to;

protected:
    explicit ValueTweener(T ends) : from(ends), to(ends) {}

    void OnUpdate(float factor, bool) override { SetValue(factor == 1 ? to : LerpUnclamped(from, to, factor)); }
};

// Moves its object's local position.
class PositionTweener : public ValueTweener<PositionTweener, Vec3> {
public:
    PositionTweener() : ValueTweener(Vec3(0)) {}

    Vec3 Value() const override { return Owner().LocalPosition(); }
    void SetValue(Vec3 value) override { Owner().SetLocalPosition(value); }
};

// Turns its object's local angles, the whole way that the numbers say.
class RotationTweener : public ValueTweener<RotationTweener, Vec3> {
public:
    RotationTweener() : ValueTweener(Vec3(0)) {}

    Vec3 Value() const override { return Owner().LocalAngles(); }
    void SetValue(Vec3 value) override { Owner().SetLocalAngles(value); }
};

// Changes its object's local scale.
class ScaleTweener : public ValueTweener<ScaleTweener, Vec3> {
public:
    ScaleTweener() : ValueTweener(Vec3(1)) {}

    Vec3 Value() const override { return Owner().LocalScale(); }
    void SetValue(Vec3 value) override { Owner().SetLocalScale(value); }
};

// Fades its object's group or, without one, whatever has a colour on that object.
class AlphaTweener : public ValueTweener<AlphaTweener, float> {
public:
    AlphaTweener() : ValueTweener(1) {}

    float Value() const override;
    void SetValue(float value) override;

private:
    const std::optional<Property>& Alpha() const;

    mutable std::optional<Property> m_alpha;
};

// Tints whatever has a colour on its object.
class ColorTweener : public ValueTweener<ColorTweener, Color> {
public:
    ColorTweener() : ValueTweener(Color::White()) {}

    Color Value() const override;
    void SetValue(Color value) override;

private:
    const std::optional<Property>& Tint() const;

    mutable std::optional<Property> m_color;
};

} // namespace engine
