/*
 * Shows a text and, if asked, fits its rectangle to it. Changes that affect the size mark a fit as
 * needed and start ticking; LateUpdate, or a layout that needs the size sooner, then calls
 * ApplyFit once for all of them. Glyphs keeps the last layout and builds another when the text,
 * style or box differs from what it was made from, so Paint can reuse it while these stay the
 * same.
 */
#include "engine/widgets/Label.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/text/TextMesh.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Painter.h"

namespace engine {

REGISTER_COMPONENT(Label);

// A layout, and what it was made from.
struct Label::Shaped {
    std::string text;
    TextStyle style;
    Vec2 box;
    TextLayout layout;
    TextMesh mesh;
};

// Defined here because the unique_ptr needs the complete Shaped to delete it, and the header only
// declares that type.
Label::Label() = default;
Label::~Label() = default;

void Label::SetText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    RequestFit();
}

void Label::SetStyle(TextStyle style) {
    m_style = std::move(style);
    RequestFit();
}

void Label::SetFontSize(float size) {
    m_style.size = size;
    RequestFit();
}

void Label::SetFont(std::string family) {
    m_style.font = std::move(family);
    RequestFit();
}

void Label::SetAlign(TextAlign align) {
    // Asks for no fit; Glyphs notices the new alignment when it compares the styles.
    m_style.align = align;
}

void Label::SetFit(LabelFit fit) {
    m_fit = fit;
    RequestFit();
}

float Label::PreferredWidth() {
    return Measure(TextLayout::Unbounded).x;
}

float Label::PreferredHeight() {
    return Measure(Box().Width()).y;
}

Vec2 Label::Measure(float width) const {
    // Works on a copy with shrinking off, so the answer is for the full font size. Each call
    // builds a layout and leaves the kept one alone.
    TextStyle style = m_style;
    style.shrink = false;
    return TextLayout::Build(m_text, style, {width, TextLayout::Unbounded}).size;
}

const TextLayout& Label::Glyphs() {
    const Vec2 box = Box().Size();
    const bool mirrored = m_style.align != TextAlign::Center && Box().TurnsContent();
    const TextStyle& style = mirrored ? ShownStyle() : m_style;
    // Replacing the kept layout also drops its mesh, and ends the life of any reference that an
    // earlier call returned.
    if (!m_shaped || m_shaped->box != box || m_shaped->text != m_text || m_shaped->style != style)
        m_shaped = std::make_unique<Shaped>(Shaped{m_text, style, box, TextLayout::Build(m_text, style, box)});
    return m_shaped->layout;
}

TextStyle Label::ShownStyle() {
    TextStyle style = m_style;
    // A text that stands at one side stands at the other where the screen reads from the right.
    if (style.align != TextAlign::Center && Box().TurnsContent())
        style.align = style.align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
    return style;
}

void Label::RequestFit() {
    if (m_fit == LabelFit::None)
        return;
    m_needsFit = true;
    SetTicking(true);
}

void Label::SetMaxSize(Vec2 size) {
    m_maxSize = size;
    RequestFit();
}

void Label::ApplyFit() {
    if (!m_needsFit)
        return;
    const auto limited = [](float length, float limit) {
        return limit > 0 ? std::min(std::ceil(length), limit) : std::ceil(length);
    };
    Vec2 size = Box().Size();
    // The width comes first, as the height is measured at the new width. A width of 251.3 becomes
    // 252 without a limit; under a limit of 200 it becomes 200, and the height is that of the text
    // at 200.
    if (m_fit == LabelFit::Width || m_fit == LabelFit::Both)
        size.x = limited(PreferredWidth(), m_maxSize.x);
    if (m_fit == LabelFit::Height || m_fit == LabelFit::Both)
        size.y = limited(Measure(size.x).y, m_maxSize.y);
    Box().SetSize(size);
    // Cleared after SetSize, so that a request made through OnResized during the resize does not
    // lead to another fit.
    m_needsFit = false;
}

void Label::LateUpdate() {
    SetTicking(false);
    // A layout may have applied the fit already, and then only the ticking had to stop.
    if (m_needsFit) {
        ApplyFit();
        Layout::ArrangeAround(Owner());
    }
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", m_text);
    fields("font", m_style.font);
    fields("fontSize", m_style.size);
    fields("shrink", m_style.shrink);
    fields("minFontSize", m_style.minSize);
    fields("wrap", m_style.wrap);
    fields("rich", m_style.rich);
    fields("italic", m_style.italic);
    fields("lineSpacing", m_style.lineSpacing);
    fields("align", m_style.align);
    fields("verticalAlign", m_style.verticalAlign);
    fields("outline", m_effects.outline);
    fields("outlineColor", m_effects.outlineColor);
    fields("shadow", m_effects.shadow);
    fields("shadowColor", m_effects.shadowColor);
    fields("fit", m_fit);
    fields("maxSize", m_maxSize);
    fields("mayCover", m_mayCover);
}

void Label::Paint(Painter& painter) {
    const float alpha = Alpha() * painter.Alpha();
    const float density = painter.Density(Owner());
    // The test of the font size also protects the divisions by it below.
    if (m_text.empty() || alpha <= 0 || density <= 0 || m_style.size <= 0)
        return;
    DrawList& list = painter.Begin(Owner());
    const Rect rect = Box().LocalRect();
    // A text that shrinks stays in its box, so one that is out of sight need not be shaped.
    if (m_style.shrink && !list.IsVisible(rect))
        return;

    const TextLayout& layout = Glyphs();
    TextMesh::Look look{GetColor().WithAlpha(1), m_effects, alpha, IsGrey() || painter.IsGrey()};
    // The effects shrink with the text: when a size of 40 is drawn at 20, an outline of 4 becomes
    // 2.
    look.effects.outline *= layout.fontSize / m_style.size;
    look.effects.shadow *= layout.fontSize / m_style.size;
    m_shaped->mesh.Draw(list, layout, {rect.x + m_scroll, rect.Max().y}, density, look);
}

} // namespace engine
