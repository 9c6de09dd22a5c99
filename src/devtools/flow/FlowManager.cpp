/*
 * Runs contexts of steps as a small state machine driven by FlowManager::Update. Begin, Charge and
 * End build a context and file it: normal ones at the back of a queue, high ones on top of a stack
 * that is looked at first. In the Start state, Update picks a context and starts its first step or
 * group; in Playing, it updates the running steps and starts the next ones when they are done.
 * Completing or interrupting a step only sets its state, and the matching callback runs in
 * Flow::Update.
 */
#include "devtools/flow/FlowManager.h"

#include "core/base/Debug.h"
#include "ui/agile/SafeCall.h"

#include <algorithm>
#include <stdexcept>

namespace devtools {

using Flow = FlowManager::Flow;
using FlowContext = FlowManager::FlowContext;

namespace {

constexpr const char* WrongOrder = "调用流程应为Begin()--->Charge()---->End()";

// Both states last until the next Flow::Update, which runs the matching callback and puts the step
// back to None.
bool IsDone(FlowManager::FlowState state) {
    return state == FlowManager::FlowState::Complete || state == FlowManager::FlowState::Interrupt;
}

} // namespace

Flow& Flow::If(std::function<bool()> condition) {
    m_startCondition = std::move(condition);
    return *this;
}

Flow& Flow::Then(engine::Action callback) {
    m_onThen = std::move(callback);
    return *this;
}

Flow& Flow::OnComplete(engine::Action callback) {
    m_onComplete = std::move(callback);
    return *this;
}

Flow& Flow::OnInterrupt(engine::Action callback) {
    m_onInterrupt = std::move(callback);
    return *this;
}

Flow& Flow::Parallel() {
    m_parallel = true;
    return *this;
}

bool Flow::Start() {
    if (m_state != FlowState::None)
        throw std::logic_error("重复执行的Flow!");
    // Taken out before it is asked, so the condition is asked at most once. A refusal leaves the
    // state at None.
    const std::function<bool()> condition = std::exchange(m_startCondition, nullptr);
    if (condition && !condition())
        return false;
    ChangeState(FlowState::Start);
    return true;
}

void Flow::Update() {
    switch (m_state) {
    case FlowState::Interrupt:
        ui::SafeCall::Call(m_onInterrupt);
        m_state = FlowState::None;
        break;
    case FlowState::Complete:
        ui::SafeCall::Call(m_onComplete);
        m_state = FlowState::None;
        break;
    case FlowState::Start:
        ui::SafeCall::Call(m_onThen);
        ChangeState(FlowState::Playing);
        break;
    case FlowState::None:
    case FlowState::Playing:
        break;
    }
}

void Flow::ChangeState(FlowState state) {
    // The action run in the Start case of Flow::Update may itself complete the step. The move to
    // Playing that follows is then dropped, and the next Update runs m_onComplete.
    if (state == FlowState::Playing && IsDone(m_state))
        return;
    m_state = state;
}

void FlowContext::Add(FlowPtr flow) {
    m_list.push_back(std::move(flow));
    m_isnew = false;
}

void FlowContext::Remove(const FlowPtr& flow) {
    std::erase(m_list, flow);
}

void FlowContext::Clear() {
    m_list.clear();
    m_isnew = true;
    m_name.clear();
}

// Steps that refuse to start are removed, and the loop goes on until a group has at least one
// running step or the list is empty. With parallel A and B followed by a plain C, the first group
// is A and B; if A refuses, B runs alone, and if both refuse, C is tried in the same call.
bool FlowContext::NextFlow() {
    for (;;) {
        m_currentFlows.clear();
        if (m_list.empty())
            return false;
        std::vector<FlowPtr> group{m_list.front()};
        if (group.front()->IsParallel()) {
            for (size_t i = 1; i < m_list.size() && m_list[i]->IsParallel(); ++i)
                group.push_back(m_list[i]);
        }
        // By index over a copy: a start condition may itself touch this context.
        for (size_t i = 0; i < group.size(); ++i) {
            if (group[i]->Start())
                m_currentFlows.push_back(group[i]);
            else
                Remove(group[i]);
        }
        if (!m_currentFlows.empty())
            return true;
    }
}

// The steps leave m_list but stay in m_currentFlows, so the next Update still finds them, runs
// their callbacks and reports the group as finished.
void FlowContext::CompleteFlow() {
    const std::vector<FlowPtr> running = m_currentFlows;
    for (const FlowPtr& flow : running) {
        flow->Complete();
        Remove(flow);
    }
}

void FlowContext::Interrupt() {
    const std::vector<FlowPtr> running = m_currentFlows;
    for (const FlowPtr& flow : running) {
        flow->Interrupt();
        Remove(flow);
    }
}

void FlowContext::CompleteContext() {
    ui::SafeCall::Call(m_onContextComplete);
}

bool FlowContext::Update() {
    const std::vector<FlowPtr> running = m_currentFlows;
    // Counted before the steps are updated, because Flow::Update puts a finished step back to
    // None.
    const auto done = std::ranges::count_if(running, [](const FlowPtr& flow) { return IsDone(flow->State()); });
    for (const FlowPtr& flow : running)
        flow->Update();
    // An empty group would give 0 == 0, so at least one finished step is required as well.
    return done > 0 && done == static_cast<std::ptrdiff_t>(running.size());
}

void FlowContext::Dump() const {
    for (const FlowPtr& flow : m_list)
        core::GameDebug::Log(TAG, flow->FlowName());
}

void FlowManager::Begin(const std::string& contextName, ContextPriority priority, engine::Action onComplete) {
    if (m_newContext)
        throw std::logic_error(m_newContext->Name() + " 尚未调用End()!");
    m_newContext = std::make_shared<FlowContext>(contextName, priority, std::move(onComplete));
}

Flow& FlowManager::Charge(const std::string& flowName) {
    if (!m_newContext)
        throw std::logic_error("调用Begin后才能Charge");
    const FlowPtr flow = std::make_shared<Flow>(flowName);
    m_newContext->Add(flow);
    return *flow;
}

void FlowManager::End() {
    // IsNew turns false with the first Add, so a context without steps is refused here and stays
    // open for Charge.
    if (!m_newContext || m_newContext->IsNew())
        throw std::logic_error(WrongOrder);
    const ContextPtr context = std::exchange(m_newContext, nullptr);
    // A high context ends the running step and takes over at the next Update. If the cut context
    // held A and B with A running, A is already off its list, so it goes on with B when it is
    // picked again.
    if (context->Priority() == ContextPriority::High) {
        m_contextStack.push_back(context);
        if (m_playingContext)
            m_playingContext->CompleteFlow();
        ChangeContextState(FlowContextState::Start);
    } else {
        m_contextQueue.push_back(context);
        // While another context is playing, the new one just waits; ChangeContextState returns to
        // Start when the current one completes.
        if (!m_playingContext)
            ChangeContextState(FlowContextState::Start);
    }
}

void FlowManager::Update() {
    switch (m_contextState) {
    case FlowContextState::Start:
        // The last high context pushed comes first, then the oldest normal one. The pick stays in
        // its container until it completes, which lets a cut context be found again.
        m_playingContext = !m_contextStack.empty()   ? m_contextStack.back()
                           : !m_contextQueue.empty() ? m_contextQueue.front()
                                                     : nullptr;
        if (m_playingContext) {
            // GoToNextFlow does nothing for a paused context, so the pause is lifted first.
            m_playingContext->Resume();
            GoToNextFlow();
        } else {
            ChangeContextState(FlowContextState::Complete);
        }
        break;
    case FlowContextState::Playing:
        // The local pointer keeps the context alive while its callbacks run, even if they change
        // m_playingContext.
        if (const ContextPtr playing = m_playingContext; playing && playing->Update())
            ChangeContextState(playing->NextFlow() ? FlowContextState::Playing : FlowContextState::Complete);
        break;
    case FlowContextState::None:
    case FlowContextState::Complete:
        break;
    }
}

void FlowManager::GoToNextFlow() {
    const ContextPtr playing = m_playingContext;
    if (!playing || playing->IsPause())
        return;
    if (m_contextState == FlowContextState::Start) {
        const bool started = playing->GetFlowCount() > 0 && playing->NextFlow();
        ChangeContextState(started ? FlowContextState::Playing : FlowContextState::Complete);
    } else if (m_contextState == FlowContextState::Playing) {
        // This only marks the running steps, and the next one starts in Update. Two calls before
        // that Update mark the same steps twice and do not skip one, as long as the list still
        // holds others.
        if (playing->GetFlowCount() > 0)
            playing->CompleteFlow();
        else
            ChangeContextState(FlowContextState::Complete);
    }
}

void FlowManager::Interrupt() {
    if (m_contextState == FlowContextState::Playing && m_playingContext)
        m_playingContext->Interrupt();
}

void FlowManager::Pause(const std::string& name) {
    if (m_playingContext && m_playingContext->Name() == name)
        m_playingContext->Pause();
}

// Besides lifting the pause, this calls GoToNextFlow, so in the Playing state the step that was
// running is completed. The result is false for another name or a context that is not paused.
bool FlowManager::Resume(const std::string& name) {
    const ContextPtr playing = m_playingContext;
    if (!playing || playing->Name() != name || !playing->IsPause())
        return false;
    playing->Resume();
    GoToNextFlow();
    return true;
}

void FlowManager::ChangeContextState(FlowContextState state) {
    m_contextState = state;
    if (state != FlowContextState::Complete)
        return;
    // The context leaves its container before its callback runs, so a callback that builds a new
    // context finds the finished one gone. The front and back checks keep a different context from
    // being popped.
    if (const ContextPtr playing = m_playingContext) {
        if (playing->Priority() == ContextPriority::Normal) {
            if (!m_contextQueue.empty() && m_contextQueue.front() == playing)
                m_contextQueue.pop_front();
        } else if (!m_contextStack.empty() && m_contextStack.back() == playing) {
            m_contextStack.pop_back();
        }
        playing->CompleteContext();
    }
    // Looked at after the callback, so a context it added is counted too. The finished one stays
    // in m_playingContext until the next Update picks its successor.
    if (!m_contextStack.empty() || !m_contextQueue.empty()) {
        m_contextState = FlowContextState::Start;
    } else {
        m_playingContext = nullptr;
    }
}

} // namespace devtools
