/*
 * Turns a seed into the JSON text of a small random level that the level loader accepts.
 * ComposeLevel calls Compose with a seed of its own for each attempt and returns the first text
 * that parses. Compose sets up a Composer, picks families by name, and runs each family's Recipe
 * on it. A Recipe claims cells through Take or TakeCells, then writes pieces, layers and targets
 * into the shared level. Recipes come from functions here or from placements in the board's family
 * descriptors. Random choices all come from the Composer's one generator, so the order of draws is
 * part of what a seed means.
 */
#include "dev/Compose.h"

#include "board/data/StageData.h"
#include "board/families/Families.h"
#include "engine/util/Checked.h"
#include "engine/util/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace dev {

using namespace board;
using enum TBlockColor;

namespace {

// The rows above this stay free of fixed elements, so that every column fills from the top.
constexpr int FirstElementRow = 2;

// Places elements on a board of plain pieces and keeps track of the cells they took, so that no two families share a
// cell.
class Composer {
public:
    // Draws the size, step limit and colour count before any recipe runs. A draw added, removed or
    // moved here shifts all the later ones, and the same seed then gives another level.
    explicit Composer(uint32_t seed) : m_random(seed) {
        m_width = Between(7, 9);
        m_height = Between(7, 9);
        level.Version = std::string(StageVersion::Version);
        level.DataVersion = StageVersion::DataVersion;
        level.StepLimit = Between(25, 40);
        level.ColorCount = Between(4, 5);
        // The whole grid is cleared first, and just the cells inside the drawn width and height
        // get flags below, so cells outside them stay 0.
        level.GridData.Fill(0);
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x)
                level.AddFlag(x, y, y == 0 ? GridFlag::GenerateCap | GridFlag::Birth : GridFlag::GenerateCap);
        }
    }

    // Both ends are included, and first must not exceed last, or the distribution's behaviour is
    // undefined.
    int Between(int first, int last) { return std::uniform_int_distribution(first, last)(m_random); }
    // The draw runs from 1 to 100, so 0 never succeeds, 100 always does, and 30 succeeds on 1 to
    // 30.
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // Counts on the colours being consecutive from Block1 on. With a ColorCount of 4 the offset is
    // 0 to 3, so a level asks for no colour beyond its own count.
    TBlockColor Colour() { return Block1 + Between(0, level.ColorCount - 1); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The top-left cell of a free area of that size, which is then taken; none when the board has no room left.
    std::optional<Position> Take(int width, int height, int firstRow = FirstElementRow) {
        // Tries random spots instead of searching the board, so a crowded board can give none
        // although a gap is left. Callers have to handle an empty result.
        for (int attempt = 0; attempt < 40; ++attempt) {
            // The upper bounds keep the whole area on the board: two rows high on a board of
            // height 7 with firstRow 2, the top row is 2 to 5. The area must fit below firstRow,
            // or the range turns backwards.
            const Position leftTop(Between(0, m_width - width), Between(firstRow, m_height - height));
            if (IsFree(leftTop, width, height)) {
                // The cells are marked before they are handed out and nothing frees them again, so
                // a caller that drops the result still uses up the room.
                for (const Position cell : CellRange(leftTop, width, height))
                    m_taken[cell] = true;
                return leftTop;
            }
        }
        return std::nullopt;
    }

    // Up to `count` free cells, each taken.
    std::vector<Position> TakeCells(int count, int firstRow = FirstElementRow) {
        std::vector<Position> cells;
        // A failed try is skipped and the rest go on, so the result can be shorter than count, or
        // empty. Recipes therefore base their targets on the cells returned, not on the number
        // asked for.
        for (int i = 0; i < count; ++i) {
            if (const std::optional<Position> cell = Take(1, 1, firstRow))
                cells.push_back(*cell);
        }
        return cells;
    }

    // Packs a piece into one number: the last digit is hp, the three before it the kind, and the
    // rest the cell. Kind 12 with hp 3 adds 123 to the cell's number times 10000. An hp above 9 or
    // a kind above 999 would spill into the next field.
    void Piece(Position cell, TBlockColor kind, int hp) {
        level.StaticBlockTightExpand.push_back(cell.ToInt() * 10000 + engine::ToInt(kind) * 10 + hp);
    }

    // Ignores None and counts of zero or less, so recipes can call it without checking whether
    // they have a target or placed anything.
    void Target(TBlockColor kind, int count) {
        if (kind == None || count <= 0)
            return;
        // One entry is kept for each kind: a count of 2 and later 3 for the same kind end as a
        // single target of 5.
        const auto same = std::ranges::find(level.CollectTargets, kind, &CollectData::BlockColor);
        if (same != level.CollectTargets.end())
            same->CollectCount += count;
        else
            level.CollectTargets.push_back({kind, count});
    }

    // Lets the refill deal a kind through the birth row.
    void Refill(TCreateConfigIndex index, GridFlag birth, int most) {
        // Replaces the whole entry for this index, so a second call for it overrides the first
        // instead of adding to it. An index outside the list throws.
        level.CreateConfigs.at(static_cast<size_t>(index)) =
            StageBlockCreateConfig{.Min = 1, .Max = most, .Space = 1, .Num = 1};
        for (int x = 0; x < m_width; ++x)
            level.AddFlag(x, 0, birth);
    }

    // Open to the recipes, which write their layer lists straight into it. Nothing here checks
    // such writes against the taken cells, so a recipe must claim its cells first.
    StageData level;

private:
    // Expects an area that lies on the board; Take's ranges see to that.
    bool IsFree(Position leftTop, int width, int height) const {
        for (const Position cell : CellRange(leftTop, width, height)) {
            if (m_taken[cell])
                return false;
        }
        return true;
    }

    // Shared by the board setup, the choice of families and the recipes.
    std::mt19937 m_random;
    int m_width = 0;
    int m_height = 0;
    // One mark a cell for pieces and layers alike, so a layer claimed through Take does not land
    // on another family's piece.
    Grid<bool> m_taken;
};

