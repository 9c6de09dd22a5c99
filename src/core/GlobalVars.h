#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/PurchasedItem.h"
#include "engine/util/DateTime.h"
#include "engine/util/Enum.h"
#include "engine/util/Event.h"

#include <array>
#include <deque>
#include <memory>
#include <string>

namespace ads_analytics {
class IAdsAdapter;
}

namespace board {
class StageData;
enum class TBlockColor : int;
} // namespace board

namespace ui {
class UI;
}

namespace core {

NAMED_ENUM(TAppFlow, LoginScreen, Map, GameMode_Normal);

// The run-time flags that the whole program shares.
class GlobalVars : public SingletonClass<GlobalVars> {
public:
    static engine::DateTime TimeNow();
    static engine::DateTime TimeUtcNow();
    static engine::DateTime ServerTime();

    TAppFlow CurAppFlow() const { return m_flow; }
    void SetCurAppFlow(TAppFlow flow);

    // Queues a window for the map to show, unless it is waiting already.
    void SetPopWindowInMap(std::shared_ptr<ui::UI> window);

    // Takes the level from the player record and the sound switches from the store.
    void LoadLocalData();
    void RefreshADInterval();

    // Raised by every SetCurAppFlow, so that the window camera can follow.
    engine::Event<TAppFlow> OnAppFlowSet;

    std::shared_ptr<ads_analytics::IAdsAdapter> Ads;
    std::string ADS_Event_Reason;
    float ShowFullScreenADInterval = 0;

    bool UseSFX = false;
    bool UseMusic = false;

    // The login window has been made.
    bool InitFinished = false;
    // A loading curtain is up.
    bool IsLoading = false;
    bool LockBackButton = false;
    std::deque<std::shared_ptr<ui::UI>> InMapNeedPopWindowQueue;

    int CurStageNum = 1;
    // The main level just won, once the win has been recorded. A win on the player's newest level has moved
    // CurStageNum on past it; a replay of another level moves nothing, and neither does a challenge's level, for which
    // this is the main level before the player's current one.
    int WonStageNum() const;
    std::shared_ptr<board::StageData> CurStageData;
    PurchasedItem UsingItem = PurchasedItem::None;
    std::array<PurchasedItem, 3> StartStageItem{};
    PurchasedItem FreeStartStageItem = PurchasedItem::None;
    bool UseFTUE = false;
    // The next level takes a seed from the clock.
    bool Reseed = false;

    bool EditStageMode = false;
    bool DeveloperMode = false;
    bool AutoPlayMode = false;
    bool AutoJumpStage = false;
    bool JumpStageNow = false;
    board::TBlockColor EditingColor{};
    board::TBlockColor EditingSpecialColor{};
    int EditingCD = 0;
    int EditingGrid = 0;

    bool ShutDownSocialConnecting = false;
    int GiveFacebookGold = 0;
    bool DownloadConfigFinished = false;
    int LastClientVersionNumber = 0;
    int LoginTryCount = 0;
    float LoginStartTime = 0;
    float LoginFlowTime = 0;

private:
    TAppFlow m_flow = TAppFlow::LoginScreen;
};

} // namespace core
