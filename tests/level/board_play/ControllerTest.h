#pragma once

#include "board/FakeBoardContext.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "level/board_play/Match3Game.h"
#include "support/EngineTest.h"

#include <map>

namespace test {

using Rows = std::vector<std::string>;

// The controller with the running level's hooks written down instead of shown. A collected piece counts at once.
class ControlledLevel final : public level::Match3Game {
public:
    using Match3Game::AddCollect;
    using Match3Game::HitBigChocolate;
    using Match3Game::m_flyingStep;
    using Match3Game::m_reardVideoPosList;

    engine::NodeHandle AdsBubbleAnchor() const override { return {}; }
    bool AddCollect(int x, int y, board::TBlockColor flyColor, board::TBlockColor collectColor) override;
    void EndGameFailed(board::TGameFailReason failReason) override;

    void OnStepChange(int step) override { shownSteps.push_back(step); }
    void ShowStageFinishUI(float /*waitTime*/) override { ++winWindows; }
    void ShowCombo(int comboCount) override { combos.push_back(comboCount); }
    void StepRewardEffect(board::Position pos) override;
    void EndFTUE() override { ++tutorialEnds; }
    void FTUERefused() override { ++tutorialRefusals; }
    // What the running level does before each frame of the rules.
    void StartFlights();

    std::vector<int> shownSteps;
    std::vector<int> combos;
    std::vector<board::TGameFailReason> fails;
    // With the effect clock's milliseconds at the time.
    std::vector<std::pair<board::Position, int64_t>> rewarded;
    int winWindows = 0;
    int tutorialEnds = 0;
    int tutorialRefusals = 0;
};

// Plays a small board drawn as text, a character a cell: 1-6 plain pieces, A-D bombs, '*' a colour bomb, a-f planes,
// '?' a random piece, '.' an empty cell, '#' a hole. The frames run the engine and the level together.
class ControllerTest : public EngineTest {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    ControllerTest();
    ~ControllerTest() override;

    void Define(char symbol, board::TBlockColor kind, int hp = 1);
    void Start(const Rows& rows);
    void Frame();
    void Run(float seconds);
    board::TBlockColor ColorAt(int x, int y) const;
    // The sounds since the last call.
    std::vector<std::string> TakeSounds();

    // A finger on a cell, and the same finger moved by so many screen units.
    engine::Gesture TouchAt(board::Position cell);
    void MoveBy(engine::Gesture& touch, engine::Vec2 delta);

    FakeBoardContext& context = FakeBoardContext::Install();
    board::StageData level;
    std::shared_ptr<ControlledLevel> game;

private:
    std::map<char, board::StageBlock> m_legend;
};

} // namespace test
