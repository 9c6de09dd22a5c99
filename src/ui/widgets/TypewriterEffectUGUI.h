#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace ui {

// Reveals its label's text a character at a time, keeping the tags balanced. Nested and empty tags only show once the
// text is complete.
class TypewriterEffectUGUI : public engine::Component {
public:
    // Types what the label says now.
    void StartEffect();
    // Shows the whole text, and runs and forgets the callbacks.
    void Finish();
    // Empties the label; no callback runs.
    void Reset();

    bool IsActive() const { return isActive; }

    void Describe(engine::Fields& fields) override;

    // Despite its name, the seconds between two steps. At 0 the whole text shows at once.
    float charsPerSecond = 0.2f;
    float delay = 0;
    engine::Event<> onFinished;

private:
    // One for each character of the full text: a visible character, and the opening and closing tags that stand
    // before it.
    struct Slot {
        char32_t word = 0;
        std::u32string section1;
        std::u32string section2;
    };

    void Awake() override;
    void Update() override { OnStartWriter(); }

    void Parse();
    void OnStartWriter();
    void Step();
    // Slots past the last visible character give a zero each.
    std::u32string TypedSoFar() const;
    void Stop();

    engine::Handle<engine::Label> myText;
    std::string fullText;
    std::vector<Slot> words;
    size_t currentPos = 0;
    float timer = 0;
    bool isActive = false;
};

} // namespace ui
