/*
 * Runs the town's head-up display: four corners with counters and buttons that slide in and out by
 * the idle flag of their animators. Awake collects the named children, loads the atlas and binds
 * the taps; Start fills in the numbers; Update keeps the size fitted to the screen. The Show
 * methods and HideAllItem pick the corners for a situation, and RefreshMenu reads stars, coins,
 * stage and side buttons afresh. A tap bound by OnTap has to pass the window test and TakesTaps
 * before its handler runs.
 */
#include "townhud/UIHud.h"

#include "account/windows/settings/UISetting.h"
#include "board/model/GameUtil.h"
#include "content/DownloadManager.h"
#include "core/AppPorts.h"
#include "core/CampaignPosition.h"
#include "core/base/Timer.h"
#include "core/config/CustomConfig.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"
#include "devtools/FPS.h"
#include "devtools/UITest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "levelui/windows/UINoMoreHearts.h"
#include "levelui/windows/UIStageInfo.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/hearts/HeartManager.h"
#include "live/store/UIStore.h"
#include "mapwindows/UIDownload.h"
#include "mapwindows/UIMission.h"
#include "missions/MissionManager.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/numbers/NumberDrawerUGUI.h"
#include "ui/numbers/TimeNumberUGUI.h"
#include "ui/widgets/UIAtlasRefCountManager.h"
#include "ui/widgets/UI_Extensions.h"
#include "ui/windows/UIManager.h"

