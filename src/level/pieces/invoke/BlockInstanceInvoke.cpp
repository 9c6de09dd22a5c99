/*
 * Hands named events to the animator and keeps the sprites below the body in their starting layers
 * at any depth.
 */
#include "level/pieces/invoke/BlockInstanceInvoke.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceInvoke);

void BlockInstanceInvoke::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp", hp);
}

void BlockInstanceInvoke::Init() {
    BlockInstance::Init();
    parts = body ? SpritesBelow(body->Owner()) : std::vector<Sprite>();
    // Emptied first, so that a repeated Init keeps partsDepth in step with parts.
    partsDepth.clear();
    for (const Sprite& part : parts)
        partsDepth.push_back(OrderOf(part));
}

void BlockInstanceInvoke::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < parts.size(); ++i)
        SetOrder(parts[i], depth + partsDepth[i]);
}

void BlockInstanceInvoke::BlockEvent(std::string_view name, int value) {
    // The event name is the parameter name: "hp" with 2 sets "hp" to 2. No name is filtered out.
    if (blockAnim)
        blockAnim->SetInt(name, value);
}

} // namespace level
