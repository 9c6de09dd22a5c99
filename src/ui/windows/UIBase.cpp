/*
 * Finds a window's children, keeps its button handlers and places its parts on screens of other
 * widths than the design's. Registering a button only fills a table; SetButtonsEnable connects or
 * clears the handlers. Placement divides the screen's width by the window's fit ratio, which gives
 * positions in the window's own units. SetScale has to run before the AlignBottom calls that are
 * not static, since they do nothing until it has set m_isScale.
 */
#include "ui/windows/UIBase.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/UI_Extensions.h"
#include "ui/windows/ScreenFit.h"

#include <fmt/format.h>

namespace ui {

using namespace engine;

namespace {

class WindowOwner : public Component {
public:
    // A strong reference: the window lives at least as long as this component holds it.
    std::shared_ptr<UIBase> window;

private:
    void OnMessage(const Message& message) override {
        // A window or list item hears of a change of language here only after TieToObject has run.
        if (message.name == "OnLocalize" && window)
            window->OnLocalize();
    }
};

float ScreenWidth() {
    return static_cast<float>(Screen::Width());
}

// How far SetScale shrinks the window that holds the node, or would.
float FitRatio(const Node& node) {
    return ScreenFit::ScaleFor(node);
}

// The width of the screen in the units of the window that holds the node.
float FittedWidth(const Node& node) {
    // A screen 1440 wide gives 1920 units at ratio 0.75, but 1600 at ratio 0.9, where ScreenFit
    // asks for only 1600. At ratio 1 a screen of 2400 gives 2400.
    return ScreenWidth() / FitRatio(node);
}

// As seen from the left: from the right where the screen reads that way.
void PlaceAtX(Node& rect, float x) {
    const Handle<AnchoredRect> box = rect.Get<AnchoredRect>();
    rect.SetLocalPosition({box ? box->PlaceX(x) : x, rect.LocalPosition().y, 0});
}

// A shrunken window leaves a margin above and below; `direction` says across which one the part moves.
void CrossMargin(const NodeHandle& rect, float direction) {
    const float ratio = FitRatio(*rect);
    if (ratio >= 1)
        return;
    // Half of the height left over, divided by the ratio to turn it into the window's units: at
    // ratio 0.8 that is 0.125 of the design height.
    const float margin = (1 - ratio) * Screen::DesignHeight * 0.5f / ratio;
    // The margin is added to the present position, so each further call moves the part again.
    rect->SetLocalPosition({rect->LocalPosition().x, rect->LocalPosition().y + direction * margin, 0});
}

} // namespace

Node& UIBase::Child(std::string_view path) const {
    const NodeHandle child = Find(path);
    if (!child)
        ThrowMissing(path, typeid(Node));
    return *child;
}

void UIBase::SetChildText(std::string_view path, std::string text) const {
    Child<Label>(path).SetText(std::move(text));
}

Handle<Button> UIBase::SetButttonEvent(std::string_view name, Action action) {
    const Handle<Button> button = Find<Button>(name);
    SetButttonEvent(button, std::move(action));
    return button;
}

void UIBase::SetButttonEvent(Handle<Button> button, Action action) {
    Register(m_buttonActions, button, [button, action = std::move(action)] {
        Invoke(action);
        button->Owner().SendUpwards({.name = "OnClick", .sender = button->GetNode()});
    });
}

Handle<Button> UIBase::RegButttonEvent(std::string_view name, Action callback) {
    const Handle<Button> button = Find<Button>(name);
    RegButttonEvent(button, std::move(callback));
    return button;
}

void UIBase::RegButttonEvent(Handle<Button> button, Action callback) {
    Register(m_buttonEvents, button, [callback = std::move(callback)] { Invoke(callback); });
}

void UIBase::SetButtonsEnable(bool enable) {
    m_isButtonEnable = enable;
    // The order matters for a button in both tables: the second pass clears what the first
    // connected, and the handler from SetButttonEvent remains.
    for (const ButtonTable* table : {&m_buttonEvents, &m_buttonActions}) {
        for (const auto& [button, action] : *table) {
            if (!button)
                continue;
            // Cleared before connecting too, so that enabling twice does not make one tap run the
            // action twice.
            button->Clicked.Clear();
            if (enable)
                button->Clicked.Subscribe(Bind(action));
        }
    }
}

void UIBase::SetPositionX(float x) {
    UI_Extensions::LocalPositionX(m_uiObject, x);
}

void UIBase::SetPositionY(float y) {
    UI_Extensions::LocalPositionY(m_uiObject, y);
}

void UIBase::SetScale() {
    const float ratio = FitRatio(*m_uiObject);
    if (ratio < 1) {
        m_uiObject->SetLocalScale({ratio, ratio, 1});
        m_isScale = true;
        ScreenFit::KeepTextsReadable(*m_uiObject);
    }
}

void UIBase::AlignBottom() {
    if (m_isScale)
        SetPositionY(m_uiObject->Position().y - (1 - FitRatio(*m_uiObject)) * Screen::DesignHeight * 0.5f);
}

void UIBase::AlignRightNew(std::string_view name, int offset) {
    Node& rect = Child(name);
    // The offset counts from where the design's width would place the part. At 2400 units the part
    // moves out by 240, at 1600 it moves in by 160, and at 1920 only the offset counts.
    PlaceAtX(rect, (FittedWidth(rect) - DesignWidth) * 0.5f + static_cast<float>(offset));
}

void UIBase::AlignLeftNew(std::string_view name, int offset) {
    Node& rect = Child(name);
    PlaceAtX(rect, static_cast<float>(offset) - (FittedWidth(rect) - DesignWidth) * 0.5f);
}

void UIBase::SetScaleBack(NodeHandle node) {
    const float ratio = FitRatio(*node);
    // Cancels the window's shrinking for one part: at ratio 0.8 the part gets 1.25, and 0.8 times
    // 1.25 is 1 again.
    if (ratio < 1)
        node->SetLocalScale({1 / ratio, 1 / ratio, 1});
}

void UIBase::AlignRight(NodeHandle rect, int offset) {
    PlaceAtX(*rect, (FittedWidth(*rect) - DesignWidth) * 0.5f + static_cast<float>(offset));
}

void UIBase::AlignLeft2(NodeHandle rect, int offset) {
    // Here the offset counts from the screen's edge itself, with x measured from the middle: at
    // 2400 units and offset 50 the part goes to -1150.
    PlaceAtX(*rect, static_cast<float>(offset) - 0.5f * FittedWidth(*rect));
}

void UIBase::AlignRight2(NodeHandle rect, int offset) {
    PlaceAtX(*rect, 0.5f * FittedWidth(*rect) + static_cast<float>(offset));
}

void UIBase::AlignBottom(NodeHandle rect) {
    CrossMargin(rect, -1);
}

void UIBase::AlignTop(NodeHandle rect) {
    CrossMargin(rect, 1);
}

void UIBase::TieToObject() {
    // shared_from_this throws unless a shared_ptr already owns this, so a constructor cannot call
    // it. Repeated calls reuse the one component.
    m_uiObject->GetOrAdd<WindowOwner>()->window = shared_from_this();
}

void UIBase::Register(ButtonTable& table, Handle<Button> button, Action action) {
    if (!button)
        return;
    // Keeps one entry for each button, the latest, and drops entries whose button is gone.
    std::erase_if(table, [&button](const auto& entry) { return !entry.first || entry.first == button; });
    table.emplace_back(button, std::move(action));
}

void UIBase::ThrowMissing(std::string_view path, const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {} \"{}\"", m_uiObject->Name(), TypeName(type), path));
}

} // namespace ui
