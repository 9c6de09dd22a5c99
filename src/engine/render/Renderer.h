#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Enum.h"
#include "engine/util/Math.h"

namespace engine {

class Camera;
class DrawList;
class Material;

NAMED_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

// A component that cameras draw: by sorting layer, then by order, then from far (large z) to near, then in the order of
// creation. A subclass that overrides Describe, OnEnable or OnDisable calls this class's too.
// Fields: order, sortingLayer, material, maskInteraction.
class Renderer : public Component {
public:
    ~Renderer() override;

    int SortingOrder() const { return m_order; }
    void SetSortingOrder(int order) { m_order = order; }
    int SortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(int layer) { m_sortingLayer = layer; }

    MaskInteraction GetMaskInteraction() const { return m_maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { m_maskInteraction = interaction; }

    // Null for the plain one. Other instances of the same template use it too.
    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material);
    // The material, after making it a copy that only this renderer uses.
    Material& OwnMaterial();

    // The box in the world outside which it draws nothing; without one it is never culled.
    virtual std::optional<Rect> WorldBounds() { return std::nullopt; }
    // While it is under this object, something there draws it in the cameras' place.
    void SetHost(NodeHandle host) { m_host = host; }
    // By default, when it has no host and the camera's mask has the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    // Only called when there is something to draw on, so it must not change anything that play depends on.
    virtual void Draw(DrawList& list) = 0;

    void Describe(Fields& fields) override;

    // The enabled ones on active objects, in no particular order.
    static const std::vector<Renderer*>& AllLive();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Delist();

    std::shared_ptr<Material> m_material;
    NodeHandle m_host;
    int m_order = 0;
    int m_sortingLayer = 0;
    MaskInteraction m_maskInteraction = MaskInteraction::None;
    int m_liveIndex = -1;
};

} // namespace engine
