#include "ui/widgets/AocTypewriterEffect.h"

#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Label.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(AocTypewriterEffect);

void AocTypewriterEffect::Play(const std::string& text, Action whenFinished) {
    if (!mLabel)
        mLabel = Owner().Get<Label>();
    mText = DecodeUtf8(text);
    ShowUpTo(0);
    SetEnabled(true);
    CallWhenFinished = std::move(whenFinished);
    charsPerSecond = std::max(charsPerSecond, 1);
}

void AocTypewriterEffect::ImmediatelyCompleteAnime() {
    if (!mText.empty())
        ShowUpTo(mText.size());
}

void AocTypewriterEffect::Describe(Fields& fields) {
    fields("charsPerSecond", charsPerSecond);
}

void AocTypewriterEffect::Update() {
    constexpr std::u32string_view SentenceEnds = U"\n!.?";
    constexpr float BreathFactor = 4;

    if (!mLabel)
        return;
    if (mOffset >= mText.size()) {
        // First, so that the callback can play another text.
        SetEnabled(false);
        InvokeOnce(CallWhenFinished);
        return;
    }
    if (Time::Real() <= mNextChar)
        return;

    const char32_t next = mText[mOffset];
    mNextChar = Time::Real() + (Contains(SentenceEnds, next) ? BreathFactor : 1) / static_cast<float>(charsPerSecond);
    const size_t markupEnd = next == U'[' ? mText.find(U']', mOffset) : std::u32string::npos;
    ShowUpTo((markupEnd == std::u32string::npos ? mOffset : markupEnd) + 1);
}

void AocTypewriterEffect::ShowUpTo(size_t offset) {
    mOffset = offset;
    mLabel->SetText(EncodeUtf8(std::u32string_view(mText).substr(0, offset)));
}

} // namespace ui
