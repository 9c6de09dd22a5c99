#pragma once

#include "board/model/TBlockColor.h"

#include <memory>
#include <vector>

namespace board {

class GameRandom;
class Match3Logic;

// Draws the colours of new pieces by the level's weights, or evenly when it has none.
class Match3ColorRandom {
public:
    // `ftueRandom` may be null.
    Match3ColorRandom(const Match3Logic& logic, std::shared_ptr<GameRandom> gameRandom,
                      std::shared_ptr<GameRandom> ftueRandom);

    // May also be a match bomb, when the level gives that a weight.
    TBlockColor Get() { return GetColorByList(m_colorWeight); }
    TBlockColor GetNormal() { return GetColorByList(m_colorWeightNormal); }
    // A member of the family that starts at `baseColor`.
    TBlockColor Get(TBlockColor baseColor) { return FamilyMember(baseColor, GetNormal()); }
    // An entry of the list; any colour of the level when it is empty.
    TBlockColor GetColorByList(const std::vector<TBlockColor>& colorWeight);

    // The following colour of the level, or member of a family, wrapping round. Nothing is drawn.
    TBlockColor GetNext(TBlockColor color) const;
    TBlockColor GetNext(TBlockColor baseColor, TBlockColor color) const;

private:
    std::shared_ptr<GameRandom> m_random;
    std::shared_ptr<GameRandom> m_ftueRandom;
    // Each colour as often as its weight says.
    std::vector<TBlockColor> m_colorWeight;
    std::vector<TBlockColor> m_colorWeightNormal;
    int m_colorCount;
};

} // namespace board
