/*
 * Pays out a chapter's reward through a window, with two stored numbers that carry the debt across
 * runs. Owing a chapter stores its number and queues the window; the stored number lets the window
 * be queued again later. Inside the window a tap opens the gift, and closing it starts the flight
 * to the HUD. The flight's credit callback clears the debt and records the chapter as paid, and
 * its other callback leads on to the missions.
 */
#include "mapwindows/UIGetReward.h"

#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Timer.h"
#include "core/config/CustomConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "mapwindows/StoredKeys.h"
#include "mapwindows/UIMission.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace mapwindows {

using namespace core;
using namespace engine;
using ui::TownHud;
using ui::UIManager;

namespace {

constexpr float ItemGap = 400;
constexpr float ItemY = 115;
constexpr float ParticleStagger = 0.2f;
constexpr float HudBackAfter = 0.3f;
constexpr float FlightAfter = 0.7f;
constexpr float LeaveAfterFlight = 0.5f;
// The chapter whose reward was earned and not credited yet; and the last chapter that was paid, so that a story
// replayed after a kill cannot pay it twice.

bool IsPaid(int chapter) {
    // One number stands for all chapters up to it: with 3 stored, chapters 1 to 3 count as paid
    // and 4 does not. Without the key nothing is paid, whatever GetInt would return.
    return DB::HasKey(keys::ChapterReward_Paid) && chapter <= DB::GetInt(keys::ChapterReward_Paid);
}

// Taken with the first credit of the flight, together with the goods.
void MarkCredited(int chapter) {
    // A debt for another chapter stays in place.
    if (DB::HasKey(keys::ChapterReward_Owed) && DB::GetInt(keys::ChapterReward_Owed) == chapter)
        DB::DeleteKey(keys::ChapterReward_Owed);
    // The paid mark only rises: crediting chapter 2 when 3 is stored leaves 3.
    if (!IsPaid(chapter))
        DB::SetInt(keys::ChapterReward_Paid, chapter);
}

GameRewards RewardsOf(int chapter) {
    const std::vector<GameRewards> rewards = CustomConfig::LoadChapterRewards();
    if (!UIGetReward::HasReward(chapter))
        throw std::out_of_range("UIGetReward: no reward for chapter " + std::to_string(chapter));
    // Chapters count from 1 and the list from 0, so chapter 3 takes rewards[2]. The check above
    // keeps the index in range.
    return rewards[chapter - 1];
}

} // namespace

bool UIGetReward::HasReward(int chapter) {
    return chapter >= 1 && chapter <= static_cast<int>(CustomConfig::LoadChapterRewards().size());
}

void UIGetReward::Owe(int chapter) {
    if (IsPaid(chapter))
        return;
    DB::SetInt(keys::ChapterReward_Owed, chapter);
    GlobalVars::Instance().SetPopWindowInMap(std::make_shared<UIGetReward>(chapter));
}

void UIGetReward::OfferOwed() {
    if (!DB::HasKey(keys::ChapterReward_Owed))
        return;
    const int chapter = DB::GetInt(keys::ChapterReward_Owed);
    // A mark left over for a chapter already paid is dropped, not offered.
    if (IsPaid(chapter)) {
        DB::DeleteKey(keys::ChapterReward_Owed);
        return;
    }
    // The remote list may not have come yet; the mark waits for it.
    if (!HasReward(chapter))
        return;
    // Already waiting or on screen in this run.
    if (const UIManager* windows = UIManager::Find(); windows && windows->GetUI("UIGetReward"))
        return;
    for (const std::shared_ptr<ui::UI>& window : GlobalVars::Instance().InMapNeedPopWindowQueue) {
        if (window && window->GetName() == "UIGetReward")
            return;
    }
    GlobalVars::Instance().SetPopWindowInMap(std::make_shared<UIGetReward>(chapter));
}

