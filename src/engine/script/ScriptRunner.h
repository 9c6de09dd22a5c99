#pragma once

#include "engine/scene/Component.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptAction.h"

namespace engine {

// Plays a Script on its object: {"type": "ScriptRunner", "script": "Patrol"}, or with the script spelt out.
// It starts in its first update, never inside instantiation, and in each update goes as far as it can without waiting.
// It stops as soon as its object is told to be destroyed. Disabling it pauses it; deactivating its object makes it
// start afresh, with its variables as they are.
class ScriptRunner : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    // Starts afresh. Not for the script's own actions to call.
    void SetScript(std::shared_ptr<Script> script);

    // The script's own variables. One that is set here before the script reads it counts as declared.
    Variables& Locals() { return m_locals; }
    // Its own if it has one of that name, else the global ones.
    Variables& ScopeOf(std::string_view name);

    // When the current state has a transition for the event, no further action of it runs and the script takes that
    // transition in its update. Any other event is ignored.
    void SendEvent(const std::string& event);

    // Empty before the start.
    std::string StateName() const;
    // Every action of a state without a next one has finished.
    bool IsDone() const { return m_done; }

private:
    using Step = std::vector<std::unique_ptr<ScriptAction>>;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { LeaveState(); }

    void Rewind();
    void EnterState(int state);
    void LeaveState();
    std::vector<Step> BuildSteps(const Script::State& state);
    void RunSteps();
    void EnterAction(ScriptAction& action);
    void Call(ScriptAction& action, void (ScriptAction::*hook)());
    bool IsHalted() const;
    bool IsInterrupted() const;

    std::shared_ptr<Script> m_script;
    Variables m_locals;

    // By state, built on its first entry.
    std::vector<std::vector<Step>> m_actions;
    std::vector<ScriptAction*> m_entered;
    std::optional<int> m_state;
    std::optional<int> m_nextState;
    size_t m_step = 0;
    // How many actions of that step have been entered.
    size_t m_enteredInStep = 0;
    bool m_done = false;
};

} // namespace engine
