#include "engine/animation/StateBehaviour.h"
#include "ui/windows/WindowHost.h"

namespace ui {

using namespace engine;

namespace {

// Put on the state that the story dialog's close animation leads to: entering it finishes the dialog.
class UIDialogStateMachineClose : public StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorState&, int) const override { WindowHost::Get().FinishStoryDialog(); }
};

} // namespace

REGISTER_STATE_BEHAVIOUR(UIDialogStateMachineClose);

} // namespace ui
