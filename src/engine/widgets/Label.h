#pragma once

#include "engine/text/TextStyle.h"
#include "engine/widgets/Graphic.h"

namespace engine {

struct TextLayout;

// Which sides of a label's rectangle follow its text.
NAMED_ENUM(LabelFit, None, Width, Height, Both);

// Shows a text. Nothing is shaped until the label is drawn or measured.
class Label : public Graphic {
public:
    Label();
    ~Label() override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);

    const TextStyle& GetStyle() const { return m_style; }
    // The style as drawn: the alignment is mirrored where the screen reads right to left.
    TextStyle ShownStyle();
    void SetStyle(TextStyle style);
    float FontSize() const { return m_style.size; }
    void SetFontSize(float size);
    void SetFont(std::string family);
    void SetAlign(TextAlign align);
    TextEffects& Effects() { return m_effects; }
    void SetFit(LabelFit fit);
    Vec2 MaxSize() const { return m_maxSize; }
    void SetMaxSize(Vec2 size);

    // The width of the text at its full size, without wrapping.
    float PreferredWidth();
    // The height of the text at its full size, wrapped at the label's width.
    float PreferredHeight();
    // The glyphs as they are drawn now.
    const TextLayout& Glyphs();
    // Slides the drawn text sideways, for a field that is too short for it.
    void SetScroll(float x) { m_scroll = x; }
    float Scroll() const { return m_scroll; }
    // Resizes the rectangle now, as the fit asks. Otherwise that happens late in the frame.
    void ApplyFit();
    // The names of the objects that this text is meant to lie over, "*" for any: a layout's word that the checks of
    // what the screen shows believe.
    const std::vector<std::string>& MayCover() const { return m_mayCover; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { RequestFit(); }
    void Paint(Painter& painter) override;
    void OnResized() override { RequestFit(); }

private:
    struct Shaped;

    void LateUpdate() override;
    void OnEnable() override { RequestFit(); }
    void RequestFit();
    Vec2 Measure(float width) const;

    std::string m_text;
    TextStyle m_style;
    TextEffects m_effects;
    LabelFit m_fit = LabelFit::None;
    // A fitted side grows no further than this; zero is no limit.
    Vec2 m_maxSize{0};
    std::vector<std::string> m_mayCover;
    float m_scroll = 0;
    bool m_needsFit = false;
    std::unique_ptr<Shaped> m_shaped;
};

} // namespace engine
