/*
 * Walks the scene tree to find objects by path and to write a tree out as text. Collect and
 * Describe do the recursion behind the public functions, and both stop at an inactive object, so
 * nothing below it is found or described.
 */
#include "dev/Objects.h"

#include "engine/scene/Scene.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Label.h"

#include <fmt/format.h>

namespace dev {

using namespace engine;

namespace {

// The span is passed by value, so a match narrows the search for that object's children and not
// for its siblings. The last name is not dropped, so an Item inside a matching Item is found as
// well.
void Collect(Node& node, std::span<const std::string> names, std::vector<NodeHandle>& found) {
    if (!node.IsActiveSelf())
        return;
    if (node.Name() == names.front()) {
        if (names.size() == 1)
            found.emplace_back(&node);
        else
            names = names.subspan(1);
    }
    for (Node* child : node.ChildSpan())
        Collect(*child, names, found);
}

void Describe(Node& node, int depth, std::string& lines) {
    if (!node.IsActiveSelf())
        return;
    lines += std::string(static_cast<size_t>(depth) * 2, ' ') + node.Name();
    if (const Handle<Label> label = node.Get<Label>())
        lines += fmt::format(" \"{}\"", Replace(label->Text(), "\n", "\\n"));
    lines += '\n';
    for (Node* child : node.ChildSpan())
        Describe(*child, depth + 1, lines);
}

} // namespace

std::vector<NodeHandle> FindAllActive(std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    std::vector<NodeHandle> found;
    for (const NodeHandle& root : Scene::Roots())
        Collect(*root, names, found);
    return found;
}

NodeHandle FindActive(std::string_view path) {
    const std::vector<NodeHandle> found = FindAllActive(path);
    return found.empty() ? nullptr : found.front();
}

std::optional<std::string> TextOf(Node& node) {
    // An object with no label gives nullopt, while an empty label gives an empty string.
    const Handle<Label> label = node.GetInChildren<Label>();
    return label ? std::optional(label->Text()) : std::nullopt;
}

std::string DescribeTree(Node& node) {
    std::string lines;
    Describe(node, 0, lines);
    return lines;
}

} // namespace dev
