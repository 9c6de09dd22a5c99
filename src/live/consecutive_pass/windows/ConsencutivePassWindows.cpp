/*
 * Shows the pass menu under its own root and camera and drives what is on it: the stages, the
 * milestone bags, the hearts and the character. UIConsencutivePass_Manager owns the one menu, and
 * its pointer tells the methods whether there is anything to close, blur or return to. Opening a
 * window sends the HUD out, and BackToConsencutivePassMenu brings it back through ShowHUD. After a
 * won stage, control runs from OnShowEffectEnd to CheckStageDone, then CheckGetReward, then the
 * reward window; isShowStageDone blocks leaving and playing until that chain ends.
 */
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"

#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFilters.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/common/windows/WindowSupport.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/consecutive_pass/windows/ConsencutivePassSideWindows.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/store/UIStore.h"
#include "ui/effects/GameAudioManager.h"
#include "ui/hud/TownHud.h"
#include "ui/loading/UILoadingGame.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/numbers/NumberDrawerUGUI.h"
#include "ui/numbers/TimeNumberUGUI.h"
#include "ui/widgets/UIAtlasRefCountManager.h"
#include "ui/windows/UIManager.h"

#include <algorithm>
#include <cmath>

namespace live {

using core::Localization;
using namespace engine;

REGISTER_COMPONENT(UIConsencutivePass_Reward);
REGISTER_COMPONENT(UIConsencutivePass_RewardBoard);
REGISTER_COMPONENT(UIConsencutivePass_Heart);

namespace {

constexpr const char* BoardAtlas = "UIConsencutivePass_Board";
constexpr const char* MenuAtlas = "UIConsencutivePass_Menu";
// Blur steps a second, and the level at which it stops growing.
constexpr float BlurSpeed = 10;
constexpr float FullBlur = 3;

ConsencutivePassManager& Pass() {
    return ConsencutivePassManager::Instance();
}

} // namespace

// The owner of the menu

NodeHandle UIConsencutivePass_Manager::GetConsencutivePassRootUI() {
    // The root is made on the first request and reused afterwards. If no prefab comes back,
    // InitConsencutivePass returns at once and the next request tries again.
    if (!consencutivePassRootUI) {
        consencutivePassRootUI = content::GameBundleManager::GetInstantiatePrefab("ConsencutivePassRootUI", nullptr);
        InitConsencutivePass();
    }
    return consencutivePassRootUI;
}

void UIConsencutivePass_Manager::InitConsencutivePass() {
    if (!consencutivePassRootUI)
        return;
    if (const Handle<Canvas> canvas = consencutivePassRootUI->GetInChildren<Canvas>(Inactive::Include))
        m_ConsencutivePassRootUI = canvas->WorldCamera();
    m_uiConsencutivePass = consencutivePassRootUI->FindDeep("ConsencutivePassRoot");
    m_ConsencutivePassBlur = consencutivePassRootUI->FindDeep<BlurFilter>("ConsencutivePassCamera");
    // The camera stays off until OpenMenu, so an empty root draws nothing.
    if (m_ConsencutivePassRootUI)
        m_ConsencutivePassRootUI->Owner().SetActive(false);
}

// The menu is put under the root before it is shown, and the camera is turned on last, when there
// is something to draw.
void UIConsencutivePass_Manager::OpenMenu() {
    consencutivePassMenu = std::make_shared<UIConsencutivePassMenu>();
    // The menu draws through its own camera, which blurs it alone.
    if (m_uiConsencutivePass)
        consencutivePassMenu->GetNode()->SetParent(m_uiConsencutivePass, Keep::Local);
    ui::UIManager::Instance().ShowUI(consencutivePassMenu);
    if (m_ConsencutivePassRootUI)
        m_ConsencutivePassRootUI->Owner().SetActive(true);
}

void UIConsencutivePass_Manager::PushConsencutivePass(bool showLoading) {
    GetConsencutivePassRootUI();
    isInConsencutivgePasMenu = true;
    // A menu that is already open is kept as it is; a second push only sets the flag above.
    if (consencutivePassMenu)
        return;
    if (!showLoading) {
        OpenMenu();
        return;
    }
    ui::GameAudioManager::PlaySound("26UIIn");
    ui::UILoadingGame::Cover([this](Handle<ui::UILoadingGame> curtain) {
        OpenMenu();
        if (curtain)
            curtain->Hide();
    });
}

// Dropping the pointer is what marks the menu as closed for the other methods, so it comes after
// the calls that still need the object. A second call finds it empty and does nothing.
void UIConsencutivePass_Manager::CloseMenu() {
    if (!consencutivePassMenu)
        return;
    ui::UIManager::Instance().RemoveIfShowUI(consencutivePassMenu.get());
    consencutivePassMenu->Close();
    consencutivePassMenu.reset();
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->ShowMapItems();
    isInConsencutivgePasMenu = false;
    if (m_ConsencutivePassRootUI)
        m_ConsencutivePassRootUI->Owner().SetActive(false);
}

void UIConsencutivePass_Manager::PopConsencutivePass(bool showLoading) {
    if (!consencutivePassMenu)
        return;
    if (showLoading) {
        ui::UILoadingGame::Cover([this](Handle<ui::UILoadingGame> curtain) {
            CloseMenu();
            if (curtain)
                curtain->Hide();
        });
    } else {
        CloseMenu();
    }
    // The filter is switched off directly instead of fading, because UpdateBlur runs only while
    // there is a menu.
    if (m_ConsencutivePassBlur)
        m_ConsencutivePassBlur->SetEnabled(false);
}

void UIConsencutivePass_Manager::BackToConsencutivePassMenu() {
    if (!consencutivePassMenu)
        return;
    consencutivePassMenu->ShowHUD();
    Blur(false);
}

// Only sets the direction; UpdateBlur does the change over the following frames. A filter that is
// already on keeps its iterations, so a repeated call does not restart the blur.
void UIConsencutivePass_Manager::SetBlur(bool b) {
    isBlur = b;
    if (b) {
        if (m_ConsencutivePassBlur && !m_ConsencutivePassBlur->IsEnabled()) {
            m_ConsencutivePassBlur->SetEnabled(true);
            m_ConsencutivePassBlur->iterations = 0;
        }
    } else if (curBlur > FullBlur) {
        // One long frame can carry curBlur well past 3: from 2.9, half a second adds 5 and gives
        // 7.9. Starting the fade from 3.5 makes it last about 0.35 seconds at 10 steps a second,
        // whatever was reached.
        curBlur = 3.5f;
    }
}

void UIConsencutivePass_Manager::UpdateBlur() {
    const float step = Time::Delta() * BlurSpeed;
    if (isBlur) {
        if (curBlur >= FullBlur) {
            if (m_ConsencutivePassBlur) {
                // The spread follows the level at which growth stopped: 3.1 gives 0.275 and 3.5
                // gives 0.375.
                m_ConsencutivePassBlur->spread = (curBlur - 2) * 0.25f;
                m_ConsencutivePassBlur->iterations = 3;
            }
        } else {
            curBlur += step;
            if (m_ConsencutivePassBlur)
                m_ConsencutivePassBlur->iterations = static_cast<int>(curBlur);
        }
        return;
    }
    if (!m_ConsencutivePassBlur || !m_ConsencutivePassBlur->IsEnabled())
        return;
    // The level is clamped to 0 on one frame and the filter is switched off on the next one.
    if (curBlur <= 0) {
        m_ConsencutivePassBlur->SetEnabled(false);
        return;
    }
    curBlur = std::max(curBlur - step, 0.0f);
    m_ConsencutivePassBlur->iterations = static_cast<int>(curBlur);
}

// True when no level of the pass is being entered or played and no menu is open. Find is used so
// that a manager that does not exist simply counts as no level.
bool UIConsencutivePass_Manager::IsConsencutivePassUI() const {
    const ConsencutivePassManager* pass = ConsencutivePassManager::Find();
    return !(pass && pass->isChallengeStage) && !consencutivePassMenu;
}

void UIConsencutivePass_Manager::Update() {
    if (consencutivePassMenu)
        UpdateBlur();
}

// A milestone's bag

void UIConsencutivePass_Reward::Describe(Fields& fields) {
    fields("m_Icon", m_Icon);
    fields("m_DetailRoot", m_DetailRoot);
    fields("m_DetailRootTouch", m_DetailRootTouch);
    fields("m_DetailTemplate", m_DetailTemplate);
}

UIConsencutivePass_Reward::UIConsencutivePass_Reward()
    : LadderRewardBox({"UIProps", BoardAtlas, "UIOrderChallenge_Menu"}) {}

// The touch area is switched together with the details, so it is active only while they are shown.
void UIConsencutivePass_Reward::ShowDetails(bool show) {
    LadderRewardBox::ShowDetails(show);
    if (m_DetailRootTouch)
        m_DetailRootTouch->SetActive(show);
}

// Milestones are collected in order, so one index covers them all: at 1, bags 0 and 1 are
// collected and bag 2 is not; at -1 none is.
bool UIConsencutivePass_Reward::IsCollected() const {
    return ConsencutivePassManager::Find() && Pass().GetRewardCurrentIndex() >= m_rewardID;
}

void UIConsencutivePass_Reward::UpdateIconState() {
    // Ids count from 0 and sprite names from 1, so bag 0 uses Giftbag_1.
    m_iconName = "Giftbag_" + std::to_string(m_rewardID + 1);
    if (!m_Icon)
        return;
    if (IsCollected()) {
        m_Icon->Owner().SetActive(false);
        return;
    }
    m_Icon->Owner().SetActive(true);
    m_Icon->SetSprite(atlasBox ? atlasBox->Find(m_iconName) : nullptr);
    // The size is taken from the sprite, so it has to be set after the sprite.
    m_Icon->SetNativeSize();
}

// The board

void UIConsencutivePass_RewardBoard::Describe(Fields& fields) {
    fields("ItemTransfomrGroup", ItemTransfomrGroup);
    fields("CheckGroup", CheckGroup);
    fields("RewardGroup", RewardGroup);
    fields("RewardTemplate", RewardTemplate);
    fields("TotalScore", TotalScore);
    fields("HighScore", HighScore);
}

void UIConsencutivePass_RewardBoard::SetTotalScore(int score) {
    if (TotalScore)
        TotalScore->SetText(std::to_string(score));
}

void UIConsencutivePass_RewardBoard::SetHighScore(int score) {
    if (HighScore)
        HighScore->SetText(std::to_string(score));
}

// With 3 stages won, checks 0 to 2 are lit when showCurrent is true. When it is false only 0 and 1
// are, which leaves out the stage just won.
void UIConsencutivePass_RewardBoard::InitItem(bool showCurrent) {
    const int stage = Pass().GetCurrentChallengeStage();
    for (int i = 0; i < static_cast<int>(CheckGroup.size()); ++i) {
        if (CheckGroup[i])
            CheckGroup[i]->SetActive(showCurrent ? i < stage : i < stage - 1);
    }
}

// May run again on the same board, as it does after a milestone is paid: copies already made are
// kept and only missing ones are created. A milestone without a slot in RewardGroup is skipped and
// leaves an empty entry in both lists.
void UIConsencutivePass_RewardBoard::InitReward(ui::UI& window) {
    if (!RewardTemplate)
        return;
    RewardTemplate->SetActive(true);
    const std::vector<ConsencutivePassManager::ChallengeReward>& milestones = Pass().GetChallengeRewards();
    m_RewardsGo.resize(milestones.size());
    m_scirptRewards.resize(milestones.size());
    for (int i = 0; i < static_cast<int>(milestones.size()); ++i) {
        if (!m_RewardsGo[i]) {
            if (i >= static_cast<int>(RewardGroup.size()) || !RewardGroup[i])
                continue;
            m_RewardsGo[i] = core::Util::CopyObject(RewardTemplate, RewardGroup[i]);
            // The name must be in place before the button is registered, since SetButttonEvent is
            // given the same name below.
            m_RewardsGo[i]->SetName("RewardItem" + std::to_string(i + 1));
        }
        m_scirptRewards[i] = m_RewardsGo[i]->Get<UIConsencutivePass_Reward>();
        if (m_scirptRewards[i])
            m_scirptRewards[i]->SetChallengeReward(i, milestones[i].gameRewards);
        // The click holds a handle instead of a bare pointer, so it does nothing once the board is
        // gone.
        const Handle<UIConsencutivePass_RewardBoard> self(this);
        window.SetButttonEvent("RewardItem" + std::to_string(i + 1), [self, i] {
            if (self)
                self->OnClickReward(i);
        });
    }
    RewardTemplate->SetActive(false);
}

void UIConsencutivePass_RewardBoard::OnClickReward(int id) {
    ShowOnlyDetails(m_scirptRewards, id);
}

// Starts a count of two seconds in real time that Update carries out. The start values stay
// unchanged during the count, because each step is worked out from them and not from the number
// shown last.
void UIConsencutivePass_RewardBoard::AddTotalScore(int totalStart, int totalEnd, int highStart, int highEnd) {
    m_showTotalScore = totalStart;
    m_realTotalScore = totalEnd;
    m_showHighScore = highStart;
    m_realHighScore = highEnd;
    m_endTime = Time::Real() + 2;
    IsNeedUpdate = true;
}

void UIConsencutivePass_RewardBoard::Update() {
    if (!IsNeedUpdate)
        return;
    const float now = Time::Real();
    if (now < m_endTime) {
        // The factor 0.5 turns the two seconds into a share from 0 to 1. Counting from 1000 to
        // 5000, half a second gives 1000 + 0.5 * 4000 * 0.5 = 2000. The min keeps rounding from
        // overshooting.
        const float elapsed = now - (m_endTime - 2);
        const auto step = [elapsed](int shown, int real) {
            return std::min(real, shown + static_cast<int>(elapsed * static_cast<float>(real - shown) * 0.5f));
        };
        if (m_showTotalScore < m_realTotalScore)
            SetTotalScore(step(m_showTotalScore, m_realTotalScore));
        if (m_showHighScore < m_realHighScore)
            SetHighScore(step(m_showHighScore, m_realHighScore));
        return;
    }
    // The exact end values are written last, since the steps drop fractions and skip a score that
    // does not rise.
    SetTotalScore(m_realTotalScore);
    SetHighScore(m_realHighScore);
    IsNeedUpdate = false;
}

// The hearts

void UIConsencutivePass_Heart::Describe(Fields& fields) {
    fields("Hearts", Hearts);
    fields("Timer", Timer);
    fields("HeartCDRoot", HeartCDRoot);
}

void UIConsencutivePass_Heart::Awake() {
    atlas = ui::UIAtlasRefCountManager::Instance().Load(MenuAtlas);
    // Remembers that the atlas was loaded, so that OnDestroy pairs one Unload with one Load and
    // does none if Awake never ran.
    m_hasAtlas = true;
    Init();
}

void UIConsencutivePass_Heart::OnDestroy() {
    if (m_hasAtlas)
        ui::UIAtlasRefCountManager::Instance().Unload(MenuAtlas);
}

// The countdown shows only when no heart is left. With 1 heart, image 0 is full and the others are
// grey.
void UIConsencutivePass_Heart::Init() {
    if (!ConsencutivePassManager::Find())
        return;
    const int hearts = Pass().GetHeartCount();
    if (HeartCDRoot)
        HeartCDRoot->SetActive(hearts == 0);
    for (int i = 0; i < static_cast<int>(Hearts.size()); ++i) {
        if (!Hearts[i])
            continue;
        const bool empty = i >= hearts;
        Hearts[i]->SetSprite(atlas ? atlas->Find(empty ? "Spirit_Gray" : "Spirit") : nullptr);
        if (const Handle<Animator> animator = Hearts[i]->Owner().Get<Animator>())
            animator->SetTrigger(empty ? "empty" : "full");
    }
}

void UIConsencutivePass_Heart::SetTimer() {
    const int left = Pass().GetHeartCDTime();
    if (Timer)
        Timer->SetText(core::Util::GetTimeStrHMS(left));
    // At the end of the cool-down GetHeartCDTime has refilled the hearts, so the images are drawn
    // anew. The flag keeps this from restarting the heart animations each second while the time
    // stays at 0.
    if (left == 0 && !hasRefresh) {
        hasRefresh = true;
        Init();
    }
}

void UIConsencutivePass_Heart::Update() {
    if (!ConsencutivePassManager::Find())
        return;
    // Update runs far more often than the text can change, so the work is done only when the whole
    // second differs from the last one.
    const int second = static_cast<int>(std::floor(Time::Now()));
    if (second == time)
        return;
    time = second;
    SetTimer();
}

// The menu

UIConsencutivePassMenu::UIConsencutivePassMenu() : UI("UIConsencutivePassMenu", HudState::Hide, ShowType::Normal) {
    SetScale();
    for (int i = 0; i < ConsencutivePassManager::TotalStage; ++i)
        ItemRoot.push_back(Find("Item" + std::to_string(i)));
    atlasBox = LoadUIAtlas(BoardAtlas);
    m_girl = Find<Figure>("Girl");
    coinNum = Find<ui::NumberDrawerUGUI>("CoinNum");
    stageNum = Find<ui::NumberDrawerUGUI>("StageNum");
    if (coinNum)
        coinNum->SetNumberRapid(core::LocalUser::Current().Coins);
    LeftTime = Find<ui::TimeNumberUGUI>("LeftTime");

    content::GameBundleManager::GetInstantiatePrefab("UIConsencutivePass_HeartBoard", Find("HeartBoardRoot"));

    ConsencutivePassManager& pass = Pass();
    m_script = Find<UIConsencutivePass_RewardBoard>("UIConsencutivePass_RewardBoard");
    if (m_script) {
        m_script->SetTotalScore(pass.GetScore());
        m_script->SetHighScore(pass.GetHighScore());
        m_script->InitItem(true);
        m_script->InitReward(*this);
    }
    const int stage = pass.GetCurrentChallengeStage();
    if (stageNum) {
        // The number is hidden after the last stage, where stage + 1 would read 9 of 8.
        stageNum->Owner().SetActive(!pass.IsFinishedStage());
        stageNum->SetNumberRapid(stage + 1);
    }
    const NodeHandle nextRoot = Find("NextRewardRoot");
    // True when winning the stage to play reaches the next milestone: with 2 stages won and the
    // milestone at 3, 2 + 1 matches. Once all are collected the answer is 10000, which no stage
    // reaches.
    const bool nextDue = stage + 1 == pass.GetNextRewardStage();
    if (nextRoot)
        nextRoot->SetActive(nextDue);
    // The next bag is one past the last collected, and sprite names count from 1, hence + 2: an
    // index of -1 shows Giftbag_1, the same sprite that bag 0 uses on the board.
    if (nextDue) {
        if (const Handle<Image> next = Find<Image>("NextReward"); next && atlasBox)
            next->SetSprite(atlasBox->Find("Giftbag_" + std::to_string(pass.GetRewardCurrentIndex() + 2)));
    }
    // Leaves out the stage just won, so that CheckStageDone can bring it in with its animation.
    CheckItems(false);

    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("ConsencutivePassPlayBtn", [this] { OnPlayBtn(); });
    SetButttonEvent("CoinBoard", [this] { OnCoinBoard(); });
    SetButttonEvent("HeartBoardRoot", [this] { OnHeartBoard(); });
    SetButttonEvent("TimeBoard", [this] { OnTimeBoard(); });
    AlignLeftNew("LeftTopRoot", 0);
    AlignLeftNew("CloseBtnRoot", 0);
    AlignRightNew("RightTopRoot", 0);
    AlignRightNew("RightBottomRoot", 0);
}

// Lights the items of the stages won. At stage 3 with the celebration or a milestone still due,
// items 0 and 1 are lit and item 2 waits, unless isShowCurrent asks for it. At stage 0 the bound
// is 0 or -1, and no item is lit.
void UIConsencutivePassMenu::CheckItems(bool isShowCurrent) {
    ConsencutivePassManager& pass = Pass();
    const bool due = pass.HasShowStageDone() ? pass.HasRewardCurrent() : true;
    const int stage = pass.GetCurrentChallengeStage();
    const int shown = due && !isShowCurrent ? stage - 1 : stage;
    for (int i = 0; i < static_cast<int>(ItemRoot.size()); ++i) {
        if (ItemRoot[i])
            ItemRoot[i]->SetActive(i < shown);
    }
}

// Plays the stage just won, and plays it again if its milestone is still due, so a reward that was
// missed gets another chance the next time the menu is shown.
void UIConsencutivePassMenu::CheckStageDone() {
    ConsencutivePassManager& pass = Pass();
    if (pass.HasShowStageDone() && !pass.HasRewardCurrent())
        return;
    PlayAnimByTrigger("item" + std::to_string(pass.GetCurrentChallengeStage()));
    pass.SetShowStageDoneMark(true);
    // The reward waits for the end of the animation. Until CheckGetReward or the reward window
    // clears isShowStageDone, the player can neither leave nor start a level.
    SetFinishStep1Callback(Bind([this] { CheckGetReward(); }));
    isShowStageDone = true;
    core::Timer::AddDelayFunc(0.01f, Bind([this] { CheckItems(true); }));
    PlayCharacterAnim("Victory1");
}

// Pays the milestone after the last collected one. Each early return must clear isShowStageDone,
// or the close and play buttons would stay dead.
void UIConsencutivePassMenu::CheckGetReward() {
    ConsencutivePassManager& pass = Pass();
    if (!pass.HasRewardCurrent()) {
        isShowStageDone = false;
        return;
    }
    const int k = pass.GetRewardCurrentIndex();
    const std::vector<ConsencutivePassManager::ChallengeReward>& milestones = pass.GetChallengeRewards();
    if (k + 1 < 0 || k + 1 >= static_cast<int>(milestones.size())) {
        isShowStageDone = false;
        return;
    }
    // Sharing ownership keeps the menu object alive until the reward window is done, even if the
    // menu has been closed by then. Its node may still be gone, so that is checked before the
    // board is touched.
    const auto completion = [self = Shared(this)] {
        ConsencutivePassManager& manager = ConsencutivePassManager::Instance();
        if (self->GetNode() && self->m_script)
            self->m_script->InitReward(*self);
        self->isShowStageDone = false;
        if (ui::TownHud* hud = ui::TownHud::Find())
            hud->HideAllItem();
        // With stages left the menu comes back; after the last one the finish window follows
        // directly.
        if (!manager.IsFinishedStage())
            UIConsencutivePass_Manager::Instance().BackToConsencutivePassMenu();
        else
            ui::UIManager::Instance().Push<UIConsencutivePassFinish>();
    };
    const auto window = ui::UIManager::Instance().Push<UIDailyRewardOPen>(
        k + 3, milestones[k + 1].gameRewards, completion, UIDailyRewardOPen::TitleType::ConsencutivePass);
    // Stored in the frame that credits the milestone, so that a kill during the flight cannot pay it twice.
    window->SetCreditedAction([k] { ConsencutivePassManager::Instance().SetGetRewardMark(k + 1); });
    PlayAnimByTrigger("hud_move_out");
    UIConsencutivePass_Manager::Instance().GoToConsencutivePassSubMenu();
}

// Plays a clip once and then goes back to the looping Idle1. The previous subscription is dropped
// first, so that only the latest clip has a handler, and the name check ignores the end of any
// other clip.
void UIConsencutivePassMenu::PlayCharacterAnim(const std::string& name) {
    if (!m_girl)
        return;
    m_girl->SetAnimation(name, false);
    const Handle<Figure> girl = m_girl;
    if (m_girlReturn != 0)
        m_girl->Completed.Unsubscribe(m_girlReturn);
    m_girlReturn = m_girl->Completed.Subscribe([girl, name](const std::string& clip) {
        if (girl && clip == name && girl->AnimationName() != "Idle1")
            girl->SetAnimation("Idle1", true);
    });
}

// A time of 0 means that nothing is planned yet, so the first call only sets the moment and the
// character does not move as soon as the menu opens.
void UIConsencutivePassMenu::checkCharacterIdle() {
    const float now = Time::Real();
    if (nextIdle2Time == 0) {
        nextIdle2Time = now + static_cast<float>(random.Range(8, 15));
        return;
    }
    if (now < nextIdle2Time)
        return;
    PlayCharacterAnim("Idle2");
    nextIdle2Time = now + static_cast<float>(random.Range(8, 15));
}

void UIConsencutivePassMenu::OnUpdate() {
    if (LeftTime)
        LeftTime->SetSecond(Pass().GetLeftTime());
    checkCharacterIdle();
}

// The celebration starts only now, so its animation does not run into the opening one.
void UIConsencutivePassMenu::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    CheckStageDone();
}

