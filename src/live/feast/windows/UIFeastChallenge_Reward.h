#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class Image;
class SpriteAtlas;
} // namespace engine

namespace live {

// One plate of the feast: the dish of a streak level with the rewards it serves, covered while there is no streak.
// The start window shows three, the challenge list one.
//
//     {"type": "UIFeastChallenge_Reward", "root": "Root", "anim": ".", "Top": "Top", "TopClose": "TopClose",
//      "Mark": "Mark", "FX_Root": "FX_Root", "Reward_Root": ["Rewards1", "Rewards2", "Rewards3"],
//      "Reward_Root_Top": "RewardsTop"}
class UIFeastChallenge_Reward : public engine::Component {
public:
    static constexpr const char* AtlasName = "UIFeast_Use";

    void Describe(engine::Fields& fields) override;

    void Init(int level, bool isMark, bool isShowEffect);
    // Plays the win of that progress.
    void PlayWin(int id);
    // Restarts the animations.
    void ResetActive();

    engine::NodeHandle root;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Image> Top;
    engine::Handle<engine::Image> TopClose;
    engine::NodeHandle Mark;
    engine::NodeHandle FX_Root;
    std::vector<engine::NodeHandle> Reward_Root;
    engine::NodeHandle Reward_Root_Top;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::shared_ptr<engine::SpriteAtlas> atlasProps;
    bool m_isShowEffect = false;
};

} // namespace live
