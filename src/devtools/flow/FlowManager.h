#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Event.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace devtools {

// Runs named contexts, each an ordered list of steps, one step or one group of parallel steps at a time. Contexts wait
// in arrival order; a high-priority one cuts in before all of them, cutting short the step that was running. The
// program moves a step on by completing it here. Main thread only.
class FlowManager : public core::Manager<FlowManager> {
public:
    static constexpr const char* DuplicateError = "重复的单例!";
    static constexpr const char* TAG = "FlowManager";

    enum class FlowContextState { None, Start, Playing, Complete };
    enum class ContextPriority { Normal, High };
    enum class FlowState { None, Start, Playing, Complete, Interrupt };

    class Flow {
    public:
        explicit Flow(std::string name) : m_flowName(std::move(name)) {}

        Flow& If(std::function<bool()> condition);
        Flow& Then(engine::Action callback);
        Flow& OnComplete(engine::Action callback);
        Flow& OnInterrupt(engine::Action callback);
        // Consecutive parallel steps run together as one group.
        Flow& Parallel();

        const std::string& FlowName() const { return m_flowName; }
        bool IsParallel() const { return m_parallel; }
        FlowState State() const { return m_state; }

        // False, and the condition gone, when the condition refuses the step.
        bool Start();
        void Update();
        // Only marks the step: one completed this way stays in its context's list.
        void Complete() { ChangeState(FlowState::Complete); }
        void Interrupt() { ChangeState(FlowState::Interrupt); }
        // A step that was completed or interrupted does not go back to playing.
        void ChangeState(FlowState state);

    private:
        engine::Action m_onThen;
        engine::Action m_onInterrupt;
        engine::Action m_onComplete;
        FlowState m_state = FlowState::None;
        std::function<bool()> m_startCondition;
        std::string m_flowName;
        bool m_parallel = false;
    };

    using FlowPtr = std::shared_ptr<Flow>;

    class FlowContext {
    public:
        FlowContext(std::string name, ContextPriority priority, engine::Action onComplete)
            : m_priority(priority), m_onContextComplete(std::move(onComplete)), m_name(std::move(name)) {}

        const std::string& Name() const { return m_name; }
        ContextPriority Priority() const { return m_priority; }
        bool IsNew() const { return m_isnew; }

        void Add(FlowPtr flow);
        void Remove(const FlowPtr& flow);
        void Clear();
        int GetFlowCount() const { return static_cast<int>(m_list.size()); }
        // Starts the next step or group; false when none is left.
        bool NextFlow();
        // Every running step is completed and leaves the list.
        void CompleteFlow();
        void Interrupt();
        void CompleteContext();
        // True when the running group has finished this frame.
        bool Update();
        void Pause() { isPause = true; }
        void Resume() { isPause = false; }
        bool IsPause() const { return isPause; }
        void Dump() const;

        const std::vector<FlowPtr>& Running() const { return m_currentFlows; }

    private:
        std::vector<FlowPtr> m_list;
        std::vector<FlowPtr> m_currentFlows;
        bool m_isnew = true;
        ContextPriority m_priority;
        engine::Action m_onContextComplete;
        std::string m_name;
        bool isPause = false;
    };

    using ContextPtr = std::shared_ptr<FlowContext>;

    // Building a context: Begin, one or more Charge, then End.
    void Begin(const std::string& contextName, ContextPriority priority = ContextPriority::Normal,
               engine::Action onComplete = nullptr);
    Flow& Charge(const std::string& flowName);
    void End();

    // Once a frame, by the owner.
    void Update();
    void GoToNextFlow();
    void Interrupt();
    void Pause(const std::string& name);
    bool Resume(const std::string& name);

    FlowContextState State() const { return m_contextState; }
    ContextPtr Playing() const { return m_playingContext; }

private:
    void ChangeContextState(FlowContextState state);

    std::vector<ContextPtr> m_contextStack;
    std::deque<ContextPtr> m_contextQueue;
    FlowContextState m_contextState = FlowContextState::None;
    ContextPtr m_newContext;
    ContextPtr m_playingContext;
};

} // namespace devtools
