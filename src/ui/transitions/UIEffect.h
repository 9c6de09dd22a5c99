#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace ui {

class UIBase;

// Shows and closes a window through its animator. Three behaviours on the animator's states report back:
// UIStateMachineShow when its state is left, UIStateMachineClose and UIStateMachineFinishStep1 when theirs is entered.
// Clip events named like the three On... methods do the same.
class UIEffect : public engine::Component {
public:
    // The move-in starts, and the window's buttons come on, in the next update.
    void Init(engine::Action onShown, UIBase& ui);
    // Calls back at once when there is nothing to play backwards.
    void Close(engine::Action onClosed);

    void PlayAnimByTrigger(std::string_view trigger);
    // The move-in has played for some time: until then the window looks as it did before it was shown.
    bool HasBegunMoveIn() const;
    void SetFinishStep1(engine::Action action) { m_FinishStep1Action = std::move(action); }
    // Parks the controlled children off the screen.
    void ResetAnimChildPos();

    void OnShowEffectPlayOver() { engine::Invoke(m_showEffectEndAction); }
    void OnHideEffectPlayOver();
    void OnFinishStep1() { engine::Invoke(m_FinishStep1Action); }

    void Describe(engine::Fields& fields) override;

    std::string defaultMoveOutTrigger = "move_out";
    std::string defaultMoveInTrigger = "move_in";
    std::string moveOutTrigger;
    std::string moveInTrigger;
    std::vector<engine::NodeHandle> ControlledChild;
    engine::Handle<engine::Animator> animator;

private:
    void Awake() override { ResetAnimChildPos(); }
    void Update() override;
    void OnMessage(const engine::Message& message) override;

    engine::Action m_closeEffectEndAction;
    engine::Action m_showEffectEndAction;
    engine::Action m_FinishStep1Action;
    engine::Action m_enableButtons;
    bool moveIn = false;
};

} // namespace ui