using Recipe = std::function<void(Composer&)>;

// A list that a level may leave out, made on first use.
template <class List>
List& Made(std::optional<List>& list) {
    // Recipes call this once they have room, so a list that got no entry stays absent instead of
    // being stored empty.
    if (!list)
        list.emplace();
    return *list;
}

// One-cell pieces of a kind, or of a coloured family's random colour, counted as a target where they can be one.
Recipe Pieces(TBlockColor kind, int hp, TBlockColor target = None, int perPiece = 1, bool coloured = false) {
    // Captures by value, because the recipe is kept in a static list and runs long after this call
    // has returned.
    return [=](Composer& c) {
        const std::vector<Position> cells = c.TakeCells(c.Between(2, 4));
        // Each cell draws its own colour, so the pieces of one coloured family can differ within a
        // level.
        for (const Position cell : cells)
            c.Piece(cell, coloured ? FamilyMember(kind, c.Colour()) : kind, hp);
        // Three cells at perPiece 2 make a target of 6.
        if (target != None)
            c.Target(target, perPiece * engine::Count(cells));
    };
}

// A piece of several cells: its kind on the cell that its footprint starts from, and the filler on the others.
Recipe Large(TBlockColor kind, const board::Footprint& shape, TBlockColor filler, int hp, TBlockColor target,
             int perPiece, int fillerHp) {
    // The copy capture also copies the footprint behind the reference, so the recipe does not
    // depend on the caller's object.
    return [=](Composer& c) {
        int placed = 0;
        for (int i = c.Between(1, 2); i > 0; --i) {
            const std::optional<Position> leftTop = c.Take(shape.width, shape.height);
            // Stops at the first failure, as a further piece would need an area of the same size.
            if (!leftTop)
                break;
            // The footprint's dx and dy lead from the anchor to the top-left cell, so taking them
            // away leads back. With dx -1 and dy 0, a top-left cell of (3, 4) gives the anchor (4,
            // 4).
            const Position anchor = *leftTop + Position(-shape.dx, -shape.dy);
            for (const Position cell : CellRange(*leftTop, shape.width, shape.height))
                c.Piece(cell, cell == anchor ? kind : filler, cell == anchor ? hp : fillerHp);
            ++placed;
        }
        // Counts whole pieces, not the cells they cover.
        c.Target(target, perPiece * placed);
    };
}

