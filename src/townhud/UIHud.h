#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"
#include "ui/hud/HudFlyEffect.h"

#include <array>
#include <map>
#include <set>
#include <string>

namespace engine {
class Animator;
class ClipPlayer;
class Image;
class Label;
class SpriteAtlas;
} // namespace engine

namespace ui {
class HudFly;
class NumberDrawerUGUI;
class TimeNumberUGUI;
} // namespace ui

namespace townhud {

// The overlay of the town: counters, the play and mission buttons, a side button for each live feature that is running,
// and the flights that carry rewards to their counters. Other code reaches it through ui::TownHud.
//
// UIHud.cpp has the counters, layouts and main buttons; SideButtons.cpp and Flights.cpp have the rest.
class UIHud : public engine::Component {
public:
    enum class Left { BattlePass, EnergyLottery, Feast, Sandwich, VersionUpdate, AntiIndulgence };
    enum class Right { Play, OrderChallenge, PiggyBank, GiftBox, FreeCoin, Download };

    void RefreshMenu();
    // Unless forced, these refreshes work at most once a second.
    void RefreshHeart(bool force);
    void RefreshTestBtn();

    // Layouts: which corners are in.
    void HideAllItem();
    void ShowMapItems();
    void ShowRes();
    void ShowStageWinRes();
    // The win moves the star counter into the hidden settings button's place.
    static constexpr float StarBoardWinShift = -180;
    // The settings button shown or hidden, and the star counter shifted from its place by the layout's count.
    void ArrangeBoards(bool showSettings, float starBoardShift);
    void ShowCoin();
    void ShowGetReward();
    void ShowMissionBtn();
    void ShowStageBtn();
    // Its atlas's pages give back their memory once a frame does not draw them, for a scene that shows them only now
    // and then; asked for ahead, they come again before a moment that shows them.
    void GiveBackPictures() const;
    void PreparePictures() const;

    // Whether a current mission can be paid for with the margin that the player's level calls for.
    static bool EnoughStar();

    // Side buttons

    bool HasShow(Left item) const { return leftList.contains(item); }
    bool HasShow(Right item) const { return rightList.contains(item); }

    // Column bookkeeping: a member is listed once, and its column shrinks as the list grows.
    void ShowLeft(Left item);
    void HideLeft(Left item);
    void ShowRight(Right item);
    void HideRight(Right item);
    void SetActiveLeft(Left item, bool active);
    void SetActiveRight(Right item, bool active);
    static void SetZoomSize(engine::Node& rect, int count);

    void CheckOrderChallengeBtn();
    void CheckVersionUpdateBtn();
    void CheckEnergyLotteryBtn();
    void CheckAntiIndulgenceBtn();

    void RefreshFreeCoinsBtn(bool force);
    void RefreshConsencutivePassBtn(bool force);
    void RefreshGiftBoxBtn(bool force);
    void RefreshBattlePassBtn(bool force);
    void RefreshWorldMapBtn(bool force);
    void RefreshPiggyBankBtn(bool force);
    void RefreshFeastBtn(bool force);
    void RefreshSandwichBtn(bool force);
    void CheckDownloadBtn();

    // Flights. They go on, and pay, when their source is gone. `type` and `id` tell analytics where coins came from.

    // The item has been granted already.
    void FlyItem(ui::HudFlyEffect effect, engine::Handle<engine::Image> fromImage, engine::Action endCb);
    // The coins are granted at the first landing, and `onCredited` runs with that; `endCb` runs at the last.
    void FlyCoin(engine::Handle<engine::Image> fromImage, int addnum, const std::string& type, const std::string& id,
                 engine::Action endCb, engine::Action onCredited = nullptr);
    // Coins, stars, or a score that lands on `toObject`. `from` is a position in the HUD's parent.
    void PlayFlyEffect(ui::HudFlyEffect effect, engine::NodeHandle fromObject, engine::Vec3 from, int addnum,
                       const std::string& type, const std::string& id, engine::Action cb, engine::NodeHandle toObject,
                       engine::Action onCredited = nullptr);
    // From the star counter to the local position of `dest`, times the x of `scale`. `hitCb` runs at every landing.
    void PlayFlyStarToDest(engine::NodeHandle dest, engine::Vec3 scale, int flyCount, engine::Action hitCb,
                           engine::Action cb);

    engine::NodeHandle AddHudEffect(engine::NodeHandle node);
    engine::NodeHandle AddHudEffect(engine::NodeHandle node, const std::string& templateName);
    void ClearHudResEffects();

    void Describe(engine::Fields& fields) override;

private:
    struct Volley;

    struct Corners {
        bool topLeft = false;
        bool topRight = false;
        bool bottomLeft = false;
        bool bottomRight = false;
    };

    // Lets something happen once a second.
    class Throttle {
    public:
        bool Take(bool force);

