/*
 * Reads the tutorial scripts into FtueMap, selects one of them as CurrentFtue and records finished
 * ones in DB. Map checks go through CheckMapFTUE, which selects a script, asks HasFtue and passes
 * the steps of the "Map" window to ShowFTUE. ShowFTUE makes the overlay on first use and reuses it
 * for later groups. FinishedFtue ends the cycle: it stores the progress, closes the overlay and
 * clears the selection.
 */
#include "levelui/tutorial/FtueManager.h"

#include "cloud/LoginSession.h"
#include "content/DownloadManager.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/config/Config.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"
#include "engine/util/Singletons.h"
#include "levelui/StoredKeys.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/tutorial/UIFTUENew.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/stage/StageEventManager.h"
#include "map/scene/MapSetting.h"
#include "ui/TutorialGate.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

namespace levelui {

using namespace core;
using engine::Singletons;

namespace {

// Holds the manager, and those that a reload retired, which a caller may still be inside.
struct FtueHolder {
    std::unique_ptr<FtueManager> current;
    std::vector<std::unique_ptr<FtueManager>> retired;
};

core::KeyName ProgressKey(FtueType type) {
    return keys::FtueType_.With(std::to_string(engine::ToInt(type)));
}

core::KeyName ProgressKey(FtueType type, int state) {
    return keys::FtueType_.With(std::to_string(engine::ToInt(type)) + "_" + std::to_string(state));
}

// The tutorial as the features below it see it.
class Gate final : public ui::TutorialGate {
    // The manager is looked up on each call, so the gate that Create wires once keeps working
    // after Reload has put another manager in place.
    bool HasFtue() const override {
        const FtueManager* tutorial = FtueManager::Instance();
        return tutorial && tutorial->HasFtue();
    }
    void SetNeedReload() override { FtueManager::SetNeedReload(); }
    void CheckStoryFinishFTUE(int chapter, int id) override {
        if (FtueManager* tutorial = FtueManager::Instance())
            tutorial->CheckStoryFinishFTUE(chapter, id);
    }
};

} // namespace

FtueManager* FtueManager::Instance() {
    const FtueHolder* holder = Singletons::Find<FtueHolder>();
    // The holder can exist with nothing in it: while Create or Reload is constructing a manager,
    // current is empty and this gives null.
    return holder ? holder->current.get() : nullptr;
}

FtueManager& FtueManager::Create() {
    if (FtueManager* manager = Instance())
        return *manager;
    ui::TutorialGate::Wire(std::make_shared<Gate>());
    FtueHolder& holder = Singletons::Get<FtueHolder>();
    holder.current = std::make_unique<FtueManager>();
    return *holder.current;
}

void FtueManager::SetNeedReload() {
    if (FtueManager* manager = Instance())
        manager->m_loadingProgress = LoadingProgress::NeedReload;
}

FtueManager::FtueManager() {
    // The first one loads at once; Create installs it.
    InitFtue();
}

FtueManager::~FtueManager() = default;

void FtueManager::Reload() {
    FtueHolder& holder = Singletons::Get<FtueHolder>();
    // This runs on the manager being replaced, so that one moves to the retired list instead of
    // being destroyed; freeing it here would leave the rest of the call, and its callers, on a
    // dead object.
    if (holder.current.get() == this)
        holder.retired.push_back(std::move(holder.current));
    holder.current = std::make_unique<FtueManager>();
}

// Start and NeedReload both lead to a load. A load replaces what FtueMap holds but leaves
// CurrentFtue alone, whose shared pointer keeps a script from the earlier load alive.
bool FtueManager::InitFtue() {
    if (m_loadingProgress == LoadingProgress::Finished)
        return false;
    LoadFtueMap();
    m_loadingProgress = LoadingProgress::Finished;
    return true;
}

// The "menu" list gives the names, and a name is both the tail of its file name and its key in the
// map, so it must have the form that ScriptKey builds. A script that cannot be read is logged and
// passed over.
void FtueManager::LoadFtueMap() {
    FtueMap.clear();
    const std::vector<std::string> names =
        Config::ReadAsBundle<std::vector<std::string>>("menu").value_or(std::vector<std::string>{});
    const int curStage = LocalUser::Current().CurStage;
    for (const std::string& name : names) {
        std::optional<FtueProgress> script = Config::ReadAsBundle<FtueProgress>("Ftue_" + name);
        if (!script) {
            Debug::LogError("File No Found: Ftue_" + name);
            continue;
        }
        // Strictly below: with the player at stage 12, a script for 11 counts as done and one for
        // 12 can still run.
        if (script->triggerStage < curStage)
            script->finished = true;
        FtueMap[name] = std::make_shared<FtueProgress>(std::move(*script));
    }
}

// Stage 12 with type number 1 gives "12_1", and "12_1_B" for the B level.
std::string FtueManager::ScriptKey(int stage, FtueType type, bool isUseBLevel) {
    return std::to_string(stage) + "_" + std::to_string(engine::ToInt(type)) + (isUseBLevel ? "_B" : "");
}

std::shared_ptr<FtueProgress> FtueManager::GetFtueData(int stage, FtueType type, bool isUseBLevel) const {
    const auto it = FtueMap.find(ScriptKey(stage, type, isUseBLevel));
    return it == FtueMap.end() ? nullptr : it->second;
}

void FtueManager::LoadStageFtue(FtueType type, int id) {
    const int stage = id > 0 ? id : GlobalVars::Instance().CurStageNum;
    const live::StageEventManager* events = live::StageEventManager::Find();
    const bool useB = type == FtueType::Game && events && events->IsUseBLevel;
    // An unfinished script of the same type stays selected even when another stage is asked for. A
    // caller that needs a fresh choice clears CurrentFtue first, as CheckMapFTUE does.
    if (!CurrentFtue || CurrentFtue->finished || CurrentFtue->ftueType != type)
        CurrentFtue = GetFtueData(stage, type, useB);
    if (CurrentFtue && IsFtueFinished(type, CurrentFtue->triggerStage))
        CurrentFtue = nullptr;
}

bool FtueManager::IsFtueFinished(FtueType type, int state) {
    // Board scripts share one stored stage that covers those below it: a stored 20 finishes 12 and
    // 20, but not 21.
    if (type == FtueType::Game) {
        const core::KeyName key = ProgressKey(FtueType::Game);
        return DB::HasKey(key) && DB::GetInt(key) >= state;
    }
    // Other types finish by a stored number for the type or by a flag for the one id.
    // SetFtueFinishedStage writes just the flag, so finishing 10103 does not finish 10102.
    const core::KeyName key = ProgressKey(type);
    if (DB::HasKey(key) && DB::GetInt(key) >= state)
        return true;
    return DB::GetInt(ProgressKey(type, state)) == 1;
}

bool FtueManager::HasFtue() const {
    // A forced download holds the tutorial back without clearing the selection, so the same script
    // can run afterwards.
    if (const content::DownloadManager* downloads = content::DownloadManager::Find();
        downloads && downloads->IsForceDownloading())
        return false;
    if (!CurrentFtue || CurrentFtue->finished)
        return false;
    if (!CurrentFtue->checkNet)
        return true;
    if (GameEnviroment::Instance().OffLineMode)
        return true;
    return cloud::LoginSession::Get().IsLoginSuccess();
}

void FtueManager::SetFtueFinishedStage(FtueType type, int state) {
    if (type == FtueType::Game)
        DB::SetInt(ProgressKey(FtueType::Game), state);
    else
        DB::SetInt(ProgressKey(type, state), 1);
}

void FtueManager::FinishedFtue() {
    if (CurrentFtue) {
        CurrentFtue->finished = true;
        SetFtueFinishedStage(CurrentFtue->ftueType, CurrentFtue->triggerStage);
    }
    // The member is emptied before the overlay closes, so a call that comes back here meanwhile
    // finds no overlay; the local pointer keeps the object alive until it is off the window list.
    if (const std::shared_ptr<UIFTUENew> overlay = std::exchange(m_ftueUI, nullptr)) {
        overlay->Close();
        if (ui::UIManager* windows = ui::UIManager::Find())
            windows->RemoveIfShowUI(overlay.get());
    }
    CurrentFtue = nullptr;
}

bool FtueManager::SetCurrentFtue(FtueType type) const {
    return CurrentFtue && CurrentFtue->ftueType == type;
}

std::shared_ptr<UIFTUENew> FtueManager::ShowFTUE(const FtueItems& data, engine::Action callback, bool /*isScale*/) {
    if (!m_ftueUI)
        m_ftueUI = UIFTUENew::Create();
    std::shared_ptr<UIFTUENew> overlay = m_ftueUI;
    // The group is loaded while the overlay is hidden, and its first step starts after the window
    // is shown. An empty group would leave the previous one loaded, which is why the callers here
    // test for empty steps first.
    overlay->Hide();
    overlay->LoadFtueData(data, CurrentFtue);
    ui::UIManager::Instance().ShowUI(overlay);
    overlay->ShowFTUE(std::move(callback));
    if (SetCurrentFtue(FtueType::Game))
        UIGameItem::CheckFTUE();
    return overlay;
}

// This and the forwards below do nothing before an overlay is made or after FinishedFtue has
// dropped it.
void FtueManager::EndFTUE() {
    if (m_ftueUI)
        m_ftueUI->EndFTUE();
}

void FtueManager::FTUEHideHighLight() {
    if (m_ftueUI)
        m_ftueUI->HideHighLight();
}

void FtueManager::ShowMoveAgain() {
    if (m_ftueUI)
        m_ftueUI->ShowMoveAgain();
}

void FtueManager::ChangeToNextFtueStep() {
    if (m_ftueUI)
        m_ftueUI->ChangeToNextFtueStep();
}

void FtueManager::OnPress() {
    if (m_ftueUI)
        m_ftueUI->OnFtuePress();
}

bool FtueManager::ShowWindowFtue(const std::string& window) {
    if (!HasFtue())
        return false;
    const FtueItems steps = CurrentFtue->GetWindowFtue(window, 0);
    if (steps.empty())
        return false;
    ShowFTUE(steps, nullptr);
    return true;
}

bool FtueManager::CheckMapFTUE(int id) {
    CurrentFtue = nullptr;
    LoadStageFtue(FtueType::Map, id);
    if (!HasFtue())
        return false;
    Debug::Log("FTUE");
    return ShowWindowFtue("Map");
}

bool FtueManager::CheckEnergyLotteryFTUE() {
    const live::EnergyLotteryManager* lottery = live::EnergyLotteryManager::Find();
    // CheckMapFTUE comes last because it replaces the selection; a closed event must leave
    // CurrentFtue as it was. The battle pass and feast checks keep the same order.
    return lottery && lottery->IsOpen() && CheckMapFTUE(EnergyLotteryFtueId);
}

bool FtueManager::CheckConsencutivePassFTUE() {
    live::ConsencutivePassManager* pass = live::ConsencutivePassManager::Find();
    if (!pass || !pass->IsOpen() || pass->GetCurrentChallengeStage() != 0)
        return false;
    if (!CheckMapFTUE(ConsencutivePassFtueId))
        return false;
    // Marked only once the tutorial is on the screen, so one that could not run now can be tried
    // again.
    pass->SetFirstOpenMark();
    return true;
}

bool FtueManager::CheckBattlePassFTUE() {
    live::BattlePassManager* pass = live::BattlePassManager::Find();
    const ui::TownHud* hud = ui::TownHud::Find();
    return pass && hud && pass->CanShowFTUE() && hud->ShowsBattlePass() && CheckMapFTUE(BattlePassFtueId);
}

bool FtueManager::CheckFeastFTUE() {
    live::FeastChallengeManager* feast = live::FeastChallengeManager::Find();
    const CapsConfig* caps = CapsConfig::Find();
    return feast && feast->IsOpen() && caps && LocalUser::Current().CurStage <= caps->TotalStageCount &&
           CheckMapFTUE(FeastFtueId);
}

void FtueManager::CheckStoryFinishFTUE(int CurrentChapter, int CurrentId) {
    if (!IsWorldMapFTUE(CurrentChapter, CurrentId))
        return;
    Debug::Log("CheckSpecialFTUE OK");
    CheckMapFTUE(WorldMapFtueId);
}

bool FtueManager::IsWorldMapFTUE(int CurrentChapter, int CurrentId) {
    // The size test also guards front() on an empty list. Dividing by 100 drops the last two
    // digits of the id: 1234 gives 12, which is compared with the first map's last major progress.
    const std::vector<map::MapSetting::MultiMapData>& maps = map::MapSetting::Instance().mapData;
    return maps.size() > 1 && CurrentChapter == maps.front().m_MaxChapter &&
           CurrentId / 100 == maps.front().m_MaxMajorProgress;
}

bool FtueManager::CheckPreGameItemFTUE() {
    if (!live::StageEventManager::IsNormalStage())
        return false;
    // Scripts marked for a reload are read again before the choice. The id -1 stands for the
    // current stage, and nothing is shown yet: ShowPreGameItemFTUE does that.
    InitFtue();
    LoadStageFtue(FtueType::PreGameItem, -1);
    return HasFtue();
}

void FtueManager::ShowPreGameItemFTUE() {
    if (!CurrentFtue)
        return;
    // The steps of the pre-level window are filed under "Map" too, with window action 0.
    const FtueItems steps = CurrentFtue->GetWindowFtue("Map", 0);
    if (!steps.empty())
        ShowFTUE(steps, nullptr);
}

} // namespace levelui
