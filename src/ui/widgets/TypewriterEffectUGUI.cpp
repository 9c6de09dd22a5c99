/*
 * Types out a label by cutting its text into slots once and rebuilding the visible part from them
 * at each step. StartEffect takes the text from the label and Parse fills the slots. Update then
 * counts time, and Step shows one slot more until the rebuilt string is as long as the full text.
 * Finish and Reset both end the run through Stop.
 */
#include "ui/widgets/TypewriterEffectUGUI.h"

#include "core/config/GameEnviroment.h"
#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Label.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(TypewriterEffectUGUI);

void TypewriterEffectUGUI::StartEffect() {
    isActive = true;
    timer = 0;
    currentPos = 0;
    myText = Owner().Get<Label>();
    try {
        fullText = myText->Text();
        Parse();
        myText->SetText("");
    } catch (const std::exception&) {
        throw std::runtime_error("TypewriterEffectUGUI:StartEffect: " + fullText);
    }
}

void TypewriterEffectUGUI::Finish() {
    Stop();
    if (myText)
        myText->SetText(fullText);
    // The callbacks are taken out before they run, so what one of them subscribes anew is kept.
    std::exchange(onFinished, {})();
}

void TypewriterEffectUGUI::Reset() {
    Stop();
    words.clear();
    if (myText)
        myText->SetText("");
}

void TypewriterEffectUGUI::Describe(Fields& fields) {
    fields("charsPerSecond", charsPerSecond);
    fields("delay", delay);
}

void TypewriterEffectUGUI::Awake() {
    // Arabic letters change their shape with each one that is added.
    if (core::GameEnviroment::Instance().CurLanguage == core::SystemLanguage::Arabic)
        charsPerSecond = 0;
}

void TypewriterEffectUGUI::Parse() {
    const std::u32string text = DecodeUtf8(fullText);
    words.assign(text.size(), {});
    size_t visible = 0;
    bool opens = true;
    for (size_t i = 0; i < text.size(); ++i) {
        Slot& slot = words.at(visible);
        if (text[i] != U'<') {
            slot.word = text[i];
            ++visible;
            continue;
        }

        const size_t end = std::min(text.find(U'>', i), text.size() - 1);
        // For a plain "a" and a bold "c", slot 1 gets the opening tag and the "c", slot 2 the
        // closing tag. A second tag before the same character cancels an opening one, which is how
        // nested and empty tags drop out.
        if (slot.section1.empty()) {
            (opens ? slot.section1 : slot.section2) = text.substr(i, end - i + 1);
        } else {
            slot.section1.clear();
            if (!opens)
                slot.section2.clear();
        }
        opens = !opens;
        i = end;
    }
}

void TypewriterEffectUGUI::OnStartWriter() {
    if (!isActive)
        return;
    timer += Time::Delta();
    try {
        while (isActive && charsPerSecond <= timer - delay)
            Step();
    } catch (const std::exception&) {
        // Finishing first ends the run, so the same error does not come back in every frame.
        Finish();
        throw std::runtime_error("TypewriterEffectUGUI:OnStartWriter: " + fullText);
    }
}

void TypewriterEffectUGUI::Step() {
    // Going back to delay and not to 0 makes the delay count once: with delay 1 and charsPerSecond
    // 0.2 the first step is due after 1.2 seconds, the next 0.2 seconds later.
    timer = delay;
    ++currentPos;
    std::u32string curText = TypedSoFar();
    const size_t curLength = curText.size();
    if (curLength >= words.size()) {
        Finish();
        return;
    }
    std::erase(curText, U'\0');
    myText->SetText(EncodeUtf8(curText));
}

std::u32string TypewriterEffectUGUI::TypedSoFar() const {
    std::u32string typed;
    auto pendingClose = words.end();
    auto slot = words.begin();
    // Each slot adds at least one character, the spare ones a zero, so the length reaches
    // words.size() before the slots run out. For "abcd" the first step has currentPos 1 and gives
    // "ab"; the third gives all four and finishes.
    for (size_t i = 0; i <= currentPos && typed.size() < words.size(); ++i, ++slot) {
        if (slot == pendingClose) {
            typed += slot->section2;
            pendingClose = words.end();
        }
        if (!slot->section1.empty()) {
            typed += slot->section1;
            const auto close = std::find_if(slot + 1, words.end(), [](const Slot& s) { return !s.section2.empty(); });
            if (close != words.end())
                pendingClose = close;
        }
        typed += slot->word;
    }
    // The typed part ends inside a tag here, so the closing tag is borrowed from its later slot.
    if (pendingClose != words.end())
        typed += pendingClose->section2;
    return typed;
}

void TypewriterEffectUGUI::Stop() {
    isActive = false;
    timer = 0;
    currentPos = 0;
}

} // namespace ui
