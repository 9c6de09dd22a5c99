/*
 * Shows which colour sequence a box collects and animates each removal. The board's record arrives
 * in BlockEvent, which matches its colours against TemplateColors, shows that template's sprites
 * and then fires a numbered trigger. A match is kept in templateIndex, so later records skip the
 * search until OnTaken puts it back to -1.
 */
#include "level/pieces/bigcolourbomb/BlockInstanceBigEatAColor2.h"

#include "board/elements/bigcolourbomb/Match3BigEatAColor2Logic.h"
#include "core/base/Debug.h"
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

REGISTER_COMPONENT(BlockInstanceBigEatAColor2);

// A row's position is its template index: it picks the group in collect and, plus one, starts the
// trigger name. Reordering the rows would break both links.
const std::vector<std::vector<TBlockColor>>& BlockInstanceBigEatAColor2::TemplateColors() {
    using enum TBlockColor;
    static const std::vector<std::vector<TBlockColor>> templates = {
        {Block1, Block2, Block3},
        {Block1, Block2, Block3, Block4},
        {Block1, Block2, Block1, Block2},
        {Block1, Block2, Block3, Block4, Block5},
    };
    return templates;
}

void BlockInstanceBigEatAColor2::Template::Describe(Fields& fields) {
    fields("sprites", sprites);
}

void BlockInstanceBigEatAColor2::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("inside", inside);
    fields("cover", cover);
    fields("collect", collect);
}

void BlockInstanceBigEatAColor2::SetDepth(int depth) {
    _depth = depth;
    SetOrder(inside, depth);
    SetOrder(body, depth + 1);
    for (const Template& group : collect) {
        // Five sprites, as many as the longest template has colours, take depth + 2 to depth + 6
        // and so stay between the body and the cover.
        for (size_t j = 0; j < group.sprites.size(); ++j)
            SetOrder(group.sprites[j], depth + static_cast<int>(j) + 2);
    }
    SetOrder(cover, depth + 7);
}

void BlockInstanceBigEatAColor2::BlockEvent(std::string_view trigger) {
    Trigger(blockAnim, trigger);
}

void BlockInstanceBigEatAColor2::BlockEvent(board::BaseExtBlock& record) {
    auto* box = dynamic_cast<board::BigEatAColor2Block*>(&record);
    if (!box)
        return;
    if (templateIndex == -1) {
        const auto& templates = TemplateColors();
        for (size_t i = 0; i < templates.size(); ++i) {
            if (templates[i] == box->colors)
                templateIndex = static_cast<int>(i);
        }
        for (const Template& group : collect) {
            for (const Sprite& sprite : group.sprites)
                SetVisible(sprite, false);
        }
        // With no match the index stays -1: every group remains hidden, no trigger fires, and the
        // next record searches again.
        if (templateIndex == -1) {
            core::Debug::Log("蛋糕盒模板颜色错误");
        } else {
            if (templateIndex < static_cast<int>(collect.size())) {
                for (const Sprite& sprite : collect[static_cast<size_t>(templateIndex)].sprites)
                    SetVisible(sprite, true);
            }
        }
    }
    if (templateIndex >= 0 && box->lastRemove > 0) {
        // The numbers are joined, not added: index 1 with lastRemove 3 fires "23". Zeroing
        // lastRemove in the board's own record keeps the next event from playing the same removal
        // again.
        Trigger(blockAnim, std::to_string(templateIndex + 1) + std::to_string(box->lastRemove));
        box->lastRemove = 0;
    }
}

} // namespace level