namespace townhud {

using namespace core;
using namespace engine;
using namespace missions;
using namespace mapwindows;
using namespace ui;
using ui::UIManager;

namespace {

constexpr const char* AtlasName = "UIHud";
constexpr float CoinCountSeconds = 0.2f;

// The stars beyond its price that the player should have before a mission calls; nothing before the first section.
std::optional<int> SpareStarsWanted(int stage) {
    // Tested from the last section to the first, and the first match wins, so the thresholds have
    // to rise from one to three.
    const CustomConfig& config = CustomConfig::Instance();
    if (stage >= config.SectionThree)
        return config.SectionThreeMoreStar;
    if (stage >= config.SectionTwo)
        return config.SectionTwoMoreStar;
    return stage >= config.SectionOne ? std::optional(config.SectionOneMoreStar) : std::nullopt;
}

// Every named object under the node, the first of each name, inactive ones too.
void CollectNamed(Node& node, std::map<std::string, NodeHandle, std::less<>>& named) {
    // A parent is entered before its children, and emplace leaves an existing entry alone when a
    // name comes again.
    for (Node* child : node.ChildSpan()) {
        named.emplace(child->Name(), child);
        CollectNamed(*child, named);
    }
}

} // namespace

REGISTER_COMPONENT(UIHud);

// Lets a caller through at most once a second unless forced. After a pass at 10.0 an unforced call
// at 10.6 is refused and leaves the time alone; a forced one at 10.6 passes and moves the next
// free turn to 11.6.
bool UIHud::Throttle::Take(bool force) {
    const float now = Timer::GetSysTimeSinceStartUp();
    if (!force && now - m_lastTime < 1)
        return false;
    m_lastTime = now;
    return true;
}

void UIHud::Awake() {
    // Has to come before the bindings below, which look up their buttons through this map.
    CollectNamed(Owner(), m_children);
    for (const Handle<Animator>& corner : {m_topLeft, m_topRight, m_bottomLeft, m_bottomRight})
        corner->Owner().Child(0)->SetActive(false);
    // Paired with the Unload in OnDestroy; the manager counts users, so each load needs its one
    // release.
    m_atlas = ui::UIAtlasRefCountManager::Instance().Load(AtlasName);
    // Kept as the layout counts it, so that the win's shift goes toward the middle on a screen read from the right.
    StarBoard_OffsetX = m_starBoard->Get<AnchoredRect>()->AnchoredPosition().x;
    BindMainButtons();
    BindSideButtons();
}

// The coins are first set without counting, so that the counting in RefreshMenu starts from the
// true sum. The feature buttons are hidden last, because RefreshMenu would show the open ones
// again.
void UIHud::Start() {
    FitToScreen();
    m_coinNum->SetNumberRapid(LocalUser::Current().Coins);
    RefreshTestBtn();
    RefreshMenu();
    RefreshHeart(true);
    HideFeatureButtons();
}

void UIHud::Update() {
    // Asked each frame, since the parent's size can change at any time; it returns early when
    // nothing has.
    FitToScreen();
    if (const devtools::FPS* meter = devtools::FPS::Instance(); meter && m_fps)
        m_fps->SetText(std::to_string(static_cast<int>(meter->Rate())));
}

// Does nothing before Awake has loaded the atlas. PreparePictures is the counterpart, for pages
// that are about to be drawn.
void UIHud::GiveBackPictures() const {
    if (!m_atlas)
        return;
    for (const Texture* page : m_atlas->Pages())
        Graphics::GiveBackOnceUndrawn(*page);
}

void UIHud::PreparePictures() const {
    if (!m_atlas)
        return;
    for (const Texture* page : m_atlas->Pages())
        Graphics::PrepareAhead(*page);
}

void UIHud::OnDestroy() {
    ui::UIAtlasRefCountManager::Instance().Unload(AtlasName);
}

// Stars jump to their value while coins run to theirs in 0.2 seconds. What a landed reward icon
// has credited becomes visible through this call.
void UIHud::RefreshMenu() {
    if (m_fps)
        m_fps->Owner().SetActive(devtools::FPS::Instance() != nullptr);
    m_starNum->SetNumberRapid(LocalUser::Current().GetStarShow());
    m_coinNum->SetNumber(LocalUser::Current().Coins, CoinCountSeconds);
    RefreshStage();
    RefreshSideButtons();
}

// There are three states. Free hearts show their sign and the free time left in place of the
// number; full hearts show the number and the full sign without a clock; otherwise the number
// stands with the time to the next heart.
void UIHud::RefreshHeart(bool force) {
    if (!m_lastRefreshTime.Take(force))
        return;
    live::HeartManager& hearts = live::HeartManager::Instance();
    m_heartNum->SetNumberRapid(hearts.HeartCount());
    hearts.RefreshHeart();

    const bool isFree = hearts.IsFreeHeart();
    // Free time goes before full, or a player with full hearts would lose the clock of the free
    // ones.
    const bool isFull = !isFree && hearts.IsHeartFull();
    m_heartFree->SetActive(isFree);
    m_heartNum->Owner().SetActive(!isFree);
    m_heartMax->SetActive(isFull);
    m_heartTime->Owner().SetActive(!isFull);
    if (!isFull)
        ShowHeartTime(isFree ? hearts.FreeTimeSec() : hearts.NextHeartSec());
}

void UIHud::RefreshTestBtn() {
    TestBtnRoot->SetActive(GameEnviroment::Instance().OpenDevModeOnMobile);
}

// The empty argument slides all four corners out.
void UIHud::HideAllItem() {
    SlideCorners({});
    RefreshMenu();
}

// The three flicker flags are worked out again whenever the map view returns, as stars and rewards
// may have changed meanwhile.
void UIHud::ShowMapItems() {
    SlideCorners({.topLeft = true, .topRight = true, .bottomLeft = true, .bottomRight = true});
    BottomLeftFlicker(EnoughStar());
    CheckEnergyLotteryFlicker();
    CheckBattlePassFlicker();
    ArrangeBoards(true, 0);
    RefreshMenu();
}

void UIHud::ShowRes() {
    SlideCorners({.topLeft = true, .topRight = true});
    ArrangeBoards(true, 0);
    RefreshMenu();
}

// The same corners as ShowRes, but without settings and with the star board moved; the next
// ShowRes or ShowMapItems moves it back.
void UIHud::ShowStageWinRes() {
    SlideCorners({.topLeft = true, .topRight = true});
    ArrangeBoards(false, StarBoardWinShift);
    RefreshMenu();
}

// The heart board stays hidden until ArrangeBoards or ShowGetReward turns it on again.
void UIHud::ShowCoin() {
    SlideCorners({.topLeft = true});
    m_heartBoard->SetActive(false);
    RefreshMenu();
}

// Does not go through ArrangeBoards, so the star board keeps the position the previous view gave
// it.
void UIHud::ShowGetReward() {
    SlideCorners({.topLeft = true, .topRight = true, .bottomRight = true});
    m_settingBtn->SetActive(false);
    m_heartBoard->SetActive(true);
    RefreshMenu();
}

// Adds one corner to whatever is on show and leaves the other three alone, as ShowStageBtn does
// for the bottom right.
void UIHud::ShowMissionBtn() {
    m_bottomLeft->SetBool("idle", true);
    BottomLeftFlicker(EnoughStar());
}

void UIHud::ShowStageBtn() {
    m_bottomRight->SetBool("idle", true);
}

// A mission that costs 3, with 2 spare stars wanted, needs 5 in hand. Before the first section, or
// with no current mission, the answer is false.
bool UIHud::EnoughStar() {
    const LocalUser& user = LocalUser::Current();
    const std::optional<int> spare = SpareStarsWanted(user.CurStage);
    return spare && std::ranges::any_of(MissionManager::Instance().CurrentMissions(),
                                        [&](const auto& mission) { return user.GetStar() >= mission.star + *spare; });
}

void UIHud::Describe(Fields& fields) {
    fields("topLeft", m_topLeft);
    fields("topRight", m_topRight);
    fields("bottomLeft", m_bottomLeft);
    fields("bottomRight", m_bottomRight);
    fields("heartNum", m_heartNum);
    fields("coinNum", m_coinNum);
    fields("starNum", m_starNum);
    fields("stageNum", m_stageNum);
    fields("heartTime", m_heartTime);
    fields("heartMax", m_heartMax);
    fields("HeartFree", m_heartFree);
    fields("heartTimetTransform_Min", m_heartTimeMin);
    fields("heartTimetTransform_Hour", m_heartTimeHour);
    fields("HeartBoard", m_heartBoard);
    fields("StarBoard", m_starBoard);
    fields("SettingBtn", m_settingBtn);
    fields("missionBtn", missionBtn);
    fields("coinBoard", coinBoard);
    fields("TestBtnRoot", TestBtnRoot);
    fields("playBtn", playBtn);
    fields("worldMapBtn", worldMapBtn);
    fields("playImage", m_playImage);
    fields("fps", m_fps);
    fields("coinTransform", m_coinTransform);
    fields("starTransform", m_starTransform);
    fields("ItemStarTransform", m_itemStarTransform);
    fields("coinAnim", m_coinAnim);
    fields("starAnim", m_starAnim);
    fields("hudResEffect", m_hudResEffect);
    fields("leftOffsetRect", m_leftOffsetRect);
    fields("rightOffsetRect", m_rightOffsetRect);
    // The button roots, in the order of the enumerations.
    static constexpr std::array<std::string_view, 6> LeftRootNames = {"BattlePassBtnRoot",    "EnergyLotteryBtnRoot",
                                                                      "FeastBtnRoot",         "SandwichBtnRoot",
                                                                      "VersionUpdateBtnRoot", "AntiIndulgenceBtnRoot"};
    static constexpr std::array<std::string_view, 6> RightRootNames = {"PlayBtnRoot",         "OrderChallengeBtnRoot",
                                                                       "PiggyBankBtnRoot",    "GiftBoxBtnRoot",
                                                                       "AdsFreeCoinsBtnRoot", "DownloadBtnRoot"};
    // Name i fills slot i, which SetActiveLeft and SetActiveRight reach through the item's value.
    // A new item needs its name at the matching place here and room in the member array.
    for (size_t i = 0; i < LeftRootNames.size(); ++i)
        fields(LeftRootNames[i], m_leftRoots[i]);
    for (size_t i = 0; i < RightRootNames.size(); ++i)
        fields(RightRootNames[i], m_rightRoots[i]);
}

// The map filled by Awake answers first, which spares the refreshes a search of the tree and still
// finds a node that was lifted out of the HUD. An entry whose node has gone is searched for again
// and replaced. The name has to exist, because the result is dereferenced.
Node& UIHud::Child(std::string_view name) const {
    if (const auto kept = m_children.find(name); kept != m_children.end() && kept->second)
        return *kept->second;
    const NodeHandle found = Owner().FindDeep(name);
    m_children.insert_or_assign(std::string(name), found);
    return *found;
}

// A tap that comes while a window is open or the corner is out is dropped, not kept for later. The
// parents are walked at the tap and not here, since a tutorial can move the button in between.
void UIHud::OnTap(std::string_view button, Action handler) {
    Node& pressed = Child(button);
    pressed.Get<Button>()->Clicked.Subscribe([this, pressed = NodeHandle(&pressed), handler = std::move(handler)] {
        if (!UIManager::Instance().HasUI() && TakesTaps(*pressed))
            handler();
    });
}

bool UIHud::TakesTaps(const Node& button) const {
    // A story holds the town: a window that brought the HUD back during it must not let the player leave the story.
    if (core::StoryState::Get().IsStoryMode())
        return false;
    // A corner on its way out is gone for the player, though it still shows for a moment.
    for (const Node* node = &button; node; node = node->Parent().Get()) {
        // The flag changes the moment SlideCorners is called, ahead of the animation, so taps stop
        // or start at once.
        for (const Handle<Animator>& corner : {m_topLeft, m_topRight, m_bottomLeft, m_bottomRight}) {
            if (corner && node == &corner->Owner())
                return corner->GetBool("idle");
        }
    }
    // A button that a tutorial lifted out of its corner.
    return true;
}

void UIHud::TellTutorial(std::string_view button) const {
    // The tutorial may have lifted the button out of the HUD, above its dimming.
    NodeHandle pressed = Owner().FindDeep(button);
    if (!pressed)
        pressed = Scene::Find(button);
    TellTutorial(pressed);
}

// The message climbs from the button through its parents. An empty handle is passed over, so the
// version that takes a name need not test its second search.
void UIHud::TellTutorial(const NodeHandle& button) {
    if (button)
        button->SendUpwards({.name = "OnClick", .sender = button});
}

// Gives the HUD its parent's size, or 95 percent of the width on a notch screen: 1125 becomes
// 1068.75 and is cut to 1068. m_fittedTo keeps the parent's size before that cut, or the
// comparison would fail on each frame.
void UIHud::FitToScreen() {
    Vec2 size = Owner().Parent()->Get<AnchoredRect>()->Size();
    const bool notch = core::Installation::Instance().IsNotchScreen();
    if (std::exchange(m_fittedTo, size) == size && std::exchange(m_fittedNotch, notch) == notch)
        return;
    // When the size differs, the condition above ends before its second exchange, so the notch
    // state has to be stored here.
    m_fittedNotch = notch;
    if (notch)
        size.x = std::trunc(size.x * 9.5f / 10);
    Owner().Get<AnchoredRect>()->SetSize(size);
}

// All four flags are written, so a corner that the caller does not name slides out.
void UIHud::SlideCorners(Corners in) {
    m_topLeft->SetBool("idle", in.topLeft);
    m_topRight->SetBool("idle", in.topRight);
    m_bottomLeft->SetBool("idle", in.bottomLeft);
    m_bottomRight->SetBool("idle", in.bottomRight);
}

// The shift counts from the offset recorded in Awake, not from where the board stands, so repeated
// calls do not add up.
void UIHud::ArrangeBoards(bool showSettings, float starBoardShift) {
    m_settingBtn->SetActive(showSettings);
    AnchoredRect& board = *m_starBoard->Get<AnchoredRect>();
    board.SetAnchoredPosition(Vec2(StarBoard_OffsetX + starBoardShift, board.AnchoredPosition().y));
    m_heartBoard->SetActive(true);
}

void UIHud::RefreshStage() {
    const int stage = LocalUser::Current().CurStage;
    m_stageNum->SetNumberRapid(stage);
    // Numbers of four digits are drawn smaller: 999 keeps full size, 1000 goes to 0.7.
    m_stageNum->Owner().SetLocalScale(Vec3(stage >= 1000 ? 0.7f : 1));
    if (LocalUser::Current().AreAllStagesCleared())
        m_stageNum->Owner().Parent()->SetActive(false);
    m_playImage->SetSprite(
        Require(m_atlas).Find(board::GameUtil::IsHardLevel(stage) ? "hard_HudPlayGame" : "HudPlayGame"));
}

// The clock has one place for times below an hour and one for the rest: 3599 seconds take the
// first, 3600 the second.
void UIHud::ShowHeartTime(int seconds) {
    m_heartTime->SetSecond(seconds);
    // Placed as the layout counts, so that on a screen read from the right the clock takes its mirrored place whole
    // rather than running from the mirrored point over the heart and off the board.
    Node& place = *(seconds >= 3600 ? m_heartTimeHour : m_heartTimeMin);
    m_heartTime->Owner().Get<AnchoredRect>()->SetAnchoredPosition(place.Get<AnchoredRect>()->AnchoredPosition());
}

// This flag and the two below belong to the same animator but are separate, so one hint can stop
// without ending the others.
void UIHud::BottomLeftFlicker(bool flicker) {
    m_bottomLeft->SetBool("flicker", flicker);
}

void UIHud::CheckEnergyLotteryFlicker() {
    m_bottomLeft->SetBool("flicker_engergyLottery", live::EnergyLotteryManager::Instance().CanLottery());
}

void UIHud::CheckBattlePassFlicker() {
    m_bottomLeft->SetBool("flicker_battlepass", live::BattlePassManager::Instance().CanShowReward());
}

// The coin board as a whole is the button for the store. The test button skips OnTap, and with it
// the story and corner tests as well.
void UIHud::BindMainButtons() {
    OnTap("PlayBtn", [this] { OnPlayBtn(); });
    OnTap("MissionBtn", [this] { OnMissionBtn(); });
    OnTap("CoinBoard", [this] { OnAddCoinBtn(); });
    OnTap("SettingBtn", OnSettingBtn);
    OnTap("AddHeartBtn", OnAddHeartBtn);
    // The test panel is reachable over any window.
    TestBtnRoot->Get<Button>()->Clicked.Subscribe(OnTestBtn);
}

void UIHud::OnSettingBtn() {
    UIManager::Instance().Push<account::UISetting>();
}

void UIHud::OnAddHeartBtn() {
    UIManager::Instance().Push<levelui::UINoMoreHearts>();
}

void UIHud::OnTestBtn() {
    devtools::UITest::ShowOrHideUITest();
}

// With all stages cleared a message takes the place of the stage window; the tutorial is not told
// and the corners stay.
void UIHud::OnPlayBtn() {
    if (LocalUser::Current().AreAllStagesCleared()) {
        UIMessageBox::ShowConfirm("MissionComplete", nullptr, "MissionCompleteTitle");
        return;
    }
    TellTutorial(playBtn);
    HideAllItem();
    UIManager::Instance().Push<levelui::UIStageInfo>(false, -1);
}

// While missions cannot be played the tap leads to the download window, and the tutorial hears
// nothing, as no mission window opens.
void UIHud::OnMissionBtn() {
    if (!content::DownloadManager::Instance().CanPlayMission()) {
        UIManager::Instance().Push<UIDownload>();
        return;
    }
    TellTutorial("MissionBtn");
    UIManager::Instance().Push<UIMission>();
}

void UIHud::OnAddCoinBtn() {
    TellTutorial("CoinBoard");
    UIManager::Instance().Push<live::UIStore>("Hud");
}

} // namespace townhud
