#include "ui/overlays/UIWaiting.h"

#include "engine/platform/Time.h"

namespace ui {

using namespace engine;

namespace {

constexpr float LongestWait = 5;

} // namespace

UIWaiting::UIWaiting() : WaitingWindow("UIWaiting", HudState::NotChange, ShowType::Waiting) {
    m_trans = &Child("Image");
}

void UIWaiting::ShowWaiting() {
    m_timer = {};
    Show();
    m_timer = core::PrivateTimer(LongestWait, Bind([this] {
                                     if (IsVisible())
                                         Hide();
                                 }));
}

void UIWaiting::OnUpdate() {
    m_timer.Update();
    // A step of 30 degrees every five frames, like a clock's hand.
    const int steps = Time::FrameCount() / 5;
    m_trans->SetLocalAngles({0, 0, -30 * static_cast<float>(steps)});
}

} // namespace ui