// What a family's descriptor says of laying it out.
Recipe FromPlacement(const board::Placement& placement) {
    // The kind must belong to a family, because its footprint decides between the large and the
    // one-cell layout.
    const board::ElementKinds& member = engine::Require(board::MemberOf(placement.kind));
    if (member.footprint.IsLarge())
        return Large(placement.kind, member.footprint, placement.filler, placement.hp, placement.target,
                     placement.perPiece, placement.fillerHp);
    return Pieces(placement.kind, placement.hp, placement.target, placement.perPiece, placement.coloured);
}

// The same cells go into the pieces and into the link group, so the two have to be changed
// together. Adds no target.
void Links(Composer& c) {
    const int length = c.Between(2, 3);
    const std::optional<Position> leftTop = c.Take(length, 1);
    if (!leftTop)
        return;
    std::vector<int> group;
    for (const Position cell : CellRange(*leftTop, length, 1)) {
        c.Piece(cell, Link, 3);
        group.push_back(cell.ToInt());
    }
    Made(c.level.LinkGroup).push_back(group);
}

// The three parts of a group stand side by side.
void GroupBlocks(Composer& c) {
    if (const std::optional<Position> leftTop = c.Take(3, 1)) {
        for (int part = 0; part < 3; ++part)
            c.Piece(*leftTop + Position(part, 0), GroupBlock1 + part, 1);
    }
}

// A statue is stored by its top-left cell alone, but all four cells are taken so that nothing else
// lands on the others. A failed try does not end the loop.
void Statues(Composer& c) {
    int placed = 0;
    for (int i = c.Between(1, 2); i > 0; --i) {
        if (const std::optional<Position> leftTop = c.Take(2, 2)) {
            c.level.Statue.push_back(leftTop->ToInt());
            ++placed;
        }
    }
    c.Target(Statue, placed);
}

void Bottles(Composer& c) {
    // Braced initialisers are evaluated in the order written, so the colour is drawn before the
    // hp; swapping the fields' draws would change the levels of a seed.
    for (const Position cell : c.TakeCells(c.Between(1, 2)))
        c.level.AddBottle({.color = FamilyMember(Bottle1, c.Colour()), .pos = cell.ToInt(), .hp = c.Between(4, 8)});
}

void BigIceCreators(Composer& c) {
    if (const std::optional<Position> leftTop = c.Take(2, 2)) {
        // The top-left cell carries the kind and its hp of 3, the other three the filler with 0.
        // The list below must name that same cell.
        for (const Position cell : CellRange(*leftTop, 2, 2))
            c.Piece(cell, cell == *leftTop ? BigIceCreator : BigIceCreatorEmpty, cell == *leftTop ? 3 : 0);
        c.level.BigIceCreator.push_back(leftTop->ToInt());
        c.Target(BigIceCreator, 1);
    }
}

void RotatingBlocks(Composer& c) {
    int placed = 0;
    for (int i = c.Between(1, 3); i > 0; --i) {
        // The size is drawn before room is sought, so a block of size 2 that finds no room is
        // dropped, not shrunk.
        const int size = c.Chance(30) ? 2 : 1;
        if (const std::optional<Position> leftTop = c.Take(size, size)) {
            c.level.RotateColors.push_back(
                {.pos = leftTop->ToInt(),
                 .size = size,
                 .rotate = c.Between(0, 3),
                 .type = c.Chance(50) ? RotateColorsType::Type_TwoColor : RotateColorsType::Type_FourColor});
            ++placed;
        }
    }
    c.Target(RotateColors, placed);
}

