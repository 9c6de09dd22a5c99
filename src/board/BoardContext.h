#pragma once

#include <memory>
#include <string>

namespace board {

class Match3Logic;

// The challenges whose levels are played with fewer moves.
enum class Challenge { ConsecutivePass, Order };

// Everything that the board needs from the rest of the game. Level play installs the real one at start-up; tests and
// tools install their own.
class BoardContext {
public:
    virtual ~BoardContext() = default;

    // Throws until one has been installed.
    static BoardContext& Instance();
    // Null until one has been installed.
    static BoardContext* Find();
    static void Install(std::unique_ptr<BoardContext> context);

    // Plays at once. Board events normally go through GameSound, which drops the repeats of a frame.
    virtual void PlaySound(const std::string& name) = 0;
    // The sound will be played soon: it may get ready meanwhile.
    virtual void PrepareSound(const std::string& /*name*/) {}

    // A tutorial is running now.
    virtual bool HasFtue() = 0;
    // There is a current tutorial, whether or not the player has seen it.
    virtual bool HasCurrentFtue() = 0;

    // The level being played: a drawn challenge level, or else the main one.
    virtual int CurStageNum() = 0;
    virtual bool IsChallengeStage(Challenge challenge) = 0;
    virtual int GetReduceSteps(Challenge challenge) = 0;
    // The player's column of the step-change table, counted from 1.
    virtual int StepChangeGroup() = 0;

    // The names under which the player's segment finds a level ("Level12", "Level12_PlanB") and the energy levels.
    virtual std::string SegmentLevelName(int levelNum) = 0;
    virtual std::string SegmentEnergyTable() = 0;
    // Tells the stage events whether the level being read has a B variant, and whether the player gets it.
    virtual void SetLevelVariant(bool isABTestLevel, bool isUseBLevel) = 0;

    // Hands the stage events the board that is being set up.
    virtual void RegisterLogic(std::weak_ptr<Match3Logic> logic) = 0;
    // Makes the pre-level boosters be checked again at the next start.
    virtual void ClearPreGameItemCheck() = 0;

    // A fresh seed for a level's generator.
    virtual int NewSeed() = 0;
    // The seed of the play record that auto-play is following.
    virtual int AutoPlaySeed() = 0;
    // Real seconds since start-up.
    virtual float RealTime() = 0;
};

} // namespace board
