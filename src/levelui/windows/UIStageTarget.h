#pragma once

#include "levelui/common/TargetBoards.h"
#include "ui/windows/UI.h"

namespace levelui {

// The banner that shows a level's targets once its board is built, for three seconds or until skipped, and then
// lets play begin.
class UIStageTarget : public ui::UI {
public:
    static constexpr float ShowSeconds = 3;

    // The level scales its background through `scaleBackgroundAction` when the banner goes.
    explicit UIStageTarget(engine::Action scaleBackgroundAction);

    void OnUpdate() override;
    // Starts the game, once.
    void Skip();

protected:
    void OnRelease() override;

private:
    engine::Action m_scaleBackgroundAction;
    float m_time = 0;
    bool hasSkip = false;
    engine::NodeHandle m_targetBoard;
    engine::NodeHandle m_autoResortBoard;
    TargetBoards m_targetBoards;
};

// What the battle pass pays for this level, shown after the target banner while the pass can earn score.
class UIStageTarget_BattlePass : public ui::UI {
public:
    UIStageTarget_BattlePass();

    void OnUpdate() override;

private:
    float m_time = 0;
    bool hasClose = false;
};

} // namespace levelui
