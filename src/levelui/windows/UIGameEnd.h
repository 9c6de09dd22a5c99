#pragma once

#include "board/data/StageRecords.h"
#include "board/model/TBlockColor.h"
#include "levelui/common/ChallengePanel.h"
#include "levelui/common/TargetBoards.h"
#include "ui/windows/UI.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace board {
class StageDataRuntime;
}

namespace core {
struct ItemPack;
}

namespace engine {
class Animator;
class SpriteAtlas;
} // namespace engine

namespace live {
struct GameGiftBox;
}

namespace levelui {

// What the out-of-moves and quit windows keep of a level's runtime data.
struct LevelProgress {
    explicit LevelProgress(const board::StageDataRuntime& runtime);
    LevelProgress(std::vector<int> rest, int lotteryEnergy)
        : restCollectTarget(std::move(rest)), LotteryEnery(lotteryEnergy) {}

    std::vector<int> restCollectTarget;
    int LotteryEnery = 0;
};

// Which confirmation a give-up asks for first, shared by the out-of-moves and quit windows.
class GiveUpConfirm {
public:
    // Decides once; later calls answer false. True when it showed the confirmation.
    bool CheckConfirm(ui::UIBase& window, const std::vector<board::CollectData>& targets, const LevelProgress& progress,
                      ChallengePanel* challengeList = nullptr);
    bool Checked() const { return hasCheckConfirm; }
    // Whether a give-up would be asked a question, without asking it.
    static bool WouldAsk(const std::vector<board::CollectData>& targets, const LevelProgress& progress) {
        return QuestionFor(targets, progress) != Question::None;
    }
    // "ConsencutivePass", "EnergyLottery", "Feast", or empty.
    std::string GetGiveUpReason() const;
    // Every text of the confirmation hidden.
    static void HideTexts(ui::UIBase& window);
    // The title and dressing of an ordinary, order-challenge or consecutive-pass level.
    static void ShowStageKind(ui::UI& window, bool isPass, bool isOrder, const engine::SpriteAtlas* boardAtlas);

    bool isConsencutivePassGiveUpConfirm = false;
    bool isFeastGiveUpConfirm = false;
    bool isEnergyLotteryGiveUpConfirm = false;

private:
    enum class Question { None, ConsecutivePass, Feast, EnergyLottery, Normal };
    static Question QuestionFor(const std::vector<board::CollectData>& targets, const LevelProgress& progress);

    bool hasCheckConfirm = false;
};

// Opens when a level runs out of moves. It shows how far each target got and offers to go on: with a continue pack
// bought with coins, whose price rises with each showing in the level, or, once a level and within its limits, with
// extra moves for a video, or with the add-move gift box in its place. Giving up may first ask for confirmation, then
// records the loss and leads to the retry pre-level window, to the booster tip, or back to the map.
class UIGameEnd : public ui::UI {
public:
    // `plusStepTime` counts the earlier showings of this window in the level.
    UIGameEnd(const board::StageDataRuntime& stageDataRuntime, int plusStepTime);
    UIGameEnd(LevelProgress progress, int plusStepTime);

    static bool IsTargetAlmostDone(const board::CollectData& collect, int rest);
    static bool IsCheckByCount(board::TBlockColor kind);
    static bool IsCheckByPercent(board::TBlockColor kind);
    // Whether the title may say the player nearly made it: every target within the remote count of its goal, or
    // within its share for the kinds that are not counted one by one.
    static bool IsCloseToWinning(const std::vector<board::CollectData>& targets, const std::vector<int>& rest);

    // The pack on offer, and the count that chose it before it was clamped to the table; none for an empty table.
    const core::ItemPack* GetCurItemPack(int& times) const;
    // The first continue of a level costs half, while today's discounted ones are fewer than the remote number.
    static bool IsDiscount(int times);
    static int Price(const core::ItemPack& pack, int times);

    void OnUpdate() override;
    void OnShowEffectEnd() override;
    void OnBackKey() override;

    bool IsVideoOffered() const { return m_isShowVideoButton; }
    bool IsGiftShown() const { return m_showGiftBag; }
    bool IsConfirmShowing() const { return isConfirm; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnRelease() override;

private:
    void Build();
    void Refresh();
    void ShowTitle();
    void OnPlayOn();
    void AddStepAndResumeGame();
    bool checkVideo();
    void OnVideo();
    void AfterVideo();
    bool CheckGiftBag_AddStep();
    void OnGiftBox();
    void AfterGiftBox();

    LevelProgress m_stageDataRuntime;
    std::vector<board::CollectData> m_targets;
    int m_plusStepTime = 0;
    bool m_isShowVideoButton = false;
    GiveUpConfirm m_confirm;
    bool isConfirm = false;
    bool m_isAnalytics = false;
    bool m_showGiftBag = false;
    const live::GameGiftBox* m_config = nullptr;
    int time = -1;
    bool m_isPass = false;
    bool m_isOrder = false;
    TargetBoards m_targetBoards;
    std::array<engine::NodeHandle, TargetBoards::BoardCount> m_itemHints;
    std::array<std::vector<engine::NodeHandle>, TargetBoards::BoardCount> m_itemIcons;
    ChallengePanel m_UIChallengeListRoot;
    std::shared_ptr<engine::SpriteAtlas> m_propsAtlas;
    std::shared_ptr<engine::SpriteAtlas> m_boardAtlas;
};

} // namespace levelui
