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
            OnStateEnterImpl(animator, m_varName);
    }

    void OnStateExit(Animator& animator, const AnimatorState&, int /*layer*/) const final {
        if (m_state == State::OnStateExit)
            OnStateExitImpl(animator, m_varName);
    }

protected:
    virtual void OnStateEnterImpl(Animator& animator, const std::string& name) const = 0;
    virtual void OnStateExitImpl(Animator& animator, const std::string& name) const = 0;

private:
    State m_state = State::OnStateEnter;
    std::string m_varName;
};

template <void (Animator::*Act)(std::string_view)>
class TriggerWriter : public StateMachineVarBase {
    void OnStateEnterImpl(Animator& animator, const std::string& name) const override { (animator.*Act)(name); }
    void OnStateExitImpl(Animator& animator, const std::string& name) const override { (animator.*Act)(name); }
};

template <class Value, void (Animator::*Set)(std::string_view, Value)>
class ValueWriter : public StateMachineVarBase {
public:
    void Describe(Fields& fields) override {
        StateMachineVarBase::Describe(fields);
        fields("var", m_value);
    }

private:
    void OnStateEnterImpl(Animator& animator, const std::string& name) const override {
        (animator.*Set)(name, m_value);
    }
    void OnStateExitImpl(Animator& animator, const std::string& name) const override { (animator.*Set)(name, m_value); }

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
