/*
 * Shows up to four wanted colours and reacts as they are taken. Each record that arrives goes
 * through RefreshEdit, which lays out the slots when their number changes, then RefreshHit, which
 * compares the list with recordColor and plays effects for the differences. recordColor is the
 * state the two share, so their order matters.
 */
#include "level/pieces/multicolour/BlockInstanceMultipleColor.h"

#include "board/elements/multicolour/Match3MultipleColorLogic.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/effects/Match3EffectManager.h"
#include "level/pieces/GameBlock.h"
#include "level/pieces/ViewHelpers.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;
using namespace views;

REGISTER_COMPONENT(BlockInstanceMultipleColor);

void BlockInstanceMultipleColor::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("colors", colors);
    fields("dirts", dirts);
    fields("LeftTop", LeftTop);
    fields("DownRight", DownRight);
}

void BlockInstanceMultipleColor::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    // Each colour lies one step in front of its own dirt: at depth 10, slot 0 has dirt 16 and
    // colour 17, slot 1 has 17 and 18.
    for (size_t i = 0; i < colors.size(); ++i)
        SetOrder(colors[i], depth + static_cast<int>(i) + 7);
    for (size_t i = 0; i < dirts.size(); ++i)
        SetOrder(dirts[i], depth + static_cast<int>(i) + 6);
}

void BlockInstanceMultipleColor::BlockEvent(board::BaseExtBlock& record) {
    // A record of another kind gives null here and is ignored.
    auto* piece = dynamic_cast<board::MultipleColorRuntime*>(&record);
    if (!piece)
        return;
    RefreshEdit(piece->colors);
    RefreshHit(piece->colors);
    // Runs last so that RandColor replaces a sprite RefreshEdit may just have set.
    if (piece->isEditMode && piece->randNum)
        RefreshRand(*piece->randNum);
}

void BlockInstanceMultipleColor::RefreshEdit(const std::vector<TBlockColor>& list) {
    if (list.empty()) {
        colorNum = 0;
        for (const Sprite& sprite : colors)
            SetSprite(sprite, "None");
        for (const Sprite& sprite : dirts)
            SetSprite(sprite, "None");
        return;
    }
    // With the same count the old recorded colours are kept, which is what lets RefreshHit notice
    // a slot that changed.
    if (static_cast<int>(list.size()) == colorNum)
        return;
    colorNum = static_cast<int>(list.size());
    for (size_t i = 0; i < list.size() && i < colors.size() && i < dirts.size() && i < recordColor.size(); ++i) {
        SetSprite(dirts[i], "Dirt" + std::to_string(ToInt(list[i])));
        SetSprite(colors[i], "MultipleColor_" + board::GameUtil::GetColorString(list[i]));
        // Recording the new colours now keeps RefreshHit, called next, from treating a fresh
        // layout as hits.
        recordColor[i] = list[i];
    }
    RefreshPosition();
}

void BlockInstanceMultipleColor::RefreshPosition() {
    const Vec3 l = LeftTop;
    const Vec3 r = DownRight;
    // With the default corners the middle is (0, -0.8).
    const Vec3 m = (l + r) * 0.5f;
    std::vector<Vec3> places;
    switch (colorNum) {
    case 1:
        places = {m};
        break;
    case 2:
        places = {{l.x, m.y, 0}, {r.x, m.y, 0}};
        break;
    case 3:
        // One slot at the top centre and two in the lower corners; slot 0 is the top one.
        places = {{m.x, l.y, 0}, {l.x, r.y, 0}, r};
        break;
    case 4:
        places = {l, {r.x, l.y, 0}, {l.x, r.y, 0}, r};
        break;
    // More than four colours have no layout, so the sprites stay where they were.
    default:
        return;
    }
    for (size_t i = 0; i < places.size() && i < colors.size(); ++i) {
        if (colors[i])
            colors[i]->Owner().SetLocalPosition(places[i]);
    }
}

void BlockInstanceMultipleColor::RefreshHit(const std::vector<TBlockColor>& list) {
    bool allTaken = true;
    for (size_t i = 0; i < list.size() && i < recordColor.size(); ++i) {
        if (list[i] != TBlockColor::None)
            allTaken = false;
        if (list[i] == recordColor[i])
            continue;
        // The trigger is named after the slot, so a change in slot 2 fires "2".
        Trigger(blockAnim, std::to_string(i));
        if (i < colors.size() && colors[i]) {
            // The effect needs the colour that was there before, so it is shown before recordColor
            // is overwritten below.
            Match3EffectManager::Instance().ShowPosition(board::EMatch3Effect::MultipleColorEffect,
                                                         ToInt(recordColor[i]), colors[i]->Owner().Position());
        }
        recordColor[i] = list[i];
    }
    if (allTaken) {
        Trigger(blockAnim, "panel");
        board::GameSound::PlaySoundNextFrame("Game_MultipleCollectClear");
    }
}

void BlockInstanceMultipleColor::RefreshRand(const std::vector<int>& indexes) {
    for (int index : indexes) {
        if (index >= 0 && index < static_cast<int>(colors.size()))
            SetSprite(colors[static_cast<size_t>(index)], "RandColor");
    }
}

} // namespace level
