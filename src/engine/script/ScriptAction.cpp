/*
 * Gives actions access to their runner's events, owner and variables. All of it goes through
 * m_runner, which is set after construction, so none of it may be used in a constructor or in
 * Describe.
 */
#include "engine/script/ScriptAction.h"

#include "engine/scene/Scene.h"
#include "engine/script/ScriptRunner.h"

namespace engine {

Action ScriptAction::Finisher() {
    return Bind([this] { Finish(); });
}

void ScriptAction::SendEvent(const std::string& event) {
    Runner().SendEvent(event);
}

Node& ScriptAction::Owner() const {
    return Runner().Owner();
}

NodeHandle ScriptAction::ObjectOrOwner(const Var<NodeHandle>& parameter) const {
    return parameter.IsSet() ? ObjectOf(parameter) : NodeHandle(&Owner());
}

void ScriptAction::Set(const VarBase& parameter, ScriptValue value) {
    // A name that the script has not declared is written to the global variables.
    if (!parameter.Name().empty())
        Runner().ScopeOf(parameter.Name()).Set(parameter.Name(), std::move(value));
}

const ScriptValue& ScriptAction::ValueOf(const VarBase& parameter) const {
    return parameter.Name().empty() ? parameter.Literal() : Runner().ScopeOf(parameter.Name()).Get(parameter.Name());
}

NodeHandle ScriptAction::ObjectOf(const VarBase& parameter) const {
    const ScriptValue& value = ValueOf(parameter);
    if (!value.IsText())
        return value.As<NodeHandle>();
    const auto path = value.As<std::string>();
    // "." is the script's own object. Other paths are tried below it first, so a descendant wins
    // over a scene object with the same path.
    const NodeHandle own = path == "." ? NodeHandle(&Owner()) : Owner().FindDeep(path);
    return own ? own : Scene::Find(path);
}

} // namespace engine
