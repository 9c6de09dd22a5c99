/*
 * Runs a 2 x 2 bomb that is worn down by a list of colours instead of hit points. Each strike
 * takes a colour off the list, and AfterStrike queues the bomb's position once the list is empty.
 * OnDelayProcess empties that queue when no other special effect is running, and Fire then
 * schedules ShowRays and EndFire. The eating count goes up in Fire and down in EndFire, which
 * holds back further bombs in between.
 */
#include "board/elements/bigcolourbomb/Match3BigEatAColor2Logic.h"

#include "board/data/StageData.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"
#include "core/config/CapsConfig.h"

#include <utility>

namespace board {

namespace {

constexpr Position ToBottomRight{1, 1};
// Seconds from going off until the rays fly.
constexpr float RayDelay = 1.5f;

} // namespace

// Leaves maxHp at 0, so the pieces are created without hit points and the colour list alone
// decides when the bomb goes off.
void Match3BigEatAColor2Logic::InitConfig() {
    config = {.normalColor = TBlockColor::BigEatAColor2,
              .collectColor = TBlockColor::BigEatAColor2,
              .emptyColor = TBlockColor::BigEatAColor2Empty,
              .shape = Area(2)};
}

void Match3BigEatAColor2Logic::InitDatas() {
    for (const StageBigEatAColor2& record : Stage().BigEatAColor2) {
        BigEatAColor2Block& data = AddRecord(Position(record.pos));
        data.colors = record.colors;
        // Stays complete while colors shrinks, so an entry keeps its index for exist and
        // lastRemove.
        data.originColors = record.colors;
        data.exist.assign(record.colors.size(), true);
    }
}

void Match3BigEatAColor2Logic::InitBlock() {
    for (const BigEatAColor2Block& data : datas)
        CreateBlock(data.runtimePos);
}

void Match3BigEatAColor2Logic::OnClearThingsAroundHit(Position pos, Position /*eatPos*/, TBlockColor color) {
    BigEatAColor2Block* data = FindData(pos);
    // Kinds that come after Block6 in the enumeration do not strike.
    if (!data || color > TBlockColor::Block6)
        return;
    if (engine::RemoveFirst(data->colors, color))
        MarkStruck(*data, color);
    AfterStrike(*data);
}

void Match3BigEatAColor2Logic::OnHit(Position pos, bool /*isSpecial*/) {
    BigEatAColor2Block* data = FindData(pos);
    if (!data)
        return;
    if (!data->colors.empty()) {
        // The empty check above also keeps this from dividing by zero. The colour is copied out
        // before the erase, which invalidates the iterator.
        const auto struck = data->colors.begin() + m_logic.GetRandomNext() % engine::Count(data->colors);
        const TBlockColor color = *struck;
        data->colors.erase(struck);
        MarkStruck(*data, color);
    }
    AfterStrike(*data);
}

// Finds the first entry of that colour that is still there, so repeated colours are struck one by
// one. With A, B, A the first strike on A sets lastRemove to 1, and the second skips that entry
// and sets it to 3.
void Match3BigEatAColor2Logic::MarkStruck(BigEatAColor2Block& data, TBlockColor color) {
    for (int i = 0; i < engine::Count(data.originColors); ++i) {
        if (data.originColors[i] == color && data.exist[i]) {
            data.exist[i] = false;
            data.lastRemove = i + 1;
            GameSound::PlaySoundNextFrame("Game_BigEatAColor2Hit");
            return;
        }
    }
}

void Match3BigEatAColor2Logic::AfterStrike(BigEatAColor2Block& data) {
    // A bomb can be struck again while it waits, so its position is queued only if it is not there
    // yet.
    if (data.colors.empty() && !engine::Contains(m_delayBigEatAColor2, data.runtimePos))
        m_delayBigEatAColor2.push_back(data.runtimePos);
    if (const BlockPtr block = BlockOf(data))
        block->BlockEvent(data);
}

bool Match3BigEatAColor2Logic::OnDelayProcess() {
    if (m_delayBigEatAColor2.empty())
        return false;
    // The queue is kept and tried again on a later call.
    if (m_logic.m_curSpecialEffectData.effect != TSpecialEffect::ENone || eating > 0)
        return true;

    // The queue is emptied before the first bomb fires, and all the bombs that were in it go off
    // together.
    for (const Position pos : std::exchange(m_delayBigEatAColor2, {}))
        Fire(pos);
    GameSound::PlaySoundNextFrame("Game_BigEatAColor2Clear");
    return true;
}

void Match3BigEatAColor2Logic::Fire(Position pos) {
    const BlockPtr block = m_logic.GetBlock(pos);
    // A position can be queued again while its bomb is going off, and by the next round the piece
    // may be gone.
    if (!block || block->color != TBlockColor::BigEatAColor2)
        return;

    block->BlockEvent("eat");
    // TakeTurn refuses cells locked in this map, so clearing it lets elements already hit in this
    // match be hit again.
    m_logic.m_clearAroundLockMap.Clear();
    m_logic.SetGameFlow(TGameFlow::EGameState_EffectTime);
    const float duration = core::CapsConfig::BigEatAColor2_EatDuration;
    m_logic.m_curSpecialEffectData = {.effect = TSpecialEffect::EEatAColor2,
                                      .eatColor = TBlockColor::EatAColor,
                                      .playPos = pos,
                                      .playPos2 = pos + ToBottomRight,
                                      .duration = duration};
    ++eating;

    // The targets are listed now and not when the rays fly, so both moments work from the board as
    // it was on firing.
    After(RayDelay,
          [this, pos, targets = m_logic.GetEatAColorList(TBlockColor::EatAColor)] { ShowRays(pos, targets); });
    After(duration, [this, pos] { EndFire(pos); });
}

void Match3BigEatAColor2Logic::ShowRays(Position pos, const std::vector<Position>& targets) {
    // Halfway between two opposite corner cells lies the centre of the bomb.
    const engine::Vec3 middle =
        (m_logic.GetBlockTransfromTemp(pos) + m_logic.GetBlockTransfromTemp(pos + ToBottomRight)) / 2.0f;
    for (const Position target : targets) {
        m_logic.AddParticle(EMatch3Effect::BigEatAColorBlock, target);
        m_logic.AddCustomeEffect("BigEatColorFlyEffect", middle, m_logic.GetBlockTransfromTemp(target));
        GameSound::PlaySoundNextFrame("18EatAColorEffect");
    }
}

void Match3BigEatAColor2Logic::EndFire(Position pos) {
    GameSound::PlaySoundNextFrame("18EatAColorEffect");
    // Looked up by position, because ids may have shifted during the delay. The count below drops
    // even if no record is found, or later bombs would wait for ever.
    if (const int id = GetDataId(pos); id >= 0) {
        ReleaseBlock(id);
        EraseData(id);
    }
    --eating;
}

} // namespace board