void MultiColourBlocks(Composer& c) {
    int slots = 0;
    for (const Position cell : c.TakeCells(c.Between(1, 3))) {
        std::vector<TBlockColor> colours;
        // The number of colours is drawn once, as the loop starts. Colours may repeat within a
        // block.
        for (int i = c.Between(2, std::min(4, c.level.ColorCount)); i > 0; --i)
            colours.push_back(c.Colour());
        // The target counts colours, not blocks: a block of 2 and one of 4 make 6.
        slots += engine::Count(colours);
        c.level.AddMultipleColor({.pos = cell.ToInt(), .colors = colours, .randNum = std::vector<int>{}});
    }
    c.Target(MultipleCollect, slots);
}

void CatPawCandies(Composer& c) {
    const std::vector<Position> cells = c.TakeCells(c.Between(1, 3));
    for (const Position cell : cells)
        c.level.AddCatPawCandy({.pos = cell.ToInt(), .createColor = c.Colour(), .hp = c.Between(2, 5)});
    c.Target(CatPawCandyCollect, engine::Count(cells));
}

void FlowerCollectors(Composer& c) {
    const std::vector<Position> cells = c.TakeCells(c.Between(1, 2));
    for (const Position cell : cells)
        c.level.FlowerCollector.push_back(cell.ToInt());
    // Runs even when no collector found room, so the refill setting does not depend on the layout.
    c.Refill(TCreateConfigIndex::Flower, GridFlag::Flower, 3);
    c.Target(FlowerCollector, engine::Count(cells));
}

void FoldingPapers(Composer& c) {
    for (const Position cell : c.TakeCells(c.Between(1, 2))) {
        c.level.AddFoldingPaper({.pos = cell.ToInt(),
                                 .color = FamilyMember(FoldingPaper1, c.Colour()),
                                 .hp = c.Between(3, 8),
                                 .planeHp = c.Between(1, 2)});
    }
}

void TreasureBoxes(Composer& c) {
    const std::vector<Position> cells = c.TakeCells(c.Between(1, 2));
    for (const Position cell : cells)
        c.level.AddTreasureBox({.pos = cell.ToInt(), .hp = c.Between(1, 3)});
    // Puts up to two keys on the board from the start; the refill set below deals more. The boxes
    // take their cells first, so on a crowded board keys are what goes missing.
    for (const Position cell : c.TakeCells(2))
        c.Piece(cell, FamilyMember(Key1, c.Colour()), 1);
    c.Refill(TCreateConfigIndex::Key, GridFlag::Key, 2);
    c.Target(TreasureBox, engine::Count(cells));
}

void Fruit(Composer& c) {
    const std::vector<Position> cells = c.TakeCells(c.Between(1, 2));
    for (const Position cell : cells)
        c.Piece(cell, PlaneDesign, 1);
    // Flags the whole bottom row, so the exit does not depend on the column a piece was placed in.
    for (int x = 0; x < c.Width(); ++x)
        c.level.AddFlag(x, c.Height() - 1, GridFlag::GiftExit);
    c.Target(PlaneDesign, engine::Count(cells));
}

void CollectBoards(Composer& c) {
    // The board's two cells are claimed before its collect blocks, and no blocks are placed when
    // the board itself found no room.
    if (const std::optional<Position> top = c.Take(1, 2)) {
        c.Piece(*top, CollectBoard, c.Between(2, 4));
        c.Piece(*top + Position(0, 1), CollectBoardEmpty, 0);
        c.level.CollectBoardSeq.push_back(top->ToInt());
        c.Target(CollectBoard, 1);
        for (const Position cell : c.TakeCells(4))
            c.Piece(cell, CollectBlock, 1);
    }
}

void BigColourBomb(Composer& c) {
    if (const std::optional<Position> leftTop = c.Take(2, 2)) {
        std::vector<TBlockColor> colours{c.Colour()};
        // A second draw of the same colour is dropped, so the list holds one colour or two
        // different ones.
        if (const TBlockColor second = c.Colour(); second != colours.front())
            colours.push_back(second);
        c.level.BigEatAColor2.push_back({.pos = leftTop->ToInt(), .colors = colours});
    }
}

