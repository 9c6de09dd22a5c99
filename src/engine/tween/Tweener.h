#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"

namespace engine {

NAMED_ENUM(TweenStyle, Once, Loop, PingPong);

// A tween that is authored on an object and can be played again and again, either way. It runs while it is enabled,
// so one that is authored enabled plays by itself, and it disables itself when a single play ends.
//
//     {"type": "ScaleTweener", "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.3, "delay": 0, "curve": "OutBack",
//      "style": "Once", "unscaled": false, "finishMessage": "OnGrown", "finishReceiver": ".."}
class Tweener : public Component {
public:
    void Describe(Fields& fields) override;

    // Enables it and goes on from where it is.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Shows the end that it last played from, and makes the delay count again.
    void ResetToBeginning();
    // Forwards from the start, whichever way it last played.
    void Restart();

    // From 0 to 1, before easing.
    float Factor() const { return m_factor; }
    void SetFactor(float factor) { m_factor = Clamp01(factor); }
    // Shows the value at a factor without moving there.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Takes the place of every handler, the authored message included.
    void SetOnFinished(Action handler);

    // Readies the object's T, added when missing, to play once from the start, with no handlers.
    template <class T>
    static Handle<T> Begin(Node& node, float seconds) {
        const Handle<T> tweener = node.GetOrAdd<T>();
        tweener->Rearm(seconds);
        return tweener;
    }

    float duration = 1;
    float delay = 0;
    Curve curve;
    TweenStyle style = TweenStyle::Once;
    // Ignores the time scale.
    bool unscaled = false;

    // After each single play. Handlers stay for the next.
    Event<> Finished;

protected:
    // The factor is eased.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void Update() override;
    void OnDisable() override { m_waited = 0; }
    void Rearm(float seconds);
    void Finish();

    std::string m_finishMessage;
    // The tweener's own object unless set.
    NodeHandle m_finishReceiver;

    float m_factor = 0;
    float m_waited = 0;
    bool m_forward = true;
};

} // namespace engine
