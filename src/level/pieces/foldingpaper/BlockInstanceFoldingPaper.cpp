/*
 * Passes Hp and the "ActivePlane" event to the animator, and can draw the logic's debug text over
 * the game. BlockEvent stores the text that arrives inside an event name, and Update adds it to
 * the overlay again on each call while DebugShow is on.
 */
#include "level/pieces/foldingpaper/BlockInstanceFoldingPaper.h"

#include "board/elements/foldingpaper/Match3FoldingPaperLogic.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/OverlayText.h"
#include "level/pieces/GameBlock.h"
#include "level/pieces/ViewHelpers.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;
using namespace views;

REGISTER_COMPONENT(BlockInstanceFoldingPaper);

void BlockInstanceFoldingPaper::Init() {
    _sprites = SpritesBelow(Owner());
}

void BlockInstanceFoldingPaper::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < _sprites.size(); ++i)
        SetOrder(_sprites[i], depth + static_cast<int>(i));
}

void BlockInstanceFoldingPaper::RefreshHp(GameBlock& block) {
    BlockInstance::RefreshHp(block);
    if (blockAnim)
        blockAnim->SetInt("Hp", block.Hp);
}

void BlockInstanceFoldingPaper::BlockEvent(std::string_view name) {
    if (name == "ActivePlane") {
        Trigger(blockAnim, "ActivePlane");
        return;
    }
    // The logic's debug text: the colour's name, then its counts.
    constexpr std::string_view Prefix = "FoldingPaper";
    // The prefix takes 12 characters and the colour digit one more, so 13 is the shortest name
    // that can be split; its text is then empty.
    if (!board::Match3FoldingPaperLogic::DebugShow() || name.substr(0, Prefix.size()) != Prefix || name.size() < 13)
        return;
    // "FoldingPaper3 5/8" gives colour 3 and the text " 5/8". A character other than '1' to '6'
    // gives a number that Update ignores.
    m_debugColor = name[12] - '0';
    m_debugStr = std::string(name.substr(13));
}

void BlockInstanceFoldingPaper::Update() {
    static constexpr std::string_view Words[] = {"red", "blue", "green", "yellow", "cyan", "blue"};
    if (!board::Match3FoldingPaperLogic::DebugShow() || m_debugColor < 1 || m_debugColor > 6)
        return;
    // Each colour has a line of its own, from 300 for colour 1 to 400 for colour 6, so texts of
    // different colours do not share a position.
    OverlayText::Add({20, 280 + 20 * static_cast<float>(m_debugColor)},
                     fmt::format("<color={}>{}</color>", Words[m_debugColor - 1], m_debugStr), 24);
}

} // namespace level
