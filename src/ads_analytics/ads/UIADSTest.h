#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace ads_analytics {

// A screen for trying the ad plug-in on a device: it starts the bridge, shows whether a video is loaded and plays one
// when its button is pressed.
class UIADSTest : public engine::Component {
public:
    bool CanPlayVideo();
    void PlayVideo();
    // Runs when the video pays out.
    void onPlayVideo();

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Label> canPlay;
    engine::Handle<engine::Label> result;
    engine::Handle<engine::Button> playButton;

private:
    void Awake() override;
    void Update() override;

    engine::Lifetime m_lifetime;
};

} // namespace ads_analytics
