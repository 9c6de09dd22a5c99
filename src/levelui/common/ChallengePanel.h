#pragma once

#include "engine/util/Handle.h"

namespace live {
class UIChallengeListRoot;
}

namespace levelui {

// The challenge list as the level windows host it: made under a holder when a challenge runs, and told of the
// window's show, back action and result. Without a running challenge it does nothing.
class ChallengePanel {
public:
    // Makes the panel under `offset` and aligns `root` to the right, when a challenge runs.
    void Make(engine::NodeHandle offset, engine::NodeHandle root, bool canClick, bool isPreLevel);

    void OnShowEffectEnd();
    void OnBackKey();
    void OnPlayWin();
    void OnPlayFailed();
    // The order challenge's cell, which the order token flies to; null without one.
    engine::NodeHandle OrderCell() const;

    explicit operator bool() const { return static_cast<bool>(m_panel); }

private:
    // On a narrow screen the strip at the edge would reach over the window's panel, "Body": the panel moves over, as
    // far as the other edge lets it.
    void MakeRoom(const engine::Node& root, const engine::Node& offset) const;

    engine::NodeHandle m_node;
    engine::Handle<live::UIChallengeListRoot> m_panel;
};

} // namespace levelui
