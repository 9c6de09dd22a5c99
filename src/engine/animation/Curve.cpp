/*
 * Turns a time into a value, either by a named easing or by a spline through keys. Eased derives
 * the in, out and in-out forms from one "in" function per family. Curve falls back on Eased when
 * it has no keys, and Read fills in missing tangents before the constructor checks the order.
 */
#include "engine/animation/Curve.h"

#include "engine/scene/Fields.h"
#include "engine/util/Numbers.h"

namespace engine {

namespace {

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

// Gives 1/1024 rather than 0 at t = 0; Eased answers both ends itself, so they stay exact.
float Exponential(float t) {
    return std::exp2(10 * (t - 1));
}

float Circular(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    // Overshoots by a tenth.
    constexpr float Pull = 1.70158f;
    return t * t * ((Pull + 1) * t - Pull);
}

// Swings below 0 on the way: at t = 0.85 the cosine is -1 and the result about -0.35.
float Elastic(float t) {
    constexpr float Period = 0.3f;
    return Exponential(t) * std::cos((t - 1) * 2 * Pi / Period);
}

// A ball dropped at t = 1, going back in time; each bounce lasts half as long as the one before.
float Bounce(float t) {
    // The first fall takes 1 and the three bounces 1, 0.5 and 0.25, which makes 2.75.
    constexpr float Falls = 2.75f;
    float sinceTop = (1 - t) * Falls;
    float halfFlight = 1;
    while (sinceTop > halfFlight && halfFlight > 0.125f) {
        // Moves the origin to the top of the next bounce, half a flight to the ground and half of
        // the shorter one up. For t = 0.5, 1.375 becomes -0.125 and the height 0.25 - 0.0156.
        sinceTop -= halfFlight * 1.5f;
        halfFlight /= 2;
    }
    return halfFlight * halfFlight - sinceTop * sinceTop;
}

// The "in" form of each family, in the order of Ease.
constexpr std::array Families{Sine, Power<2>, Power<3>, Power<4>, Exponential, Circular, Back, Elastic, Bounce};

// Level at the ends and at peaks, valleys and plateaus, so the curve does not swing past such a
// key; elsewhere the slope between the neighbours.
float SmoothTangent(const std::vector<Curve::Key>& keys, size_t index) {
    if (index == 0 || index + 1 == keys.size())
        return 0;
    const Curve::Key& before = keys[index - 1];
    const Curve::Key& after = keys[index + 1];
    const bool turns = (keys[index].value - before.value) * (after.value - keys[index].value) <= 0;
    return turns || after.time == before.time ? 0 : (after.value - before.value) / (after.time - before.time);
}

// Tangents are in value per unit of time, hence the factor span. Evaluate picks keys with span
// above 0.
float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * u) * to.value - u * span * to.inTangent);
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear)
        return Clamp01(t);
    if (ease == Ease::Step)
        return 0;

    // Relies on the enum listing In, Out and InOut for each family in turn: InOutQuad has index 5,
    // so family 1 and form 2.
    const int index = ToInt(ease) - ToInt(Ease::InSine);
    const auto in = Families.at(index / 3);
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    if (!std::ranges::is_sorted(m_keys, {}, &Key::time))
        throw FormatError("the keys of a curve are not in order of time");
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty())
        return Eased(m_ease, time);
    // Of several keys at the same time the last one counts from that time on, which makes a jump.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin())
        return next->value;
    return next == m_keys.end() ? m_keys.back().value : Hermite(*(next - 1), *next, time);
}

void Curve::Read(const Json& json, FieldReader& reader) {
    if (field_detail::IsText(json)) {
        m_keys.clear();
        ReadValue(m_ease, json, reader);
        return;
    }

    std::vector<std::vector<float>> rows;
    ReadValue(rows, json, reader);
    std::vector<Key> keys;
    for (const std::vector<float>& row : rows) {
        if (row.size() != 2 && row.size() != 4)
            throw FormatError("a key is [time, value] or [time, value, inTangent, outTangent]");
        keys.push_back({row[0], row[1]});
    }
    // A second pass, because a smooth tangent needs the key after it too.
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool given = rows[i].size() == 4;
        keys[i].inTangent = given ? rows[i][2] : SmoothTangent(keys, i);
        keys[i].outTangent = given ? rows[i][3] : keys[i].inTangent;
    }
    *this = Curve(std::move(keys));
}

} // namespace engine
