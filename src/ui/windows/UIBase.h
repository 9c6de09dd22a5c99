#pragma once

#include "engine/scene/Node.h"
#include "engine/util/Event.h"

namespace engine {
class Button;
}

namespace ui {

// The base of every window and part of a window: its scene object, its buttons, and fitting it to the screen.
// Make one with std::make_shared. Buttons carry their handlers only while the buttons are enabled.
class UIBase : public std::enable_shared_from_this<UIBase> {
public:
    // The width that layouts are drawn for.
    static constexpr float DesignWidth = 1920;

    virtual ~UIBase() = default;

    engine::NodeHandle GetNode() const { return m_uiObject; }
    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    bool IsVisible() const { return m_uiObject && m_uiObject->IsActiveSelf(); }

    // The path is tried below the window's object and then at any depth. Null on a miss.
    engine::NodeHandle Find(std::string_view path) const { return m_uiObject->FindDeep(path); }

    template <class T>
    engine::Handle<T> Find(std::string_view path) const {
        return m_uiObject->FindDeep<T>(path);
    }

    // For children that the layout must have: these throw, with the path, when it does not.
    engine::Node& Child(std::string_view path) const;

    template <class T>
    T& Child(std::string_view path) const {
        const engine::Handle<T> component = Child(path).Get<T>();
        if (!component)
            ThrowMissing(path, typeid(T));
        return *component;
    }

    void SetChildActive(std::string_view path, bool active) const { Child(path).SetActive(active); }
    void SetChildText(std::string_view path, std::string text) const;

    // A registration takes effect at the next SetButtonsEnable(true); an absent button is ignored. After the action,
    // the message "OnClick" goes up from the button, which is how the tutorial hears of it.
    engine::Handle<engine::Button> SetButttonEvent(std::string_view name, engine::Action action);
    void SetButttonEvent(engine::Handle<engine::Button> button, engine::Action action);
    // The same without the message.
    engine::Handle<engine::Button> RegButttonEvent(std::string_view name, engine::Action callback);
    void RegButttonEvent(engine::Handle<engine::Button> button, engine::Action callback);

    // Either way the registered buttons lose any handlers that other code gave them.
    virtual void SetButtonsEnable(bool enable);
    bool IsButtonEnable() const { return m_isButtonEnable; }

    virtual void OnUpdate() {}
    // After a change of language, for the texts that the window's code wrote: those that the layout names by key
    // follow by themselves.
    virtual void OnLocalize() {}

    void SetPosition(engine::Vec3 position) { m_uiObject->SetLocalPosition(position); }
    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetScale(float scale) { m_uiObject->SetLocalScale(engine::Vec3(scale)); }
    virtual float GetScale() const { return m_uiObject->LocalScale().x; }

    // Shrinks the window to a screen that is narrower than its parts need (ScreenFit, else the design width). The
    // others then move its parts to the edges of the screen.
    void SetScale();
    bool GetIsScale() const { return m_isScale; }
    void AlignBottom();
    // Only a window that SetScale has shrunk leaves a margin to cross; in one that fills the screen the part already
    // sits where its layout pins it.
    void AlignBottom(std::string_view name) {
        if (m_isScale)
            AlignBottom(Find(name));
    }
    void AlignRightNew(std::string_view name, int offset);
    void AlignLeftNew(std::string_view name, int offset);
    static void SetScaleBack(engine::NodeHandle node);
    static void AlignRight(engine::NodeHandle rect, int offset);
    static void AlignLeft2(engine::NodeHandle rect, int offset);
    static void AlignRight2(engine::NodeHandle rect, int offset);
    static void AlignBottom(engine::NodeHandle rect);
    static void AlignTop(engine::NodeHandle rect);

    // Wraps a callback so that it does nothing once this or its scene object is gone. It works in a constructor.
    // What must happen even then, such as paying a reward, goes outside it.
    template <class Function>
    auto Bind(Function function) {
        return m_lifetime.Bind([this, function = std::move(function)](auto&&... args) mutable {
            if (m_uiObject)
                function(std::forward<decltype(args)>(args)...);
        });
    }

    // Makes the scene object an owner of this, so that a handler can close its window and go on using it until the
    // end of the frame. Showing a window or adding a list item does it.
    void TieToObject();

protected:
    // For a callback that has to keep this alive. Not in a constructor.
    template <class T>
    std::shared_ptr<T> Shared(T* self) {
        return {shared_from_this(), self};
    }

    std::string m_name;
    engine::NodeHandle m_uiObject;

private:
    using ButtonTable = std::vector<std::pair<engine::Handle<engine::Button>, engine::Action>>;

    static void Register(ButtonTable& table, engine::Handle<engine::Button> button, engine::Action action);
    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;

    ButtonTable m_buttonActions;
    ButtonTable m_buttonEvents;
    bool m_isButtonEnable = false;
    bool m_isScale = false;
    engine::Lifetime m_lifetime;
};

} // namespace ui
