/*
 * Closes the parts of an ice block as hits arrive, and one more part once enough hits are counted.
 * SetDepth moves the sprites by the starting orders saved in Init, and lifts the covers far above
 * them.
 */
#include "level/pieces/groupice/BlockInstanceGroupIceBlock.h"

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

REGISTER_COMPONENT(BlockInstanceGroupIceBlock);

void BlockInstanceGroupIceBlock::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("sprites", sprites);
    fields("cover", cover);
    fields("animaters", animaters);
}

void BlockInstanceGroupIceBlock::Init() {
    BlockInstance::Init();
    spriteDepth = OrdersOf(sprites);
}

void BlockInstanceGroupIceBlock::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < sprites.size(); ++i)
        SetOrder(sprites[i], depth + spriteDepth[i]);
    for (const Sprite& part : cover)
        SetOrder(part, depth + 9000);
}

void BlockInstanceGroupIceBlock::BlockEvent(int value) {
    // A value outside the list closes no part here, but still counts as a hit below.
    if (value >= 0 && value < static_cast<int>(animaters.size()))
        Trigger(animaters[static_cast<size_t>(value)], "Close");
    ++hitNum;
    // Hits 0, 1, 2 and 3 close those four parts, and the fourth hit also closes part 4. Hits are
    // counted, not parts, so a repeated value counts again.
    if (hitNum > 3 && animaters.size() > 4)
        Trigger(animaters[4], "Close");
}

} // namespace level
