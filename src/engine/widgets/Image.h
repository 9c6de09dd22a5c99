#pragma once

#include "engine/util/Enum.h"
#include "engine/widgets/Graphic.h"

namespace engine {

class DrawList;
class Sprite;

// Sliced and Tiled keep the sprite's borders at their size.
NAMED_ENUM(ImageMode, Simple, Sliced, Tiled);
// Where a partly filled image begins. The two radial fills start at twelve o'clock.
NAMED_ENUM(ImageFill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);

// Shows a sprite. Without one it shows nothing, unless it is `solid`: then it is a plain rectangle of its colour.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    // Shown in place of the sprite, until it is set to null.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { m_override = std::move(sprite); }
    const std::shared_ptr<Sprite>& ShownSprite() const { return m_override ? m_override : m_sprite; }

    // Gives the rectangle the size of the sprite shown, if there is one.
    void SetNativeSize();

    ImageMode Mode() const { return m_mode; }
    void SetMode(ImageMode mode) { m_mode = mode; }
    void SetKeepAspect(bool keep) { m_keepAspect = keep; }
    bool IsSolid() const { return m_solid; }
    // Only light about something else, such as a glow or rays: a layout's word that texts may lie over it.
    bool IsDecor() const { return m_decor; }
    void SetSolid(bool solid) { m_solid = solid; }

    ImageFill Fill() const { return m_fill; }
    void SetFill(ImageFill fill) { m_fill = fill; }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

private:
    void Awake() override;
    void PaintSprite(DrawList& list, const Sprite& sprite, const Rect& rect, Color color, ImageFill fill) const;

    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_override;
    ImageMode m_mode = ImageMode::Simple;
    ImageFill m_fill = ImageFill::None;
    float m_fillAmount = 1;
    // Scales the borders and tiles.
    float m_borderScale = 1;
    bool m_keepAspect = false;
    bool m_solid = false;
    bool m_additive = false;
    bool m_decor = false;
    // The picture points along the reading, as an arrow to the next page: it is drawn mirrored where that runs right
    // to left. Other pictures never are.
    bool m_pointsAlong = false;
    // Takes the sprite's size when it wakes.
    bool m_nativeSize = false;
};

} // namespace engine
