#include "ui/overlays/UITips.h"

#include "engine/platform/Screen.h"
#include "engine/tween/Tweeners.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Layout.h"

namespace ui {

using namespace engine;

namespace {

constexpr float ShowSeconds = 3;
constexpr size_t QueueLimit = 5;

} // namespace

UITips::UITips() : TipsWindow("UITips", HudState::NotChange, ShowType::Tips) {
    AnchoredRect& strip = Child<AnchoredRect>("Image");
    strip.SetWidth(static_cast<float>(Screen::Width()));
}

void UITips::ShowTips(const std::string& text, bool needWait) {
    if (m_isShowingTip && needWait) {
        if (m_list.size() < QueueLimit)
            m_list.push_back(text);
        return;
    }

    SetChildText("Text", text);
    if (const Handle<Layout> layout = Child("Image").Get<Layout>())
        layout->Arrange();
    m_uiObject->SetActive(false);
    m_uiObject->SetActive(true);
    m_timer = {};
    Show();
    AlphaTweener& fade = Child<AlphaTweener>("Body");
    fade.ResetToBeginning();
    fade.PlayForward();
    m_isShowingTip = true;
    m_timer = core::PrivateTimer(ShowSeconds, Bind([this] { ShowNext(); }));
}

void UITips::ShowNext() {
    Hide();
    if (m_list.empty()) {
        m_isShowingTip = false;
        return;
    }
    const std::string next = std::move(m_list.front());
    m_list.pop_front();
    ShowTips(next, false);
}

} // namespace ui
