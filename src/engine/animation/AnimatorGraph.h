#pragma once

#include "engine/animation/Clip.h"

#include <optional>

namespace engine {

class StateBehaviour;

struct AnimatorParameter {
    std::string name;
    bool isTrigger = false;
    // Flags are 0 or 1.
    float initial = 0;
};

struct AnimatorTransition {
    enum class Test { Equal, NotEqual, Less, Greater };

    struct Condition {
        int parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;
    };

    int to = 0;
    std::vector<Condition> conditions;
    // The share of the state's length that must have played.
    std::optional<float> after;
    // Seconds over which the pose blends. The state itself changes at once.
    float fade = 0;
    bool usesTrigger = false;
};

struct AnimatorState {
    // True for the last part of the name ("sit"), the name ("sit.sit") and the path ("Base.sit.sit").
    bool IsName(std::string_view candidate) const;
    bool IsTag(std::string_view candidate) const { return tag == candidate; }

    std::string name;
    std::string path;
    std::string tag;
    std::shared_ptr<Clip> clip;
    float speed = 1;
    // Keeps whatever the states before it have moved, instead of letting it return to rest.
    bool hold = false;
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    // -1 when there is none. A full name or path wins over a last part.
    int FindState(std::string_view stateName) const;

    std::string name;
    std::vector<AnimatorState> states;
    int start = 0;
    // Tried from every state, before the state's own.
    std::vector<AnimatorTransition> fromAny;
};

// The states, transitions and parameters that an Animator runs; docs/motion.md has the whole format.
//
//     {"start": "shut", "parameters": {"locked": false},
//      "states": {"shut": {"on": {"knock & !locked": "opening"}},
//                 "opening": {"clip": "Door_Open", "next": "open"},
//                 "open": {"hold": true, "behaviours": ["DoorOpened"]}},
//      "any": {"slam": "shut"}}
class AnimatorGraph : public Asset {
public:
    static constexpr std::string_view Kind = "animator";

    static std::shared_ptr<AnimatorGraph> Decode(const AssetData& data);
    static std::shared_ptr<AnimatorGraph> FromJson(const Json& json, FieldReader& reader);

    const std::vector<AnimatorLayer>& Layers() const { return m_layers; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    // -1 when there is none.
    int FindParameter(std::string_view name) const;
    // The clip of every state, each once. One that is spelt out without a name has its state's.
    std::vector<std::shared_ptr<Clip>> Clips() const;

private:
    class Reader;

    std::vector<AnimatorLayer> m_layers;
    std::vector<AnimatorParameter> m_parameters;
};

} // namespace engine
