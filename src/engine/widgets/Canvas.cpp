/*
 * Chooses the camera for a tree of widgets, fits a root canvas to the screen and hands the tree to
 * the Painter. Enabling a canvas adds it to a shared list of live ones and fits it; disabling
 * takes it out. A canvas that is part of an outer one is not drawn by itself, as the outer one's
 * painting reaches it.
 */
#include "engine/widgets/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Painter.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

namespace {

struct LiveCanvases {
    std::vector<Handle<Canvas>> all;
};

} // namespace

Handle<Camera> Canvas::WorldCamera() const {
    const Handle<Camera> chosen = ChosenCamera();
    return chosen ? chosen : Camera::ForLayer(Owner().Layer());
}

Handle<Camera> Canvas::ChosenCamera() const {
    if (m_camera)
        return m_camera;
    const Canvas* outer = Outer();
    // The outer canvas falls back to its own layer, so a nested canvas follows that camera and not
    // one for its own layer.
    return outer ? outer->WorldCamera() : nullptr;
}

void Canvas::SetWorldCamera(Handle<Camera> camera) {
    m_camera = camera;
    FitToScreen();
}

Canvas* Canvas::Outer() const {
    const NodeHandle parent = Owner().Parent();
    return parent ? parent->GetInParents<Canvas>().Get() : nullptr;
}

bool Canvas::ReachesInto(const Node& child) {
    if (!child.IsActiveSelf())
        return false;
    const Handle<Canvas> canvas = child.Get<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->m_overrideSorting);
}

void Canvas::FitToScreen() {
    // A nested canvas is left alone, as its outer canvas decides the space it lies in.
    if (!m_fitScreen || Outer())
        return;
    Node& node = Owner();
    const Handle<Camera> camera = m_camera;
    const Vec2 screen = camera ? camera->ScreenSize() : Screen::Size();
    const float height = Screen::DesignHeight;
    // The height is the design height on every screen and the width follows the screen's shape:
    // 1920 by 1080 gives 16/9 of that height.
    node.GetOrAdd<AnchoredRect>()->SetExtraSize(screen * (height / screen.y));
    if (!camera)
        return;

    // Makes the canvas as tall as the camera's view: were the design height 1000, a camera size of
    // 5 would give a scale of 0.01.
    const Vec3 scale(camera->OrthographicSize() * 2 / height);
    if (node.LocalScale() != scale)
        node.SetLocalScale(scale);
    // A camera that hangs under the canvas would be chased for ever.
    const Vec3 place(Vec2(camera->Owner().Position()), node.Position().z);
    if (!NearlyEqual(node.Position(), place) && !camera->Owner().IsUnder(node))
        node.SetPosition(place);
}

const std::vector<Handle<Canvas>>& Canvas::Live() {
    return Singletons::Get<LiveCanvases>().all;
}

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("camera", m_camera);
    fields("overrideSorting", m_overrideSorting);
    fields("fitScreen", m_fitScreen);
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    if (!StandsAlone())
        return false;
    const Handle<Camera> chosen = ChosenCamera();
    // The chosen camera, not WorldCamera, is asked for, so a root without one is left to the
    // renderer's own test.
    return chosen ? chosen.Get() == &camera : Renderer::IsSeenBy(camera);
}

void Canvas::Draw(DrawList& list) {
    Painter::PaintCanvas(list, Owner());
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Singletons::Get<LiveCanvases>().all.emplace_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    // Find may give null, when there is no list to leave. Handles that have gone empty are dropped
    // along the way.
    if (LiveCanvases* live = Singletons::Find<LiveCanvases>())
        std::erase_if(live->all, [this](const Handle<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
}

} // namespace engine