UIGetReward::UIGetReward(int chapter) : UI("UIGetReward", HudState::Hide), m_chapter(chapter) {
    m_atlas = LoadUIAtlas("UIProps");
    // The window keeps its own copy, so the amounts it shows are the ones that fly later.
    m_rewards = RewardsOf(chapter);

    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    const NodeHandle pattern = Find("Body/Items/Item");
    // The pattern itself stays hidden; each reward gets a clone that is switched on.
    pattern->SetActive(false);
    SetButttonEvent("ClickOpenText", [this] { OnShowReward(); });
    SetChildActive("Body", true);
    m_flying = false;

    if (TownHud* hud = TownHud::Find()) {
        hud->ShowRes();
        hud->ShowStageBtn();
    }

    const std::vector<GameRewards::RewardValue>& rewards = m_rewards.Items;
    const auto count = static_cast<float>(rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        const NodeHandle item = pattern->Clone(pattern->Parent());
        item->SetActive(true);
        // Centres the row around 0: two rewards are placed from -200 and 200, three from -400, 0
        // and 400.
        item->SetLocalPosition(
            {item->Get<AnchoredRect>()->PlaceX(-ItemGap / 2 * (count - 1) + ItemGap * static_cast<float>(i)), ItemY,
             0});
        RefreshItem(*item, rewards[i]);
        // Bursts follow one another from left to right, with delays of 0, 0.2, 0.4 and so on.
        if (const Handle<ParticleSystem> particle = item->FindDeep<ParticleSystem>("Particle"))
            particle->Settings().delay = ParticleStagger * static_cast<float>(i);
        m_items.push_back(item);
    }
    SetChildActive("CloseBtn", false);
}

void UIGetReward::RefreshItem(Node& item, const GameRewards::RewardValue& reward) const {
    if (const Handle<Image> icon = item.FindDeep<Image>("IconBG/Icon"); icon && m_atlas)
        icon->SetSprite(m_atlas->Find(reward.Icon()));
    if (const Handle<Label> number = item.FindDeep<Label>("Num"))
        number->SetText("X" + std::to_string(reward.Value));
}

void UIGetReward::OnShowReward() {
    // Further taps on an open gift do nothing.
    if (std::exchange(hasGetReward, true))
        return;
    PlayAnimByTrigger("show_reward");
    SetChildActive("CloseBtn", true);
}

void UIGetReward::OnBackKey() {
    // The back key can arrive while the close button is still hidden, so the open gift is checked
    // here too. m_flying is not lowered again, which limits the window to one flight.
    if (!hasGetReward || m_flying)
        return;
    m_flying = true;
    PlayAnimByTrigger("move_out");
    // Both delays count from this call, so the HUD's items are asked back 0.4 ahead of the flight.
    // The HUD is looked up when the timer fires, as it may be gone by then.
    Timer::AddDelayFunc(HudBackAfter, [] {
        if (TownHud* hud = TownHud::Find())
            hud->ShowMapItems();
    });
    // The timer's copy of the pointer keeps the object alive even if the window is closed before
    // the flight.
    const std::shared_ptr<UIGetReward> self = Shared(this);
    Timer::AddDelayFunc(FlightAfter, [self] { self->FlyRewards(); });
}

void UIGetReward::FlyRewards() {
    std::vector<TownHud::Icon> icons;
    for (const NodeHandle& item : m_items) {
        // Items whose nodes are gone are left out, so there may be fewer icons than rewards.
        if (item)
            icons.push_back(item->FindDeep<Image>("IconBG/Icon"));
    }
    const std::shared_ptr<UIGetReward> self = Shared(this);
    // The rewards are owed whatever has become of the window by then.
    TownHud::Instance().PlayFlyRewards(
        m_rewards, icons, "ChapterReward", "ChapterReward",
        [self] {
            // A released window has no animation to play, but the timer below still runs and the
            // missions still open.
            if (!self->IsReleased())
                self->PlayAnimByTrigger("out");
            Timer::AddDelayFunc(LeaveAfterFlight, [self] { self->LeaveForMissions(); });
        },
        [chapter = m_chapter] { MarkCredited(chapter); });
}

void UIGetReward::LeaveForMissions() {
    if (!IsReleased()) {
        SetCloseTrigger("end");
        UIManager::Instance().PopIfName(GetName());
    }
    UIManager::Instance().Push<UIMission>();
}

} // namespace mapwindows