    private:
        float m_lastTime = 0;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Found once and kept: a tutorial may lift a button, with its labels, out of the HUD for a while.
    engine::Node& Child(std::string_view name) const;
    // The handler does not run while a window is open, nor while `TakesTaps` says no.
    void OnTap(std::string_view button, engine::Action handler);
    bool TakesTaps(const engine::Node& button) const;
    void TellTutorial(std::string_view button) const;
    static void TellTutorial(const engine::NodeHandle& button);
    void FitToScreen();

    void SlideCorners(Corners in);
    void RefreshStage();
    void ShowHeartTime(int seconds);
    void BottomLeftFlicker(bool flicker);
    void CheckEnergyLotteryFlicker();
    void CheckBattlePassFlicker();

    void BindMainButtons();
    void OnPlayBtn();
    void OnMissionBtn();
    void OnAddCoinBtn();
    static void OnSettingBtn();
    static void OnAddHeartBtn();
    static void OnTestBtn();

    void BindSideButtons();
    void RefreshSideButtons();
    void HideFeatureButtons();
    // Shows or hides the member as `shown` says, and gives `shown` back.
    bool SetShown(Left item, bool shown);
    bool SetShown(Right item, bool shown);
    void SetLabel(std::string_view label, std::string text) const;
    void SetTimeLeft(std::string_view label, int64_t seconds, bool blankAtZero = false) const;

    void OnOrderChallengeBtn();
    static void OnVersionUpdateBtn();
    void OnEnergyLotteryBtn();
    void OnBattlePassBtn();
    void OnAntiIndulgenceBtn();
    static void OnAdsFreeCoinsBtn();
    static void OnDownloadBtn();
    void OnConsencutivePassBtn();
    static void OnGiftBoxBtn();
    static void OnPiggyBankBtn();
    void OnFeastBtn();
    void OnSandwichBtn();
    void OnWorldMapBtn();

    void Launch(const std::shared_ptr<const Volley>& volley, int index);
    void Land(const Volley& volley, int index);
    void AimAtCoins(Volley& volley, int coins, const std::string& type, const std::string& id);
    static engine::Handle<ui::HudFly> MakeFlight(const std::string& templateName, engine::NodeHandle parent);

    engine::Handle<engine::Animator> m_topLeft;
    engine::Handle<engine::Animator> m_topRight;
    engine::Handle<engine::Animator> m_bottomLeft;
    engine::Handle<engine::Animator> m_bottomRight;

    engine::Handle<ui::NumberDrawerUGUI> m_heartNum;
    engine::Handle<ui::NumberDrawerUGUI> m_coinNum;
    engine::Handle<ui::NumberDrawerUGUI> m_starNum;
    engine::Handle<ui::NumberDrawerUGUI> m_stageNum;
    engine::Handle<ui::TimeNumberUGUI> m_heartTime;
    engine::NodeHandle m_heartMax;
    engine::NodeHandle m_heartFree;
    engine::NodeHandle m_heartTimeMin;
    engine::NodeHandle m_heartTimeHour;
    engine::NodeHandle m_heartBoard;
    engine::NodeHandle m_starBoard;
    engine::NodeHandle m_settingBtn;
    engine::NodeHandle missionBtn;
    engine::NodeHandle coinBoard;
    engine::NodeHandle TestBtnRoot;
    engine::NodeHandle playBtn;
    engine::NodeHandle worldMapBtn;
    engine::Handle<engine::Image> m_playImage;
    engine::Handle<engine::Label> m_fps;

    engine::NodeHandle m_coinTransform;
    engine::NodeHandle m_starTransform;
    engine::NodeHandle m_itemStarTransform;
    engine::Handle<engine::ClipPlayer> m_coinAnim;
    engine::Handle<engine::ClipPlayer> m_starAnim;
    engine::NodeHandle m_hudResEffect;
    std::vector<engine::NodeHandle> m_hudResEffects;

    engine::NodeHandle m_leftOffsetRect;
    engine::NodeHandle m_rightOffsetRect;
    // In the order of the enumerations.
    std::array<engine::NodeHandle, 6> m_leftRoots;
    std::array<engine::NodeHandle, 6> m_rightRoots;
    std::set<Left> leftList;
    std::set<Right> rightList;

    std::shared_ptr<engine::SpriteAtlas> m_atlas;
    float StarBoard_OffsetX = 0;
    engine::Vec2 m_fittedTo{0};
    bool m_fittedNotch = false;

    // Each holds the time of its refresh's last run.
    Throttle m_lastRefreshTime;
    Throttle m_lastRefreshFreeCoinsTime;
    Throttle m_lastRefreshConsencutivePassTime;
    Throttle m_lastRefreshGiftBoxTime;
    Throttle m_lastRefreshBattlePassTime;
    Throttle m_lastRefreshWorldMapTime;
    Throttle m_lastRefreshPiggyBankTime;
    Throttle m_lastRefreshFeastTime;
    Throttle m_lastRefreshSandwichTime;
    mutable std::map<std::string, engine::NodeHandle, std::less<>> m_children;
};

} // namespace townhud
