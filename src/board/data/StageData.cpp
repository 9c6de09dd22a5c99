/*
 * Turns a level's packed lists into the forms used in play, and packs the grid again for saving.
 * The playing copy gets its slots for create configs, its marks for fixed pieces and its conveyors
 * as chains; the queries below read the results.
 */
#include "board/data/StageData.h"

#include "engine/util/Checked.h"

#include <algorithm>

namespace board {

namespace {

using IntList = StageData::IntList;

struct Link {
    int from;
    int to;
};

// Takes the first link out of the list, along with all that continue it at either end.
IntList TakeChain(std::vector<Link>& links) {
    IntList chain{links.front().from, links.front().to};
    links.erase(links.begin());
    while (true) {
        // Links 1-2, 2-3 and 0-1 grow from [1, 2] to [1, 2, 3] and then [0, 1, 2, 3].
        const auto next = std::ranges::find_if(
            links, [&](const Link& link) { return link.from == chain.back() || link.to == chain.front(); });
        if (next == links.end())
            return chain;
        const Link link = *next;
        links.erase(next);

        // A link that fits both ends closes a loop. It adds no cell, since both are in the chain
        // already: 1-2 and 2-1 give [1, 2].
        if (link.from != chain.back())
            chain.insert(chain.begin(), link.from);
        else if (link.to != chain.front())
            chain.push_back(link.to);
        else
            return chain;
    }
}

} // namespace

void StageData::Init() {
    const IntLists& rows = engine::Require(GridDataTight);
    // Rows may be shorter than the board; cells they don't reach stay 0.
    GridData.Fill(0);
    for (int y = 0; y < engine::Count(rows); ++y) {
        for (int x = 0; x < engine::Count(rows[y]); ++x)
            GridData(x, y) = rows[y][x];
    }
}

void StageData::SavePreProcess() {
    int lastRow = 0;
    std::array<int, BoardSize> rowEnd{};
    for (const Position cell : AllCells) {
        if (GridData[cell] > 0) {
            lastRow = std::max(lastRow, cell.y);
            // The last set cell wins, which relies on AllCells going through a row from left to
            // right.
            rowEnd[cell.y] = cell.x;
        }
    }

    IntLists& rows = GridDataTight.emplace(lastRow + 1);
    for (int y = 0; y <= lastRow; ++y) {
        // A row is cut after its last set cell, but even an empty one keeps a single 0.
        for (int x = 0; x <= rowEnd[y]; ++x)
            rows[y].push_back(GridData(x, y));
    }
}

void StageData::Init(const Match3Logic& /*logic*/) {
    // Only ever grows the list; added slots are empty.
    CreateConfigs.resize(std::max(engine::Count(CreateConfigs), engine::ToInt(TCreateConfigIndex::Max)));
    MarkStaticBlocks();
    CheckDataUpdate();
}

void StageData::MarkStaticBlocks() {
    SpecialStaticBlocksMap.Fill(false);
    // With the whole board fixed, no cell is marked as special.
    if (FixupStageInit == 1)
        return;

    for (const auto& entry : StaticBlockMap)
        SpecialStaticBlocksMap[Position(entry.first)] = true;
    const auto mark = [this](const IntList& entries, int scale) {
        // Dividing drops the piece's details: 2034 / 10 is 203, the cell at x 3, y 2.
        for (const int entry : entries)
            SpecialStaticBlocksMap[Position(entry / scale)] = true;
    };
    mark(StaticNormalBlock, 10);
    mark(StaticBlockTight, 1000);
    mark(StaticBlockTightExpand, 10000);
}

void StageData::CheckDataUpdate() {
    // Chains that exist, even an empty list, win over the older links, so a second call changes
    // nothing.
    if (Transporter)
        return;

    std::vector<Link> links;
    for (const auto& entry : TransporterToMapTight)
        links.push_back({entry.second.at(0), entry.second.at(1)});
    Transporter.emplace();
    while (!links.empty())
        Transporter->push_back(TakeChain(links));
    // Both older maps are emptied, though only the first was read.
    TransporterToMapTight.clear();
    TransporterFromMapTight.clear();
}

void StageData::InitCollectTargets() {
    for (CollectData& target : CollectTargets)
        target.CollectCount = 0;
}

bool StageData::HasCreateConfigs(TCreateConfigIndex index) const {
    // A negative index becomes a huge number here and fails the range test.
    const auto slot = static_cast<size_t>(index);
    return slot < CreateConfigs.size() && CreateConfigs[slot];
}

bool StageData::IsFruitStage() const {
    return HasCreateConfigs(TCreateConfigIndex::PlaneDesign) ||
           std::ranges::count(CollectTargets, TBlockColor::PlaneDesign, &CollectData::BlockColor) > 0;
}

Position StageData::GetStatuLeftTopPoint(int x, int y) const {
    for (const int cell : Statue) {
        // Each entry is the top left of a 2 by 2 statue: 203 covers x 3 to 4 and y 2 to 3.
        if (CellRange(Position(cell), 2, 2).Contains({x, y}))
            return Position(cell);
    }
    return Position::UnAvailablePos;
}

} // namespace board
