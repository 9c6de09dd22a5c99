/*
 * Keeps the level's cat-paw candies and plays their life on the board. A hit lowers the hit points
 * and marks the piece; ProcessChangeColor then clears the mark, recolours the piece and queues its
 * cell, and OnDelayProcess_CatPawCandy later tests that cell for a match. The rules read and write
 * the piece on the board, while the records serve set-up, the editor and saving.
 */
#include "board/elements/catpaw/Match3CatPawCandyLogic.h"

#include "board/data/StageData.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/random/Match3ColorRandom.h"
#include "core/base/Debug.h"

#include <algorithm>
#include <utility>

namespace board {

namespace {

constexpr int DefaultHp = 5;
// Seconds from a change of colour until the cell is tested for a match.
constexpr float RecheckDelay = 0.6f;

} // namespace

void Match3CatPawCandyLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::CatPawCandy, DefaultHp);
}

// A record without positive hit points gets the default, so 0 becomes 5 and 3 stays 3.
void Match3CatPawCandyLogic::InitDatas() {
    for (const StageCatPawCandy& record : Stage().CatPawCandy)
        AddCandy(Position(record.pos), record.createColor, record.hp > 0 ? record.hp : DefaultHp);
}

void Match3CatPawCandyLogic::AddCandy(Position pos, TBlockColor createColor, int hp) {
    CatPawCandyRuntime& data = AddRecord(pos);
    data.createColor = createColor;
    data.createHP = hp;
}

void Match3CatPawCandyLogic::InitBlock() {
    for (const CatPawCandyRuntime& data : datas)
        PlaceBlock(data.runtimePos, config.normalColor, data.createHP);
}

void Match3CatPawCandyLogic::OnInit() {
    for (const CatPawCandyRuntime& data : datas) {
        if (const BlockPtr block = BlockOf(data); block && data.createColor != TBlockColor::RandColor)
            block->SetCurrentColor(data.createColor);
    }
}

// Looks the candy up by the cell it started in, not by where it is now. An unknown cell is logged
// and gives None.
TBlockColor Match3CatPawCandyLogic::GetCreateColor(Position pos) const {
    const auto found = std::ranges::find(datas, pos, &CatPawCandyRuntime::oriPos);
    if (found != datas.end())
        return found->createColor;
    core::Debug::LogErrorFormat("不能获取到数据块：{}, {}", pos.x, pos.y);
    return TBlockColor::None;
}

// An ordinary hit takes Hp from 5 to 4, a special one straight to 0. Pieces that are falling,
// being eaten or already spent ignore both.
void Match3CatPawCandyLogic::OnHit(Position pos, bool isSpecial) {
    const BlockPtr block = m_logic.GetBlock(pos);
    if (!block || block->IsDroping() || block->IsEating() || block->Hp <= 0)
        return;
    // The mark stays until ProcessChangeColor clears it, so several ordinary hits before then cost
    // a single hit point. A special hit goes through regardless.
    if (!isSpecial && block->isBeingHitted)
        return;

    const int hp = isSpecial ? 0 : block->Hp - 1;
    block->ChangeHP(hp);
    if (hp != 0) {
        block->BlockEvent("Hp", hp);
        GameSound::PlaySoundNextFrame("Game_CatPawCandyHit");
    } else {
        block->Eat(0);
        block->eatPos = pos;
        m_logic.AddCollect(pos.x, pos.y, FamilyMember(TBlockColor::CatPawCandyCollect1, block->curColor),
                           TBlockColor::CatPawCandyCollect);
    }
    block->isBeingHitted = true;
}

void Match3CatPawCandyLogic::ProcessChangeColor(Position pos) {
    const BlockPtr block = m_logic.GetBlock(pos);
    // The exchange clears the mark as it tests it, so a second call for the same hit does nothing.
    if (!block || !std::exchange(block->isBeingHitted, false) || block->Hp < 0)
        return;

    const TBlockColor drawn = m_colorRandom.GetNormal();
    // A draw equal to the present colour is replaced through GetNext.
    block->SetCurrentColor(drawn == block->GetMatchColor() ? m_colorRandom.GetNext(drawn) : drawn);
    m_delayProcess.push_back({pos, m_logic.GetGameTimeSinceStartUp() + RecheckDelay});
}

void Match3CatPawCandyLogic::OnDelayProcess_CatPawCandy() {
    std::vector<Position> due;
    // Walks backwards, so that erasing an entry does not shift those still to be visited. Entries
    // whose piece has gone are logged and dropped too; only those still waiting skip the erase.
    for (int i = engine::Count(m_delayProcess) - 1; i >= 0; --i) {
        const DelayProceedCatPawCandy entry = m_delayProcess[i];
        if (!m_logic.GetBlock(entry.pos))
            core::Debug::LogError("猫爪糖块消失！");
        else if (m_logic.GetGameTimeSinceStartUp() > entry.time)
            due.push_back(entry.pos);
        else
            continue;
        m_delayProcess.erase(m_delayProcess.begin() + i);
    }

    // The tests run after the walk, so nothing they set off can alter the queue under the index.
    // One drop then serves all the cells.
    for (const Position pos : due)
        m_logic.EatMatchResultSecondCheck(pos, false);
    if (!due.empty())
        m_logic.DropDown();
}

void Match3CatPawCandyLogic::OnEditMode(bool isEditMode) {
    for (const CatPawCandyRuntime& data : datas) {
        if (const BlockPtr block = BlockOf(data))
            block->BlockEvent("Edit", isEditMode);
    }
}

void Match3CatPawCandyLogic::OnSaveStageData() {
    Stage().CatPawCandy.clear();
    for (const CatPawCandyRuntime& data : datas)
        Stage().AddCatPawCandy({.pos = data.runtimePos.ToInt(), .createColor = data.createColor, .hp = data.createHP});
}

void Match3CatPawCandyLogic::OnEditorChangeColor(Position pos, TBlockColor color, TBlockColor curColor, int curHP) {
    PlaceBlock(pos, color, curHP);
    AddCandy(pos, curColor, curHP);
    for (const CatPawCandyRuntime& data : datas) {
        if (const BlockPtr block = BlockOf(data))
            block->SetCurrentColor(data.createColor);
    }
}

} // namespace board
