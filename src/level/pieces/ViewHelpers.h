/*
 * Stateless helpers for piece views that make numbers and names, read sorting orders, and leave an
 * empty node or animator handle alone.
 */
#pragma once

#include "board/model/TBlockColor.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "level/pieces/BlockInstance.h"

#include <string>
#include <string_view>
#include <vector>

// Small steps that several piece views take.
namespace level::views {

using board::TBlockColor;
using engine::Animator;
using engine::Handle;
using engine::NodeHandle;
using engine::ToInt;

inline int KindNumber(TBlockColor kind) {
    return ToInt(kind);
}

inline std::string Numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

inline std::vector<int> OrdersOf(const std::vector<BlockInstance::Sprite>& sprites) {
    std::vector<int> orders;
    orders.reserve(sprites.size());
    // An empty handle still adds a 0, so orders[i] belongs to sprites[i] whatever is missing.
    for (const BlockInstance::Sprite& sprite : sprites)
        orders.push_back(sprite ? sprite->SortingOrder() : 0);
    return orders;
}

// Sets the angle outright instead of adding to it, so calling twice with 90 still gives 90; the x
// and y angles become 0.
inline void Turn(const NodeHandle& node, float degrees) {
    if (node)
        node->SetLocalAngles({0, 0, degrees});
}

inline void Trigger(const Handle<Animator>& animator, std::string_view trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

} // namespace level::views
