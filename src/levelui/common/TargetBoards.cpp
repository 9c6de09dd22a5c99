/*
 * Shows a level's collect targets on the one board that has as many cells as there are targets.
 * Find must run first to gather the boards and their cells; DrawProgress then picks a board
 * through ShowFor and fills each cell with numbers, mark and icon.
 */
#include "levelui/common/TargetBoards.h"

#include "board/data/StageRecords.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RawImage.h"
#include "level/GameViewUtil.h"

#include <fmt/format.h>

namespace levelui {

using namespace engine;

namespace {

constexpr Color Missing = Color::FromRgba(0xFBC622FF);
constexpr Color Reached = Color::FromRgba(0xF7F7ECFF);

} // namespace

void TargetBoards::Find(NodeHandle targetItem) {
    m_boards.clear();
    m_targetItems.clear();
    if (!targetItem)
        return;
    const int count = std::min(targetItem->ChildCount(), BoardCount);
    for (int k = 0; k < count; ++k) {
        NodeHandle board = targetItem->Child(k);
        std::vector<NodeHandle> cells;
        // The board at index k is laid out for k + 1 targets, so its cells are named Item1 up to
        // that number.
        for (int n = 1; n <= k + 1; ++n)
            if (NodeHandle cell = board->FindDeep(fmt::format("Item{}", n)))
                cells.push_back(cell);
        m_boards.push_back(board);
        m_targetItems.push_back(std::move(cells));
    }
}

void TargetBoards::HideAll() {
    for (const NodeHandle& board : m_boards)
        board->SetActive(false);
}

const std::vector<NodeHandle>& TargetBoards::ShowFor(int count) {
    HideAll();
    // All boards are hidden by now, so a count without a board shows none and the empty list
    // leaves the caller nothing to draw.
    if (count < 1 || count > Count())
        return m_none;
    m_boards[count - 1]->SetActive(true);
    return m_targetItems[count - 1];
}

TargetBoards::Progress TargetBoards::ProgressOf(const board::CollectData& target, int rest) {
    Progress progress{target.CollectCount - rest, target.CollectCount};
    // More may be left than the target asked for: a target of 20 with 5 left is 15 of 20, but with
    // 25 left it is 0 of 25.
    if (progress.done < 0)
        progress = {0, rest};
    return progress;
}

void TargetBoards::DrawProgress(const std::vector<board::CollectData>& targets, const std::vector<int>& rest,
                                const SpriteAtlas& boardAtlas, bool doneAtGoal, bool nativeIcons) {
    const std::vector<NodeHandle>& cells = ShowFor(static_cast<int>(targets.size()));
    for (size_t i = 0; i < cells.size(); ++i) {
        const board::CollectData& target = targets[i];
        // A target without an entry in `rest` counts as having nothing left, so it is drawn as
        // complete.
        const Progress progress = ProgressOf(target, i < rest.size() ? rest[i] : 0);
        // The two goals differ only when more is left than the target's own count. For a target of
        // 0 with 3 left, progress is 0 of 3: missing with doneAtGoal, reached without it.
        const bool reached = progress.done >= (doneAtGoal ? progress.goal : target.CollectCount);
        const Node& cell = *cells[i];
        if (Handle<Label> current = cell.FindDeep<Label>("Num/NumCurrent")) {
            current->SetText(std::to_string(progress.done));
            current->SetColor(reached ? Reached : Missing);
        }
        if (Handle<Label> goal = cell.FindDeep<Label>("Num/NumTarget"))
            goal->SetText(std::to_string(progress.goal));
        if (Handle<Image> select = cell.FindDeep<Image>("Select"))
            select->SetSprite(boardAtlas.Find(reached ? "Symbol_Mark_V" : "Symbol_Mark_X"));
        if (Handle<RawImage> icon = cell.FindDeep<RawImage>("Icon")) {
            level::GameViewUtil::SetCollectTargetIcon(icon, target.BlockColor);
            if (nativeIcons)
                icon->SetNativeSize();
        }
    }
}

} // namespace levelui