// A list of pairs of a cell and a value, as several layers are stored.
Recipe Layer(StageData::IntList StageData::*list, int lowest, int highest, TBlockColor target = None) {
    // The member pointer picks the list to fill. Cells and values alternate in it, so three cells
    // add six numbers. Layers may start at row 1, a row higher than pieces.
    return [=](Composer& c) {
        const std::vector<Position> cells = c.TakeCells(c.Between(2, 5), 1);
        for (const Position cell : cells) {
            (c.level.*list).push_back(cell.ToInt());
            (c.level.*list).push_back(c.Between(lowest, highest));
        }
        // With no target given this passes None, which Target ignores.
        c.Target(target, engine::Count(cells));
    };
}

// A list of cells, as other layers are stored.
Recipe CellLayer(StageData::IntList StageData::*list, TBlockColor target) {
    return [=](Composer& c) {
        const std::vector<Position> cells = c.TakeCells(c.Between(2, 5), 1);
        for (const Position cell : cells)
            (c.level.*list).push_back(cell.ToInt());
        c.Target(target, engine::Count(cells));
    };
}

// Only the boxes that the level lists as collected count towards a target. A box of a colour breaks only beside a
// match of that colour.
Recipe Boxes(bool coloured) {
    return [=](Composer& c) {
        const std::vector<Position> cells = c.TakeCells(c.Between(2, 5), 1);
        for (const Position cell : cells) {
            c.level.Box.push_back(cell.ToInt());
            // The tens and above hold the colour and the last digit the hp of 1 to 3: a colour
            // numbered 4 with hp 2 gives 42, and a plain box with hp 2 gives 2.
            c.level.Box.push_back((coloured ? engine::ToInt(c.Colour()) * 10 : 0) + c.Between(1, 3));
            // Each box placed is listed, so the target below matches the number that can count.
            c.level.BoxCollect.push_back(cell.ToInt());
        }
        c.Target(coloured ? ColorBox : Box, engine::Count(cells));
    };
}

// A bubble that is collected hides under one of the covers and moves on under another while any is left.
Recipe BubbleCovers(bool withBubbles) {
    return [=](Composer& c) {
        const std::vector<Position> cells = c.TakeCells(c.Between(2, 5), 1);
        // The last digit is the cover's own value, 1 or 2, behind the cell's number.
        for (const Position cell : cells)
            c.level.BubbleCover.push_back(cell.ToInt() * 10 + c.Between(1, 2));
        if (!withBubbles) {
            c.Target(BubbleCoverCollect, engine::Count(cells));
            return;
        }
        // Never more bubbles than covers, which keeps the index below in range; without covers
        // there are no bubbles and no target.
        const int bubbles = std::min(engine::Count(cells), c.Between(1, 2));
        for (int i = 0; i < bubbles; ++i)
            c.level.BubbleCollect.push_back(cells[static_cast<size_t>(i)].ToInt());
        c.Target(BubbleCollect, bubbles);
    };
}

// Two pieces that count and one that matches them, a swap away from a row of three.
void MatchBombs(Composer& c) {
    int pairs = 0;
    for (int i = c.Between(1, 2); i > 0; --i) {
        const std::optional<Position> leftTop = c.Take(3, 2);
        if (!leftTop)
            break;
        // The two counting pieces take the first two cells of the upper row and the third piece
        // the last cell of the lower row, so moving it up one cell completes the row. All six
        // cells are taken, which keeps other families out of the pattern.
        c.Piece(*leftTop, MatchBombCollect, 1);
        c.Piece(*leftTop + Position(1, 0), MatchBombCollect, 1);
        c.Piece(*leftTop + Position(2, 1), MatchBomb, 1);
        ++pairs;
    }
    c.Target(MatchBombCollect, 2 * pairs);
}

