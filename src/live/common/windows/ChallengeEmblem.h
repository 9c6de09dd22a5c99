#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class ClipPlayer;
class SpriteAtlas;
} // namespace engine

namespace live {

// The emblem of a challenge in the challenge list, which plays a win whatever the progress. Each challenge has its
// own, over its own atlas and win clip.
class ChallengeEmblem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void PlayWin(int id);
    // Restarts the animations.
    void ResetActive();

    engine::NodeHandle root;
    engine::Handle<engine::ClipPlayer> anim;

protected:
    ChallengeEmblem(const char* atlasName, const char* winClip) : m_atlasName(atlasName), m_winClip(winClip) {}

    void Awake() override;
    void OnDestroy() override;

private:
    const char* m_atlasName;
    const char* m_winClip;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    // A copy that never woke holds no atlas.
    bool m_hasAtlas = false;
};

} // namespace live
