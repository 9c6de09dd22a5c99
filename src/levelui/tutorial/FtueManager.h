#pragma once

#include "core/base/BaseManager.h"
#include "engine/util/Event.h"
#include "engine/util/OrderedMap.h"
#include "levelui/tutorial/FtueProgress.h"

#include <memory>
#include <string>

namespace levelui {

class UIFTUENew;

// Loads the tutorial scripts once, picks the one that belongs to the stage and screen, says whether it must run now,
// hands groups of its steps to the overlay, and stores which scripts are done.
//
// It lives for the whole run. Reload puts a new one, which reads every script again, in the place of the current;
// holders ask Instance each time.
class FtueManager : public core::BaseManager {
public:
    enum class LoadingProgress { Start, NeedReload, Finished };

    // Null until one has been made.
    static FtueManager* Instance();
    // The current one, made and loaded when there is none.
    static FtueManager& Create();
    // Marks the scripts to be read again at the next InitFtue.
    static void SetNeedReload();

    FtueManager();
    ~FtueManager() override;

    void Reload() override;

    // Loads the scripts when they are not loaded or marked for a reload. False when they were loaded.
    bool InitFtue();
    void LoadFtueMap();

    // Selects the script of that type for the stage `id`, or the current stage for 0 and below.
    void LoadStageFtue(FtueType type, int id);
    std::shared_ptr<FtueProgress> GetFtueData(int stage, FtueType type, bool isUseBLevel) const;
    static bool IsFtueFinished(FtueType type, int state);
    // A tutorial must run now.
    bool HasFtue() const;
    static void SetFtueFinishedStage(FtueType type, int state);
    void FinishedFtue();
    // A query, whatever its name: a script is current and of that type.
    bool SetCurrentFtue(FtueType type) const;

    // `callback`, which may be empty, runs when the group ends. The overlay is made on first use.
    std::shared_ptr<UIFTUENew> ShowFTUE(const FtueItems& data, engine::Action callback, bool isScale = false);
    void EndFTUE();
    void FTUEHideHighLight();
    void ShowMoveAgain();
    void ChangeToNextFtueStep();
    void OnPress();

    bool CheckMapFTUE(int id);
    bool CheckEnergyLotteryFTUE();
    bool CheckConsencutivePassFTUE();
    bool CheckBattlePassFTUE();
    bool CheckFeastFTUE();
    void CheckStoryFinishFTUE(int CurrentChapter, int CurrentId);
    static bool IsWorldMapFTUE(int CurrentChapter, int CurrentId);

    // When a tutorial runs, shows its steps for the window whose show effect has ended. True when there were any.
    bool ShowWindowFtue(const std::string& window);

    bool CheckPreGameItemFTUE();
    void ShowPreGameItemFTUE();

    // Fixed ids of map scripts.
    static constexpr int EnergyLotteryFtueId = 10102;
    static constexpr int ConsencutivePassFtueId = 10103;
    static constexpr int BattlePassFtueId = 10104;
    static constexpr int FeastFtueId = 10105;
    static constexpr int WorldMapFtueId = 210101;

    engine::OrderedMap<std::string, std::shared_ptr<FtueProgress>> FtueMap;
    std::shared_ptr<FtueProgress> CurrentFtue;

    // The overlay, while a script has one.
    const std::shared_ptr<UIFTUENew>& Overlay() const { return m_ftueUI; }

private:
    static std::string ScriptKey(int stage, FtueType type, bool isUseBLevel);

    std::shared_ptr<UIFTUENew> m_ftueUI;
    LoadingProgress m_loadingProgress = LoadingProgress::Start;
};

} // namespace levelui
