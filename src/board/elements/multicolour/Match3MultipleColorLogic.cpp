/*
 * Runs blocks that hold a list of colour slots and lose a slot and a hit point together. InitDatas
 * draws the random slots and copies the stage's records, and InitBlock places the blocks; hits
 * then take a slot, send its colour off to be collected and pass the hit on. A used slot becomes
 * None but stays in the list, which keeps the slot numbers in randNum valid. In the editor
 * AddColor extends a block, and OnSaveStageData writes the records back.
 */
#include "board/elements/multicolour/Match3MultipleColorLogic.h"

#include "board/data/StageData.h"
#include "board/rules/Match3Logic.h"

#include <algorithm>
#include <utility>

namespace board {

namespace {

constexpr int DrawTries = 3;

// A block without a slot could never be cleared.
void EnsureOneColor(MultipleColorRuntime& data) {
    if (data.colors.empty())
        data.colors.push_back(TBlockColor::Block1);
}

} // namespace

void Match3MultipleColorLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::MultipleColor, 0);
    config.blockInstance = BlockInstanceType::MultipleColor;
    config.disappearEffect = EMatch3Effect::BlockMultipleColor_Disappear;
    config.releaseDelayTime = 0.9f;
}

void Match3MultipleColorLogic::InitDatas() {
    for (StageMultipleColor& record : Stage().MultipleColor) {
        // The draw writes into the stage's record, so it has to come before the colours are copied
        // from it.
        CalRandColor(record);
        MultipleColorRuntime& data = AddRecord(Position(record.pos));
        data.colors = record.colors;
        data.randNum = record.randNum;
    }
}

void Match3MultipleColorLogic::CalRandColor(StageMultipleColor& record) {
    if (!record.randNum)
        return;
    // Draws all the random slots again while a colour fills too many. The third draw is kept
    // whatever it gives, so the limit is a preference and not a guarantee.
    for (int attempt = 0; attempt < DrawTries; ++attempt) {
        for (const int slot : *record.randNum)
            record.colors.at(slot) = ToKind(m_logic.GetRandom(1, Stage().ColorCount + 1));
        if (CheckSameColorNumLess2(record.colors))
            return;
    }
}

bool Match3MultipleColorLogic::CheckSameColorNumLess2(const std::vector<TBlockColor>& colors) {
    // Two slots may share a colour but three may not: Block1, Block1, Block2 passes, and three
    // times Block1 fails.
    return std::ranges::none_of(colors, [&](TBlockColor color) { return std::ranges::count(colors, color) > 2; });
}

void Match3MultipleColorLogic::InitBlock() {
    // A block gets one hit point for each slot, so it runs out of both at the same time.
    for (const MultipleColorRuntime& data : datas)
        PlaceBlock(data.runtimePos, config.normalColor, engine::Count(data.colors));
}

TBlockColor Match3MultipleColorLogic::TakeSlot(MultipleColorRuntime& data, int slot) {
    // A used slot also leaves the random list, so that a later draw cannot fill it again.
    if (data.randNum)
        engine::RemoveFirst(*data.randNum, slot);
    return std::exchange(data.colors.at(slot), TBlockColor::None);
}

void Match3MultipleColorLogic::CollectColor(Position pos, TBlockColor color) {
    m_logic.AddCollect(pos.x, pos.y, FamilyMember(TBlockColor::MultipleCollect1, color), TBlockColor::MultipleCollect);
}

void Match3MultipleColorLogic::OnHit(Position pos, bool /*isSpecial*/) {
    const int id = GetDataId(pos);
    // The lock that is added below stops further hits on this cell for as long as it lasts.
    if (id < 0 || m_logic.m_clearAroundLockMap.IsLock(pos))
        return;

    // One random number picks the starting slot, and the search goes round from there to the first
    // that is still filled. With 4 slots a draw of 7 starts at slot 3 and goes on to 0, 1 and 2.
    const int draw = m_logic.GetRandomNext();
    const int slots = engine::Count(Data(id).colors);
    // A block without slots never enters the loop, so there is no division by zero.
    for (int i = 0; i < slots; ++i) {
        const int slot = (draw % slots + i) % slots;
        if (Data(id).colors[slot] == TBlockColor::None)
            continue;
        const TBlockColor color = TakeSlot(Data(id), slot);
        // Unlike the other elements' locks, this one is taken during a colour bomb too.
        m_logic.m_clearAroundLockMap.AddLock(pos);
        CollectColor(pos, color);
        Hit(id, 1);
        return;
    }
}