void Ice(Composer& c) {
    const int width = c.Between(2, 4);
    const int height = c.Between(1, 3);
    // The patch is placed whole or not at all, and each of its cells draws its own thickness of 1
    // or 2.
    if (const std::optional<Position> leftTop = c.Take(width, height, 1)) {
        for (const Position cell : CellRange(*leftTop, width, height))
            Made(c.level.Ice).push_back(cell.ToInt() * 10 + c.Between(1, 2));
    }
}

// Bread and salmon lie in an area of two rows under ice; the area's cells are packed x * 100 + y.
Recipe UnderIce(StageData::IntList StageData::*list, TBlockColor target, int perItem) {
    return [=](Composer& c) {
        const std::optional<Position> leftTop = c.Take(4, 2);
        if (!leftTop)
            return;
        for (const Position cell : CellRange(*leftTop, 4, 2))
            Made(c.level.Ice).push_back(cell.ToInt() * 10 + c.Between(1, 2));
        // Replaces the list, while the ice above is appended to whatever ice the level has. A
        // top-left cell at x 3, y 4 gives 304 as the first number.
        c.level.*list = {leftTop->x * 100 + leftTop->y, 402, 201};
        c.Target(target, perItem);
    };
}

void StrengthIce(Composer& c) {
    const std::vector<Position> cells = c.TakeCells(c.Between(2, 4));
    for (const Position cell : cells)
        c.level.StrengthIce.push_back(cell.ToInt());
    // The qualified name is needed, because the plain one means this function here.
    c.Target(TBlockColor::StrengthIce, engine::Count(cells));
}

void Ropes(Composer& c) {
    for (const Position cell : c.TakeCells(c.Between(2, 4), 1)) {
        c.level.Ropes.push_back(cell.ToInt());
        // A rope lies on the top side, the left side or both; the cell and its side bits are
        // stored one after the other.
        constexpr int sides[] = {RopeTopBit, RopeLeftBit, RopeTopBit | RopeLeftBit};
        c.level.Ropes.push_back(sides[c.Between(0, 2)]);
    }
}

void Conveyor(Composer& c) {
    // Boards are at least 7 wide, so the length is 3 to 6 and fits in one row.
    const int length = c.Between(3, std::min(6, c.Width()));
    if (const std::optional<Position> leftTop = c.Take(length, 1)) {
        std::vector<int> belt;
        for (const Position cell : CellRange(*leftTop, length, 1))
            belt.push_back(cell.ToInt());
        Made(c.level.Transporter).push_back(belt);
    }
}

void TableCloth(Composer& c) {
    if (const std::optional<Position> leftTop = c.Take(2, 2)) {
        std::vector<int> cells;
        for (const Position cell : CellRange(*leftTop, 2, 2))
            cells.push_back(cell.ToInt());
        // The cloth carries its own colour and count of 3 to 8, and adds nothing to the level's
        // targets.
        Made(c.level.TableCloth).push_back({.position = cells, .collectData = {c.Colour(), c.Between(3, 8)}});
    }
}

void Puzzle(Composer& c) {
    if (const std::optional<Position> leftTop = c.Take(3, 1)) {
        std::vector<int> cells;
        for (const Position cell : CellRange(*leftTop, 3, 1))
            cells.push_back(cell.ToInt());
        Made(c.level.Puzzle).push_back({.position = cells});
        // The puzzle's row is taken first, so its loose pieces, up to three, land outside it.
        for (const Position cell : c.TakeCells(3))
            c.Piece(cell, FamilyMember(PuzzlePiece1, c.Colour()), 1);
    }
}

void VerticalCover(Composer& c) {
    const int length = c.Between(2, 3);
    // The last two digits hold the length: a cover of 3 cells ends in 03, after the number of its
    // top cell.
    if (const std::optional<Position> top = c.Take(1, length, 1))
        c.level.VerticalCover.push_back(top->ToInt() * 100 + length);
}

