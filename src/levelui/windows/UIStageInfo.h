#pragma once

#include "board/data/StageRecords.h"
#include "core/player/PreGameSlots.h"
#include "levelui/common/ChallengePanel.h"
#include "levelui/common/TargetBoards.h"
#include "ui/windows/UI.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class ClipPlayer;
class SpriteAtlas;
} // namespace engine

namespace levelui {

// The window through which every level is entered: the level's number and targets, the three pre-level boosters
// (each unlocked at a level of its own, chosen by a tap, bought when none is held), a second start that grants a free
// colour bomb for a rewarded video, and the heart that play costs. From the map it enters the level; its retry
// variant, opened after a lost level, restarts the level in place.
class UIStageInfo : public ui::UI {
public:
    static constexpr int SlotCount = core::PreGameSlots::SlotCount;

    UIStageInfo(bool isRetry, int pregameItemIndex);

    // Toggles the choice of slot `index` when the player holds one of its booster. True when it toggled.
    bool OnPreGameItemClick(int index);

    static int GetUnlockLevel(int i) { return core::PreGameSlots::GetUnlockLevel(i); }
    static bool IsUnlock(int i) { return core::PreGameSlots::IsUnlock(i); }
    static bool IsFTUEStage();
    static void CheckIsUseFTUEItem();
    // Clears the note as it reads it.
    static bool IsUseFTUEItem();

    void OnUpdate() override;
    void OnShowEffectEnd() override;
    void OnBackKey() override;

    bool IsRetry() const { return m_isRetry; }
    bool IsVideoOffered() const { return m_isShowVideo; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnRelease() override;

private:
    void BuildSlots();
    void RefreshSlots();
    void RefreshSelect();
    void DrawTargets();
    void _OnPreGameItemClick(int index);
    bool IsBoosterTutorialSlot(int index) const;
    // Decides the play-with-video offer.
    bool CheckVideo();
    void ShowVideoButton(bool show);
    void OnVideo();
    void OnPlayBtn();
    void UnlockButtons();
    // The sandwich and challenge-list panels hear of the back action too.
    void PanelsBack();

    bool m_isRetry = false;
    bool m_isGotoGame = false;
    bool isLockButton = true;
    bool m_clearAD = false;
    bool m_isShowVideo = false;
    bool m_ftuePending = false;
    std::vector<board::CollectData> m_collectData;
    TargetBoards m_targetBoards;
    std::array<engine::NodeHandle, SlotCount> m_preGameItems;
    std::array<engine::NodeHandle, SlotCount> m_preGameSelect;
    std::array<bool, SlotCount> m_slotUnlockedAtBuild{};
    engine::Handle<engine::ClipPlayer> m_brisko;
    engine::NodeHandle FTUEMask;
    engine::NodeHandle ftuePointer;
    engine::NodeHandle m_sandwichPanel;
    ChallengePanel m_challengeList;
    std::shared_ptr<engine::SpriteAtlas> m_propsAtlas;
    std::shared_ptr<engine::SpriteAtlas> m_boardAtlas;
};

} // namespace levelui
