#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Component.h"

#include <map>

namespace engine {

// Runs an AnimatorGraph on its object: {"type": "Animator", "graph": "Door"}, or with the graph spelt out.
//
// Each layer is in one state and takes at most one transition a frame; later layers pose over earlier ones. What a
// state moved returns to rest when the state is left. Setters only take note: states change, and behaviours run, in
// the animation pass or in Advance. Unknown parameters and states are ignored. Disabling the animator pauses it;
// deactivating its object makes it start afresh. While nothing moves or is due it costs nothing.
class Animator : public Component {
public:
    static constexpr int AnyLayer = -1;

    void Describe(Fields& fields) override;

    const std::shared_ptr<AnimatorGraph>& Graph() const { return m_graph; }
    // Starts afresh, without overrides.
    void SetGraph(std::shared_ptr<AnimatorGraph> graph);

    // Stays set until a transition takes it. An inactive object does not hear it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    std::vector<std::string> ParameterNames() const;

    // At 0 time stands still, but transitions are still taken.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);

    // Goes to a state, in the first layer that has it unless one is given. `progress` is a share of its length.
    void Play(std::string_view state, int layer = AnyLayer, float progress = 0);
    void CrossFade(std::string_view state, float seconds, int layer = AnyLayer);
    // Does a frame's work now. With 0 seconds it shows the effect of what was just set.
    void Advance(float seconds);

    int LayerCount() const;
    // A nameless state for a layer that is not there.
    const AnimatorState& CurrentState(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const { return CurrentState(layer).IsName(name); }
    // Seconds, with overrides.
    float StateLength(int layer = 0) const;
    // Times played through: 1 or more once a clip has ended.
    float StateProgress(int layer = 0) const;
    // Nothing will happen until something is set.
    bool IsResting() const { return m_resting; }

    // Plays another clip wherever the graph has the one of that name. Null gives the graph's own back.
    void OverrideClip(const std::string& clipName, std::shared_ptr<Clip> replacement);

    // After the behaviours of the state.
    Event<const AnimatorState&, int /*layer*/> StateEntered;

private:
    struct Jump {
        int state = 0;
        float fade = 0;
        float progress = 0;
    };

    struct Layer {
        // -1 until the first state is entered.
        int state = -1;
        float played = 0;
        float length = 0;
        std::optional<Jump> jump;
        Pose::Binding binding;
        // What earlier states moved: held, or fading out.
        std::vector<Pose::Binding> earlier;
        float fade = 0;
        float faded = 0;
        // The state and the parameters' revision when the last look for a due transition found none: until either
        // changes, only a transition that waits for its time can become due.
        int quietState = -2;
        uint64_t quietValues = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    void Prepare();
    void Restart();
    void Wake();
    void RequestJump(std::string_view state, int layer, float fade, float progress);

    // Each of these may run game code, and gives false when that has restarted the animator.
    bool StepLayer(int index, float seconds);
    bool PassTime(int index, float seconds);
    bool TakeTransitions();
    bool Enter(int index, Jump jump);
    bool Rebind(int index, float fade);
    bool ShowPose(int index);
    bool Release(std::vector<Pose::Binding> bindings);

    const AnimatorTransition* DueTransition(int index);
    bool IsDue(const AnimatorTransition& transition, int index) const;
    bool IsMoving(int index) const;
    const std::shared_ptr<Clip>& ClipOf(const AnimatorState& state) const;

    std::shared_ptr<AnimatorGraph> m_graph;
    float m_speed = 1;

    std::vector<float> m_values;
    // Counts the changes of the values.
    uint64_t m_valuesRevision = 0;
    std::vector<Layer> m_layers;
    std::map<std::string, std::shared_ptr<Clip>> m_overrides;
    Pose m_pose;
    // Counts the restarts.
    int m_run = 0;
    bool m_resting = false;
    bool m_advancing = false;
};

} // namespace engine
