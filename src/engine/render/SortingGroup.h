#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Makes the renderers on and below its object sort as one, at this order; their own orders then count only among
// themselves. Groups nest. Fields: order, sortingLayer.
class SortingGroup : public Component {
public:
    int SortingOrder() const { return m_order; }
    void SetSortingOrder(int order) { m_order = order; }
    int SortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(int layer) { m_sortingLayer = layer; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_order = 0;
    int m_sortingLayer = 0;
};

} // namespace engine
