/*
 * Fills the name tables in the constructors, so that later lookups only return references to
 * stored strings.
 */
#include "board/model/GameEnumHelper.h"

#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"

namespace board {

const GameEnumHelper& GameEnumHelper::Instance() {
    return engine::Singletons::Get<GameEnumHelper>();
}

GameEnumHelper::GameEnumHelper() {
    constexpr int BombNameCount = 7;
    // Names are pushed in value order, so a state's number is its index; Max itself gets no name,
    // and looking it up throws.
    for (int state = 0; state < engine::ToInt(BlockAnimState::Max); ++state)
        m_blockAnimStateStrs.push_back(engine::EnumName(static_cast<BlockAnimState>(state)));
    for (int kind = 0; kind < KindCount; ++kind)
        m_blockColorsStrs[ToKind(kind)] = engine::ToLower(engine::EnumName(ToKind(kind)));
    for (int index = 0; index < BombNameCount; ++index)
        m_bombStrs.push_back("bomb" + std::to_string(index));
}

const std::string& GameEnumHelper::GetBlockAnimStateStr(BlockAnimState state) const {
    return m_blockAnimStateStrs.at(engine::ToInt(state));
}

const Match3ColorEnum& Match3ColorEnum::Instance() {
    return engine::Singletons::Get<Match3ColorEnum>();
}

Match3ColorEnum::Match3ColorEnum() {
    // Unlike the helper's table, this one keeps the capitals, since the sprites are named that
    // way.
    for (int kind = 0; kind < KindCount; ++kind)
        colorEnumStr[ToKind(kind)] = engine::EnumName(ToKind(kind));
}

} // namespace board
