/*
 * Counts collected keys against every treasure box on the board and swaps each finished box for
 * its content. AddCollect takes the key, drops a finished box's record at once and sets a timer;
 * Open then works from a copy of that record. The same records are filled from the stage at the
 * start, or from a piece on the board when a box is put over it, and are written back on saving.
 */
#include "board/elements/treasurebox/Match3TreasureBoxLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/random/Match3ColorRandom.h"

namespace board {

namespace {

// Seconds from a box's last key until its piece comes out.
constexpr float OpenDelay = 2;

} // namespace

void Match3TreasureBoxLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::TreasureBox, 5);
    config.releaseDelayTime = 5;
}

void Match3TreasureBoxLogic::InitDatas() {
    for (const StageTreasureBox& record : Stage().TreasureBox)
        AddBox(Position(record.pos), record.hp, record.createColor, record.createHp);
}

void Match3TreasureBoxLogic::AddBox(Position pos, int hp, TBlockColor createColor, int createHp) {
    TreasureBoxRuntime& box = AddRecord(pos);
    box.hp = hp;
    box.createColor = createColor;
    box.createHp = createHp;
}

void Match3TreasureBoxLogic::InitBlock() {
    for (const TreasureBoxRuntime& box : datas)
        PlaceBlock(box.runtimePos, config.normalColor, box.hp);
}

bool Match3TreasureBoxLogic::AddCollect(CollectFlights& /*flyEffect*/, int /*x*/, int /*y*/, TBlockColor color) {
    if (!InFamily(color, TBlockColor::Key1))
        return false;

    // Runs backwards because a finished box is erased inside the loop, which then disturbs only
    // boxes that have had this key.
    for (int id = DataCount() - 1; id >= 0; --id) {
        TreasureBoxRuntime& box = Data(id);
        const BlockPtr block = BlockOf(box);
        // A covered box misses the key for good; nothing is saved up for it.
        if (!block || Runtime().IsCover(box.runtimePos))
            continue;
        block->ChangeHP(--box.hp);
        GameSound::PlaySoundNextFrame("Game_TreasureBoxHit");
        if (box.hp < 1) {
            const Position pos = box.runtimePos;
            // The box is captured by value, and its position copied, because EraseData ends the
            // record. With the record gone, the waiting box takes no more keys.
            After(OpenDelay, [this, box] { Open(box); });
            EraseData(id);
            GameSound::PlaySoundNextFrame("Game_TreasureBoxClear");
            // The editor offers the boxes as a target, so an emptied box counts the moment it is emptied.
            m_logic.AddCollect(pos.x, pos.y, TBlockColor::TreasureBox, TBlockColor::TreasureBox);
        }
    }
    return true;
}

void Match3TreasureBoxLogic::Open(const TreasureBoxRuntime& box) {
    const Position pos = box.runtimePos;
    m_logic.MakeSpriteFree(pos);
    m_logic.CreateBlock(pos.x, pos.y, DrawContent(box.createColor), box.createHp);

    const BlockPtr block = m_logic.GetBlock(pos);
    // This candy needs a plain colour of its own, which the stored kind does not give.
    if (block->IsCatPawCandy())
        block->SetCurrentColor(m_colorRandom.GetNormal());
    // The content's stored points become its maximum, whatever its kind would start with.
    block->maxHp = box.createHp;
    block->bornStep = Runtime().currentStep;
    m_logic.AddSpecialLayerEat(pos);
    m_logic.DropDown();
}

// None yields a random plain colour, and a listed random kind is drawn through its value less
// PlainColorCount. Any other kind comes out unchanged.
TBlockColor Match3TreasureBoxLogic::DrawContent(TBlockColor createColor) {
    using enum TBlockColor;
    if (createColor == None)
        return m_colorRandom.GetNormal();
    if (IsOneOf(createColor, HardBlockRand, RandboxRand, HoneyCreatorRand, FlowerRand, PlaneRand, KeyRand,
                PuzzlePieceRand))
        return m_colorRandom.Get(createColor + -PlainColorCount);
    return createColor;
}

TBlockColor Match3TreasureBoxLogic::GetCreateColor(int x, int y) const {
    const int id = GetDataId({x, y});
    // None can also mean a box whose content will be drawn at random, so it does not prove the
    // cell has no box.
    return id < 0 ? TBlockColor::None : Data(id).createColor;
}

void Match3TreasureBoxLogic::CreateBlock(Position pos, int hp) {
    const BlockPtr content = m_logic.GetBlock(pos);
    if (!content)
        return;
    // The piece's kind and points are recorded before the box is created on its cell. An empty
    // cell gets no box.
    AddBox(pos, hp, content->color, content->Hp);
    ElementLogic::CreateBlock(pos, hp);
}

void Match3TreasureBoxLogic::OnSaveStageData() {
    // Cleared first, so that saving twice does not double the boxes.
    Stage().TreasureBox.clear();
    for (const TreasureBoxRuntime& box : datas) {
        Stage().AddTreasureBox(
            {.pos = box.runtimePos.ToInt(), .hp = box.hp, .createColor = box.createColor, .createHp = box.createHp});
    }
}

} // namespace board
