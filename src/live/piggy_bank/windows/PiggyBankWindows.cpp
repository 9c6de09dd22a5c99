/*
 * Shows the coin bank and the windows around it, with amounts and tier taken from
 * `PiggyBankManager`. A taking runs from `Buy` through the reward window, whose crediting empties
 * the bank, to the level-up window with the old and the new pig. After a won level,
 * `UIPiggyBank_StageWin` adds the level's coins when its opening effect ends, counts the figure up
 * and sends the parrot in; closing it opens the ordinary win window.
 */
#include "live/piggy_bank/windows/PiggyBankWindows.h"

#include "core/config/FirebaseConfig.h"
#include "core/player/GameRewards.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/Image.h"
#include "live/common/LevelWindows.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/piggy_bank/PiggyBankManager.h"
#include "live/stage/StageEventManager.h"
#include "ui/effects/GameAudioManager.h"
#include "ui/windows/UIManager.h"

namespace live {

using core::Localization;
using namespace engine;

namespace {

constexpr const char* AtlasName = "UIPiggyBank";

PiggyBankManager& Bank() {
    return PiggyBankManager::Instance();
}

// A missing image or atlas leaves the picture as the layout has it.
void ShowSprite(const ui::UI& window, const std::shared_ptr<SpriteAtlas>& atlas, std::string_view path,
                const std::string& sprite) {
    if (const Handle<Image> image = window.Find<Image>(path); image && atlas)
        image->SetSprite(atlas->Find(sprite));
}

void SetActive(const ui::UI& window, std::string_view path, bool active) {
    if (const NodeHandle node = window.Find(path))
        node->SetActive(active);
}

} // namespace

// Sprite names count from 1: tier 0 gives `Deposit_1`, and tier 2 with `Close` gives
// `Deposit_3_Close`.
std::string DepositSprite(int tier, std::string_view state) {
    std::string name = "Deposit_" + std::to_string(tier + 1);
    if (!state.empty())
        name += "_" + std::string(state);
    return name;
}

// The bank

UIPiggyBank_Buy::UIPiggyBank_Buy() : UI("UIPiggyBank_Buy", HudState::Hide, ShowType::Normal) {
    SetScale();
    atlas = LoadUIAtlas(AtlasName);
    SetButttonEvent("BuyBtn", [this] { Buy(); });
    SetButttonEvent("NotBuyBtn", [this] { NotBuy(); });
    SetButttonEvent("HelpBtn", [] { ui::UIManager::Instance().Push<UIPiggyBank_Help>(); });
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });

    PiggyBankManager& bank = Bank();
    SetChildText("CoinsCount", std::to_string(bank.GetCoin()));
    // Three states follow from the tier's limits. With limits of 500 and 1000, 300 coins show
    // `NotCanBuy`, 700 show `CanBuy` with `NotFull`, and 1000 show `CanBuy` with `Full`. The pig
    // is drawn open only when full, though its coins can be taken from 500 on.
    const bool canBuy = bank.IsCanBuy();
    const bool full = canBuy && bank.IsFull();
    SetActive(*this, "NotCanBuy", !canBuy);
    SetActive(*this, "CanBuy", canBuy);
    SetActive(*this, "Full", full);
    // A bank that cannot be opened yet keeps the layout's "filling" caption.
    if (canBuy)
        SetActive(*this, "NotFull", !full);
    SetActive(*this, "PiggyBank_Open", full);
    SetActive(*this, "PiggyBank_Close", !full);

    const int tier = bank.GetBuyID();
    ShowSprite(*this, atlas, "PiggyBank", DepositSprite(tier));
    ShowSprite(*this, atlas, "PiggyBank_Open_Door", DepositSprite(tier, "Open"));
    ShowSprite(*this, atlas, "PiggyBank_Close", DepositSprite(tier, "Close"));
    ShowSprite(*this, atlas, "Box_Close", DepositSprite(tier, "Close"));
    const PiggyBankManager::PiggyBankReward reward = bank.GetReward();
    SetChildText("HintText", Localization::GetReplace("UIPiggyBank_Buy_Hint",
                                                      {std::to_string(reward.min), std::to_string(reward.max)}));
}

void UIPiggyBank_Buy::OnBackKey() {
    ui::UIManager::Instance().Pop();
}

void UIPiggyBank_Buy::NotBuy() {
    ui::GameAudioManager::PlaySound("UIDisable");
    ui::UIManager::Instance().ShowTips(Localization::Get("UIPiggyBank_Buy_CanNotBuyTips"));
}

void UIPiggyBank_Buy::Buy() {
    // The amount is read before the windows change, and the bank goes on holding it until the
    // crediting. Nothing after the pop uses a member of this window.
    const int coins = Bank().GetCoin();
    ui::UIManager::Instance().Pop();
    core::GameRewards rewards;
    rewards.Items.push_back({core::GameRewardType::Gold, coins});
    // Counts on `OnBuySuccess` having raised the number of takings: 1 and 2 lead to a bigger pig,
    // while at 3 the last picture was already in use.
    const auto afterwards = [] {
        if (core::LocalUser::Current().PiggyBank_BuyTimes <= 2)
            ui::UIManager::Instance().Push<UIPiggyBank_LevelUp>();
    };
    const auto window = ui::UIManager::Instance().Push<UIDailyRewardOPen>(0, rewards, afterwards,
                                                                          UIDailyRewardOPen::TitleType::PiggyBank);
    // The bank is emptied in the frame that credits its coins: a kill before then keeps them in the bank, and one
    // after cannot pay them twice.
    window->SetCreditedAction([] { PiggyBankManager::Instance().OnBuySuccess(); });
}

// The help

