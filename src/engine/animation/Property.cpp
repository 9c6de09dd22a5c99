/*
 * Gives number fields of components and the placement of nodes one common form, a Vec4 that can be
 * read and written. A property holds either a pointer to the floats inside a component or, when
 * that is null, the part of a node's placement it stands for. The static functions search nodes
 * for colors and alphas; Get and Set look up the owner through its handle first.
 */
#include "engine/animation/Property.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <cstring>

namespace engine {

namespace {

constexpr int AlphaChannel = 3;

// The number of floats the field is made of; 0 marks a type that cannot be a Property.
int WidthOf(const Field& field) {
    if (field.As<float>())
        return 1;
    if (field.As<Vec2>())
        return 2;
    if (field.As<Vec3>())
        return 3;
    return field.As<Vec4>() || field.As<Color>() || field.As<Rect>() ? 4 : 0;
}

// Name and type must both match: a "color" of another type is passed over and the search goes on.
template <class T>
std::optional<Property> FirstField(const Node& node, std::string_view name) {
    for (const auto& component : node.Components()) {
        const Fields fields = field_detail::FieldsOf(*component);
        const Field* field = fields.Find(name);
        if (field && field->As<T>())
            return Property::OfField(*component, *field);
    }
    return std::nullopt;
}

} // namespace

Property::Property(Node& node, Placement placement) : m_owner(&node), m_placement(placement) {}

Property::Property(Component& component, void* numbers, int width)
    : m_owner(&component), m_numbers(numbers), m_width(width) {}

std::optional<Property> Property::OfField(Component& component, const Field& field) {
    const int width = WidthOf(field);
    return width > 0 ? std::optional(Property(component, field.value, width)) : std::nullopt;
}

std::optional<Property> Property::ColorOf(const Node& node) {
    return FirstField<Color>(node, "color");
}

std::optional<Property> Property::AlphaOf(const Node& node) {
    // A float named "alpha" on any component wins over the fourth channel of a color. The two
    // differ in width, 1 against 4, by which CollectAlphas tells them apart.
    if (std::optional<Property> group = FirstField<float>(node, "alpha"))
        return group;
    std::optional<Property> color = ColorOf(node);
    if (color)
        color->m_axis = AlphaChannel;
    return color;
}

std::vector<Property> Property::ColorsUnder(const Node& node) {
    std::vector<Property> found;
    node.Visit(Inactive::Include, [&found](const Node& part) {
        if (const std::optional<Property> color = ColorOf(part))
            found.push_back(*color);
        return true;
    });
    return found;
}

std::vector<Property> Property::AlphasUnder(const Node& node) {
    std::vector<Property> found;
    CollectAlphas(node, found);
    return found;
}

void Property::CollectAlphas(const Node& node, std::vector<Property>& found) {
    const std::optional<Property> alpha = AlphaOf(node);
    if (alpha)
        found.push_back(*alpha);
    // The descent stops at a float alpha, so nothing below it is listed. The alpha of a color does
    // not stop it, and children are still searched.
    const bool isGroup = alpha && alpha->Width() == 1;
    if (isGroup)
        return;
    for (const Node* child : node.ChildSpan())
        CollectAlphas(*child, found);
}

// Leaves the axis out on purpose of sharing: a color and its alpha channel count as the same
// value.
bool Property::IsSameValue(const Property& other) const {
    return m_owner.InstanceId() == other.m_owner.InstanceId() && m_numbers == other.m_numbers &&
           m_placement == other.m_placement;
}

Vec4 Property::Get() const {
    const Object* owner = m_owner.Get();
    // Must come before m_numbers is read, since that points into the owner's memory.
    if (!owner)
        return Vec4(0);
    if (m_numbers) {
        // Numbers beyond the width stay 0: a Vec2 of (3, 4) reads as (3, 4, 0, 0).
        std::array<float, 4> numbers{};
        std::memcpy(numbers.data(), m_numbers, m_width * sizeof(float));
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    }

    const auto* node = static_cast<const Node*>(owner);
    if (m_placement == Placement::Position)
        return {node->LocalPosition(), 0};
    return {m_placement == Placement::Angles ? node->LocalAngles() : node->LocalScale(), 0};
}

void Property::Set(const Vec4& value) const {
    Object* owner = m_owner.Get();
    if (!owner)
        return;
    if (m_numbers) {
        const std::array numbers{value.x, value.y, value.z, value.w};
        // Copies no more than the width, so whatever lies behind the field is not overwritten.
        std::memcpy(m_numbers, numbers.data(), m_width * sizeof(float));
        static_cast<Component*>(owner)->OnFieldsChanged();
        return;
    }

    auto* node = static_cast<Node*>(owner);
    if (m_placement == Placement::Position)
        node->SetLocalPosition(value);
    else if (m_placement == Placement::Angles)
        node->SetLocalAngles(value);
    else
        node->SetLocalScale(value);
}

float Property::GetNumber() const {
    return Get()[std::max(m_axis, 0)];
}

// Reads the whole value first to keep the other numbers: setting the alpha of (1, 0.5, 0, 1) to
// 0.3 gives (1, 0.5, 0, 0.3). A negative axis means the first number.
void Property::SetNumber(float number) const {
    Vec4 value = Get();
    value[std::max(m_axis, 0)] = number;
    Set(value);
}

} // namespace engine
