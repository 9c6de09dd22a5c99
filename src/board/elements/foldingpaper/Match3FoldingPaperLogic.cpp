/*
 * Counts collected pieces of a paper's colour and turns each full count into a waiting plane.
 * AddCollect counts the piece at once, without a flight; CountPiece refills the counter and adds
 * to activeNum; Update lets the waiting time run; ActivePlane launches what is due. The block's Hp
 * holds only the fold shown, from 1 to 3, while the real count is in the record.
 */
#include "board/elements/foldingpaper/Match3FoldingPaperLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"
#include "engine/util/Singletons.h"

#include <fmt/format.h>

#include <algorithm>

namespace board {

namespace {

// The folds that the picture can show; it starts with all of them.
constexpr int StageCount = 3;

// Held as a singleton, so one switch serves all instances of the logic.
struct DebugSwitch {
    bool on = false;
};

// Turns the pieces still needed into a fold. With maxNum 9, the counts 9 to 7 show 3, 6 to 4 show
// 2, and 3 to 1 show 1. With maxNum 11 a stage is 3 pieces, so a count of 10 would give 4 without
// the upper limit.
int DisplayStage(const FoldingPaperRuntime& paper) {
    if (paper.currentNum >= paper.maxNum)
        return StageCount;
    const int piecesPerStage = paper.maxNum / StageCount;
    // A paper that needs fewer than three pieces has stages of zero pieces; the test avoids
    // dividing by zero, and it shows 1 after its first piece.
    const int stagesLeft = piecesPerStage == 0 ? 0 : (paper.currentNum - 1) / piecesPerStage;
    return std::min(stagesLeft + 1, StageCount);
}

} // namespace

bool Match3FoldingPaperLogic::DebugShow() {
    return engine::Singletons::Get<DebugSwitch>().on;
}

void Match3FoldingPaperLogic::SetDebugShow(bool show) {
    engine::Singletons::Get<DebugSwitch>().on = show;
}

void Match3FoldingPaperLogic::InitConfig() {
    config = {.maxHp = StageCount, .collectColor = TBlockColor::FoldingPaper1, .shape = Area(1)};
}

void Match3FoldingPaperLogic::InitDatas() {
    for (const StageFoldingPaper& record : Stage().FoldingPaper)
        AddPaper(Position(record.pos), record.color, record.hp, record.planeHp);
}

void Match3FoldingPaperLogic::AddPaper(Position pos, TBlockColor color, int hp, int planeHp) {
    FoldingPaperRuntime& paper = AddRecord(pos);
    paper.color = color;
    paper.maxNum = hp;
    paper.currentNum = hp;
    paper.planeHp = planeHp;
}

void Match3FoldingPaperLogic::InitBlock() {
    for (const FoldingPaperRuntime& paper : datas)
        PlaceBlock(paper.runtimePos, paper.color, config.maxHp);
}

void Match3FoldingPaperLogic::OnInit() {
    // A paper of random colour has been given one by now.
    for (FoldingPaperRuntime& paper : datas) {
        // AddCollect compares pieces with this colour, so the record must hold the real one and
        // not the random kind.
        if (const BlockPtr block = BlockOf(paper))
            paper.color = block->color;
    }
}

bool Match3FoldingPaperLogic::AddCollect(CollectFlights& /*flyEffect*/, int /*x*/, int /*y*/, TBlockColor color) {
    if (!IsPlainColor(color))
        return false;
    const TBlockColor kind = FamilyMember(TBlockColor::FoldingPaper1, color);
    for (FoldingPaperRuntime& paper : datas) {
        // The first paper in the list that fits takes the piece, and others of the same colour get
        // nothing from it.
        if (paper.color == kind && paper.currentNum > 0 && !Runtime().IsCover(paper.runtimePos)) {
            CountPiece(paper);
            return true;
        }
    }
    return false;
}

void Match3FoldingPaperLogic::CountPiece(FoldingPaperRuntime& paper) {
    // The counter starts again at once, so pieces collected before the plane has left count toward
    // the next one, and several planes can wait.
    if (--paper.currentNum <= 0) {
        paper.currentNum = paper.maxNum;
        ++paper.activeNum;
    }
    const int stage = DisplayStage(paper);
    // The view and the sound react only when the fold changes. After a refill the stage is 3
    // again, which unfolds the picture.
    if (const BlockPtr block = BlockOf(paper); block && block->Hp != stage) {
        block->ChangeHP(stage);
        GameSound::PlaySoundNextFrame("Game_FoldingPaperHit");
    }
}

void Match3FoldingPaperLogic::Update(float dt) {
    for (FoldingPaperRuntime& paper : datas) {
        // The time runs only while a plane is waiting, and ActivePlane sets it back to zero after
        // a launch.
        if (paper.activeNum > 0)
            paper.activeTime += dt;
        if (const BlockPtr block = DebugShow() ? BlockOf(paper) : nullptr) {
            block->BlockEvent(fmt::format("{}{}/{},{}", engine::EnumName(block->color), paper.currentNum, paper.maxNum,
                                          paper.activeNum));
        }
    }
}

// Launches at most one plane per paper in a call. A paper with two waiting sends the second only
// after activeSpaceTime has passed again. True when at least one left.
bool Match3FoldingPaperLogic::ActivePlane() {
    bool fired = false;
    for (FoldingPaperRuntime& paper : datas) {
        if (paper.activeNum <= 0 || paper.activeTime < activeSpaceTime)
            continue;
        // The paper's kind is turned into its plain colour, and that into the plane of the same
        // colour.
        const TBlockColor plane =
            FamilyMember(TBlockColor::Plane1, FamilyColor(TBlockColor::FoldingPaper1, paper.color));
        m_logic.FoldingPaperPlaneExplode(paper.runtimePos, plane, paper.planeHp);
        --paper.activeNum;
        paper.activeTime = 0;
        if (const BlockPtr block = BlockOf(paper))
            block->BlockEvent("ActivePlane");
        fired = true;
    }
    return fired;
}

// Also true while a plane is still waiting for its time, when ActivePlane would launch nothing
// yet.
bool Match3FoldingPaperLogic::CheckNeedActive() const {
    return std::ranges::any_of(datas, [](const FoldingPaperRuntime& paper) { return paper.activeNum > 0; });
}

void Match3FoldingPaperLogic::OnEditorChangeColor(Position pos, TBlockColor color, int hp, int planeHp) {
    PlaceBlock(pos, color, hp);
    AddPaper(pos, color, hp, planeHp);
}

void Match3FoldingPaperLogic::OnSaveStageData() {
    // The stage list is emptied first, so that saving again does not add the papers twice.
    Stage().FoldingPaper.clear();
    for (const FoldingPaperRuntime& paper : datas) {
        Stage().AddFoldingPaper(
            {.pos = paper.runtimePos.ToInt(), .color = paper.color, .hp = paper.currentNum, .planeHp = paper.planeHp});
    }
}

} // namespace board
