#pragma once

#include "ui/windows/UI.h"

namespace levelui {

// The win window of a consecutive-pass stage. It pays no coins: it shows the stage's score, the run's total and high
// score and the stage reached, waits for a tap, adds the score to the run, flies the battle-pass score when the win
// earned any, and goes back to the map.
class UIStageWin_ConsencutivePass : public ui::UI {
public:
    explicit UIStageWin_ConsencutivePass(int bombNum);

    void OnBackKey() override;

    // The width of the tap hint on a screen of that width.
    static float HintWidth(float width, int screenWidth);

private:
    void ScoreStep();
    void Finish();

    int m_bombNum = 0;
    engine::NodeHandle m_goldTxt;
    engine::NodeHandle m_coinFrom;
    engine::NodeHandle m_Item;
    engine::NodeHandle m_script;
    engine::NodeHandle m_BattlePassScore;
    engine::NodeHandle m_BattlePassRoot;
    engine::NodeHandle m_EnergyLotteryRoot;
    bool m_isBackClick = false;
};

} // namespace levelui
