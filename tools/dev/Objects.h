#pragma once

#include "engine/scene/Node.h"

// Finding and describing what is on the screen. A path is object names joined by "/", each found at any depth under
// the one before.
namespace dev {

// Every active object at the path, in tree order.
std::vector<engine::NodeHandle> FindAllActive(std::string_view path);
// The first of them, or null.
engine::NodeHandle FindActive(std::string_view path);

// What the object's label, or else the first active one under it, says.
std::optional<std::string> TextOf(engine::Node& node);

// The active objects from this one down, a line each.
std::string DescribeTree(engine::Node& node);

} // namespace dev