void Match3MultipleColorLogic::OnClearThingsAroundHit(Position pos, Position /*eatPos*/, TBlockColor color) {
    const int id = GetDataId(pos);
    if (id < 0)
        return;
    const std::vector<TBlockColor>& colors = Data(id).colors;
    // Only the first slot of the colour is taken, so a block that holds the colour twice needs two
    // such clears. Unlike OnHit, this path neither checks nor takes the lock.
    const auto held = std::ranges::find(colors, color);
    if (held == colors.end())
        return;

    TakeSlot(Data(id), static_cast<int>(held - colors.begin()));
    CollectColor(pos, color);
    Hit(id, 1);
}

void Match3MultipleColorLogic::OnBottleHit(Position pos) {
    const int id = GetDataId(pos);
    if (id < 0)
        return;
    // A copy keeps the loop and the count below independent of what collecting may do to the
    // record.
    const std::vector<TBlockColor> colors = Data(id).colors;
    for (const TBlockColor color : colors) {
        if (color != TBlockColor::None)
            CollectColor(pos, color);
    }
    // Used slots are counted too, so the hit is never short: with 4 slots and 1 used, 4 hits meet
    // the 3 points that are left.
    Hit(id, engine::Count(colors));
}

void Match3MultipleColorLogic::CreateBlock(Position pos) {
    ElementLogic::CreateBlock(pos);
    // An older record of the cell is dropped, so that lookups by position find the new, empty one.
    std::erase_if(datas, [pos](const MultipleColorRuntime& data) { return data.runtimePos == pos; });
    m_logic.GetBlock(pos)->BlockEvent(AddRecord(pos));
}

bool Match3MultipleColorLogic::AddColor(Position pos, TBlockColor color) {
    MultipleColorRuntime* data = FindData(pos);
    const BlockPtr block = data ? BlockOf(*data) : nullptr;
    if (color > TBlockColor::MaxColor || !block || engine::Count(data->colors) >= maxColorNum)
        return false;

    // In the editor None asks for a random slot. Its number is the list's size before the push: a
    // block with 2 slots notes slot 2 and then gets RandColor there.
    if (color == TBlockColor::None) {
        if (!data->randNum)
            data->randNum.emplace();
        data->randNum->push_back(engine::Count(data->colors));
        color = TBlockColor::RandColor;
    }
    data->colors.push_back(color);
    // Hit points have to grow with the slots, or the block would be cleared with a colour left.
    block->ChangeHP(block->Hp + 1);
    block->BlockEvent(*data);
    return true;
}

void Match3MultipleColorLogic::OnEditMode(bool isEditMode) {
    for (MultipleColorRuntime& data : datas) {
        // A block may be empty while it is being edited, but not once play begins.
        if (!isEditMode)
            EnsureOneColor(data);
        data.isEditMode = isEditMode;
    }
    ShowRecords();
}

void Match3MultipleColorLogic::OnSaveStageData() {
    // The stage's list is built anew from the records, so saving twice does not double it.
    Stage().MultipleColor.clear();
    for (MultipleColorRuntime& data : datas) {
        EnsureOneColor(data);
        Stage().AddMultipleColor({.pos = data.runtimePos.ToInt(), .colors = data.colors, .randNum = data.randNum});
    }
}

int Match3MultipleColorLogic::GetColorNum() const {
    int slots = 0;
    for (const MultipleColorRuntime& data : datas)
        slots += engine::Count(data.colors);
    return slots;
}

} // namespace board
