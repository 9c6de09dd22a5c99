/*
 * Plays a Script as a state machine. Update first updates the unfinished actions of the current
 * step, then RunSteps enters whatever need not wait, and then pending transitions are carried out.
 * SendEvent and the end of a state only record the target in m_nextState, so an action is not left
 * in the middle of its own hook by an event that it sends.
 */
#include "engine/script/ScriptRunner.h"

#include "engine/scene/Node.h"
#include "engine/util/Log.h"

namespace engine {

REGISTER_COMPONENT(ScriptRunner);

namespace {

// A circle of states that never waits goes on in the next frame instead of hanging this one.
constexpr int MostStatesInAFrame = 100;

} // namespace

void ScriptRunner::Describe(Fields& fields) {
    fields("script", m_script);
}

void ScriptRunner::OnFieldsChanged() {
    if (m_script)
        m_locals = m_script->InitialVariables();
}

void ScriptRunner::SetScript(std::shared_ptr<Script> script) {
    // Comes before the clear, because m_entered points at actions that m_actions owns and their
    // OnExit still has to run.
    Rewind();
    m_actions.clear();
    m_script = std::move(script);
    OnFieldsChanged();
}

Variables& ScriptRunner::ScopeOf(std::string_view name) {
    return m_locals.Has(name) ? m_locals : Variables::Global();
}

void ScriptRunner::SendEvent(const std::string& event) {
    // The first transition wins; events that follow are dropped until it has been taken.
    if (!m_script || m_nextState)
        return;
    // Before the first update the start state answers for the script, so an early event can lead
    // straight past it.
    const Script::State& state = m_script->States()[m_state.value_or(m_script->Start())];
    for (const Script::Transitions* transitions : {&state.on, &m_script->FromAny()}) {
        if (const auto found = transitions->find(event); found != transitions->end()) {
            m_nextState = found->second;
            // A script that is done has stopped ticking and must be woken to take the transition.
            SetTicking(true);
            return;
        }
    }
}

std::string ScriptRunner::StateName() const {
    return m_state ? m_script->States()[*m_state].name : "";
}

void ScriptRunner::Update() {
    if (!m_script) {
        SetTicking(false);
        return;
    }
    if (!m_state && !m_nextState)
        m_nextState = m_script->Start();

    // m_entered holds the whole state's actions, with the current step's at the end: of 5 entered,
    // 2 in this step, only indices 3 and 4 are updated.
    for (size_t i = m_entered.size() - m_enteredInStep; i < m_entered.size() && !IsInterrupted(); ++i) {
        if (!m_entered[i]->m_finished)
            Call(*m_entered[i], &ScriptAction::OnUpdate);
    }
    RunSteps();
    for (int states = 0; m_nextState && !IsHalted() && states < MostStatesInAFrame; ++states) {
        EnterState(*m_nextState);
        RunSteps();
    }
    SetTicking(!m_done || m_nextState);
}

void ScriptRunner::OnDisable() {
    if (!Owner().IsActiveInHierarchy())
        Rewind();
}

void ScriptRunner::Rewind() {
    LeaveState();
    m_state.reset();
    SetTicking(true);
}

void ScriptRunner::EnterState(int state) {
    LeaveState();
    m_state = state;
    m_actions.resize(m_script->States().size());
    // Built actions are kept and entered again on later visits, so their members keep old values
    // unless OnReset or OnEnter sets them.
    if (m_actions[state].empty())
        m_actions[state] = BuildSteps(m_script->States()[state]);
}

void ScriptRunner::LeaveState() {
    m_step = 0;
    m_enteredInStep = 0;
    m_done = false;
    // The list is emptied before the hooks run, so a hook that leads back here cannot make an
    // action exit twice.
    for (ScriptAction* action : std::exchange(m_entered, {})) {
        // Bound callbacks are cut off first, so one that fires during OnExit does nothing.
        action->m_entry.Renew();
        Call(*action, &ScriptAction::OnExit);
    }
    // Comes last, so that an event sent from OnExit is dropped as well.
    m_nextState.reset();
}

std::vector<ScriptRunner::Step> ScriptRunner::BuildSteps(const Script::State& state) {
    FieldReader reader(AssetResolver::Current());
    std::vector<Step> steps;
    for (const std::vector<const Json*>& authored : state.steps) {
        Step& step = steps.emplace_back();
        for (const Json* json : authored) {
            step.push_back(TypeRegistry<ScriptAction>::Read(*json, reader));
            step.back()->m_runner = this;
        }
    }
    return steps;
}

void ScriptRunner::RunSteps() {
    while (!IsInterrupted() && !m_done) {
        const std::vector<Step>& steps = m_actions[*m_state];
        if (m_step == steps.size()) {
            m_nextState = m_script->States()[*m_state].next;
            m_done = !m_nextState;
        } else if (m_enteredInStep < steps[m_step].size()) {
            // The count goes up before the action runs, so a rewind from inside the action leaves
            // it at zero.
            EnterAction(*steps[m_step][m_enteredInStep++]);
        } else if (std::ranges::all_of(steps[m_step], &ScriptAction::m_finished)) {
            ++m_step;
            m_enteredInStep = 0;
        } else {
            return;
        }
    }
}

void ScriptRunner::EnterAction(ScriptAction& action) {
    // Listed before its hooks run, so OnExit is called even if OnEnter throws.
    m_entered.push_back(&action);
    Call(action, &ScriptAction::OnReset);
    // Set after OnReset, so neither a Finish nor an exception there keeps OnEnter from running.
    action.m_finished = false;
    Call(action, &ScriptAction::OnEnter);
}

void ScriptRunner::Call(ScriptAction& action, void (ScriptAction::*hook)()) {
    try {
        (action.*hook)();
    } catch (const std::exception& error) {
        Log::Error("{} in the script {}: {}", TypeName(typeid(action)), Owner().Name(), error.what());
        action.Finish();
    }
}

bool ScriptRunner::IsHalted() const {
    return !IsLive() || Owner().IsDying();
}

bool ScriptRunner::IsInterrupted() const {
    return !m_state || m_nextState || IsHalted();
}

} // namespace engine
