#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Property.h"
#include "engine/util/Event.h"

#include <memory>
#include <string>

namespace engine {

enum class Repeating { Restart, BackAndForth };

// Names one run of a value from here to there; see Tweens for making one. It plays from the next tween pass, reads its
// start value when its delay is over, and is gone when it completes, is killed or loses its target. Copies name the
// same run, and one that names none, or none any more, ignores every call.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;

    // Linear unless set.
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int plays, Repeating repeating = Repeating::Restart);
    Tween& SetId(std::string id);
    // The tween dies with this object or component.
    Tween& SetTarget(Handle<Object> target);
    // Ignores the time scale.
    Tween& SetUnscaled();

    // After the delay.
    Tween& OnStart(Action callback);
    Tween& OnUpdate(Action callback);
    Tween& OnComplete(Action callback);

    Tween& Pause();
    Tween& Play();
    // With `complete`, a tween that has an end goes there and runs its callbacks before this returns.
    void Kill(bool complete = false);

    // Made and not yet gone.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    int Loops() const;
    std::string Id() const;

private:
    friend class Tweens;
    struct State;

    explicit Tween(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    template <class Change>
    Tween& Configure(Change change);

    std::shared_ptr<State> m_state;
};

// Makes tweens and runs them, in the order of their making. Placements are local.
class Tweens {
public:
    enum class Turn { Shortest, Full };
    enum class PathShape { Straight, CatmullRom };

    // Takes the eased progress, which some curves carry below 0 or above 1.
    using Apply = std::function<void(float)>;

    // The general form: `begin` runs when the delay is over, and gives what to do from then on.
    static Tween Make(float seconds, std::function<Apply()> begin);

    // T is a float, a vector or a colour.
    template <class T, class Setter>
    static Tween Value(T from, T to, float seconds, Setter set) {
        return To([from] { return from; }, std::move(set), to, seconds);
    }

    template <class T, class Getter, class Setter>
    static Tween To(Getter get, Setter set, T to, float seconds) {
        return Make(seconds, [=]() -> Apply {
            return [set, to, from = T(get())](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
        });
    }

    static Tween Move(NodeHandle node, Vec3 to, float seconds);
    static Tween Scale(NodeHandle node, Vec3 to, float seconds);
    static Tween Rotate(NodeHandle node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
    // Leaves the other two axes alone.
    static Tween Axis(NodeHandle node, Placement placement, int axis, float to, float seconds);
    // From where the object is through every point, at an even pace.
    static Tween Path(NodeHandle node, std::vector<Vec3> points, float seconds, PathShape shape);

    // Both die away and end where they began. `vibrato` is swings a second; `randomness` is the degrees by which a
    // swing may miss the opposite of the last; `elasticity`, from 0 to 1, is how far a punch swings back.
    static Tween Shake(NodeHandle node, Placement placement, Vec3 strength, float seconds, int vibrato,
                       float randomness);
    static Tween Punch(NodeHandle node, Placement placement, Vec3 punch, float seconds, int vibrato, float elasticity);

    // Takes over tweens that have not started, and plays them side by side, each with its own length and ease.
    static Tween Join(const std::vector<Tween>& parts);

    static int ActiveCount();

    // For the runtime.
    static void Update();

private:
    struct Running;
};

} // namespace engine
