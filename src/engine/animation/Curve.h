#pragma once

#include "engine/util/Enum.h"
#include "engine/util/Json.h"

#include <vector>

namespace engine {

class FieldReader;

// Step stays at the start until the very end.
NAMED_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack,
           InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

// Exactly 0 up to t = 0 and exactly 1 from t = 1.
float Eased(Ease ease, float t);

// A function of time: a named easing, or a Hermite spline that is level before its first key and after its last.
// It is authored as the easing's name, or as keys [time, value, inTangent, outTangent]. Keys that leave out their
// tangents are joined smoothly.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve(Ease ease = Ease::Linear) : m_ease(ease) {}
    // The keys must be in order of time.
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;

    void Read(const Json& json, FieldReader& reader);

private:
    Ease m_ease = Ease::Linear;
    std::vector<Key> m_keys;
};

} // namespace engine
