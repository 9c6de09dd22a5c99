/*
 * Turns a list of points into a ribbon of quads. Each draw first flattens the points to a world
 * path in which no two neighbours coincide, then measures the length along it, and finally adds
 * one quad for each stretch. The later steps divide by lengths and so rely on the first.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);

namespace {

// A sharp corner widens the ribbon, but no more than this many times.
constexpr float LongestMitre = 3;

// A quarter turn anticlockwise from the direction of travel: going along (1, 0) gives (0, 1). The
// points must differ, or there is no direction.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {-along.y, along.x};
}

// From a point of the path to the ribbon's left edge, for a half width of one.
Vec2 EdgeAt(const std::vector<Vec2>& path, size_t index, bool closed) {
    // Each of these is the index at which a stretch ends or starts. An open end uses its one
    // stretch for both, which gives a square end. A closed path repeats its first point last, so
    // index 0 arrives by the stretch that ends at `last`.
    const size_t last = path.size() - 1;
    const size_t arriving = index > 0 ? index : closed ? last : 1;
    const size_t leaving = index < last ? index : closed ? 0 : last - 1;
    const Vec2 before = LeftOf(path[arriving - 1], path[arriving]);
    const Vec2 mitre = Normalized(before + LeftOf(path[leaving], path[leaving + 1]));
    // Dividing by the cosine of half the turn keeps the width even: a right angle gives 1 / 0.707,
    // about 1.41.
    return mitre / std::max(glm::dot(mitre, before), 1 / LongestMitre);
}

} // namespace

std::vector<Vec2> LineRenderer::WorldPath() const {
    std::vector<Vec2> path;
    const auto add = [&](Vec3 point) {
        const Vec2 world = m_worldSpace ? point : Owner().TransformPoint(point);
        if (path.empty() || !NearlyEqual(path.back(), world))
            path.push_back(world);
    };
    std::for_each(m_points.begin(), m_points.end(), add);
    // Closes the loop, unless the path already ends where it starts.
    if (m_loop && !m_points.empty())
        add(m_points.front());
    return path;
}

void LineRenderer::Draw(DrawList& list) {
    const std::vector<Vec2> path = WorldPath();
    if (path.size() < 2)
        return;
    // The length up to each point. With two distinct points or more the total is above zero, so
    // `edge` can divide by it.
    std::vector<float> distances{0};
    for (size_t i = 1; i < path.size(); ++i)
        distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));

    const Rect uv = m_sprite ? m_sprite->Uv() : Rect{0, 0, 1, 1};
    const auto edge = [&](size_t index, float side) {
        const float along = distances[index] / distances.back();
        const float width = Lerp(m_width, m_endWidth.value_or(m_width), along);
        // Side 0 is the right edge and 1 the left, so a width of 4 reaches from -2 to 2 about the
        // path.
        return Vertex{path[index] + EdgeAt(path, index, m_loop) * width * (side - 0.5f),
                      uv.Min() + uv.Size() * Vec2(along, side),
                      Pack(Lerp(m_color, m_endColor.value_or(m_color), along)), 0, Vec4(along, side, 0, 0)};
    };
    // The corners are in world space already, so the node's own transform must not be applied
    // again.
    list.SetTransform(Matrix(1));
    const Texture* texture = m_sprite ? m_sprite->GetTexture().get() : nullptr;
    for (size_t i = 1; i < path.size(); ++i)
        list.AddQuad(texture, {edge(i - 1, 0), edge(i, 0), edge(i, 1), edge(i - 1, 1)});
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("points", m_points);
    fields("worldSpace", m_worldSpace);
    fields("loop", m_loop);
    fields("width", m_width);
    fields("endWidth", m_endWidth);
    fields("color", m_color);
    fields("endColor", m_endColor);
    fields("sprite", m_sprite);
}

} // namespace engine
