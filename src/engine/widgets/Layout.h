#pragma once

#include "engine/util/Enum.h"
#include "engine/widgets/Widget.h"

#include <vector>

namespace engine {

// Places the active children that have a rectangle. It works late in a frame in which one of them came, went or was
// resized, and otherwise not at all; disabling it leaves the children where they are.
class Layout : public Widget {
public:
    // Does now what would happen late in the frame.
    void Arrange();
    void RequestArrange();
    // For a child that resizes itself late in the frame, when its layout may have had its turn already.
    static void ArrangeAround(const Node& child);

    Vec2 Spacing() const { return m_spacing; }
    void SetSpacing(Vec2 spacing);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { RequestArrange(); }
    void OnResized() override { RequestArrange(); }
    void OnChildRectChanged() override { RequestArrange(); }
    void OnTurned() override { RequestArrange(); }

protected:
    // The places of children of these sizes, in a block whose top left is the origin, with y downwards.
    virtual std::vector<Rect> Place(const std::vector<Vec2>& sizes, Vec2 room) const = 0;
    // True when the children take the size of their places.
    virtual bool ResizesChildren() const { return false; }
    // From the bottom left, in fractions of the spare room.
    Vec2 Alignment() const { return m_align; }

private:
    void OnEnable() override { RequestArrange(); }
    void OnChildrenChanged() override { RequestArrange(); }
    void LateUpdate() override;

    std::vector<AnchoredRect*> PrepareChildren();
    void ShrinkToLimit();

    Vec2 m_spacing{0};
    // Left, bottom, right and top.
    Vec4 m_padding{0};
    Vec2 m_align{0.5f};
    // The rectangle takes the width or the height of what it holds.
    bool m_fitWidth = false;
    bool m_fitHeight = false;
    // The object is scaled down when its rectangle outgrows this; zero is no limit.
    Vec2 m_shrinkTo{0};
    float m_shrink = 1;
    bool m_pending = false;
    bool m_arranging = false;
};

// Children side by side, from the left; from the right where the screen reads that way.
class RowLayout : public Layout {
    std::vector<Rect> Place(const std::vector<Vec2>& sizes, Vec2 room) const override;
};

// Children one under another.
class ColumnLayout : public Layout {
    std::vector<Rect> Place(const std::vector<Vec2>& sizes, Vec2 room) const override;
};

// Children in equal cells, row by row. A short last row follows the alignment.
class GridLayout : public Layout {
public:
    void SetCellSize(Vec2 size);
    // Zero is as many as fit.
    void SetColumns(int columns);

    void Describe(Fields& fields) override;

private:
    std::vector<Rect> Place(const std::vector<Vec2>& sizes, Vec2 room) const override;
    bool ResizesChildren() const override { return true; }

    Vec2 m_cellSize{100};
    int m_columns = 0;
};

} // namespace engine
