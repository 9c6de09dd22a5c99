#pragma once

#include "engine/util/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class SpriteAtlas;
}

namespace board {
struct CollectData;
}

namespace levelui {

// The four boards of level targets that the level windows share: board k, counted from 0, holds the cells "Item1"
// to "Item" + (k + 1) and shows a level with k + 1 targets.
class TargetBoards {
public:
    static constexpr int BoardCount = 4;

    // From the children of `targetItem`, in order. Missing boards or cells are left out.
    void Find(engine::NodeHandle targetItem);

    // Hides every board and shows the one for `count` targets, whose cells it returns; none for 0 or more than four.
    const std::vector<engine::NodeHandle>& ShowFor(int count);
    void HideAll();

    const std::vector<engine::NodeHandle>& Board(int index) const { return m_targetItems.at(index); }
    engine::NodeHandle BoardNode(int index) const { return m_boards.at(index); }
    int Count() const { return static_cast<int>(m_boards.size()); }

    // What the out-of-moves and quit windows show of target i: how many are done, and of how many. When fewer are
    // left than the target asked for, the rest stands as the goal with nothing done.
    struct Progress {
        int done = 0;
        int goal = 0;
    };
    static Progress ProgressOf(const board::CollectData& target, int rest);

    // Draws the progress rows of those two windows. `doneAtGoal` judges a cell done when done reaches the goal;
    // otherwise when it reaches the target's count.
    void DrawProgress(const std::vector<board::CollectData>& targets, const std::vector<int>& rest,
                      const engine::SpriteAtlas& boardAtlas, bool doneAtGoal, bool nativeIcons);

private:
    std::vector<engine::NodeHandle> m_boards;
    std::vector<std::vector<engine::NodeHandle>> m_targetItems;
    std::vector<engine::NodeHandle> m_none;
};

} // namespace levelui
