#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the widgets on its object and under it, parents before children, and opens them to the pointer.
//
// A root canvas with `fitScreen` (the default) takes the size of the screen and stays in front of its camera; one unit
// is one world unit under a camera of the default size. Without `fitScreen` it stays where it is put, as for a label in
// the world. A canvas inside another is only a part of that one, unless it overrides sorting: then it is drawn, and
// hit, at its own order and is free of the masks above it.
class Canvas : public Renderer {
public:
    // The one that was set or, failing that, the outer canvas's or the first that draws the object's layer.
    Handle<Camera> WorldCamera() const;
    void SetWorldCamera(Handle<Camera> camera);

    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides) { m_overrideSorting = overrides; }
    void SetFitScreen(bool fit) { m_fitScreen = fit; }

    // The nearest canvas above this one, or null.
    Canvas* Outer() const;
    // False for one that is only a part of an outer canvas.
    bool StandsAlone() const { return m_overrideSorting || !Outer(); }
    // False for a child that an outer canvas leaves out: one that is inactive or has a canvas that is off or alone.
    static bool ReachesInto(const Node& child);
    void FitToScreen();

    // The enabled ones on active objects.
    static const std::vector<Handle<Canvas>>& Live();

    void Describe(Fields& fields) override;
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Camera> ChosenCamera() const;

    Handle<Camera> m_camera;
    bool m_overrideSorting = false;
    bool m_fitScreen = true;
};

} // namespace engine
