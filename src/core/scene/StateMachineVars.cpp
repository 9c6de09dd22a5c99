#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"

namespace core {

using namespace engine;

namespace {

// Writes one parameter of the animator when its state is entered, or when it is left.
class StateMachineVarBase : public StateBehaviour {
public:
    NAMED_MEMBER_ENUM(State, OnStateEnter, OnStateExit);

    void Describe(Fields& fields) override {
        fields("state", m_state);
        fields("varName", m_varName);
    }

    void OnStateEnter(Animator& animator, const AnimatorState&, int /*layer*/) const final {
        if (m_state == State::OnStateEnter)
            Write(animator, m_varName);
    }

    void OnStateExit(Animator& animator, const AnimatorState&, int /*layer*/) const final {
        if (m_state == State::OnStateExit)
            Write(animator, m_varName);
    }

private:
    virtual void Write(Animator& animator, const std::string& name) const = 0;

    State m_state = State::OnStateEnter;
    std::string m_varName;
};

template <void (Animator::*Act)(std::string_view)>
class TriggerWriter : public StateMachineVarBase {
    void Write(Animator& animator, const std::string& name) const override { (animator.*Act)(name); }
};

template <class Value, void (Animator::*Set)(std::string_view, Value)>
class ValueWriter : public StateMachineVarBase {
public:
    void Describe(Fields& fields) override {
        StateMachineVarBase::Describe(fields);
        fields("var", m_value);
    }

private:
    void Write(Animator& animator, const std::string& name) const override { (animator.*Set)(name, m_value); }

    Value m_value{};
};

using StateMachineSetTrigger = TriggerWriter<&Animator::SetTrigger>;
using StateMachineResetTrigger = TriggerWriter<&Animator::ResetTrigger>;
using StateMachineSetBool = ValueWriter<bool, &Animator::SetBool>;
using StateMachineSetInt = ValueWriter<int, &Animator::SetInt>;

} // namespace

REGISTER_STATE_BEHAVIOUR(StateMachineSetTrigger);
REGISTER_STATE_BEHAVIOUR(StateMachineResetTrigger);
REGISTER_STATE_BEHAVIOUR(StateMachineSetBool);
REGISTER_STATE_BEHAVIOUR(StateMachineSetInt);

} // namespace core
