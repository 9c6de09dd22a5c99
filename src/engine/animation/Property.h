#pragma once

#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Component;
struct Field;

// The three parts of an object's local placement.
enum class Placement { Position, Angles, Scale };

// Up to four numbers of a scene object that clips and tweens move: a part of its placement, or a described field of
// one of its components. It does nothing once its owner is gone.
class Property {
public:
    Property(Node& node, Placement placement);

    // Nothing unless the field is a float, a vector or a colour.
    static std::optional<Property> OfField(Component& component, const Field& field);
    // The "color" of the first component that has one.
    static std::optional<Property> ColorOf(const Node& node);
    // The "alpha" of a group, else the alpha of the object's colour.
    static std::optional<Property> AlphaOf(const Node& node);
    // The colours here and below.
    static std::vector<Property> ColorsUnder(const Node& node);
    // The alphas that fade all that is here and below. A group stands for everything under it.
    static std::vector<Property> AlphasUnder(const Node& node);

    bool IsAlive() const { return static_cast<bool>(m_owner); }
    int Width() const { return m_width; }
    // Which of the numbers this property means, or WholeValue. Get and Set always take all of them.
    int Axis() const { return m_axis; }
    bool IsSameValue(const Property& other) const;

    Vec4 Get() const;
    void Set(const Vec4& value) const;
    // For a property of one number, or one that means one axis.
    float GetNumber() const;
    void SetNumber(float number) const;

    static constexpr int WholeValue = -1;

private:
    Property(Component& component, void* numbers, int width);

    static void CollectAlphas(const Node& node, std::vector<Property>& found);

    Handle<Object> m_owner;
    // Null for a placement.
    void* m_numbers = nullptr;
    Placement m_placement = Placement::Position;
    int m_width = 3;
    int m_axis = WholeValue;
};

} // namespace engine
