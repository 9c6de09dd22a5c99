/*
 * Hands the board the sounds, tutorial state, stage facts, seeds and clock of the surrounding game
 * through the overrides of board::BoardContext. It declares no fields of its own, and
 * RegisterLogic takes a weak pointer, so the argument alone does not keep a Match3Logic alive.
 */
#pragma once

#include "board/BoardContext.h"

namespace level {

// Answers the board's questions from the game around it.
class LevelBoardContext final : public board::BoardContext {
public:
    void PlaySound(const std::string& name) override;
    void PrepareSound(const std::string& name) override;
    bool HasFtue() override;
    bool HasCurrentFtue() override;
    int CurStageNum() override;
    bool IsChallengeStage(board::Challenge challenge) override;
    int GetReduceSteps(board::Challenge challenge) override;
    int StepChangeGroup() override;
    std::string SegmentLevelName(int levelNum) override;
    std::string SegmentEnergyTable() override;
    void SetLevelVariant(bool isABTestLevel, bool isUseBLevel) override;
    void RegisterLogic(std::weak_ptr<board::Match3Logic> logic) override;
    void ClearPreGameItemCheck() override;
    int NewSeed() override;
    int AutoPlaySeed() override;
    float RealTime() override;
};

} // namespace level
