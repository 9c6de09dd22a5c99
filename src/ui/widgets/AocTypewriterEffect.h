#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace ui {

// Types a text into its label in real time, with a breath after each sentence. Markup in brackets comes in one step.
class AocTypewriterEffect : public engine::Component {
public:
    void Play(const std::string& text, engine::Action whenFinished);
    void Clear() { CallWhenFinished = nullptr; }
    // Shows it all; the callback follows in the next frame.
    void ImmediatelyCompleteAnime();

    void Describe(engine::Fields& fields) override;

    int charsPerSecond = 320;
    engine::Action CallWhenFinished;

private:
    void Update() override;
    void ShowUpTo(size_t offset);

    engine::Handle<engine::Label> mLabel;
    std::u32string mText;
    size_t mOffset = 0;
    float mNextChar = 0;
};

} // namespace ui
