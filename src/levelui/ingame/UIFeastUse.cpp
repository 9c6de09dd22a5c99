/*
 * Lays the rewards of the current feast level out on a plate, then applies them to the board once
 * the show effect has ended. Init stores one icon handle for each reward, and UseItem pairs
 * rewards and icons by the same index, so Init has to run first. The two atlases are loaded in the
 * constructor and unloaded in the destructor.
 */
#include "levelui/ingame/UIFeastUse.h"

#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/Image.h"
#include "level/GameLogic.h"
#include "level/stage/Match3GameMain.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/feast/windows/UIFeastChallenge_Reward.h"
#include "live/stage/GameStaticsManager.h"
#include "ui/widgets/UIAtlasRefCountManager.h"

namespace levelui {

using namespace engine;
using board::TBlockColor;
using core::PurchasedItem;

namespace {

constexpr const char* PropsAtlas = "UIProps";
// A plus-step reward adds this many moves, whatever its count.
constexpr int PlateSteps = 3;

} // namespace

UIFeastUse::UIFeastUse(NodeHandle parent) : Match3UI("UIFeastUse", parent) {
    SetScale();
    atlas = ui::UIAtlasRefCountManager::Instance().Load(live::UIFeastChallenge_Reward::AtlasName);
    atlasProps = ui::UIAtlasRefCountManager::Instance().Load(PropsAtlas);
}

UIFeastUse::~UIFeastUse() {
    // Find can give null, unlike the Instance call of the constructor, and then there is nothing
    // to release. Otherwise each Load is matched by one Unload of the same name.
    if (ui::UIAtlasRefCountManager* atlases = ui::UIAtlasRefCountManager::Find()) {
        atlases->Unload(live::UIFeastChallenge_Reward::AtlasName);
        atlases->Unload(PropsAtlas);
    }
}

void UIFeastUse::ShowFeast() {
    // The plate is filled before it is shown, because the end of the show effect already triggers
    // UseItem.
    Init();
    Show();
}

void UIFeastUse::Init() {
    const live::FeastChallengeManager& feast = live::FeastChallengeManager::Instance();
    const int level = feast.GetCurrentLevel();
    if (const Handle<Image> cover = Find<Image>("Cover"); cover && atlas)
        cover->SetSprite(atlas->Find("Dinnerplate" + std::to_string(level) + "_Close"));
    // Cleared before the early return below, so a level without rewards leaves no icons of an
    // earlier plate behind.
    rewardTrans.clear();
    // Plates are named by their level number, and only the one that equals the current level stays
    // active. A level outside 1 to MaxLevel hides them all.
    for (int shown = 1; shown <= live::FeastChallengeManager::MaxLevel; ++shown) {
        if (const NodeHandle plate = Find(std::to_string(shown)))
            plate->SetActive(shown == level);
    }
    const core::GameRewards* rewards = feast.GetCurrentReward();
    if (!rewards)
        return;
    const NodeHandle plate = Find(std::to_string(level));
    for (int k = 0; k < static_cast<int>(rewards->Items.size()); ++k) {
        // Slots are named by level and position, both counted from 1: the second reward of level 3
        // looks for "3_2".
        const std::string slot = std::to_string(level) + "_" + std::to_string(k + 1);
        const Handle<Image> icon = plate ? plate->FindDeep<Image>(slot) : nullptr;
        // One entry a reward, so that the k-th reward always finds its own icon.
        rewardTrans.push_back(icon);
        if (!icon) {
            core::GameDebug::LogError("FeastChallengeManager", "Feast 奖励和UI不匹配");
            continue;
        }
        // UseItem hides the icons it has served, so a refilled plate must switch them on again.
        icon->SetSprite(atlasProps ? atlasProps->Find(rewards->Items[k].Icon()) : nullptr);
        icon->Owner().SetActive(true);
    }
    // Slots beyond the plate's rewards stay empty.
    if (plate) {
        // With two rewards on level 3, slot "3_3" parses to 3, which exceeds 2, and is hidden.
        // Children without an underscore, or with no number after it, are left alone.
        for (const NodeHandle& slot : plate->Children()) {
            const size_t separator = slot->Name().find('_');
            const std::optional<int> place =
                separator == std::string::npos ? std::nullopt : engine::TryParseInt(slot->Name().substr(separator + 1));
            if (place && *place > static_cast<int>(rewards->Items.size()))
                slot->SetActive(false);
        }
    }
}

// Without a game nothing reaches the board, yet the icons are still hidden and the items still
// recorded.
void UIFeastUse::UseItem() {
    const core::GameRewards* rewards = live::FeastChallengeManager::Instance().GetCurrentReward();
    level::Match3GameMain* game = level::GameLogic::FindGame();
    if (rewards) {
        for (int k = 0; k < static_cast<int>(rewards->Items.size()); ++k) {
            const core::GameRewards::RewardValue& reward = rewards->Items[k];
            const Handle<Image> icon = k < static_cast<int>(rewardTrans.size()) ? rewardTrans[k] : nullptr;
            // A reward without its slot flies from the panel itself.
            const NodeHandle from = icon ? icon->GetNode() : GetNode();
            if (game && reward.Type == core::GameRewardType::Item) {
                // Only these three boosters act on the board; other items are just recorded below.
                switch (reward.ItemId) {
                case PurchasedItem::ItemPreGame_AddEatColor:
                    game->RewardVideoChangeColor(TBlockColor::EatAColor, from, 0);
                    break;
                case PurchasedItem::ItemPreGame_PlusStep:
                    game->RewardVideoAddStep(PlateSteps, from);
                    break;
                case PurchasedItem::ItemPreGame_SingleBomb:
                    game->RewardVideoChangeColor(TBlockColor::Bomb2, from, 0);
                    break;
                default:
                    break;
                }
            }
            // Hidden only after the game has been given the icon's node as the starting point of
            // the reward.
            if (icon)
                icon->Owner().SetActive(false);
            // Records the reward's own value, which for plus-step can differ from the fixed number
            // of moves added above.
            if (reward.Type == core::GameRewardType::Item)
                live::GameStaticsManager::Instance().AddFeastItem(reward.ItemId, reward.Value);
        }
    }
    // The level goes on once it knows of every reward that the plate has queued.
    if (game)
        game->OnFeastRewardsQueued();
    // The exit is scheduled even when there were no rewards or no game, so the plate does not stay
    // on screen.
    core::Timer::AddDelayFunc(0.9f, Bind([this] { PlayAnimByTrigger("move_out"); }));
}

} // namespace levelui
