#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"

#include <vector>

namespace engine {

// Scrolls a strip of equal cells, of which only those in sight exist: they are copies of one object, used again as the
// strip moves. Derive from CellScrollView, which adds the items.
class CellScroller : public Scroller {
public:
    // The offset counted in cells: 2.5 when the view starts in the middle of the third.
    float Position() const { return Offset() / Pitch(); }
    // Puts a cell at `alignment` of the view, as far as the ends allow: 0 is its start, 0.5 its middle.
    void JumpTo(int index, float alignment = 0.5f);

    void Describe(Fields& fields) override;

protected:
    virtual NodeHandle CellTemplate() const = 0;
    // Along the axis.
    virtual float CellSize() const = 0;
    virtual void OnCellCreated(Node& cell) = 0;
    virtual void FillCell(Node& cell, int index) = 0;

    // Fills every cell in sight anew.
    void SetCellCount(int count);

private:
    struct Slot {
        NodeHandle cell;
        int index = -1;
    };

    float ContentLength() override;
    void PlaceContent() override;
    float Pitch() const { return CellSize() + m_spacing; }
    void EnsureSlots(int count);

    // The parent of the cells, at the view's origin; the view's own object when there is none.
    NodeHandle m_container;
    float m_spacing = 0;
    // Before the first cell and after the last.
    float m_padding = 0;
    int m_count = 0;
    std::vector<Slot> m_slots;
};

template <class Item, class Shared>
class CellScrollView;

// The component on the cell template of a CellScrollView.
template <class Item, class Shared>
class ScrollCell : public Component {
public:
    int Index() const { return m_index; }
    // The one object that the view and all its cells share.
    Shared& GetContext() const { return Require(m_context); }

    // Once, when the cell is made and has its context.
    virtual void Initialize() {}
    virtual void UpdateContent(Item& item) = 0;

private:
    friend class CellScrollView<Item, Shared>;

    int m_index = -1;
    std::shared_ptr<Shared> m_context;
};

// A strip with one cell for each of a list of items.
template <class Item, class Shared>
class CellScrollView : public CellScroller {
public:
    Shared& GetContext() const { return *m_context; }

    void SetItems(std::vector<Item> items) {
        m_items = std::move(items);
        SetCellCount(Count(m_items));
    }

private:
    using Cell = ScrollCell<Item, Shared>;

    void OnCellCreated(Node& node) final {
        Cell& cell = *node.Get<Cell>();
        cell.m_context = m_context;
        cell.Initialize();
    }

    void FillCell(Node& node, int index) final {
        Cell& cell = *node.Get<Cell>();
        cell.m_index = index;
        cell.UpdateContent(m_items.at(index));
    }

    std::vector<Item> m_items;
    std::shared_ptr<Shared> m_context = std::make_shared<Shared>();
};

} // namespace engine
