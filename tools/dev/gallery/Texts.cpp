#include "dev/gallery/Texts.h"

#include "core/text/Localization.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Painter.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace dev::gallery {

using namespace engine;

namespace {

constexpr float ScreenHeight = 1080;
// Fainter than this is not read.
constexpr float Faint = 0.05F;
// An image at least this opaque hides what lies wholly under it, as a window's dimmed backdrop hides the town.
constexpr float Hiding = 0.6F;
// A simple picture larger than this is a scene or a backdrop for text, not an icon.
constexpr float LargestIcon = 400;
// Glyphs fill less than the height of their lines: so much of an em is left off at the top and the bottom.
constexpr float LineInset = 0.15F;
// Rectangles that share less than this on either axis only touch.
constexpr float Touch = 2;

enum class Kind { Text, Button, Icon, Cover };

struct Drawn {
    Node* node = nullptr;
    Kind kind = Kind::Text;
    // In screen units from the bottom left.
    Rect rect;
    int order = 0;
    bool hidden = false;
    // Covers only: whether what lies wholly under it is out of sight, as under a backdrop, rather than covered by a
    // button's face or an icon, which is a fault of the layout.
    bool backdrop = true;
    // Texts only.
    Label* label = nullptr;
    bool fits = true;
    // As the player sees it, in screen units: the size it is set at, times the scale of the label and its parents.
    float fontSize = 0;
    float scale = 1;
    // The button that the text is on, if it is set on its face rather than beside it: it must stay on the face.
    std::optional<Rect> button;
};

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

bool Shares(const Rect& a, const Rect& b) {
    const Rect common = Intersection(a, b);
    return common.width > Touch && common.height > Touch;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - Touch && inner.y >= outer.y - Touch && inner.Max().x <= outer.Max().x + Touch &&
           inner.Max().y <= outer.Max().y + Touch;
}

// A rectangle of the node's space on the screen, as far as the list's clips let it show.
Rect OnScreen(const Node& node, const Rect& local, const DrawList& list) {
    const Matrix& toWorld = node.LocalToWorld();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
        const Vec2 world = toWorld * Vec4(corner, 0, 1);
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    const Rect world = Intersection(Rect::FromCorners(min, max), list.ClipBox());
    const Rect& view = list.View();
    const float scale = view.height > 0 ? ScreenHeight / view.height : 1;
    return {(world.x - view.x) * scale, (world.y - view.y) * scale, world.width * scale, world.height * scale};
}

// How many screen units one unit of the node's height spans: a window scaled down to fit the screen scales its
// texts with it.
float ScaleOnScreen(const Node& node, const DrawList& list) {
    const Rect& view = list.View();
    const float toScreen = view.height > 0 ? ScreenHeight / view.height : 1;
    return glm::length(Vec3(node.LocalToWorld() * Vec4(0, 1, 0, 0))) * toScreen;
}

// Where the glyphs go in the label's own space.
Rect InkOf(Label& label, const TextLayout& layout) {
    const Rect box = label.Box().LocalRect();
    const TextStyle style = label.ShownStyle();
    const float left = box.x + (box.width - layout.size.x) * static_cast<float>(ToInt(style.align)) / 2;
    const float below = (box.height - layout.size.y) * static_cast<float>(ToInt(style.verticalAlign)) / 2;
    const float top = box.Max().y - below;
    const float inset = std::min(layout.fontSize * LineInset, layout.size.y / 4);
    return Rect::FromCorners({left, top - layout.size.y + inset}, {left + layout.size.x, top - inset});
}

bool IsIcon(const Image& image, const Rect& rect) {
    return image.Mode() == ImageMode::Simple && image.ShownSprite() && !image.IsSolid() && rect.width <= LargestIcon &&
           rect.height <= LargestIcon;
}

// Whether something opaque, drawn after `under` (and no later than `over`, if given, and not part of it), covers the
// whole rectangle; with `backdropsOnly`, only backdrops count, not the faces of buttons nor icons.
bool Hides(const std::vector<Drawn>& drawn, const Rect& rect, const Drawn& under, const Drawn* over,
           bool backdropsOnly = false) {
    return std::ranges::any_of(drawn, [&](const Drawn& cover) {
        return cover.kind == Kind::Cover && (cover.backdrop || !backdropsOnly) && cover.order > under.order &&
               (!over || cover.order <= over->order) && !cover.node->IsUnder(*under.node) &&
               (!over || !cover.node->IsUnder(*over->node)) && Holds(cover.rect, rect);
    });
}

// What the painter met, in the order it drew them.
std::vector<Drawn> Watch() {
    std::vector<Drawn> drawn;
    Painter::Watch([&drawn](Widget& widget, float alpha, const DrawList& list) {
        Node& node = widget.Owner();
        const auto add = [&](Kind kind, const Rect& local) {
            const Rect rect = OnScreen(node, local, list);
            if (rect.width <= 0 || rect.height <= 0)
                return static_cast<Drawn*>(nullptr);
            drawn.push_back({.node = &node, .kind = kind, .rect = rect, .order = static_cast<int>(drawn.size())});
            return &drawn.back();
        };
        if (auto* label = dynamic_cast<Label*>(&widget)) {
            if (label->Text().empty() || alpha * label->Alpha() < Faint || label->FontSize() <= 0)
                return;
            const TextLayout& layout = label->Glyphs();
            if (Drawn* text = add(Kind::Text, InkOf(*label, layout))) {
                text->label = label;
                text->fits = layout.fits;
                text->scale = ScaleOnScreen(node, list);
                text->fontSize = layout.fontSize * text->scale;
                for (const Node* above = &node; above; above = above->Parent().Get()) {
                    if (const Handle<Button> button = above->Get<Button>()) {
                        // A plate's face is a strip; a caption may hang from the edge of a round picture.
                        const Handle<Image> face = above->Get<Image>();
                        const Rect rect = OnScreen(*above, button->Box().LocalRect(), list);
                        if (face && face->Mode() == ImageMode::Sliced && rect.Contains(text->rect.Center()))
                            text->button = rect;
                        break;
                    }
                }
            }
        } else if (auto* image = dynamic_cast<Image*>(&widget)) {
            const float shown = alpha * image->Alpha();
            if (shown < Faint || image->IsDecor() || (!image->ShownSprite() && !image->IsSolid()))
                return;
            const Rect local = image->Box().LocalRect();
            if (Drawn* picture = add(Kind::Cover, local)) {
                const bool hides = shown >= Hiding;
                if (IsIcon(*image, picture->rect)) {
                    picture->kind = Kind::Icon;
                    // An icon hides what lies under it too.
                    if (hides)
                        drawn.push_back({.node = &node,
                                         .kind = Kind::Cover,
                                         .rect = picture->rect,
                                         .order = picture->order,
                                         .backdrop = false});
                } else if (!hides) {
                    drawn.pop_back();
                } else {
                    picture->backdrop = !node.Get<Button>();
                }
            }
        } else if (dynamic_cast<Button*>(&widget)) {
            const Handle<Image> face = node.Get<Image>();
            if (face && face->IsLive() && alpha * face->Alpha() >= Faint)
                add(Kind::Button, widget.Box().LocalRect());
        }
    });
    // The painter must not keep the watcher past this frame, whatever happens in it.
    struct Unwatch {
        ~Unwatch() { Painter::Watch(nullptr); }
    } unwatch;
    Graphics::BuildScreen();

    for (Drawn& item : drawn) {
        if (item.kind != Kind::Cover)
            item.hidden = Hides(drawn, item.rect, item, nullptr, item.kind == Kind::Text);
    }
    return drawn;
}

// A key as the code and the layouts name them: one word of letters, digits and underscores, with a capital inside it
// or an underscore, as in "UICanNotRestore".
bool LooksLikeKey(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front())))
        return false;
    bool inner = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '_')
            return false;
        inner |= c == '_' || (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(text[i - 1])));
    }
    return inner;
}