void UIConsencutivePassMenu::OnBackKey() {
    // Leaving here would cut off a milestone that is about to be paid.
    if (isShowStageDone)
        return;
    UIConsencutivePass_Manager::Instance().PopConsencutivePass(true);
    ui::GameAudioManager::PlaySound("27UIOut");
}

void UIConsencutivePassMenu::EnterSubMenu() {
    PlayAnimByTrigger("hud_move_out");
    UIConsencutivePass_Manager::Instance().GoToConsencutivePassSubMenu();
}

// The order of the cases matters: a round that is over comes before everything else, and a
// finished run comes before the hearts, so nobody is asked to refill for a run with no stage left.
// Every case takes the menu into its submenu state.
void UIConsencutivePassMenu::OnPlayBtn() {
    if (isInSubMenu || isShowStageDone)
        return;
    // Further presses are ignored until ShowHUD clears this, which is why the message box has to
    // call BackToConsencutivePassMenu as well.
    isInSubMenu = true;
    ConsencutivePassManager& pass = Pass();
    if (pass.GetLeftTime() <= 0) {
        ui::UIMessageBox::ShowConfirm(
            Localization::Get("UIConsencutivePass_HintOver"),
            [] { UIConsencutivePass_Manager::Instance().BackToConsencutivePassMenu(); }, "UIMessageTitle");
    } else if (pass.IsFinishedStage()) {
        ui::UIManager::Instance().Push<UIConsencutivePassFinish>();
    } else if (pass.GetHeartCount() > 0) {
        pass.DoBeginChallenge();
        PlayAnimByTrigger("hud_move_out");
        // The buttons rest for a second while the pre-level window comes in. This case sends the
        // HUD out itself and returns, so EnterSubMenu does not do it twice.
        SetButtonsEnable(false);
        core::Timer::AddDelayFunc(1, Bind([this] { SetButtonsEnable(true); }));
        UIConsencutivePass_Manager::Instance().GoToConsencutivePassSubMenu();
        return;
    } else {
        ui::UIManager::Instance().Push<UINoMoreHearts_ConsencutivePass>();
    }
    EnterSubMenu();
}

