/*
 * Reads and writes the alpha or colour that a tween moves between its ends. ClampedTweener's
 * OnUpdate hands each interpolated value to SetValue, which passes it on to the graphic. The alpha
 * tweener settles its target in Cache and keeps it, while the colour tweeners look theirs up at
 * each use.
 */
#include "ui/widgets/GraphicTweeners.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"

namespace ui {

using namespace engine;

namespace {

// Gives null when the layout names nothing and the object has no T. Callers dereference the
// result, so one of the two must be there.
template <class T>
Handle<T> NamedOrOwn(const Handle<T>& named, const Component& tweener) {
    return named ? named : tweener.Owner().Get<T>();
}

} // namespace

REGISTER_COMPONENT(TweenAlphaUGUI);
REGISTER_COMPONENT(TweenColorUGUI);
REGISTER_COMPONENT(TweenColorSpriteRenderer);

float TweenAlphaUGUI::Value() const {
    return image ? image->Alpha() : cavasGroup->Alpha();
}

void TweenAlphaUGUI::SetValue(float value) {
    if (!mCached)
        Cache();
    if (image)
        image->SetAlpha(value);
    else
        cavasGroup->SetAlpha(value);
}

void TweenAlphaUGUI::Describe(Fields& fields) {
    ClampedTweener::Describe(fields);
    fields("image", image);
    fields("cavasGroup", cavasGroup);
}

void TweenAlphaUGUI::Cache() {
    mCached = true;
    // Handles from the layout are kept. Otherwise the object's canvas group is tried before its
    // graphic.
    if (image || cavasGroup)
        return;
    cavasGroup = Owner().Get<CanvasGroup>();
    if (!cavasGroup)
        image = Owner().Get<Graphic>();
}

Color TweenColorUGUI::Value() const {
    return NamedOrOwn(image, *this)->GetColor();
}

void TweenColorUGUI::SetValue(Color value) {
    Cache();
    NamedOrOwn(image, *this)->SetColor(value);
}

void TweenColorUGUI::Describe(Fields& fields) {
    ClampedTweener::Describe(fields);
    fields("image", image);
}

Color TweenColorSpriteRenderer::Value() const {
    return NamedOrOwn(image, *this)->GetColor();
}

void TweenColorSpriteRenderer::SetValue(Color value) {
    Cache();
    NamedOrOwn(image, *this)->SetColor(value);
}

void TweenColorSpriteRenderer::Describe(Fields& fields) {
    ClampedTweener::Describe(fields);
    fields("image", image);
}

} // namespace ui
