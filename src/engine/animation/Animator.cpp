/*
 * Plays the states of an animator graph on one or more layers. Setters and jump requests only
 * store values and wake the animator; Advance then lets each layer pass time or enter a state, and
 * afterwards takes the transitions that are due. Event handlers and state behaviours run in the
 * middle of this and may restart the animator, which empties m_layers. Restart therefore raises
 * m_run, and the inner steps compare it with the number they started with and return false so that
 * their callers stop. When no layer has anything left to do, ticking is turned off until Wake.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateBehaviour.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/util/Log.h"

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

// Equal and NotEqual compare floats exactly, which suits flags and triggers held as 0 and 1.
bool Passes(const AnimatorTransition::Condition& condition, float value) {
    switch (condition.test) {
    case AnimatorTransition::Test::Equal:
        return value == condition.value;
    case AnimatorTransition::Test::NotEqual:
        return value != condition.value;
    case AnimatorTransition::Test::Less:
        return value < condition.value;
    case AnimatorTransition::Test::Greater:
        return value > condition.value;
    }
    return false;
}

// A state with a negative speed plays its clip from the end.
float ClipTime(const AnimatorState& state, const Clip& clip, float played) {
    // With 0.5 s played of a 2 s clip this gives 1.5. It falls below 0 once played passes the
    // length, and ShowPose hands such times to Wrap.
    return state.speed < 0 ? clip.Length() - played : played;
}

} // namespace

void Animator::Describe(Fields& fields) {
    fields("graph", m_graph);
    fields("speed", m_speed);
}

void Animator::SetGraph(std::shared_ptr<AnimatorGraph> graph) {
    // Restart comes before the swap, so the layers and values of the old graph are gone when the
    // new one arrives. Prepare builds new ones on the next use.
    Restart();
    m_graph = std::move(graph);
    m_overrides.clear();
    Wake();
}

// A trigger is a parameter set to 1 that TakeTransitions puts back to 0. On an inactive owner the
// call is dropped, not remembered.
void Animator::SetTrigger(std::string_view name) {
    if (Owner().IsActiveInHierarchy())
        SetFloat(name, 1);
}

void Animator::SetFloat(std::string_view name, float value) {
    const int parameter = m_graph ? m_graph->FindParameter(name) : -1;
    if (parameter < 0)
        return;
    Prepare();
    // Only a real change raises the revision and wakes the animator, so setting the same value on
    // every frame does not keep it ticking.
    if (std::exchange(m_values[parameter], value) != value) {
        ++m_valuesRevision;
        Wake();
    }
}

float Animator::GetFloat(std::string_view name) const {
    const int parameter = m_graph ? m_graph->FindParameter(name) : -1;
    if (parameter < 0)
        return 0;
    // Before Prepare has run there are no live values, and the authored one is the answer.
    return m_values.empty() ? m_graph->Parameters()[parameter].initial : m_values[parameter];
}

std::vector<std::string> Animator::ParameterNames() const {
    std::vector<std::string> names;
    if (!m_graph)
        return names;
    for (const AnimatorParameter& parameter : m_graph->Parameters())
        names.push_back(parameter.name);
    return names;
}

void Animator::SetSpeed(float speed) {
    if (std::exchange(m_speed, speed) != speed)
        Wake();
}

// The progress is a fraction of the state's length: 0.5 in a 2 s state starts at 1 s.
void Animator::Play(std::string_view state, int layer, float progress) {
    RequestJump(state, layer, 0, progress);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    RequestJump(state, layer, seconds, 0);
}

void Animator::Advance(float seconds) {
    // A handler that calls Advance during a pass returns here, so passes do not nest.
    if (m_advancing || !Owner().IsActiveInHierarchy())
        return;
    // A handler may swap the graph while one of its states is in use.
    const std::shared_ptr<AnimatorGraph> keptAlive = m_graph;
    Prepare();

    // Whatever is set or entered from here on wakes it again.
    m_resting = true;
    m_advancing = true;
    Guarded([&] {
        for (int index = 0; index < Count(m_layers); ++index) {
            // A negative speed counts as 0, so no time passes. A false result means a restart, and
            // the transitions are skipped as well.
            if (!StepLayer(index, seconds * std::max(m_speed, 0.0f)))
                return;
        }
        TakeTransitions();
    });
    m_advancing = false;

    // Layers are asked only if nothing woke the animator during the pass, and the first moving one
    // settles it.
    for (int index = 0; index < Count(m_layers) && m_resting; ++index)
        m_resting = !IsMoving(index);
    SetTicking(!m_resting);
}

int Animator::LayerCount() const {
    return m_graph ? Count(m_graph->Layers()) : 0;
}

// A layer that has not entered a state reports its start state, and an index out of range gives an
// empty state. The result refers into the graph, so it must not outlive it.
const AnimatorState& Animator::CurrentState(int layer) const {
    static const AnimatorState nameless;
    if (layer < 0 || layer >= LayerCount())
        return nameless;
    const AnimatorLayer& authored = m_graph->Layers()[layer];
    const int state = m_layers.empty() ? -1 : m_layers[layer].state;
    return authored.states[state < 0 ? authored.start : state];
}

float Animator::StateLength(int layer) const {
    const std::shared_ptr<Clip>& clip = ClipOf(CurrentState(layer));
    return clip ? clip->Length() : 0;
}

float Animator::StateProgress(int layer) const {
    if (layer < 0 || layer >= Count(m_layers) || m_layers[layer].state < 0)
        return 0;
    // The time played is not wrapped, so a looping 2 s clip after 5 s gives 2.5. A state of no
    // length counts as finished.
    return m_layers[layer].length > 0 ? m_layers[layer].played / m_layers[layer].length : 1;
}

// A null replacement takes the override away. Layers whose clip changes are bound again without a
// fade and keep their time played, so a clip swapped at 1 s goes on from 1 s.
void Animator::OverrideClip(const std::string& clipName, std::shared_ptr<Clip> replacement) {
    if (replacement)
        m_overrides[clipName] = std::move(replacement);
    else
        m_overrides.erase(clipName);

    for (int index = 0; index < Count(m_layers); ++index) {
        const Layer& layer = m_layers[index];
        if (layer.state >= 0 && layer.binding.GetClip() != ClipOf(CurrentState(index))) {
            Wake();
            Rebind(index, 0);
        }
    }
}

void Animator::OnEnable() {
    Wake();
}

void Animator::OnDisable() {
    // If the component alone is turned off and its owner stays active, the layers and values are
    // kept for the next OnEnable.
    if (!Owner().IsActiveInHierarchy())
        Restart();
}

void Animator::Animate() {
    Advance(Time::Delta());
}

void Animator::Prepare() {
    if (!m_graph || !m_layers.empty())
        return;
    m_layers.resize(m_graph->Layers().size());
    for (const AnimatorParameter& parameter : m_graph->Parameters())
        m_values.push_back(parameter.initial);
    ++m_valuesRevision;
}

// The run number goes up first, so steps in progress notice the restart. The layers are moved out
// before their bindings are released, so m_layers is already empty if a release leads back here.
void Animator::Restart() {
    ++m_run;
    m_values.clear();
    ++m_valuesRevision;
    for (Layer& layer : std::exchange(m_layers, {})) {
        layer.earlier.push_back(std::move(layer.binding));
        Release(std::move(layer.earlier));
    }
}

void Animator::Wake() {
    // Advance sets the ticking from m_resting at its end, so a wake during a pass would be lost
    // without this line.
    m_resting = false;
    SetTicking(true);
}

// The jump is only stored, and StepLayer carries it out in the next pass; a later request for the
// same layer replaces it. With AnyLayer the first layer that has the state takes it, and an
// unknown name is ignored.
void Animator::RequestJump(std::string_view state, int layer, float fade, float progress) {
    Prepare();
    for (int index = 0; index < LayerCount(); ++index) {
        const int found = layer == AnyLayer || layer == index ? m_graph->Layers()[index].FindState(state) : -1;
        if (found >= 0) {
            m_layers[index].jump = Jump{found, fade, progress};
            Wake();
            return;
        }
    }
}

bool Animator::StepLayer(int index, float seconds) {
    Layer& layer = m_layers[index];
    if (layer.state >= 0 && !layer.jump)
        return PassTime(index, seconds);
    const Jump jump = layer.jump.value_or(Jump{m_graph->Layers()[index].start});
    // Cleared before Enter, so a jump that a behaviour asks for while the state changes is kept
    // for the next pass.
    layer.jump.reset();
    return Enter(index, jump) && ShowPose(index);
}

bool Animator::PassTime(int index, float seconds) {
    Layer& layer = m_layers[index];
    const AnimatorState& state = CurrentState(index);
    const float from = layer.played;
    // Only the size of the state's speed counts here; ClipTime handles the direction. At speed -2,
    // 0.1 s adds 0.2 to the time played, while the fade below still moves by 0.1.
    const float to = from + seconds * std::abs(state.speed);
    layer.played = to;
    layer.faded += seconds;
    if (!ShowPose(index))
        return false;

    const int run = m_run;
    // Holding the clip keeps it alive if a handler replaces it. After the events only the run
    // number is read, because a handler may have emptied m_layers.
    const std::shared_ptr<Clip> clip = layer.binding.GetClip();
    if (clip && clip->HasEvents()) {
        clip->ForEachEvent(ClipTime(state, *clip, from), ClipTime(state, *clip, to), clip->Loops(),
                           [&](const ClipEvent& event) {
                               if (run == m_run)
                                   Owner().Send({event.name, event.text, event.number, GetNode()});
                           });
    }
    return run == m_run;
}

bool Animator::TakeTransitions() {
    // Every layer sees a trigger before any uses it up.
    std::vector<std::pair<int, const AnimatorTransition*>> due;
    for (int index = 0; index < Count(m_layers); ++index) {
        if (const AnimatorTransition* transition = DueTransition(index))
            due.emplace_back(index, transition);
    }
    if (due.empty())
        return true;

    // Triggers are used up before any state is entered, so one that a behaviour sets during Enter
    // survives for a later pass.
    for (const auto& [index, transition] : due) {
        for (const AnimatorTransition::Condition& condition : transition->conditions) {
            if (m_graph->Parameters()[condition.parameter].isTrigger) {
                m_values[condition.parameter] = 0;
                ++m_valuesRevision;
            }
        }
    }
    for (const auto& [index, transition] : due) {
        if (!Enter(index, {transition->to, transition->fade}))
            return false;
    }
    // All layers are shown again in index order, the same order as in the stepping loop, and no
    // time passes.
    for (int index = 0; index < Count(m_layers); ++index) {
        if (!ShowPose(index))
            return false;
    }
    return true;
}

bool Animator::Enter(int index, Jump jump) {
    const int run = m_run;
    // Calls one hook on each behaviour of a state and stops calling when one of them restarts the
    // animator.
    const auto tell = [&](const AnimatorState& state, auto hook) {
        for (const auto& behaviour : state.behaviours) {
            if (run == m_run)
                Guarded([&] { ((*behaviour).*hook)(*this, state, index); });
        }
        return run == m_run;
    };

    // The new state's own transitions have not been looked at yet, so at least one more pass is
    // needed.
    Wake();
    if (m_layers[index].state >= 0 && !tell(CurrentState(index), &StateBehaviour::OnStateExit))
        return false;

    m_layers[index].state = jump.state;
    if (!Rebind(index, jump.fade))
        return false;
    // Must follow Rebind, which sets the length of the new state: progress 0.25 of 4 s starts at 1
    // s.
    m_layers[index].played = jump.progress * m_layers[index].length;

    const AnimatorState& state = CurrentState(index);
    if (!tell(state, &StateBehaviour::OnStateEnter))
        return false;
    Guarded([&] { StateEntered(state, index); });
    return run == m_run;
}

// Expects layer.state to be set already, since both clip and length come from CurrentState. Old
// bindings are kept if the state holds or fades in, and released otherwise. With A and B kept and
// a second binding of A now leaving, the older A is released and B and the newer A remain.
bool Animator::Rebind(int index, float fade) {
    Layer& layer = m_layers[index];
    const AnimatorState& state = CurrentState(index);
    Pose::Binding previous = std::exchange(layer.binding, m_pose.Bind(ClipOf(state), Owner()));
    layer.length = StateLength(index);
    layer.fade = fade;
    layer.faded = 0;

    // Going round a circle of holding states must not pile up bindings of the same clip.
    const bool keeps = state.hold || fade > 0;
    std::vector<Pose::Binding> over;
    for (Pose::Binding& binding : std::exchange(layer.earlier, {}))
        (keeps && binding.GetClip() != previous.GetClip() ? layer.earlier : over).push_back(std::move(binding));
    (keeps ? layer.earlier : over).push_back(std::move(previous));
    for (Pose::Binding& binding : layer.earlier)
        binding.Mark();
    return Release(std::move(over));
}

bool Animator::ShowPose(int index) {
    Layer& layer = m_layers[index];
    const AnimatorState& state = CurrentState(index);
    // With 0.1 s of a 0.4 s fade gone the weight is 0.25. A fade of 0 goes straight to 1 and is
    // not used as a divisor.
    const float weight = layer.faded < layer.fade ? layer.faded / layer.fade : 1;
    // A state that holds leaves the earlier bindings as they are; otherwise they are relaxed and,
    // at full weight, released.
    if (!state.hold && !layer.earlier.empty()) {
        for (Pose::Binding& binding : layer.earlier)
            binding.Relax(weight);
        if (weight == 1 && !Release(std::exchange(layer.earlier, {})))
            return false;
    }

    const int run = m_run;
    if (const Clip* clip = layer.binding.GetClip().get())
        layer.binding.Apply(clip->Wrap(ClipTime(state, *clip, layer.played), clip->Loops()), weight);
    return run == m_run;
}

bool Animator::Release(std::vector<Pose::Binding> bindings) {
    const int run = m_run;
    for (Pose::Binding& binding : bindings)
        m_pose.Release(binding, Pose::Leave::AtRest);
    return run == m_run;
}

const AnimatorTransition* Animator::DueTransition(int index) {
    Layer& layer = m_layers[index];
    // If neither the state nor a value has changed since nothing was due, only transitions with a
    // time limit can have become due, so the others are skipped.
    const bool unchanged = layer.quietState == layer.state && layer.quietValues == m_valuesRevision;
    for (const AnimatorTransition& transition : m_graph->Layers()[index].fromAny) {
        if (unchanged && !transition.after)
            continue;
        // A flag that stays set would otherwise restart its state on every frame.
        const bool repeats = transition.to == layer.state && !transition.usesTrigger;
        if (!repeats && IsDue(transition, index))
            return &transition;
    }
    // Transitions from any state come first, and within each list the first one due wins.
    for (const AnimatorTransition& transition : CurrentState(index).transitions) {
        if ((!unchanged || transition.after) && IsDue(transition, index))
            return &transition;
    }
    layer.quietState = layer.state;
    layer.quietValues = m_valuesRevision;
    return nullptr;
}

bool Animator::IsDue(const AnimatorTransition& transition, int index) const {
    for (const AnimatorTransition::Condition& condition : transition.conditions) {
        if (!Passes(condition, m_values[condition.parameter]))
            return false;
    }
    // With after at 0.9 and a length of 2 s, the transition is due from 1.8 s on. Without after,
    // the conditions alone decide.
    return !transition.after || m_layers[index].played >= *transition.after * m_layers[index].length;
}

bool Animator::IsMoving(int index) const {
    const Layer& layer = m_layers[index];
    const AnimatorState& state = CurrentState(index);
    if (m_speed <= 0)
        return false;
    if (layer.faded < layer.fade)
        return true;
    if (state.speed == 0 || layer.length == 0)
        return false;

    // A length other than 0 means a clip is bound, since StateLength gives 0 without one.
    const Clip& clip = *layer.binding.GetClip();
    // A looping clip that neither binds anything nor has events changes nothing, so it alone does
    // not keep the animator awake.
    if (layer.played < layer.length || (clip.Loops() && (!layer.binding.IsEmpty() || clip.HasEvents())))
        return true;
    // A limit may lie past the end of the clip: 1.5 on a 2 s clip is reached at 3 s, so time must
    // go on until then.
    const auto isAhead = [&](const AnimatorTransition& transition) {
        return layer.played < transition.after.value_or(0) * layer.length;
    };
    return std::ranges::any_of(state.transitions, isAhead) ||
           std::ranges::any_of(m_graph->Layers()[index].fromAny, isAhead);
}

// Overrides go by clip name, so one replacement serves every state whose clip has that name. The
// reference may point into m_overrides and lasts only until that entry changes.
const std::shared_ptr<Clip>& Animator::ClipOf(const AnimatorState& state) const {
    const auto replacement = state.clip ? m_overrides.find(state.clip->Name()) : m_overrides.end();
    return replacement == m_overrides.end() ? state.clip : replacement->second;
}

} // namespace engine
