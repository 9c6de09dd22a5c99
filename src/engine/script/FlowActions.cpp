// The stock actions that wait, choose and calculate.

#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptRunner.h"
#include "engine/util/Random.h"

#include <numeric>

namespace engine::actions {

class Wait : public ScriptAction {
    // Counts down from entry. With 0.05 seconds and frames of 0.02, m_left goes 0.03, 0.01, -0.01,
    // so the third update finishes it. Even a wait of zero lasts until the next update, because
    // OnEnter never finishes it.
    void Describe(Fields& fields) override {
        fields("seconds", m_seconds);
        fields("unscaled", m_unscaled);
    }

    // Read once, so a variable behind "seconds" that changes during the wait has no effect on it.
    void OnEnter() override { m_left = Get(m_seconds); }

    void OnUpdate() override {
        m_left -= m_unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (m_left <= 0)
            Finish();
    }

    Var<float> m_seconds;
    bool m_unscaled = false;
    float m_left = 0;
};

REGISTER_SCRIPT_ACTION(Wait);

class WaitUntil : public ScriptAction {
    void Describe(Fields& fields) override {
        fields("flag", m_flag);
        fields("is", m_wanted);
    }

    // Tests at once, so that a flag which already has the wanted value costs no frame.
    void OnEnter() override { OnUpdate(); }

    void OnUpdate() override {
        if (Get(m_flag) == m_wanted)
            Finish();
    }

    Var<bool> m_flag;
    bool m_wanted = true;
};

REGISTER_SCRIPT_ACTION(WaitUntil);

class If : public InstantAction {
    void Describe(Fields& fields) override {
        fields("value", m_value);
        fields("equals", m_equals);
        fields("yes", m_yes);
        fields("no", m_no);
    }

    void Run() override {
        // Without "equals" the value is read as a bool: a number other than zero holds, while a
        // text or a list never does, not even the text "true". With it, ScriptValue's comparison
        // decides, where the integer 2 equals 2.0.
        const bool holds = m_equals.IsSet() ? Get(m_value) == Get(m_equals) : Get(m_value).As<bool>();
        SendEvent(holds ? m_yes : m_no);
    }

    Var<ScriptValue> m_value;
    Var<ScriptValue> m_equals;
    std::string m_yes;
    std::string m_no;
};

REGISTER_SCRIPT_ACTION(If);

class Compare : public InstantAction {
    void Describe(Fields& fields) override {
        fields("value", m_value);
        fields("with", m_with);
        fields("less", m_less);
        fields("equal", m_equal);
        fields("greater", m_greater);
    }

    void Run() override {
        // Both sides are read as floats, so a text or an unset variable counts as 0.
        if (Get(m_value) == Get(m_with))
            SendEvent(m_equal);
        else
            SendEvent(Get(m_value) < Get(m_with) ? m_less : m_greater);
    }

    Var<float> m_value;
    Var<float> m_with;
    std::string m_less;
    std::string m_equal;
    std::string m_greater;
};

REGISTER_SCRIPT_ACTION(Compare);

class Send : public InstantAction {
    void Describe(Fields& fields) override {
        fields("event", m_event);
        fields("object", m_object);
    }

    void Run() override {
        // The event goes to each runner on the object, and each one only notes its transition here
        // and takes it in its own update.
        for (const Handle<ScriptRunner>& runner : ObjectOrOwner(m_object)->GetAll<ScriptRunner>())
            runner->SendEvent(Get(m_event));
    }

    Var<std::string> m_event;
    Var<NodeHandle> m_object;
};

REGISTER_SCRIPT_ACTION(Send);

class RandomEvent : public InstantAction {
    void Describe(Fields& fields) override {
        fields("events", m_events);
        fields("weights", m_weights);
    }

    void Run() override {
        // Events without a weight get 1 and surplus weights are dropped: three events with the
        // weights [2] become [2, 1, 1], with a sum of 4.
        m_weights.resize(m_events.size(), 1);
        float pick = Random::Global().Range(0.0f, std::accumulate(m_weights.begin(), m_weights.end(), 0.0f));
        size_t index = 0;
        // Subtracts weights until the pick falls inside one. With [2, 1, 1] a pick of 2.5 leaves
        // 0.5 after the first and stops at the second. The bound on the index gives any rounding
        // remainder to the last event.
        while (index + 1 < m_events.size() && pick >= m_weights[index])
            pick -= m_weights[index++];
        // Throws when there are no events; the runner logs that and counts the action as finished.
        SendEvent(m_events.at(index));
    }

    std::vector<std::string> m_events;
    std::vector<float> m_weights;
};

REGISTER_SCRIPT_ACTION(RandomEvent);

class RandomNumber : public InstantAction {
    void Describe(Fields& fields) override {
        fields("min", m_min);
        fields("max", m_max);
        fields("result", m_result);
    }

    void Run() override { Set(m_result, Random::Global().Range(Get(m_min), Get(m_max))); }

    Var<float> m_min;
    Var<float> m_max = 1.0f;
    Var<float> m_result;
};

REGISTER_SCRIPT_ACTION(RandomNumber);

class RandomItem : public InstantAction {
    void Describe(Fields& fields) override {
        fields("list", m_list);
        fields("result", m_result);
    }

    void Run() override {
        // A value that is not a list converts to an empty one, and an empty list stores an unset
        // value, so no item from an earlier run stays in the result.
        const ScriptValue::List list = Get(m_list);
        Set(m_result, list.empty() ? ScriptValue() : list.at(Random::Global().Range(0, Count(list))));
    }

    Var<ScriptValue::List> m_list;
    Var<ScriptValue> m_result;
};

REGISTER_SCRIPT_ACTION(RandomItem);

class SetVariable : public InstantAction {
    void Describe(Fields& fields) override {
        fields("variable", m_variable);
        fields("value", m_value);
    }

    // The variable must be written as "$count". A plain "count" would be a literal, and Set does
    // nothing for those.
    void Run() override { Set(m_variable, Get(m_value)); }

    Var<ScriptValue> m_variable;
    Var<ScriptValue> m_value;
};

REGISTER_SCRIPT_ACTION(SetVariable);

class AddNumber : public InstantAction {
    void Describe(Fields& fields) override {
        fields("variable", m_variable);
        fields("amount", m_amount);
    }

    // An unset variable counts as 0, so the first run with the default amount gives 1. The sum is
    // a float even if the variable held an integer.
    void Run() override { Set(m_variable, Get(m_variable) + Get(m_amount)); }

    Var<float> m_variable;
    Var<float> m_amount = 1.0f;
};

REGISTER_SCRIPT_ACTION(AddNumber);

} // namespace engine::actions
