/*
 * Draws a factory whose stage sprites depend on the block's kind and whose stage is played by the
 * animator. RefreshBlock jumps to the state for the current Hp, while RefreshHp sets a parameter.
 */
#include "level/pieces/planefactory/BlockInstancePlaneFactory.h"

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

REGISTER_COMPONENT(BlockInstancePlaneFactory);

void BlockInstancePlaneFactory::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("hp", hp);
}

void BlockInstancePlaneFactory::Init() {
    BlockInstance::Init();
    SetSprite(body, "PlaneFactoryBase");
}

void BlockInstancePlaneFactory::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    // Kind number 135 gives factory 1, whose sprites are PlaneFactory11, PlaneFactory12 and so on.
    const int factory = KindNumber(block.color) - 134;
    for (size_t i = 0; i < hp.size(); ++i)
        SetSprite(hp[i], "PlaneFactory" + std::to_string(factory) + std::to_string(i + 1));
    // The animator's states are looked up by the plain Hp number, such as "3".
    if (blockAnim)
        blockAnim->Play(std::to_string(block.Hp));
}

void BlockInstancePlaneFactory::RefreshHp(GameBlock& block) {
    if (blockAnim)
        blockAnim->SetInt("hp", block.Hp);
}

void BlockInstancePlaneFactory::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // Read after the base call, so the hp sprites stack on the body's current order: body 15 gives
    // 16, 17, 18.
    const int bodyOrder = OrderOf(body);
    for (size_t i = 0; i < hp.size(); ++i)
        SetOrder(hp[i], bodyOrder + 1 + static_cast<int>(i));
}

} // namespace level
