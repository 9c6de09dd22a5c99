/*
 * Turns named events into the looks of the piece: "Hp" fires an animator trigger, "Color" dresses
 * the first four sprites, and "Order" picks the number sprite, which the bool event "Edit" shows
 * or hides. Init must run before SetDepth, which adds the depth to the orders that Init saved.
 */
#include "level/pieces/flowercollector/BlockInstanceFlowerCollector.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/pieces/ViewHelpers.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;
using namespace views;

REGISTER_COMPONENT(BlockInstanceFlowerCollector);

void BlockInstanceFlowerCollector::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("sprites", sprites);
    fields("Num", Num);
}

void BlockInstanceFlowerCollector::Init() {
    BlockInstance::Init();
    spritesDepth = OrdersOf(sprites);
}

void BlockInstanceFlowerCollector::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < sprites.size(); ++i)
        SetOrder(sprites[i], depth + spritesDepth[i]);
}

void BlockInstanceFlowerCollector::BlockEvent(std::string_view name, int value) {
    if (name == "Hp") {
        // A value of 3 fires the trigger "F3".
        Trigger(blockAnim, "F" + std::to_string(value));
    } else if (name == "Color") {
        // The names count from 1: colour 2 gives "Flower2_1" to "Flower2_4". Sprites past the
        // fourth keep their image but still follow the depth.
        for (size_t i = 0; i < sprites.size() && i < 4; ++i)
            SetSprite(sprites[i], "Flower" + std::to_string(value) + "_" + std::to_string(i + 1));
    } else if (name == "Order") {
        SetSprite(Num, "Num" + std::to_string(value));
    }
}

void BlockInstanceFlowerCollector::BlockEvent(std::string_view name, bool flag) {
    if (name == "Edit")
        SetVisible(Num, flag);
}

} // namespace level
