/*
 * Keeps the state of running tweens and plays them once per Update. Tween handles and the Running
 * list share each State, so a tween plays on when its maker drops the handle. Update calls
 * Advance, which waits out the delay and then goes through Show, or through Complete at the end. A
 * tween that ends is only marked as gone; the sweep at the end of Update removes it and drops its
 * callbacks.
 */
#include "engine/tween/Tween.h"

#include "engine/platform/Time.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"

namespace engine {

struct Tween::State {
    bool IsActive() const { return !gone && (!target || *target); }
    float TotalSeconds() const { return seconds * static_cast<float>(loops); }

    void Advance(float delta) {
        elapsed += delta;
        const float played = elapsed - delay;
        if (played < 0)
            return;
        // `played` counts all plays together, without the delay. With plays of 2 seconds, 5
        // seconds played is 2.5: play 2, half way.
        if (loops != Endless && played >= TotalSeconds()) {
            Complete();
            return;
        }
        // Only an endless tween gets here with no length, and it stays at progress 0.
        const float plays = seconds > 0 ? played / seconds : 0;
        Show(FloorToInt(plays), plays - std::floor(plays));
    }

    void Complete() {
        // Show runs callbacks, and one that calls Kill with `complete` would otherwise come back
        // in here.
        if (std::exchange(completing, true))
            return;
        // Also starts a tween that is completed during its delay. With two plays back and forth
        // the last is play 1, which runs backwards and so ends at the start value.
        Show(loops - 1, 1);
        if (std::exchange(gone, true))
            return;
        complete = true;
        InvokeOnce(onComplete);
    }

    void Show(int play, float progress) {
        // Marked before the callback runs, so that it happens once. If onStart kills the tween,
        // `begin` is never called.
        if (!std::exchange(started, true)) {
            InvokeOnce(onStart);
            if (IsActive())
                apply = begin();
        }
        if (!IsActive() || !apply)
            return;
        const bool backwards = repeating == Repeating::BackAndForth && play % 2 == 1;
        apply(curve.Evaluate(backwards ? 1 - progress : progress));
        if (IsActive() && onUpdate)
            Invoke(onUpdate);
    }

    // Callbacks often hold the tween that holds them.
    void DropCallbacks() {
        begin = nullptr;
        apply = nullptr;
        onStart = onUpdate = onComplete = nullptr;
    }

    float seconds = 0;
    std::function<Tweens::Apply()> begin;
    Tweens::Apply apply;
    Curve curve;
    float delay = 0;
    int loops = 1;
    Repeating repeating = Repeating::Restart;
    std::string id;
    std::optional<Handle<Object>> target;
    bool unscaled = false;
    Action onStart;
    Action onUpdate;
    Action onComplete;

    float elapsed = 0;
    bool paused = false;
    bool started = false;
    bool completing = false;
    bool complete = false;
    bool gone = false;
};

// Handles can outlive the list, so its end marks their tweens as gone and breaks the cycles that
// callbacks form.
struct Tweens::Running {
    ~Running() {
        for (const auto& tween : tweens) {
            tween->gone = true;
            tween->DropCallbacks();
        }
    }

