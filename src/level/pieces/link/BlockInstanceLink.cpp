/*
 * Draws a piece made of numbered parts. RefreshBlock hides the links and picks the shadow by Hp,
 * RefreshHp picks each body part's sprite, and BlockEvent then reveals links by index.
 */
#include "level/pieces/link/BlockInstanceLink.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;

REGISTER_COMPONENT(BlockInstanceLink);

void BlockInstanceLink::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("links", links);
    fields("bodies", bodies);
}

void BlockInstanceLink::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    for (const Sprite& link : links)
        SetVisible(link, false);
    SetSprite(shadow, "Link" + std::to_string(block.Hp) + "_shadow");
}

void BlockInstanceLink::SetDepth(int depth) {
    // The base SetDepth isn't called here, so _depth has to be stored by hand.
    _depth = depth;
    SetOrder(shadow, depth);
    SetOrder(body, depth + 5);
    for (const Sprite& link : links)
        SetOrder(link, depth + 4);
    for (const Sprite& part : bodies)
        SetOrder(part, depth + 6);
}

void BlockInstanceLink::RefreshHp(GameBlock& block) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        const int index = static_cast<int>(i);
        // Part i uses _0 while i + 1 is below Hp: with Hp 3, parts 0 and 1 get _0 and part 2 gets
        // _1.
        SetSprite(bodies[i], "Link" + std::to_string(index) + (index + 1 < block.Hp ? "_0" : "_1"));
    }
}

void BlockInstanceLink::BlockEvent(int value) {
    // An index outside the list is ignored; a revealed link stays until the next RefreshBlock.
    if (value >= 0 && value < static_cast<int>(links.size()))
        SetVisible(links[static_cast<size_t>(value)], true);
}

} // namespace level