// The layouts that the composer's own code makes: layers, and elements laid out in more than one way.
const std::vector<std::pair<std::string, Recipe>>& OwnRecipes() {
    // Found by name, so the order here has no effect. A new name must also go into DrawOrder,
    // unless a placement bears it, or Recipes will not pick it up and no level can use it.
    static const std::vector<std::pair<std::string, Recipe>> recipes = {
        {"matchbomb", MatchBombs},
        {"link", Links},
        {"statue", Statues},
        {"bottle", Bottles},
        {"bigicecreator", BigIceCreators},
        {"rotatecolors", RotatingBlocks},
        {"multicolour", MultiColourBlocks},
        {"catpaw", CatPawCandies},
        {"flowercollector", FlowerCollectors},
        {"foldingpaper", FoldingPapers},
        {"treasurebox", TreasureBoxes},
        {"fruit", Fruit},
        {"groupblock", GroupBlocks},
        {"collectboard", CollectBoards},
        {"bigcolourbomb", BigColourBomb},
        {"cream", Layer(&StageData::Cream, 1, 1, SelfGrow)},
        {"selfgrowice", CellLayer(&StageData::SelfGrowIce, SelfGrowIce)},
        {"box", Boxes(false)},
        {"colorbox", Boxes(true)},
        {"bubblecover", BubbleCovers(false)},
        {"bubblecollect", BubbleCovers(true)},
        {"ice", Ice},
        {"bread", UnderIce(&StageData::Fish, Fish, 1)},
        {"salmon", UnderIce(&StageData::Salmon, SlicedSalmon, 2)},
        {"strengthice", StrengthIce},
        {"cage", Layer(&StageData::Cage, 1, 2)},
        {"cagemove", Layer(&StageData::CageMove, 1, 2)},
        {"rope", Ropes},
        {"conveyor", Conveyor},
        {"tablecloth", TableCloth},
        {"puzzle", Puzzle},
        {"verticalcover", VerticalCover},
    };
    return recipes;
}

// The order in which a random level draws its families; it keeps the levels of a seed as they were. A family's
// layout that the list leaves out comes after it, in the order of the families.
constexpr std::string_view DrawOrder[] = {
    "bombs",
    "planes",
    "colourbomb",
    "matchbomb",
    "hardblock",
    "jamjar",
    "chips",
    "nut",
    "link",
    "statue",
    "bottle",
    "growhp",
    "pizza",
    "pizzasoftbox",
    "bigchocolate",
    "bigchocolatev",
    "chocolate",
    "bigicecreator",
    "stagedcollect",
    "rotatecolors",
    "multicolour",
    "catpaw",
    "flowercollector",
    "foldingpaper",
    "treasurebox",
    "randbox",
    "nest",
    "candle",
    "planebless",
    "fruit",
    "planefactory",
    "honeycreator",
    "strawberry",
    "itemcreator",
    "roundstone",
    "step",
    "groupblock",
    "groupice",
    "invoke",
    "collectboard",
    "bigcolourbomb",
    "keys",
    "cream",
    "selfgrowice",
    "box",
    "colorbox",
    "bubblecover",
    "bubblecollect",
    "ice",
    "bread",
    "salmon",
    "strengthice",
    "cage",
    "cagemove",
    "rope",
    "conveyor",
    "tablecloth",
    "puzzle",
    "verticalcover",
};

// The first placement with the name wins, in the order of the families; none comes back when no
// family has it.
std::optional<Recipe> PlacementRecipe(std::string_view name) {
    for (const board::ElementFamily* family : board::AllFamilies) {
        for (const board::Placement& placement : family->placements) {
            if (placement.name == name)
                return FromPlacement(placement);
        }
    }
    return std::nullopt;
}

