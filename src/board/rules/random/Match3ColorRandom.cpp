/*
 * Turns the level's weights into lists that repeat each colour, so that one even draw from a list
 * is a weighted draw. Weights of 2, 0 and 1 give Block1, Block1, Block3.
 */
#include "board/rules/random/Match3ColorRandom.h"

#include "board/data/StageData.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/random/GameRandom.h"

#include <algorithm>

namespace board {

using enum TBlockColor;

Match3ColorRandom::Match3ColorRandom(const Match3Logic& logic, std::shared_ptr<GameRandom> gameRandom,
                                     std::shared_ptr<GameRandom> ftueRandom)
    : m_random(std::move(gameRandom)), m_ftueRandom(std::move(ftueRandom)),
      m_colorCount(logic.PlayingStageData->ColorCount) {
    TBlockColor color = Block1;
    for (int weight : logic.PlayingStageData->ColorWeights) {
        // A negative weight counts as 0, since as a size it would become a huge number of copies.
        const size_t copies = std::max(weight, 0);
        m_colorWeight.insert(m_colorWeight.end(), copies, color);
        if (color <= MaxColor)
            m_colorWeightNormal.insert(m_colorWeightNormal.end(), copies, color);
        color = color + 1;
    }
}

TBlockColor Match3ColorRandom::GetColorByList(const std::vector<TBlockColor>& colorWeight) {
    GameRandom& source = ChooseSource(*m_random, m_ftueRandom.get());
    if (colorWeight.empty())
        return Block1 + Remainder(source.Next(), m_colorCount);
    return colorWeight.at(source.Next(0, engine::Count(colorWeight)));
}

TBlockColor Match3ColorRandom::GetNext(TBlockColor color) const {
    return Block1 + Remainder(engine::ToInt(color), m_colorCount);
}

TBlockColor Match3ColorRandom::GetNext(TBlockColor baseColor, TBlockColor color) const {
    // Works on the offset from the base. With 5 colours, offset 4 becomes 5 and wraps to 0, the
    // base itself.
    return baseColor + Remainder(color - baseColor + 1, m_colorCount);
}

} // namespace board