bool Allows(const Label& label, const Node& other) {
    const std::vector<std::string>& allowed = label.MayCover();
    for (const Node* node = &other; node; node = node->Parent().Get()) {
        if (std::ranges::any_of(allowed,
                                [node](const std::string& name) { return name == "*" || name == node->Name(); }))
            return true;
    }
    return false;
}

bool Related(const Node& a, const Node& b) {
    return a.IsUnder(b) || b.IsUnder(a);
}

} // namespace

std::vector<Json> ReadTexts(const std::string& picture, const std::string& language) {
    const std::vector<Drawn> drawn = Watch();
    std::vector<Json> texts;
    for (const Drawn& text : drawn) {
        if (text.kind != Kind::Text || text.hidden)
            continue;
        Label& label = *text.label;
        Json overlaps = Json::array();
        for (const Drawn& other : drawn) {
            if (&other == &text || other.kind == Kind::Cover || other.hidden || Related(*text.node, *other.node) ||
                !Shares(text.rect, other.rect) || Allows(label, *other.node))
                continue;
            // Where something lies between the two, the one below does not show.
            const bool textFirst = text.order < other.order;
            if (Hides(drawn, Intersection(text.rect, other.rect), textFirst ? text : other, textFirst ? &other : &text))
                continue;
            const std::string path = other.node->Path();
            if (std::ranges::find(overlaps, Json(path)) == overlaps.end())
                overlaps.push_back(path);
        }
        const auto rounded = [](float value) { return std::round(value * 10) / 10; };
        texts.push_back({
            {"picture", picture},
            {"path", text.node->Path()},
            {"language", language},
            {"text", label.Text()},
            {"raw_key", LooksLikeKey(label.Text()) && core::Localization::WasMissed(label.Text())},
            {"overflow",
             !text.fits || text.fontSize < ReadableSize - 0.01F || (text.button && !Holds(*text.button, text.rect))},
            {"overlaps", overlaps},
            {"size", rounded(text.fontSize)},
            {"full_size", rounded(label.FontSize() * text.scale)},
            {"scale", std::round(text.scale * 1000) / 1000},
            {"box", {rounded(label.Box().Size().x), rounded(label.Box().Size().y)}},
            {"rect", {rounded(text.rect.x), rounded(text.rect.y), rounded(text.rect.width), rounded(text.rect.height)}},
        });
    }
    return texts;
}

bool HasFinding(const Json& text) {
    return text.value("raw_key", false) || text.value("overflow", false) ||
           !text.value("overlaps", Json::array()).empty();
}

} // namespace dev::gallery
