#pragma once

#include "engine/assets/Asset.h"
#include "engine/script/Variables.h"

namespace engine {

// The states and actions that a ScriptRunner plays; docs/motion.md has the whole format. Actions run one after
// another, and those in an inner array side by side. A bare array of actions is a script of one state.
//
//     {"variables": {"count": 0}, "start": "rest",
//      "states": {"rest": {"actions": [{"type": "Wait", "seconds": 2},
//                                      {"type": "RandomEvent", "events": ["stroll", "stay"]}],
//                          "on": {"stroll": "walk"}, "next": "rest"},
//                 "walk": {"actions": [...], "next": "rest"}}}
class Script : public Asset {
public:
    static constexpr std::string_view Kind = "script";

    // From an event to the index of a state.
    using Transitions = std::map<std::string, int>;

    struct State {
        std::string name;
        // The authored actions, in the groups that run side by side.
        std::vector<std::vector<const Json*>> steps;
        Transitions on;
        // Where to go when every action has finished. Without it the script stays and listens for events.
        std::optional<int> next;
    };

    static std::shared_ptr<Script> Decode(const AssetData& data);
    // Tries out every action, so that a mistake shows when the script is read and not when it gets there.
    static std::shared_ptr<Script> FromJson(const Json& json, FieldReader& reader);

    const std::vector<State>& States() const { return m_states; }
    int Start() const { return m_start; }
    // Heard in every state that has no transition of its own for the event.
    const Transitions& FromAny() const { return m_fromAny; }
    const Variables& InitialVariables() const { return m_variables; }

private:
    void ReadMachine(const Json& json, FieldReader& reader);
    void ReadState(State& state, const Json& json, FieldReader& reader) const;
    Transitions ReadTransitions(const Json& json) const;
    int IndexOf(const std::string& state) const;

    std::shared_ptr<const Json> m_source;
    std::vector<State> m_states;
    Transitions m_fromAny;
    Variables m_variables;
    int m_start = 0;
};

} // namespace engine
