#pragma once

#include "levelui/windows/UIGameEnd.h"

namespace engine {
class Animator;
}

namespace levelui {

// Opens when the player asks to leave a level in progress. It shows how far each target got and offers to resume or
// to end the level; ending asks once first when the player was close or a live feature is at stake, and then counts
// as a lost level.
class UIQuitGame : public ui::UI {
public:
    explicit UIQuitGame(const board::StageDataRuntime& stageDataRuntime);
    explicit UIQuitGame(LevelProgress progress);

    void OnShowEffectEnd() override;
    void OnBackKey() override;

private:
    void Build();
    void StandChefClear();
    void OnPlayOn();
    void OnEndGame();
    // Pops with that close trigger, and play goes on.
    void Resume(const char* trigger);

    LevelProgress m_stageDataRuntime;
    std::vector<board::CollectData> m_targets;
    TargetBoards m_targetBoards;
    GiveUpConfirm m_confirm;
    bool m_isPass = false;
    engine::Handle<engine::Animator> m_anim_Confirm;
    ChallengePanel m_UIChallengeListRoot;
    std::shared_ptr<engine::SpriteAtlas> m_boardAtlas;
};

} // namespace levelui