UIPiggyBank_Help::UIPiggyBank_Help() : UI("UIPiggyBank_Help", HudState::Hide, ShowType::Normal) {
    SetScale();
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    // The same multiplier that `UIPiggyBank_StageWin` applies to a level's coins; a value of 2
    // reads as `X2`.
    SetChildText("MutiTimes", "X" + std::to_string(core::FirebaseConfig::Instance().PiggyBankCoinMul));
}

void UIPiggyBank_Help::OnBackKey() {
    ui::UIManager::Instance().Pop();
}

// The bigger bank

UIPiggyBank_LevelUp::UIPiggyBank_LevelUp() : UI("UIPiggyBank_LevelUp", HudState::Hide, ShowType::Normal) {
    SetScale();
    atlas = LoadUIAtlas(AtlasName);
    SetButttonEvent("Close", [this] { OnBackKey(); });
    // The tier that the opening left and the one after it; past the last tier both stay within the three pigs.
    const int tier = Bank().GetBuyID() - 1;
    // After the first taking `GetBuyID` gives 1, so the pigs go from tier 0 to 1; after the
    // second, from 1 to 2. The window needs a counted taking: without one the old tier would be -1
    // and its sprite name `Deposit_0`.
    ShowSprite(*this, atlas, "PiggyBank_Old", DepositSprite(tier));
    ShowSprite(*this, atlas, "PiggyBank_Close_Old", DepositSprite(tier, "Close"));
    ShowSprite(*this, atlas, "PiggyBank_New", DepositSprite(tier + 1));
    ShowSprite(*this, atlas, "PiggyBank_Close_New", DepositSprite(tier + 1, "Close"));
}

void UIPiggyBank_LevelUp::OnShow() {
    ui::GameAudioManager::PlaySound("UIPiggyBankLevelUp");
}

void UIPiggyBank_LevelUp::OnBackKey() {
    ui::UIManager::Instance().Pop();
}

// The win

UIPiggyBank_StageWin::UIPiggyBank_StageWin(int bombNum)
    : UI("UIPiggyBank_StageWin", HudState::NotChange, ShowType::Normal), bombNum(bombNum) {
    SetScale();
    atlas = LoadUIAtlas(AtlasName);
    m_Parrot = Find<Figure>("Parrot");
    if (m_Parrot)
        m_Parrot->Owner().SetActive(false);
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    const int tier = Bank().GetBuyID();
    ShowSprite(*this, atlas, "PiggyBank", DepositSprite(tier));
    ShowSprite(*this, atlas, "PiggyBank_Open", DepositSprite(tier, "Open"));
    ShowSprite(*this, atlas, "PiggyBank_Close", DepositSprite(tier, "Close"));
    ShowCoins(Bank().GetCoin());
}

void UIPiggyBank_StageWin::ShowCoins(int coins) {
    SetChildText("CoinsCount", std::to_string(coins));
}

void UIPiggyBank_StageWin::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    const Handle<Animator> animator = GetNode()->Get<Animator>();
    PiggyBankManager& bank = Bank();
    // Fullness is tested before the coins go in. A full bank takes nothing and starts no count-up,
    // while a win that just fills it still gets the cheer.
    if (bank.IsFull()) {
        ui::GameAudioManager::PlaySound("UIPiggyBankFull");
        if (animator)
            animator->SetBool("CoinFull", true);
        PlayParrot(true);
        return;
    }
    ui::GameAudioManager::PlaySound("Purchase");
    const int add = StageEventManager::CalCoin(bombNum) * core::FirebaseConfig::Instance().PiggyBankCoinMul;
    // The gain is measured around `AddCoin`, which caps it: 950 plus 100 with a maximum of 1000
    // counts up by only 50. The coins are stored before the count-up runs, so closing the window
    // early loses none.
    oldCoin = bank.GetCoin();
    bank.AddCoin(add);
    newCoin = bank.GetCoin();
    if (animator)
        animator->SetBool("CoinFull", false);
    PlayParrot(false);
    m_lastChangeTime = Time::Real();
}

void UIPiggyBank_StageWin::OnUpdate() {
    if (m_lastChangeTime == 0)
        return;
    // Two seconds from the old count to the new.
    const double shown = oldCoin + (Time::Real() - m_lastChangeTime) * (newCoin - oldCoin) * 0.5;
    // From 100 to 300, one second gives 100 + 1 * 200 * 0.5 = 200, and two give 300. The exact new
    // count is then written and the 0 ends the count-up; without a gain this happens on the first
    // update.
    if (shown >= newCoin) {
        ShowCoins(newCoin);
        m_lastChangeTime = 0;
        return;
    }
    ShowCoins(engine::TruncateToInt(shown));
}

void UIPiggyBank_StageWin::PlayParrot(bool full) {
    if (!m_Parrot)
        return;
    m_Parrot->Owner().SetActive(true);
    m_Parrot->SetAnimation("fly", false);
    // The handler gets its own handle and tests it, so it does not reach through the window. Only
    // `fly` and `failed1` lead on to another clip; the end of any other is ignored.
    const Handle<Figure> parrot = m_Parrot;
    // After the flight the parrot cheers a win, or sulks at a full bank.
    m_Parrot->Completed.Subscribe([parrot, full](const std::string& clip) {
        if (!parrot)
            return;
        if (clip == "fly") {
            parrot->SetAnimation(full ? "failed1" : "victory", !full);
        } else if (clip == "failed1") {
            parrot->SetAnimation("failed2", true);
        }
    });
}

void UIPiggyBank_StageWin::OnBackKey() {
    // Copied first, so that opening the next window does not depend on this one outliving the pop.
    const int bombs = bombNum;
    ui::UIManager::Instance().Pop();
    LevelWindows::Get().OpenStageWin(bombs);
}

} // namespace live
