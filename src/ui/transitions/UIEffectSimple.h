#pragma once

#include "core/base/PrivateTimer.h"
#include "engine/scene/Component.h"

namespace ui {

class ShowSimpleUIEffect;

// Shows and hides a window through the ShowSimpleUIEffect on or below its object.
class UIEffectSimple : public engine::Component {
public:
    // The effect starts in the next update.
    void PrepareShow(engine::Action onShown);
    void PlayHideEffect(engine::Action completion);
    void RemoveTweener();
    void ResetToBeginningTest();

private:
    void Update() override;

    engine::Handle<ShowSimpleUIEffect> _effect;
    bool _isPrepareShow = false;
    core::PrivateTimer m_timer;
};

} // namespace ui
