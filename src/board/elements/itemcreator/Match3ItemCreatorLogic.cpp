/*
 * Paints the editor's current kind onto a cell with two hit points, changing the block there or
 * creating one if there is none.
 */
#include "board/elements/itemcreator/Match3ItemCreatorLogic.h"

#include "board/rules/Match3Logic.h"
#include "core/GlobalVars.h"

namespace board {

void Match3ItemCreatorLogic::OnEditorChangeColor(Position pos) {
    constexpr int Hp = 2;
    const TBlockColor kind = core::GlobalVars::Instance().EditingColor;
    if (const BlockPtr block = m_logic.GetBlock(pos))
        block->ChangeColor(kind, Hp);
    else
        m_logic.CreateBlock(pos.x, pos.y, kind, Hp);
}

} // namespace board