void UIConsencutivePassMenu::OnCoinBoard() {
    if (isInSubMenu)
        return;
    isInSubMenu = true;
    PlayAnimByTrigger("hud_move_out");
    ui::UIManager::Instance().Push<UIStore>("ConsencutivePass");
    UIConsencutivePass_Manager::Instance().GoToConsencutivePassSubMenu();
}

// The same board leads to two windows: the refill when no heart is left, the explanation
// otherwise. Asking for the count may itself refill the hearts, so a cool-down that has just ended
// leads to the explanation.
void UIConsencutivePassMenu::OnHeartBoard() {
    if (isInSubMenu)
        return;
    isInSubMenu = true;
    PlayAnimByTrigger("hud_move_out");
    if (Pass().GetHeartCount() <= 0)
        ui::UIManager::Instance().Push<UINoMoreHearts_ConsencutivePass>();
    else
        ui::UIManager::Instance().Push<UIConsencutivePass_HeartDetail>();
    UIConsencutivePass_Manager::Instance().GoToConsencutivePassSubMenu();
}

void UIConsencutivePassMenu::OnTimeBoard() {
    if (isInSubMenu)
        return;
    isInSubMenu = true;
    PlayAnimByTrigger("hud_move_out");
    ui::UIManager::Instance().Push<UIConsencutivePass_TimeDetail>();
    UIConsencutivePass_Manager::Instance().GoToConsencutivePassSubMenu();
}

// The way back from a window opened over the menu. It makes the buttons answer again and reads the
// coins anew, since that window may have spent or added some.
void UIConsencutivePassMenu::ShowHUD() {
    isInSubMenu = false;
    PlayAnimByTrigger("hud_move_in");
    if (coinNum)
        coinNum->SetNumber(core::LocalUser::Current().Coins, 0.2f);
}

} // namespace live
