#pragma once

#include "engine/tween/Tweeners.h"

namespace engine {
class CanvasGroup;
class Graphic;
class SpriteRenderer;
} // namespace engine

// Tweeners of a graphic that the layout names, by default the one on their own object. Unlike the engine's they never
// overshoot their ends, whatever the curve.
namespace ui {

// Begin starts the engine's own tweener of that kind, Plain, on an object.
template <class Self, class T, class Plain>
class ClampedTweener : public engine::ValueTweener<Self, T> {
public:
    static engine::Handle<Plain> Begin(engine::Node& node, float seconds, T target) {
        return Plain::Begin(node, seconds, target);
    }

protected:
    using engine::ValueTweener<Self, T>::ValueTweener;

    void OnUpdate(float factor, bool) override { this->SetValue(engine::Lerp(this->from, this->to, factor)); }
};

class TweenAlphaUGUI : public ClampedTweener<TweenAlphaUGUI, float, engine::AlphaTweener> {
public:
    TweenAlphaUGUI() : ClampedTweener(1) {}

    float Value() const override;
    void SetValue(float value) override;
    void Describe(engine::Fields& fields) override;

    // Finds the graphic or canvas group on its own object when the layout names none.
    void Cache();

    engine::Handle<engine::Graphic> image;
    // Serves when there is no graphic.
    engine::Handle<engine::CanvasGroup> cavasGroup;
    bool mCached = false;

private:
    void OnFieldsChanged() override {
        mCached = false;
        Cache();
    }
    void Awake() override { Cache(); }
};

class TweenColorUGUI : public ClampedTweener<TweenColorUGUI, engine::Color, engine::ColorTweener> {
public:
    TweenColorUGUI() : ClampedTweener(engine::Color::White()) {}

    engine::Color Value() const override;
    void SetValue(engine::Color value) override;
    void Describe(engine::Fields& fields) override;

    // The graphic is looked up at each use, so there is nothing more to keep.
    void Cache() { mCached = true; }

    engine::Handle<engine::Graphic> image;
    bool mCached = false;
};

class TweenColorSpriteRenderer : public ClampedTweener<TweenColorSpriteRenderer, engine::Color, engine::ColorTweener> {
public:
    TweenColorSpriteRenderer() : ClampedTweener(engine::Color::White()) {}

    engine::Color Value() const override;
    void SetValue(engine::Color value) override;
    void Describe(engine::Fields& fields) override;

    void Cache() { mCached = true; }

    engine::Handle<engine::SpriteRenderer> image;
    bool mCached = false;
};

} // namespace ui
