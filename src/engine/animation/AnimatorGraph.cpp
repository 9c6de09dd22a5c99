/*
 * Turns authored JSON into the tables of an AnimatorGraph and answers lookups by name on them.
 * FromJson hands an empty graph to a Reader, which takes in the parameters first and then one
 * layer after another, replacing names with indices into the graph's vectors. Conditions hold
 * parameter indices and transitions hold state indices within their own layer, so those vectors
 * must keep their order once read. A state that cannot be resolved ends the load with a
 * FormatError.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/animation/StateBehaviour.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/JsonAsset.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace engine {

REGISTER_ASSET(AnimatorGraph);

namespace {

using Test = AnimatorTransition::Test;

constexpr std::array<std::pair<std::string_view, Test>, 4> Comparisons{
    {{"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}}};

// Values set before reading act as defaults: ReadTransition is handed a condition or a time in
// advance, and the JSON may replace it. The condition must stay the first member, since
// ReadTransition({condition}, item) sets it by position.
struct AuthoredTransition {
    void Describe(Fields& fields) {
        fields("if", condition);
        fields("to", to);
        fields("after", after);
        fields("fade", fade);
    }

    std::string condition;
    std::string to;
    std::optional<float> after;
    std::optional<float> fade;
};

// Keeps a member for later, when what it refers to is known.
struct Deferred {
    // Borrows the value, so the document must outlive this. The pointer stays null when the member
    // is absent.
    void Read(const Json& value, FieldReader&) { json = &value; }

    const Json* json = nullptr;
};

struct AuthoredLayer {
    void Describe(Fields& fields) {
        fields("name", name);
        fields("start", start);
        fields("fade", fade);
        fields("states", states);
        fields("any", any);
    }

    std::string name = "Base Layer";
    std::string start;
    float fade = 0;
    Deferred states;
    Deferred any;
};

} // namespace

// Resolves the names in an authored graph.
class AnimatorGraph::Reader {
public:
    Reader(AnimatorGraph& graph, FieldReader& reader) : m_graph(graph), m_reader(reader) {}

    void Read(const Json& json) {
        Deferred parameters;
        std::vector<std::string> triggers;
        std::vector<AuthoredLayer> layers;
        AuthoredLayer only;
        Fields fields;
        fields("parameters", parameters);
        fields("triggers", triggers);
        if (json.contains("layers"))
            fields("layers", layers);
        else
            only.Describe(fields);
        fields.Read(json, m_reader);

        // Parameters go in before the conditions that mention them: a bare name that is not known
        // yet becomes a trigger, so with the layers first, a flag used as "locked" would turn into
        // one.
        if (parameters.json)
            ReadParameters(*parameters.json);
        for (const std::string& trigger : triggers)
            ParameterOrTrigger(trigger);
        // An empty "layers" array also ends up here; `only` then has no states and ReadLayer
        // rejects it.
        if (layers.empty())
            layers.push_back(only);
        for (const AuthoredLayer& layer : layers)
            ReadLayer(layer);
    }

private:
    void ReadParameters(const Json& json) {
        field_detail::ForEachMember(json, [&](const std::string& name, const Json& value) {
            AnimatorParameter parameter{name, false, value == true ? 1.0f : 0.0f};
            if (!value.is_boolean())
                ReadValue(parameter.initial, value, m_reader);
            m_graph.m_parameters.push_back(parameter);
        });
    }

    // An unknown name is added as a trigger with the initial value 0, so triggers need no
    // declaration. A name that is already a parameter stays what it is, even when "triggers" lists
    // it.
    int ParameterOrTrigger(std::string_view name) {
        if (m_graph.FindParameter(name) < 0)
            m_graph.m_parameters.push_back({std::string(name), true});
        return m_graph.FindParameter(name);
    }

    // Comparing and negating need a declared value, so triggers are refused along with unknown
    // names. Trimming matters because cutting "speed > 2" at its sign leaves "speed ".
    int DeclaredParameter(std::string_view name) const {
        const int index = m_graph.FindParameter(Trim(name));
        if (index < 0 || m_graph.m_parameters[index].isTrigger)
            throw FormatError(fmt::format("\"{}\" is not among the parameters", Trim(name)));
        return index;
    }

    void ReadLayer(const AuthoredLayer& authored) {
        if (!authored.states.json || authored.states.json->empty())
            throw FormatError("a layer needs states");
        // Points into a vector that may reallocate when the next layer is added, so it holds for
        // this layer alone.
        m_layer = &m_graph.m_layers.emplace_back();
        m_layer->name = authored.name;
        m_defaultFade = authored.fade;

        // The states are all named before one is read, so that a transition may lead to a state
        // listed further down. This also completes the vector before ReadState gets a reference
        // into it.
        field_detail::ForEachMember(*authored.states.json, [&](const std::string& name, const Json&) {
            m_layer->states.push_back({name, authored.name + "." + name});
        });
        field_detail::ForEachMember(*authored.states.json, [&](const std::string& name, const Json& state) {
            ReadState(m_layer->states[StateNamed(name)], state);
        });
        if (authored.any.json)
            ReadTransitions(m_layer->fromAny, *authored.any.json);

        // A single state needs no "start", as the index is 0 by default.
        if (!authored.start.empty())
            m_layer->start = StateNamed(authored.start);
        else if (m_layer->states.size() > 1)
            throw FormatError("\"start\" is missing");
    }

    void ReadState(AnimatorState& state, const Json& json) {
        Deferred behaviours;
        Deferred on;
        Deferred next;
        Fields fields;
        fields("clip", state.clip);
        fields("speed", state.speed);
        fields("tag", state.tag);
        fields("hold", state.hold);
        fields("behaviours", behaviours);
        fields("on", on);
        fields("next", next);
        fields.Read(json, m_reader);

        if (state.clip && state.clip->Name().empty())
            state.clip->SetName(state.name);
        if (behaviours.json) {
            field_detail::ForEachItem(*behaviours.json, [&](const Json& item) {
                state.behaviours.push_back(TypeRegistry<StateBehaviour>::Read(item, m_reader));
            });
        }
        if (on.json)
            ReadTransitions(state.transitions, *on.json);
        // Placed after the transitions of "on". "next": "open" gives a transition without
        // conditions whose `after` is 1, a full play of the state; the object form can set another
        // "after".
        if (next.json)
            state.transitions.push_back(ReadTransition({.after = 1.0f}, *next.json));
    }

    // An array holds items that carry their own "if"; in an object the member names are the
    // conditions.
    void ReadTransitions(std::vector<AnimatorTransition>& transitions, const Json& json) {
        if (json.is_array()) {
            for (const Json& item : json)
                transitions.push_back(ReadTransition({}, item));
            return;
        }
        field_detail::ForEachMember(json, [&](const std::string& condition, const Json& item) {
            transitions.push_back(ReadTransition({condition}, item));
        });
    }

    // "knock & !locked" splits into two conditions, knock NotEqual 0 and locked Equal 0, and
    // usesTrigger is set if knock is a trigger. An empty condition gives an empty list.
    AnimatorTransition ReadTransition(AuthoredTransition authored, const Json& json) {
        if (json.is_string())
            authored.to = json.get<std::string>();
        else
            ReadValue(authored, json, m_reader);

        // An authored fade of 0 still wins over the layer's default, because the optional is set.
        AnimatorTransition transition{
            StateNamed(authored.to), {}, authored.after, authored.fade.value_or(m_defaultFade)};
        for (const std::string& term : Split(authored.condition, '&', EmptyParts::Drop)) {
            const AnimatorTransition::Condition condition = ReadCondition(Trim(term));
            transition.usesTrigger |= m_graph.m_parameters[condition.parameter].isTrigger;
            transition.conditions.push_back(condition);
        }
        return transition;
    }

    AnimatorTransition::Condition ReadCondition(std::string_view term) {
        // Signs are looked for before a leading '!', and "speed > 2.5" becomes speed, Greater,
        // 2.5.
        for (const auto& [sign, test] : Comparisons) {
            if (const size_t at = term.find(sign); at != std::string_view::npos)
                return {DeclaredParameter(term.substr(0, at)), test, ParseFloat(term.substr(at + sign.size()))};
        }
        if (term.starts_with('!'))
            return {DeclaredParameter(term.substr(1)), Test::Equal};
        return {ParameterOrTrigger(term), Test::NotEqual};
    }

    // Searches the current layer only, so a transition cannot lead into another one.
    int StateNamed(const std::string& name) const {
        const int index = m_layer->FindState(name);
        if (index < 0)
            throw FormatError(fmt::format("there is no state \"{}\"", name));
        return index;
    }

    AnimatorGraph& m_graph;
    FieldReader& m_reader;
    AnimatorLayer* m_layer = nullptr;
    float m_defaultFade = 0;
};

bool AnimatorState::IsName(std::string_view candidate) const {
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the last part is then the whole
    // name. For "sit.sit" it starts at 4.
    return candidate == name || candidate == path || candidate == std::string_view(name).substr(name.rfind('.') + 1);
}

int AnimatorLayer::FindState(std::string_view stateName) const {
    auto found = std::ranges::find_if(
        states, [&](const AnimatorState& state) { return state.name == stateName || state.path == stateName; });
    // With the states "sit.walk" and "walk", "walk" has already found the second above. Among
    // states that share just a last part, the first listed wins.
    if (found == states.end())
        found = std::ranges::find_if(states, [&](const AnimatorState& state) { return state.IsName(stateName); });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

std::shared_ptr<AnimatorGraph> AnimatorGraph::Decode(const AssetData& data) {
    return DecodeJsonAsset<AnimatorGraph>(data);
}

std::shared_ptr<AnimatorGraph> AnimatorGraph::FromJson(const Json& json, FieldReader& reader) {
    auto graph = std::make_shared<AnimatorGraph>();
    Reader(*graph, reader).Read(json);
    return graph;
}

int AnimatorGraph::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(m_parameters, name, &AnimatorParameter::name);
    return found == m_parameters.end() ? -1 : static_cast<int>(found - m_parameters.begin());
}

std::vector<std::shared_ptr<Clip>> AnimatorGraph::Clips() const {
    std::vector<std::shared_ptr<Clip>> clips;
    for (const AnimatorLayer& layer : m_layers) {
        for (const AnimatorState& state : layer.states) {
            // Compares pointers, so a clip shared by several states is listed once.
            if (state.clip && !Contains(clips, state.clip))
                clips.push_back(state.clip);
        }
    }
    return clips;
}

} // namespace engine