    std::vector<std::shared_ptr<Tween::State>> tweens;
};

// Settings reach a tween that is already playing too; on one that is gone they do nothing, and the
// chain goes on.
template <class Change>
Tween& Tween::Configure(Change change) {
    if (IsActive())
        change(*m_state);
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    return Configure([&](State& state) { state.curve = std::move(curve); });
}

Tween& Tween::SetDelay(float seconds) {
    return Configure([&](State& state) { state.delay = seconds; });
}

Tween& Tween::SetLoops(int plays, Repeating repeating) {
    return Configure([&](State& state) {
        state.loops = plays < 0 ? Endless : std::max(plays, 1);
        state.repeating = repeating;
    });
}

Tween& Tween::SetId(std::string id) {
    return Configure([&](State& state) { state.id = std::move(id); });
}

Tween& Tween::SetTarget(Handle<Object> target) {
    return Configure([&](State& state) { state.target = target; });
}

Tween& Tween::SetUnscaled() {
    return Configure([](State& state) { state.unscaled = true; });
}

Tween& Tween::OnStart(Action callback) {
    return Configure([&](State& state) { state.onStart = std::move(callback); });
}

Tween& Tween::OnUpdate(Action callback) {
    return Configure([&](State& state) { state.onUpdate = std::move(callback); });
}

Tween& Tween::OnComplete(Action callback) {
    return Configure([&](State& state) { state.onComplete = std::move(callback); });
}

Tween& Tween::Pause() {
    return Configure([](State& state) { state.paused = true; });
}

Tween& Tween::Play() {
    return Configure([](State& state) { state.paused = false; });
}

void Tween::Kill(bool complete) {
    if (!IsActive())
        return;
    // The callbacks may give this handle another tween.
    const std::shared_ptr<State> state = m_state;
    if (complete && state->loops != Endless)
        Guarded([&] { state->Complete(); });
    // The callbacks stay until Update's sweep, as this may be running inside one of them.
    state->gone = true;
}

bool Tween::IsActive() const {
    return m_state && m_state->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !m_state->paused;
}

bool Tween::IsComplete() const {
    return m_state && m_state->complete;
}

int Tween::Loops() const {
    return m_state ? m_state->loops : 0;
}

std::string Tween::Id() const {
    return m_state ? m_state->id : "";
}

Tween Tweens::Make(float seconds, std::function<Apply()> begin) {
    const auto state = std::make_shared<Tween::State>();
    state->seconds = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    Singletons::Get<Running>().tweens.push_back(state);
    return Tween(state);
}

Tween Tweens::Join(const std::vector<Tween>& parts) {
    auto joined = std::make_shared<std::vector<Tween::State>>();
    float seconds = 0;
    for (const Tween& part : parts) {
        // A tween listed twice throws at its second place, because the first has marked it as
        // gone.
        if (!part.IsActive() || part.m_state->started || part.Loops() == Tween::Endless)
            throw std::invalid_argument("only finite tweens that have not started can be joined");
        // Copied before the original is marked, so that the copy stays active and Show still works
        // on it.
        joined->push_back(*part.m_state);
        part.m_state->gone = true;
        seconds = std::max(seconds, joined->back().delay + joined->back().TotalSeconds());
    }

    Apply apply = [joined, seconds](float t) {
        for (Tween::State& part : *joined) {
            const float played = t * seconds - part.delay;
            // Testing for exactly 1 brings every part to its end whatever the rounding. A part
            // without length takes this branch as soon as its delay is over, so the division below
            // never sees zero.
            if (t == 1 || played >= part.TotalSeconds())
                part.Show(part.loops - 1, 1);
            else if (played >= 0)
                part.Show(FloorToInt(played / part.seconds), Repeat(played / part.seconds, 1));
        }
    };
    Tween whole = Make(seconds, [apply] { return apply; });
    // Losing the first part's target stops the whole; losing another's stops just that part,
    // through its own state.
    if (!joined->empty())
        whole.m_state->target = joined->front().target;
    return whole;
}

int Tweens::ActiveCount() {
    return static_cast<int>(std::ranges::count_if(Singletons::Get<Running>().tweens, &Tween::State::IsActive));
}

void Tweens::Update() {
    auto& tweens = Singletons::Get<Running>().tweens;
    if (tweens.empty())
        return;

    // Those that callbacks make wait for the next pass.
    const size_t count = tweens.size();
    // By index, since a callback that makes a tween may move the list's storage. The states are
    // allocated separately and stay put.
    for (size_t i = 0; i < count; ++i) {
        Tween::State& tween = *tweens[i];
        if (!tween.IsActive() || tween.paused)
            continue;
        // A tween whose step fails is ended, so that it does not fail again each frame.
        if (!Guarded([&] { tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta()); }))
            tween.gone = true;
    }

    if (std::ranges::all_of(tweens, &Tween::State::IsActive))
        return;
    // The list is emptied first, because dropping callbacks can run destructors, and a tween made
    // there must not grow the list being walked.
    for (const auto& tween : std::exchange(tweens, {})) {
        if (tween->IsActive())
            tweens.push_back(tween);
        else
            tween->DropCallbacks();
    }
}

} // namespace engine
