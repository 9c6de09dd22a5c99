/*
 * Declares the statue and the record of which parts still cover it.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

// A statue that is uncovered part by part.
class BlockInstanceStatue : public BlockInstance {
public:
    void Reset() override;
    void SetDepth(int depth) override;
    void BlockEvent(std::string_view trigger) override;
    void BlockEvent(int value) override;
    void Describe(engine::Fields& fields) override;

    // Entry i is shown or hidden together with edge[i].
    std::vector<Sprite> sprites;
    std::vector<Sprite> edge;

private:
    void Awake() override;
    void Refresh();

    // The source of truth for visibility; change it and call Refresh rather than hiding a sprite
    // directly.
    std::array<bool, 4> m_visible{true, true, true, true};
    engine::Handle<engine::Animator> m_animator;
};

} // namespace level
