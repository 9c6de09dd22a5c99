/*
 * Collects lines of text during a frame and draws them when the overlay list is painted. One
 * shared object holds the lines and stays subscribed to Graphics::Overlay for as long as it lives.
 * Adding, reading and drawing all go through the same accessor, which drops the lines of an
 * earlier frame.
 */
#include "engine/widgets/OverlayText.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/text/TextMesh.h"
#include "engine/util/Singletons.h"

namespace engine {

namespace {

constexpr float OutlineWidth = 1.5f;

class Overlay {
public:
    Overlay() : m_token(Graphics::Overlay().Subscribe([this](DrawList& list) { Draw(list); })) {}
    ~Overlay() { Graphics::Overlay().Unsubscribe(m_token); }

    std::vector<OverlayText::Line>& Lines() {
        // The first call in a new frame empties the list, whoever makes it, so nothing has to
        // clear it at a frame's end.
        if (std::exchange(m_frame, Time::FrameCount()) != Time::FrameCount())
            m_lines.clear();
        return m_lines;
    }

private:
    struct Drawn {
        std::string text;
        TextLayout layout;
        TextMesh mesh;
    };

    void Draw(DrawList& list) {
        const std::vector<OverlayText::Line>& lines = Lines();
        m_drawn.resize(lines.size());
        list.SetTransform(Matrix(1));
        list.SetMaterial(nullptr);
        for (size_t i = 0; i < lines.size(); ++i) {
            const OverlayText::Line& line = lines[i];
            Drawn& drawn = m_drawn[i];
            // Layouts are kept by index: a line that only moves keeps its layout, while a new text
            // or size replaces layout and mesh together.
            if (drawn.text != line.text || drawn.layout.fontSize != line.size) {
                const TextStyle style{.size = line.size, .italic = true};
                drawn = {line.text, TextLayout::Build(line.text, style, Vec2(TextLayout::Unbounded))};
            }
            // Turns y upwards: at a height of 1080, y 100 becomes 980.
            const Vec2 topLeft(line.position.x, Screen::Size().y - line.position.y);
            drawn.mesh.Draw(list, drawn.layout, topLeft, list.PixelsPerUnit(), {.effects = {.outline = OutlineWidth}});
        }
    }

    Token m_token;
    int m_frame = -1;
    std::vector<OverlayText::Line> m_lines;
    std::vector<Drawn> m_drawn;
};

} // namespace

void OverlayText::Add(Vec2 position, std::string text, float size) {
    Singletons::Get<Overlay>().Lines().push_back({position, std::move(text), size});
}

const std::vector<OverlayText::Line>& OverlayText::Lines() {
    return Singletons::Get<Overlay>().Lines();
}

} // namespace engine
