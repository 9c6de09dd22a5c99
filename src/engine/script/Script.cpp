/*
 * Turns authored JSON into states that refer to each other by index. Expanded first brings the
 * shorthands into the full form, and ReadMachine then collects the state names before it reads any
 * transition. The steps hold pointers into the JSON that m_source owns, so that document must stay
 * unchanged for as long as the script lives. Each action is made once here to check it and then
 * thrown away; a ScriptRunner builds its own from the same JSON.
 */
#include "engine/script/Script.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/JsonAsset.h"
#include "engine/script/ScriptAction.h"
#include "engine/util/Numbers.h"

namespace engine {

REGISTER_ASSET(Script);

namespace {

constexpr const char* OnlyState = "main";

void ReadSteps(Script::State& state, const Json& actions, FieldReader& reader) {
    // The actions [A, [B, C], D] become three steps: A alone, B and C side by side, then D.
    field_detail::ForEachItem(actions, [&](const Json& item) {
        std::vector<const Json*>& step = state.steps.emplace_back();
        const auto add = [&](const Json& action) {
            // The result is dropped on purpose: the call is made for the exceptions that it throws
            // on an unknown type or field.
            TypeRegistry<ScriptAction>::Read(action, reader);
            step.push_back(&action);
        };
        if (item.is_array())
            field_detail::ForEachItem(item, add);
        else
            add(item);
    });
}

// Spells the shorthands out as a machine of one state.
Json Expanded(const Json& json) {
    if (json.is_array())
        return Json::object({{"states", Json::object({{OnlyState, json}})}});
    Json machine = json;
    // With both members present nothing is rewritten, and ReadMachine then rejects "actions" as an
    // unknown field. Other members, such as "variables", are carried over.
    if (json.contains("actions") && !json.contains("states")) {
        machine.erase("actions");
        machine["states"][OnlyState] = json["actions"];
    }
    return machine;
}

} // namespace

std::shared_ptr<Script> Script::Decode(const AssetData& data) {
    return DecodeJsonAsset<Script>(data);
}

std::shared_ptr<Script> Script::FromJson(const Json& json, FieldReader& reader) {
    auto script = std::make_shared<Script>();
    // Stored before reading, since the steps must point into this copy and not into the caller's
    // JSON.
    script->m_source = std::make_shared<const Json>(Expanded(json));
    // Actions are read again when they first run, far from any template, so none may lean on one now.
    FieldReader detached(reader.Assets());
    script->ReadMachine(*script->m_source, detached);
    return script;
}

void Script::ReadMachine(const Json& json, FieldReader& reader) {
    if (!json.contains("states") || json["states"].empty())
        throw FormatError("a script needs actions or states");
    // A first pass for the names alone, so that "start", "any" and the states' own transitions can
    // name a state that comes later.
    field_detail::ForEachMember(json["states"],
                                [&](const std::string& name, const Json&) { m_states.push_back({name}); });
    // A single state needs no "start", because m_start is already 0.
    if (m_states.size() > 1 && !json.contains("start"))
        throw FormatError("\"start\" is missing");

    field_detail::ForEachMember(json, [&](const std::string& member, const Json& value) {
        if (member == "start") {
            m_start = IndexOf(field_detail::TextOf(value));
        } else if (member == "any") {
            m_fromAny = ReadTransitions(value);
        } else if (member == "variables") {
            OrderedMap<std::string, ScriptValue> variables;
            ReadValue(variables, value, reader);
            for (const auto& [name, initial] : variables)
                m_variables.Set(name, initial);
        } else if (member == "states") {
            field_detail::ForEachMember(value, [&](const std::string& name, const Json& state) {
                ReadState(m_states[IndexOf(name)], state, reader);
            });
        } else {
            throw FormatError("there is no such field");
        }
    });
}

void Script::ReadState(State& state, const Json& json, FieldReader& reader) const {
    // A state given as a bare array has no transitions of its own and no next state.
    if (json.is_array()) {
        ReadSteps(state, json, reader);
        return;
    }
    field_detail::ForEachMember(json, [&](const std::string& member, const Json& value) {
        if (member == "actions")
            ReadSteps(state, value, reader);
        else if (member == "on")
            state.on = ReadTransitions(value);
        else if (member == "next")
            state.next = IndexOf(field_detail::TextOf(value));
        else
            throw FormatError("there is no such field");
    });
}

Script::Transitions Script::ReadTransitions(const Json& json) const {
    Transitions transitions;
    field_detail::ForEachMember(json, [&](const std::string& event, const Json& state) {
        transitions[event] = IndexOf(field_detail::TextOf(state));
    });
    return transitions;
}

// Indices stay valid because m_states no longer grows after the first pass. Unknown names throw
// here, which lets the runner use stored indices unchecked.
int Script::IndexOf(const std::string& state) const {
    const auto found = std::ranges::find(m_states, state, &State::name);
    if (found == m_states.end())
        throw FormatError(fmt::format("there is no state \"{}\"", state));
    return static_cast<int>(found - m_states.begin());
}

} // namespace engine
