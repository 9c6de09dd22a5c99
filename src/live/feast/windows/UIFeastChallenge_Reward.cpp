/*
 * Shows one feast level as a dish sprite, a mark, an effect and a group of reward icons. Awake
 * loads the two atlases that Init takes its sprites from, and OnDestroy gives them back. Init has
 * to follow Awake for the sprites to be found, and precede Start for its effect flag to reach the
 * animator. The node and widget references are tested before use, so a prefab may leave some
 * unset.
 */
#include "live/feast/windows/UIFeastChallenge_Reward.h"

#include "core/base/Debug.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/Image.h"
#include "live/feast/FeastChallengeManager.h"
#include "ui/widgets/UIAtlasRefCountManager.h"

namespace live {

using namespace engine;

REGISTER_COMPONENT(UIFeastChallenge_Reward);

namespace {

// Without an atlas the answer is a null sprite, so Init still runs to its end.
std::shared_ptr<Sprite> Find(const std::shared_ptr<SpriteAtlas>& atlas, const std::string& name) {
    return atlas ? atlas->Find(name) : nullptr;
}

} // namespace

// The strings are the keys of the record shown above the class, so both have to change together.
void UIFeastChallenge_Reward::Describe(Fields& fields) {
    fields("root", root);
    fields("anim", anim);
    fields("Top", Top);
    fields("TopClose", TopClose);
    fields("Mark", Mark);
    fields("FX_Root", FX_Root);
    fields("Reward_Root", Reward_Root);
    fields("Reward_Root_Top", Reward_Root_Top);
}

void UIFeastChallenge_Reward::Awake() {
    // Loads are counted, so each one here needs exactly one Unload of the same name in OnDestroy.
    atlas = ui::UIAtlasRefCountManager::Instance().Load(AtlasName);
    atlasProps = ui::UIAtlasRefCountManager::Instance().Load("UIProps");
}

void UIFeastChallenge_Reward::OnDestroy() {
    // A copy that never woke took nothing.
    if (atlas)
        ui::UIAtlasRefCountManager::Instance().Unload(AtlasName);
    if (atlasProps)
        ui::UIAtlasRefCountManager::Instance().Unload("UIProps");
}

void UIFeastChallenge_Reward::Start() {
    // The flag is read just once: without an earlier Init the animator idles, and a later Init
    // does not change that.
    if (anim)
        anim->SetBool("idle", !m_isShowEffect);
}

// Levels count from 1, and 0 stands for no streak. Level 2 takes the sprite "Dinnerplate2", the
// group Reward_Root[1] and the slots "2_1", "2_2" and so on.
void UIFeastChallenge_Reward::Init(int level, bool isMark, bool isShowEffect) {
    if (Top)
        Top->SetSprite(Find(atlas, "Dinnerplate" + std::to_string(level)));
    if (Mark)
        Mark->SetActive(isMark);
    if (FX_Root)
        FX_Root->SetActive(isShowEffect);
    m_isShowEffect = isShowEffect;
    if (!isShowEffect && Reward_Root_Top) {
        // This can't be undone: a later Init with the effect on does not bring the node back.
        // Clearing the handle keeps a repeated Init from destroying it twice.
        Reward_Root_Top->Destroy();
        Reward_Root_Top = nullptr;
    }

    // Level 0 compares with -1, which switches off every group.
    for (int i = 0; i < static_cast<int>(Reward_Root.size()); ++i) {
        if (Reward_Root[i])
            Reward_Root[i]->SetActive(i == level - 1);
    }
    const std::vector<FeastChallengeManager::ChallengeReward>& plates =
        FeastChallengeManager::Instance().GetChallengeRewards();
    const int index = level - 1;
    // The reward list and the prefab's groups are sized independently, so the index must fit both.
    // Level 0 gives -1 and skips the block.
    if (index >= 0 && index < static_cast<int>(plates.size()) && index < static_cast<int>(Reward_Root.size()) &&
        Reward_Root[index]) {
        const std::vector<core::GameRewards::RewardValue>& rewards = plates[index].gameRewards.Items;
        for (int k = 0; k < static_cast<int>(rewards.size()); ++k) {
            const std::string slot = std::to_string(level) + "_" + std::to_string(k + 1);
            const Handle<Image> icon = Reward_Root[index]->FindDeep<Image>(slot);
            if (!icon) {
                core::GameDebug::LogError("FeastChallengeManager", "Feast 奖励和UI不匹配");
                // A reward without a slot costs only its own icon; the remaining ones are still
                // filled in.
                continue;
            }
            icon->SetSprite(Find(atlasProps, rewards[k].Icon()));
        }
        // A plate with fewer rewards than slots leaves the others empty.
        for (const NodeHandle& slot : Reward_Root[index]->Children()) {
            // The place is the number behind the first underscore: "2_3" gives 3, which is shown
            // with three rewards and hidden with two. A child without such a number keeps its
            // state.
            const size_t separator = slot->Name().find('_');
            const std::optional<int> place =
                separator == std::string::npos ? std::nullopt : engine::TryParseInt(slot->Name().substr(separator + 1));
            if (place)
                slot->SetActive(*place <= static_cast<int>(rewards.size()));
        }
    }

    if (Top)
        Top->Owner().SetActive(level != 0);
    if (TopClose)
        TopClose->Owner().SetActive(level == 0);
}

void UIFeastChallenge_Reward::PlayWin(int id) {
    // The triggers are named by bare numbers, so an id of 2 fires "2".
    if (anim)
        anim->SetTrigger(std::to_string(id));
}

void UIFeastChallenge_Reward::ResetActive() {
    if (!root)
        return;
    root->SetActive(false);
    root->SetActive(true);
}

} // namespace live
