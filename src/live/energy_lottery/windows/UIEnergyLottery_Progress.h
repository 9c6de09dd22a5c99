#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
class Label;
class Slider;
} // namespace engine

namespace live {

// The energy bar of the lottery on the level-won window: the day's energy against the cost of the next spin. It
// flickers when a spin can be made now.
class UIEnergyLottery_Progress : public engine::Component {
public:
    void SetProgress();
    void Play();
    void ShowLinker();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Start() override;

    engine::Handle<engine::Label> progress;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::ClipPlayer> anim;
    engine::NodeHandle linker;
    engine::NodeHandle FX_Particles_StageInfo;
    engine::NodeHandle FX_Particles_StageWin;
    int showCurrent = 0;
    bool isShowLinker = false;
};

} // namespace live
