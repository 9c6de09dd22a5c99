/*
 * Keeps a sorted list of boxes and offers one of them through a timed OfferWindow. CheckShow
 * answers whether the offer is up, and ShowUI opens the window for the box that GetCurrentConfig
 * picks. That pick is stored as an index, separately from the offer's own start and cool-down, so
 * closing the offer does not reset it.
 */
#include "live/gift_boxes/GameGiftBoxManager_Prompt.h"

#include "core/base/DB.h"
#include "core/config/FirebaseConfig.h"
#include "core/player/LocalUser.h"
#include "live/StoredKeys.h"
#include "live/common/LiveSupport.h"
#include "live/gift_boxes/GiftBoxConfigs.h"
#include "live/gift_boxes/OfferWindow.h"
#include "live/gift_boxes/windows/UIGameGiftBox.h"
#include "ui/windows/UIManager.h"

namespace live {

using core::DB;

namespace {

constexpr FeatureLog Log("GameGiftBoxManager_Prompt");

const core::FirebaseConfig& Config() {
    return core::FirebaseConfig::Instance();
}

OfferWindow Window() {
    return {keys::DBGiftBox_Prompt_StartTime,
            keys::DBGiftBox_Prompt_NextTime,
            Config().GiftBoxPrompt_ActivityTime,
            Config().GiftBoxPrompt_CDTime,
            Log,
            false};
}

} // namespace

GameGiftBoxManager_Prompt::GameGiftBoxManager_Prompt() {
    m_list = LoadGiftBoxes(ConfigPath, Log);
    // Sorting has to precede any lookup, because the stored choice is an index into the sorted
    // list.
    SortByThreshold(m_list);
}

void GameGiftBoxManager_Prompt::LoadReward(std::vector<GameGiftBox> boxes) {
    for (GameGiftBox& box : boxes)
        box.Load();
    // Replacing the list invalidates pointers handed out by GetCurrentConfig, and a stored index
    // now refers to the new order.
    m_list = std::move(boxes);
    SortByThreshold(m_list);
}

bool GameGiftBoxManager_Prompt::CheckOnSale() const {
    if (m_list.empty())
        return false;
    if (core::LocalUser::Current().CurStage < Config().GiftBoxPrompt_UnlockLevel)
        return false;
    // Either reason is enough. The failures are raised by one, so a threshold of 3 is met by a
    // recorded 2.
    return GetVistStoreTimes() >= Config().GiftBoxPrompt_OpenStoreTimes ||
           FailuresInCurrentLevel() + 1 >= Config().GiftBoxPrompt_FailedTimes;
}

bool GameGiftBoxManager_Prompt::CheckShow() {
    if (m_list.empty())
        return false;
    if (IsGiftBoxDebugOpen())
        return true;
    // A running offer has no further condition; it shows until its time is up or Close is called.
    return Window().Check([this] { return CheckOnSale(); }, [] { return true; });
}

int GameGiftBoxManager_Prompt::GetLeftTime() const {
    if (IsGiftBoxDebugOpen())
        return 7200;
    return Window().LeftTime();
}

void GameGiftBoxManager_Prompt::Close() {
    Window().Close();
}

void GameGiftBoxManager_Prompt::ShowUI() {
    const GameGiftBox* box = GetCurrentConfig();
    if (!box)
        return;
    ui::UIManager::Instance().Push<UIGameGiftBox>(*box);
}

const GameGiftBox* GameGiftBoxManager_Prompt::GetCurrentConfig() {
    if (m_list.empty())
        return nullptr;
    if (DB::HasKey(keys::DBGiftBox_Prompt_ConfigID)) {
        const int stored = DB::GetInt(keys::DBGiftBox_Prompt_ConfigID);
        // With three boxes, 0 to 2 are accepted. Another value is logged and replaced by a fresh
        // choice.
        const bool inside = stored >= 0 && stored < engine::Count(m_list);
        // With the debug switch on, the stored choice is ignored and overwritten below.
        if (inside && !IsGiftBoxDebugOpen())
            return &m_list[stored];
        if (!inside)
            Log.Error("礼包序号错误：" + std::to_string(stored));
    }
    // The list isn't empty here, so the index is at least 0 and can be used directly.
    const int chosen = GetSaleConfig();
    DB::SetInt(keys::DBGiftBox_Prompt_ConfigID, chosen);
    return &m_list[chosen];
}

int GameGiftBoxManager_Prompt::GetSaleConfig() const {
    return FirstOnSale(m_list);
}

void GameGiftBoxManager_Prompt::VisitStore() {
    DB::SetInt(keys::TodayOpenStore, GetVistStoreTimes() + 1);
}

int GameGiftBoxManager_Prompt::GetVistStoreTimes() const {
    return DB::GetInt(keys::TodayOpenStore);
}

void GameGiftBoxManager_Prompt::NewDay() {
    // The count carries no date, so it covers a single day only if this is called at each change
    // of day.
    DB::DeleteKey(keys::TodayOpenStore);
}

} // namespace live
