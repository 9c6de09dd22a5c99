#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/script/Variables.h"
#include "engine/util/Event.h"

// Lets scripts name an action class. It goes in the class's source file, inside its namespace. Names that come from a
// table are given to TypeRegistry<ScriptAction>::Register directly.
#define REGISTER_SCRIPT_ACTION(Type)                                                                                   \
    [[maybe_unused]] static const bool registered##Type =                                                              \
        ::engine::TypeRegistry<::engine::ScriptAction>::Register(#Type, [] { return std::make_unique<Type>(); })

namespace engine {

class ScriptRunner;

// One thing that a script does. It is entered, is updated from the next frame on until it finishes, and is told when
// its state is left. Each running script has its own, which lasts from one entry to the next. An action whose hook
// throws is logged and counts as finished.
class ScriptAction {
public:
    virtual ~ScriptAction() = default;

    virtual void Describe(Fields&) {}

protected:
    // Before every entry.
    virtual void OnReset() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    // Finished or not, and also when the script is destroyed.
    virtual void OnExit() {}

    // Only marks the action: the script moves on in its own update.
    void Finish() { m_finished = true; }
    bool IsFinished() const { return m_finished; }
    // Finish as a callback, which does nothing once this entry is over.
    Action Finisher();
    // Any callback, made safe in the same way.
    template <class Function>
    auto Bind(Function function) const {
        return m_entry.Bind(std::move(function));
    }

    // See ScriptRunner::SendEvent.
    void SendEvent(const std::string& event);

    ScriptRunner& Runner() const { return *m_runner; }
    // The script's object.
    Node& Owner() const;

    // T's zero for a parameter or variable that is unset.
    template <class T>
    T Get(const Var<T>& parameter) const {
        if constexpr (std::is_same_v<T, NodeHandle>)
            return ObjectOf(parameter);
        else
            return ValueOf(parameter).template As<T>();
    }

    // The object that the parameter gives, or the script's own when the author left it out.
    NodeHandle ObjectOrOwner(const Var<NodeHandle>& parameter) const;
    // Does nothing unless the parameter names a variable.
    void Set(const VarBase& parameter, ScriptValue value);

private:
    friend class ScriptRunner;

    const ScriptValue& ValueOf(const VarBase& parameter) const;
    NodeHandle ObjectOf(const VarBase& parameter) const;

    ScriptRunner* m_runner = nullptr;
    Lifetime m_entry;
    bool m_finished = false;
};

// An action that finishes in the call in which it is entered.
class InstantAction : public ScriptAction {
protected:
    virtual void Run() = 0;

private:
    void OnEnter() final {
        Run();
        Finish();
    }
};

} // namespace engine
