#pragma once

#include "core/player/GameRewards.h"
#include "engine/util/Enum.h"
#include "engine/util/Event.h"
#include "ui/windows/UI.h"

#include <vector>

namespace ads_analytics {
class RewardWindow;
}

namespace engine {
class Image;
class Label;
class SpriteAtlas;
} // namespace engine

namespace live {

// The reward box that a dozen features open: a box picture, a title and the rows of a bundle. Collecting flies the
// bundle to the HUD, which grants it, pops the window and then runs the caller's completion once. Only the daily
// reward may be doubled first.
class UIDailyRewardOPen : public ui::UI {
public:
    static constexpr const char* Name = "UIDailyRewardOPen";

    // The value picks the title; the name is also the source under which the rewards are granted and reported.
    NAMED_MEMBER_ENUM(TitleType, DailyReward, ReturnUser, OrderChallenge, SandwichChallenge, SubscriptionFirst,
                      AntiIndulgence, AdsFreeCoins, WallCoins, ConsencutivePass, GiftBag, BattlePass, PiggyBank, Feast);

    // `id` is the box picture. Only GiftBag uses `titleName`, and an empty one gives its usual title.
    UIDailyRewardOPen(int id, core::GameRewards rewards, engine::Action callback, TitleType titleType,
                      std::string titleName = {});

    void SetRewardData(int id, core::GameRewards rewards, engine::Action callback, TitleType titleType,
                       std::string titleName);
    void SetTitle(TitleType titleType, const std::string& titleName);
    void InitReward(const core::GameRewards& rewards);
    // Runs with the first credit of the flight, for a caller whose mark must be stored together with the goods.
    void SetCreditedAction(engine::Action action) { m_onCredited = std::move(action); }
    // Rows that the caller pays by itself: they show and fly to the HUD with the bundle, but the window credits
    // nothing for them.
    void ShowPaidApart(core::GameRewards rewards);

    static std::string TitleKey(TitleType titleType, const std::string& titleName);
    // What the application wires for the free-coins offer, which opens this window.
    static std::shared_ptr<ads_analytics::RewardWindow> Plug();

    bool HasDoubled() const { return m_hasDoubled; }
    const core::GameRewards& Rewards() const { return m_rewards; }

protected:
    void OnShow() override;

private:
    void RefreshItem(const engine::NodeHandle& item, const core::GameRewards::RewardValue& reward);
    void OnDoubleBtn();
    void OnClose();
    void StartFlight();

    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::shared_ptr<engine::SpriteAtlas> atlasProps;
    std::shared_ptr<engine::SpriteAtlas> atlasBox;
    std::vector<engine::NodeHandle> m_items;
    bool m_flying = false;
    engine::Handle<engine::Image> m_BoxBody;
    engine::Handle<engine::Image> m_BoxTop;
    engine::Handle<engine::Image> m_BoxBottom;
    engine::NodeHandle m_BoxLight;
    engine::Handle<engine::Label> m_Title;
    bool m_hasDoubled = false;
    int m_id = 0;
    core::GameRewards m_rewards;
    // The bundle as it was before doubling, whose rows a doubled window shows twice.
    core::GameRewards m_singleRewards;
    core::GameRewards m_paidApart;
    engine::Action m_callback;
    engine::Action m_onCredited;
    TitleType m_titleType = TitleType::DailyReward;
    std::string m_titleName;
};

} // namespace live
