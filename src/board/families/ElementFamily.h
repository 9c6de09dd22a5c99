#pragma once

#include "board/model/BlockColorUtil.h"
#include "board/model/BlockInstanceType.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace board {

class ElementLogic;
class Match3Logic;

// What the rules, the views and the editor ask of a kind. A kind has a trait only when its family's descriptor gives
// it one.
enum class Trait : uint32_t {
    NeverMoves = 1U << 0,             // a piece of it is locked where it stands
    TakesGrowingIce = 1U << 1,        // ice-ringed growth may cover it
    TakesHoney = 1U << 2,             // a honey creator may spread onto it
    AlwaysSavedAsFixed = 1U << 3,     // the editor saves it as a fixed piece whatever the level's mode
    RefusesEveryBooster = 1U << 4,    // no board item may be used on it
    Swappable = 1U << 5,              // the search for a possible swap considers it
    SetsOffColourBomb = 1U << 6,      // a colour bomb swapped with it goes off on its colour
    NoCream = 1U << 7,                // cream does not grow onto it
    EatenOutright = 1U << 8,          // eating its cell eats it
    MatchesItsColour = 1U << 9,       // it matches as the plain piece of its colour
    MatchesAsMatchBomb = 1U << 10,    // it matches as a match bomb
    TakesRandomColor = 1U << 11,      // placed, it becomes a member of a random colour
    AdoptedFromBoard = 1U << 12,      // it has no record in the level file; its logic learns of it from its piece
    HeedsNeighbourColour = 1U << 13,  // its logic hears which colour was eaten next to it, and where
    IgnoresAfterEffect = 1U << 14,    // after-effects pass it by, and do not reach the ice under it
    PlaneLeastValue = 1U << 15,       // a plane never aims at it while anything else is left
    FruitExitIgnores = 1U << 16,      // a plane aiming at a fruit exit passes over it
    SparedByColourBomb = 1U << 17,    // a colour bomb's list leaves it out (it is struck through its main piece)
    SparedWhenSpent = 1U << 18,       // the same, once its hit points are gone
    SpecialHitByBomb = 1U << 19,      // a bomb's blast is a special hit for it
    SpecialHitByPlane = 1U << 20,     // so is a plane's
    SpecialHitUnlessPlane = 1U << 21, // every hit but a plane's is special for it
    EditorAsksLogic = 1U << 22,       // the editor hands a new piece of it to the family's logic
    EditorKindTool = 1U << 23,        // the editor's first page has a tool that places it
    EditorSpecialTool = 1U << 24,     // the editor's special tool places it in a colour; its first kind names the tool
    FliesToTopBar = 1U << 25,         // collected as this kind, it flies straight to the level's top bar
    EditorTakesHitPoints = 1U << 26,  // the editor places it with the hit points that its panel gives
};

using Traits = uint32_t;

constexpr Traits operator|(Trait a, Trait b) {
    return static_cast<Traits>(a) | static_cast<Traits>(b);
}

constexpr Traits operator|(Traits a, Trait b) {
    return a | static_cast<Traits>(b);
}

constexpr bool Has(Traits traits, Trait trait) {
    return (traits & static_cast<Traits>(trait)) != 0;
}

// How a plane values a kind when it picks a cell; the scores are the plane's own.
enum class PlaneAim : uint8_t {
    Ignored,   // worth nothing of itself
    Plain,     // worth a little as a target
    Cream,     // worth most as a target, an obstacle otherwise
    Avoided,   // worth less than nothing unless a target needs it
    Prize,     // worth much as a target, and an obstacle in any case
    Obstacle,  // wanted as a target, an obstacle otherwise
    Nest,      // worth the same either way
    Blessing,  // wanted as a target
    IceSource, // an obstacle when no target needs it
    Blocker,   // an obstacle in any case, and no more
    Bonus,     // worth a little in any case
};

// The cells a large piece covers, from the cell of its main piece.
struct Footprint {
    int dx = 0;
    int dy = 0;
    int width = 1;
    int height = 1;

    constexpr bool IsLarge() const { return width > 1 || height > 1; }
};

// Finds the family's logic among the rules object's.
using LogicOf = ElementLogic* (*)(const Match3Logic& rules);

// One kind, or a run of kinds, that a family treats alike.
struct ElementKinds {
    KindRange kinds;
    Traits traits = 0;
    // The view that draws it; the plain view unless the family has its own.
    BlockInstanceType view = BlockInstanceType::Normal;
    // The kind under which a plane scores it; None is the kind itself.
    TBlockColor scoredAs = TBlockColor::None;
    PlaneAim aim = PlaneAim::Ignored;
    Footprint footprint{};
    // The sound of a piece that flies to the target as this kind; none when empty.
    std::string_view flightSound = {};
    LogicOf logic = nullptr;
};

// How the level composer lays out a few pieces of `kind` with `hp`, each worth `perPiece` of the target `target`
// (None: no target). A coloured kind takes a random colour for each piece; a large one (its member's footprint) puts
// `filler` with `fillerHp` on its other cells.
struct Placement {
    std::string_view name;
    TBlockColor kind = TBlockColor::None;
    int hp = 1;
    TBlockColor target = TBlockColor::None;
    int perPiece = 1;
    bool coloured = false;
    TBlockColor filler = TBlockColor::None;
    int fillerHp = 0;
};

// An element family: every kind it has, what the rules, the views, the editor and the composer need to know of each,
// and the logic that plays it.
struct ElementFamily {
    std::string_view name;
    std::span<const ElementKinds> members;
    std::span<const Placement> placements = {};
};

} // namespace board
