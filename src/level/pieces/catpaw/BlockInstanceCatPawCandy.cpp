/*
 * Shows a candy whose paws wear the match colour, and animates the switch from one colour to the
 * next. RefreshBlock sends Hp and colour through the same named event method that reports later
 * changes. An "Hp" event is only stored, and reaches the animator with the next non-zero colour
 * event.
 */
#include "level/pieces/catpaw/BlockInstanceCatPawCandy.h"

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

REGISTER_COMPONENT(BlockInstanceCatPawCandy);

void BlockInstanceCatPawCandy::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("sprites", sprites);
    fields("paw", paw);
    fields("paw_old", paw_old);
}

void BlockInstanceCatPawCandy::Init() {
    BlockInstance::Init();
    // SetDepth adds the depth to these starting orders, so they must be read before it runs; read
    // afterwards they would already include a depth.
    spritesDepth.clear();
    for (const Sprite& sprite : sprites)
        spritesDepth.push_back(OrderOf(sprite));
}

void BlockInstanceCatPawCandy::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < sprites.size() && i < spritesDepth.size(); ++i)
        SetOrder(sprites[i], depth + spritesDepth[i]);
}

void BlockInstanceCatPawCandy::RefreshBlock(GameBlock& block) {
    BlockInstance::RefreshBlock(block);
    // Hp goes first, because the colour event is what hands currentHP to the animator.
    BlockEvent("Hp", block.Hp);
    BlockEvent("Color_Init", ToInt(block.GetMatchColor()));
}

void BlockInstanceCatPawCandy::DressPaws(const std::vector<Sprite>& paws, int color) {
    // For colour 3 the first paw gets "Meatmat3" and each later one "Meatmat3_1".
    for (size_t i = 0; i < paws.size(); ++i)
        SetSprite(paws[i], "Meatmat" + std::to_string(color) + (i == 0 ? "" : "_1"));
}

void BlockInstanceCatPawCandy::BlockEvent(std::string_view name, int value) {
    if (name == "Hp") {
        currentHP = value;
        return;
    }
    if (value == 0 || (name != "Color" && name != "Color_Init"))
        return;
    DressPaws(paw, value);
    if (name == "Color") {
        // Going from 2 to 5 dresses paw in 5 and paw_old in 2, then fires the trigger; a repeated
        // 5 fires nothing. oldColor may only be overwritten after this.
        DressPaws(paw_old, oldColor);
        if (oldColor != value && blockAnim)
            blockAnim->SetTrigger("ChangeColor");
    }
    oldColor = value;
    if (blockAnim)
        blockAnim->SetInt("HP", currentHP);
}

} // namespace level