const std::vector<std::pair<std::string, Recipe>>& Recipes() {
    // Built once, on first use, and unchanged after that, so references into it stay valid.
    // Compose draws by index, so both the order and the length of this list shape what a seed
    // gives.
    static const std::vector<std::pair<std::string, Recipe>> recipes = [] {
        std::vector<std::pair<std::string, Recipe>> made;
        auto add = [&made](std::string_view name) {
            // A recipe of this code's own goes before a placement of the same name.
            for (const auto& [own, recipe] : OwnRecipes()) {
                if (own == name) {
                    made.emplace_back(own, recipe);
                    return;
                }
            }
            // Each name in DrawOrder must have a recipe of its own or a placement, as an empty
            // result is not allowed here.
            std::optional<Recipe> recipe = PlacementRecipe(name);
            made.emplace_back(std::string(name), std::move(engine::Require(recipe)));
        };
        for (const std::string_view name : DrawOrder)
            add(name);
        // Appends the placements that DrawOrder does not name, so those it does name keep their
        // positions.
        for (const board::ElementFamily* family : board::AllFamilies) {
            for (const board::Placement& placement : family->placements) {
                if (!engine::Contains(DrawOrder, placement.name))
                    add(placement.name);
            }
        }
        return made;
    }();
    return recipes;
}

// Names must match exactly. An unknown one throws with the list of valid names, so a mistyped
// option explains itself.
const Recipe& RecipeOf(const std::string& family) {
    for (const auto& [name, recipe] : Recipes()) {
        if (name == family)
            return recipe;
    }
    throw std::runtime_error(
        fmt::format("there is no element family {}; there are {}", family, engine::Join(ComposableFamilies(), ", ")));
}

std::string Compose(uint32_t seed, const std::vector<std::string>& families) {
    Composer c(seed);
    std::vector<std::string> chosen = families;
    // Given families skip these draws, so a seed with named families places them differently than
    // when it happens to draw the same ones.
    if (chosen.empty()) {
        const std::vector<std::string> all = ComposableFamilies();
        // Repeats are dropped and not drawn again: rope, box, rope leaves two families, and a
        // level can end with just one.
        for (int i = c.Between(2, 4); i > 0; --i) {
            const std::string& family = all.at(static_cast<size_t>(c.Between(0, engine::Count(all) - 1)));
            if (!engine::Contains(chosen, family))
                chosen.push_back(family);
        }
    }
    // Earlier families get the first pick of the free cells; a later one may find no room and
    // place nothing, without an error.
    for (const std::string& family : chosen)
        RecipeOf(family)(c);
    c.level.NutHp = 2;
    c.level.HoneyCreatorCD = 5;
    c.level.StepHp = 5;
    // A level without a target of its own elements collects a colour.
    if (c.level.CollectTargets.empty())
        c.Target(c.Colour(), c.Between(10, 25));
    // Comes after the recipes and the fallback target, so that it works on the finished level.
    c.level.SavePreProcess();
    return c.level.ToJson().dump(2);
}

} // namespace

// Keeps the order of Recipes, which Compose relies on when it picks by index.
std::vector<std::string> ComposableFamilies() {
    std::vector<std::string> names;
    for (const auto& recipe : Recipes())
        names.push_back(recipe.first);
    return names;
}

std::string ComposeLevel(uint32_t seed, const std::vector<std::string>& families) {
    // A draw that the loader refuses, such as two elements that may not share a board, is drawn again.
    std::string lastError;
    for (uint32_t attempt = 0; attempt < 20; ++attempt) {
        // Each attempt has its own generator seed: seed 2 uses 15838 to 15857, clear of seed 1's
        // 7919 to 7938. Large seeds wrap around, which is well defined for unsigned numbers. Given
        // families stay the same over the attempts; just the layout changes.
        std::string text = Compose(seed * 7919 + attempt, families);
        try {
            // The parsed level is dropped, as the call serves to run the loader's checks. Just a
            // StageDataError leads to another draw; other exceptions, such as the one for an
            // unknown family, reach the caller.
            StageData::Parse(text, "composed level");
            return text;
        } catch (const StageDataError& error) {
            lastError = error.what();
        }
    }
    // Reports the reason of the last attempt alone; the earlier ones may have failed for others.
    throw std::runtime_error(fmt::format("no valid level came of seed {}: {}", seed, lastError));
}

} // namespace dev
