#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
}

namespace story {

// A full-screen overlay that a script creates. It moves itself on top of the windows, and lasts until its animation or
// its script destroys it.
class FsmUI : public engine::Component {
public:
    static void DestoryAll();

protected:
    virtual void Init() {}

private:
    void Start() override;
    void OnDestroy() override;
};

// The title card of a chapter.
class NewChapter : public FsmUI {
public:
    void Describe(engine::Fields& fields) override;

    int chapter = 0;
};

// A black screen with one line of text, for time that passes.
class ScreenDark : public FsmUI {
public:
    void Describe(engine::Fields& fields) override;

    void Hide();

private:
    void Init() override;

    std::string content;
    float darkTime = 3;
    engine::Handle<engine::Label> labelContent;
    engine::NodeHandle leftLine;
    engine::NodeHandle rightLine;
};

} // namespace story
