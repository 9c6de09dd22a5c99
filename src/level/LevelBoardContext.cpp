/*
 * Answers what the board asks of the rest of the game by forwarding each call to the manager or
 * helper that knows. Nothing is cached here, so an answer reflects the managers at the moment of
 * the call. Questions about the tutorial or a challenge take a missing manager to mean that there
 * is none, whereas SetLevelVariant and RegisterLogic use GetOrCreate, because they have something
 * to store.
 */
#include "level/LevelBoardContext.h"

#include "ads_analytics/offers/UserSourceManager.h"
#include "core/config/GameEnviroment.h"
#include "core/helpers/Util.h"
#include "engine/platform/Time.h"
#include "engine/util/Random.h"
#include "level/replay/GamePlayAutoPlay.h"
#include "level/stage/PreGameItem.h"
#include "levelui/tutorial/FtueManager.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/stage/StageEventManager.h"

namespace level {

void LevelBoardContext::PlaySound(const std::string& name) {
    core::Util::PlaySound(name);
}

void LevelBoardContext::PrepareSound(const std::string& name) {
    core::Util::PrepareSound(name);
}

bool LevelBoardContext::HasFtue() {
    const levelui::FtueManager* tutorial = levelui::FtueManager::Instance();
    return tutorial && tutorial->HasFtue();
}

// Looks at the CurrentFtue pointer and not at what HasFtue reports, so the two answers can differ.
bool LevelBoardContext::HasCurrentFtue() {
    const levelui::FtueManager* tutorial = levelui::FtueManager::Instance();
    return tutorial && tutorial->CurrentFtue != nullptr;
}

int LevelBoardContext::CurStageNum() {
    return live::StageEventManager::CurStageNum();
}

// Any challenge other than ConsecutivePass is answered by the order manager, so a new Challenge
// value would land there too.
bool LevelBoardContext::IsChallengeStage(board::Challenge challenge) {
    if (challenge == board::Challenge::ConsecutivePass) {
        const live::ConsencutivePassManager* pass = live::ConsencutivePassManager::Find();
        return pass && pass->IsChallengeStage();
    }
    const live::OrderChallengeManager* order = live::OrderChallengeManager::Find();
    return order && order->IsChallengeStage();
}

// Chooses the manager as IsChallengeStage does; with no manager the reduction is 0.
int LevelBoardContext::GetReduceSteps(board::Challenge challenge) {
    if (challenge == board::Challenge::ConsecutivePass) {
        const live::ConsencutivePassManager* pass = live::ConsencutivePassManager::Find();
        return pass ? pass->GetReduceSteps() : 0;
    }
    const live::OrderChallengeManager* order = live::OrderChallengeManager::Find();
    return order ? order->GetReduceSteps() : 0;
}

int LevelBoardContext::StepChangeGroup() {
    return core::GameEnviroment::Instance().stepChangeGroup;
}

std::string LevelBoardContext::SegmentLevelName(int levelNum) {
    return ads_analytics::UserSourceManager::Instance().GetLevel(levelNum);
}

std::string LevelBoardContext::SegmentEnergyTable() {
    return ads_analytics::UserSourceManager::Instance().GetEnergyLevel();
}

// Both flags are written on each call, so neither keeps its value from an earlier level.
void LevelBoardContext::SetLevelVariant(bool isABTestLevel, bool isUseBLevel) {
    live::StageEventManager& events = live::StageEventManager::GetOrCreate();
    events.IsABTestLevel = isABTestLevel;
    events.IsUseBLevel = isUseBLevel;
}

// Passes on a weak pointer, so this call hands over no ownership of the level.
void LevelBoardContext::RegisterLogic(std::weak_ptr<board::Match3Logic> logic) {
    live::StageEventManager::GetOrCreate().SetMatch3Logic(std::move(logic));
}

void LevelBoardContext::ClearPreGameItemCheck() {
    PreGameItem::Instance().ClearCheckState();
}

int LevelBoardContext::NewSeed() {
    return engine::Random::NewSeed();
}

int LevelBoardContext::AutoPlaySeed() {
    return GamePlayAutoPlay::GetSeed();
}

float LevelBoardContext::RealTime() {
    return engine::Time::Real();
}

} // namespace level
