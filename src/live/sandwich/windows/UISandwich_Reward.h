#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class ClipPlayer;
class SpriteAtlas;
} // namespace engine

namespace live {

// The emblem of the challenge in the challenge list, which plays a win whatever the progress.
//
//     {"type": "UISandwich_Reward", "root": "Root", "anim": "."}
class UISandwich_Reward : public engine::Component {
public:
    static constexpr const char* AtlasName = "UISandwichChallenge_Reward";
    static constexpr const char* WinClip = "UISandwichReward";

    void Describe(engine::Fields& fields) override;

    void PlayWin(int id);
    // Restarts the animations.
    void ResetActive();

    engine::NodeHandle root;
    engine::Handle<engine::ClipPlayer> anim;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::SpriteAtlas> atlas;
    // A copy that never woke holds no atlas.
    bool m_hasAtlas = false;
};

} // namespace live
