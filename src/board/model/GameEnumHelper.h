#pragma once

#include "board/model/BlockColorUtil.h"
#include "board/model/BoardEnums.h"

#include <string>
#include <vector>

namespace board {

// The names of animations and kinds, made once because the views ask for them every frame.
class GameEnumHelper {
public:
    static const GameEnumHelper& Instance();
    GameEnumHelper();

    const std::string& GetBlockAnimStateStr(BlockAnimState state) const;
    // In lower case.
    const std::string& GetBlockColorStr(TBlockColor kind) const { return m_blockColorsStrs[kind]; }
    // "bomb0" to "bomb6".
    const std::string& GetBombStr(int index) const { return m_bombStrs.at(index); }

private:
    std::vector<std::string> m_blockAnimStateStrs;
    KindTable<std::string> m_blockColorsStrs;
    std::vector<std::string> m_bombStrs;
};

// The names of the kinds as they are spelled, which are also the names of their sprites.
struct Match3ColorEnum {
    static const Match3ColorEnum& Instance();
    Match3ColorEnum();

    KindTable<std::string> colorEnumStr;
};

} // namespace board
