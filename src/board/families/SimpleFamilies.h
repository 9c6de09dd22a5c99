/*
 * Describes, in constant tables, element kinds that the rest of the game handles by their traits.
 * Each member gives a kind or a run of kinds its traits, view and plane score, and a family joins
 * its members with the composer's placements. `AllFamilies` in Families.h gathers the families
 * into tables by kind, so one that is not listed there has no effect on those lookups, and a kind
 * claimed twice stops the build. A lone trait is wrapped in `Traits(...)` because a scoped enum
 * does not convert to a number by itself.
 */
#pragma once

// The families whose kinds need no code of their own: the rules, the views and the editor treat them by their traits.

#include "board/families/ElementFamily.h"

namespace board::families {

using enum TBlockColor;
using enum Trait;

// An empty cell.
inline constexpr ElementKinds EmptyMembers[] = {
    {.kinds = None, .traits = NeverMoves | EditorKindTool},
};
// `None` is a member like other kinds, so the lookups give it these traits and not the fallback
// for a kind of no family.
inline constexpr ElementFamily EmptyFamily{.name = "empty", .members = EmptyMembers};

// The six plain pieces.
inline constexpr ElementKinds PlainMembers[] = {
    {.kinds = Family(Block1),
     .traits = TakesHoney | Swappable | SetsOffColourBomb | EatenOutright | EditorKindTool,
     .aim = PlaneAim::Plain},
};
// One member stands for the whole run that starts at `Block1`, so a trait changed here changes for
// each colour at once.
inline constexpr ElementFamily PlainFamily{.name = "plain", .members = PlainMembers};

// Match bombs, and those that count toward a target.
inline constexpr ElementKinds MatchBombMembers[] = {
    {.kinds = MatchBomb,
     .traits = TakesHoney | Swappable | SetsOffColourBomb | EatenOutright | EditorKindTool,
     .aim = PlaneAim::Plain},
    {.kinds = MatchBombCollect,
     .traits = Swappable | SetsOffColourBomb | EatenOutright | MatchesAsMatchBomb | FliesToTopBar,
     .aim = PlaneAim::Plain},
};
// `MatchesAsMatchBomb` lets the collected kind match as a match bomb although its number differs.
// It lacks `TakesHoney` and `EditorKindTool`, so honey does not spread onto it and the editor's
// first page has no tool for it.
inline constexpr ElementFamily MatchBombFamily{.name = "matchbomb", .members = MatchBombMembers};

// Cream, the layer that grows.
inline constexpr ElementKinds CreamMembers[] = {
    {.kinds = SelfGrow, .traits = Traits(FliesToTopBar), .aim = PlaneAim::Cream},
    {.kinds = SelfGrow2},
};
// `SelfGrow2` is listed with defaults alone: it belongs to the family, but has no traits and is
// worth nothing to a plane.
inline constexpr ElementFamily CreamFamily{.name = "cream", .members = CreamMembers};

// Bombs of four sizes.
inline constexpr ElementKinds BombMembers[] = {
    {.kinds = Bomb1,
     .traits = TakesGrowingIce | TakesHoney | AlwaysSavedAsFixed | Swappable | EatenOutright | EditorKindTool,
     .view = BlockInstanceType::Bomb1,
     .aim = PlaneAim::Avoided},
    {.kinds = Bomb2,
     .traits = TakesGrowingIce | TakesHoney | AlwaysSavedAsFixed | Swappable | EatenOutright | EditorKindTool,
     .view = BlockInstanceType::Bomb2,
     .aim = PlaneAim::Avoided},
    {.kinds = Bomb3,
     .traits = TakesGrowingIce | TakesHoney | AlwaysSavedAsFixed | Swappable | EatenOutright | EditorKindTool,
     .view = BlockInstanceType::Bomb3,
     .aim = PlaneAim::Avoided},
    {.kinds = Bomb4,
     .traits = TakesGrowingIce | TakesHoney | AlwaysSavedAsFixed | Swappable | EatenOutright | EditorKindTool,
     .view = BlockInstanceType::Bomb4,
     .aim = PlaneAim::Avoided},
};
// `Bomb1` is the one size laid out here, and with no target the pieces count toward nothing.
inline constexpr Placement BombPlacements[] = {
    {.name = "bombs", .kind = Bomb1, .hp = 1},
};
// The sizes share their traits and aim but need a member each, since a member holds a single view.
// A change to the traits has to be made in all four to keep the sizes alike.
inline constexpr ElementFamily BombFamily{.name = "bombs", .members = BombMembers, .placements = BombPlacements};

// Bubble covers, and those that count toward a target.
inline constexpr ElementKinds BubbleCoverMembers[] = {
    {.kinds = BubbleCollect, .traits = Traits(FliesToTopBar), .flightSound = "Game_BubbleCollectFly"},
    {.kinds = BubbleCoverCollect},
};
// The flight and its sound belong to `BubbleCollect`; `BubbleCoverCollect` is a member with
// defaults alone.
inline constexpr ElementFamily BubbleCoverFamily{.name = "bubblecover", .members = BubbleCoverMembers};

// Ice that grows.
inline constexpr ElementKinds SelfGrowIceMembers[] = {
    {.kinds = SelfGrowIce, .traits = Traits(FliesToTopBar)},
};
// With no aim given, a plane finds this ice worth nothing of itself.
inline constexpr ElementFamily SelfGrowIceFamily{.name = "selfgrowice", .members = SelfGrowIceMembers};

// Boxes, plain and of a colour.
inline constexpr ElementKinds BoxMembers[] = {
    {.kinds = ColorBox, .traits = Traits(FliesToTopBar), .aim = PlaneAim::Obstacle},
    {.kinds = Box, .traits = Traits(FliesToTopBar), .aim = PlaneAim::Obstacle},
};
// Both kinds carry the same values and use the plain view, so whether a box has a colour makes no
// difference to these lookups.
inline constexpr ElementFamily BoxFamily{.name = "box", .members = BoxMembers};

// Planes of a colour, the match-bomb plane, and the plane shapes.
inline constexpr ElementKinds PlaneMembers[] = {
    {.kinds = Plane, .traits = Traits(EatenOutright)},
    {.kinds = PlaneDesign,
     .traits = TakesGrowingIce | Swappable | NoCream | PlaneLeastValue | FruitExitIgnores | FliesToTopBar,
     .flightSound = "Game_PlaneDesignFly"},
    {.kinds = Family(Plane1),
     .traits = TakesHoney | AlwaysSavedAsFixed | Swappable | EatenOutright | MatchesItsColour | EditorSpecialTool,
     .view = BlockInstanceType::Plane},
    {.kinds = PlaneRand, .traits = TakesHoney | AlwaysSavedAsFixed | TakesRandomColor},
    {.kinds = Plane7,
     .traits = TakesHoney | AlwaysSavedAsFixed | Swappable | EatenOutright | MatchesAsMatchBomb | EditorKindTool},
};
// `Plane1` names the run; `coloured` then draws a random colour for each piece.
inline constexpr Placement PlanePlacements[] = {
    {.name = "planes", .kind = Plane1, .hp = 1, .coloured = true},
};
inline constexpr ElementFamily PlaneFamily{.name = "planes", .members = PlaneMembers, .placements = PlanePlacements};

// Nuts.
inline constexpr ElementKinds NutMembers[] = {
    {.kinds = Nut,
     .traits = TakesGrowingIce | TakesHoney | AlwaysSavedAsFixed | Swappable | NoCream | EatenOutright |
               EditorKindTool | FliesToTopBar | EditorTakesHitPoints,
     .view = BlockInstanceType::Nut,
     .aim = PlaneAim::Obstacle},
};
// `perPiece` stays at 1, so four nuts are worth 4 of the target.
inline constexpr Placement NutPlacements[] = {
    {.name = "nut", .kind = Nut, .hp = 2, .target = Nut},
};
// `EditorTakesHitPoints` makes the editor use its panel's number; the 2 in the placement is for
// the composer.
inline constexpr ElementFamily NutFamily{.name = "nut", .members = NutMembers, .placements = NutPlacements};

// Nests.
inline constexpr ElementKinds NestMembers[] = {
    {.kinds = Nest, .traits = Traits(EditorKindTool), .view = BlockInstanceType::Nest, .aim = PlaneAim::Nest},
};
// The 3 hit points do not add to a target, as none is named.
inline constexpr Placement NestPlacements[] = {
    {.name = "nest", .kind = Nest, .hp = 3},
};
// `PlaneAim::Nest` scores the same whether or not a nest is a target. Without
// `EditorTakesHitPoints`, the panel's number is not used for it.
inline constexpr ElementFamily NestFamily{.name = "nest", .members = NestMembers, .placements = NestPlacements};

// Steps, which give moves back.
inline constexpr ElementKinds StepMembers[] = {
    {.kinds = Step,
     .traits = TakesGrowingIce | TakesHoney | AlwaysSavedAsFixed | Swappable | NoCream | EditorKindTool |
               EditorTakesHitPoints,
     .view = BlockInstanceType::Step,
     .aim = PlaneAim::Avoided},
};
inline constexpr Placement StepPlacements[] = {
    {.name = "step", .kind = Step, .hp = 5},
};
// Unlike a nut, a step lacks `EatenOutright`, so eating its cell does not by that trait eat the
// piece. Its aim keeps planes away unless a target needs it.
inline constexpr ElementFamily StepFamily{.name = "step", .members = StepMembers, .placements = StepPlacements};

// Plane blessings.
inline constexpr ElementKinds PlaneBlessingMembers[] = {
    {.kinds = PlaneBless,
     .traits = TakesGrowingIce | AlwaysSavedAsFixed | Swappable | NoCream | EditorKindTool | FliesToTopBar |
               EditorTakesHitPoints,
     .view = BlockInstanceType::PlaneBless,
     .aim = PlaneAim::Blessing},
};
// The piece is its own target, one for each piece, whatever its 3 hit points.
inline constexpr Placement PlaneBlessingPlacements[] = {
    {.name = "planebless", .kind = PlaneBless, .hp = 3, .target = PlaneBless},
};
// It may be swapped and covered by growing ice, but it lacks `TakesHoney`, so honey creators pass
// it by.
inline constexpr ElementFamily PlaneBlessingFamily{
    .name = "planebless", .members = PlaneBlessingMembers, .placements = PlaneBlessingPlacements};

// Candles.
inline constexpr ElementKinds CandleMembers[] = {
    {.kinds = PlaneAngle,
     .traits = NeverMoves | AlwaysSavedAsFixed | EditorKindTool | EditorTakesHitPoints,
     .view = BlockInstanceType::PlaneAngle,
     .aim = PlaneAim::Obstacle},
};
inline constexpr Placement CandlePlacements[] = {
    {.name = "candle", .kind = PlaneAngle, .hp = 3, .target = PlaneAngle},
};
// `NeverMoves` locks the piece where it stands, and without `Swappable` the search for a possible
// swap leaves it out.
inline constexpr ElementFamily CandleFamily{.name = "candle", .members = CandleMembers, .placements = CandlePlacements};

// Strawberries.
inline constexpr ElementKinds StrawberryMembers[] = {
    {.kinds = Strawberry,
     .traits = TakesGrowingIce | EditorKindTool | FliesToTopBar | EditorTakesHitPoints,
     .aim = PlaneAim::Obstacle},
};
inline constexpr Placement StrawberryPlacements[] = {
    {.name = "strawberry", .kind = Strawberry, .hp = 2, .target = Strawberry},
};
// There is no `AlwaysSavedAsFixed` here, so this table does not force the editor to save the piece
// as fixed.
inline constexpr ElementFamily StrawberryFamily{
    .name = "strawberry", .members = StrawberryMembers, .placements = StrawberryPlacements};

// Hard blocks, a colour each, and the colourless one.
inline constexpr ElementKinds HardBlockMembers[] = {
    {.kinds = HardBlock, .traits = Traits(FliesToTopBar), .aim = PlaneAim::Obstacle},
    {.kinds = Family(HardBlock1),
     .traits = Swappable | EditorSpecialTool,
     .view = BlockInstanceType::Hard,
     .scoredAs = HardBlock},
    {.kinds = HardBlockRand, .traits = Traits(TakesRandomColor)},
    {.kinds = HardBlock7, .traits = Swappable | EditorKindTool, .view = BlockInstanceType::Hard, .scoredAs = HardBlock},
};
// The pieces differ in colour but share the target `HardBlock`: three of any colours are worth 3
// of it.
inline constexpr Placement HardBlockPlacements[] = {
    {.name = "hardblock", .kind = HardBlock1, .hp = 1, .target = HardBlock, .coloured = true},
};
// `scoredAs` sends the coloured and colourless blocks to the entry of `HardBlock`, whose aim is
// `Obstacle`. Without it they would be scored under their own kinds, whose aim is the default,
// worth nothing. `HardBlockRand` needs none, as it takes a colour when placed.
inline constexpr ElementFamily HardBlockFamily{
    .name = "hardblock", .members = HardBlockMembers, .placements = HardBlockPlacements};

// Collect blocks.
inline constexpr ElementKinds CollectBlockMembers[] = {
    {.kinds = CollectBlock,
     .traits = TakesHoney | AlwaysSavedAsFixed | Swappable | EditorKindTool,
     .aim = PlaneAim::Blocker},
};
// With no placements given, the span is empty and the composer gets no layout from this family.
inline constexpr ElementFamily CollectBlockFamily{.name = "collectblock", .members = CollectBlockMembers};

// Collect boards, two cells each.
inline constexpr ElementKinds CollectBoardMembers[] = {
    {.kinds = CollectBoard,
     .traits = NeverMoves | AlwaysSavedAsFixed | RefusesEveryBooster | IgnoresAfterEffect | PlaneLeastValue |
               FruitExitIgnores | EditorKindTool | FliesToTopBar,
     .view = BlockInstanceType::CollectBoard},
    {.kinds = CollectBoardH,
     .traits = NeverMoves | AlwaysSavedAsFixed | RefusesEveryBooster | IgnoresAfterEffect | PlaneLeastValue |
               FruitExitIgnores | EditorKindTool,
     .view = BlockInstanceType::CollectBoard},
    {.kinds = CollectBoardEmpty,
     .traits = NeverMoves | AlwaysSavedAsFixed | RefusesEveryBooster | IgnoresAfterEffect | PlaneLeastValue |
               FruitExitIgnores},
};
// The three kinds repeat the same six traits, so boosters, after-effects and planes treat each of
// them alike; a change to one of those traits belongs in all three. `CollectBoardEmpty` has no
// editor tool and keeps the plain view.
inline constexpr ElementFamily CollectBoardFamily{.name = "collectboard", .members = CollectBoardMembers};

// Chocolate, and big chocolate of three cells across or down.
inline constexpr ElementKinds ChocolateMembers[] = {
    {.kinds = Chocolate,
     .traits = EditorKindTool | FliesToTopBar,
     .aim = PlaneAim::Prize,
     .flightSound = "Game_ChocolateFly"},
    {.kinds = BigChocolate,
     .traits = NeverMoves | AlwaysSavedAsFixed | SparedWhenSpent | EditorKindTool,
     .view = BlockInstanceType::BigChocolate,
     .aim = PlaneAim::Blocker,
     .footprint = {-1, 0, 3, 1}},
    {.kinds = BigChocolateV,
     .traits = NeverMoves | AlwaysSavedAsFixed | SparedWhenSpent | EditorKindTool,
     .view = BlockInstanceType::BigChocolate,
     .aim = PlaneAim::Blocker,
     .footprint = {0, -1, 1, 3}},
    {.kinds = BigChocolateEmpty, .traits = NeverMoves | AlwaysSavedAsFixed | PlaneLeastValue | SparedByColourBomb},
};
// A big piece is worth 3 of the target, so two give 6. The filler goes on the two other cells of
// the footprint, with the default of 0 hit points.
inline constexpr Placement ChocolatePlacements[] = {
    {.name = "bigchocolate",
     .kind = BigChocolate,
     .hp = 2,
     .target = Chocolate,
     .perPiece = 3,
     .filler = BigChocolateEmpty},
    {.name = "bigchocolatev",
     .kind = BigChocolateV,
     .hp = 2,
     .target = Chocolate,
     .perPiece = 3,
     .filler = BigChocolateEmpty},
    {.name = "chocolate", .kind = Chocolate, .hp = 1, .target = Chocolate},
};
// The main piece sits in the middle: {-1, 0, 3, 1} from x 4 covers x 3 to 5, and {0, -1, 1, 3}
// from y 4 covers y 3 to 5. `SparedByColourBomb` keeps the filler cells off a colour bomb's list,
// since the blow comes through the main piece, which leaves the list itself once its hit points
// are gone.
inline constexpr ElementFamily ChocolateFamily{
    .name = "chocolate", .members = ChocolateMembers, .placements = ChocolatePlacements};

// Linked blocks.
inline constexpr ElementKinds LinkMembers[] = {
    {.kinds = Link,
     .traits = NeverMoves | AlwaysSavedAsFixed | EditorKindTool,
     .view = BlockInstanceType::Link,
     .aim = PlaneAim::Blocker},
};
// A plane counts a link as an obstacle and no more, target or not.
inline constexpr ElementFamily LinkFamily{.name = "link", .members = LinkMembers};

// Honey creators, a colour each.
inline constexpr ElementKinds HoneyCreatorMembers[] = {
    {.kinds = Family(HoneyCreator1),
     .traits = AlwaysSavedAsFixed | Swappable | SetsOffColourBomb | NoCream | MatchesItsColour | EditorSpecialTool,
     .view = BlockInstanceType::HoneyCreator,
     .scoredAs = HoneyCreator},
    {.kinds = HoneyCreatorRand,
     .traits = AlwaysSavedAsFixed | TakesRandomColor,
     .view = BlockInstanceType::HoneyCreator},
    {.kinds = HoneyCreator, .aim = PlaneAim::Blocker},
};
// Each creator gets its own random colour and 6 hit points, and counts toward no target.
inline constexpr Placement HoneyCreatorPlacements[] = {
    {.name = "honeycreator", .kind = HoneyCreator1, .hp = 6, .coloured = true},
};
// Coloured creators are scored through `HoneyCreator`, which holds the aim for the whole run. None
// of the members has `TakesHoney`, so one creator does not spread onto another.
inline constexpr ElementFamily HoneyCreatorFamily{
    .name = "honeycreator", .members = HoneyCreatorMembers, .placements = HoneyCreatorPlacements};

// Strong ice, and its flight to the target.
inline constexpr ElementKinds StrengthIceMembers[] = {
    {.kinds = StrengthIce},
    {.kinds = StrengthIceFly},
};
// Both members hold defaults alone; listing them still marks the kinds as belonging to a family,
// which `KindInFamily` reports.
inline constexpr ElementFamily StrengthIceFamily{.name = "strengthice", .members = StrengthIceMembers};

// Plane factories, a colour each.
inline constexpr ElementKinds PlaneFactoryMembers[] = {
    {.kinds = Family(PlaneFactory1),
     .traits = NeverMoves | AlwaysSavedAsFixed | NoCream | PlaneLeastValue | EditorSpecialTool,
     .view = BlockInstanceType::PlaneFactory},
    {.kinds = PlaneFactoryRand, .traits = Traits(TakesRandomColor)},
};
inline constexpr Placement PlaneFactoryPlacements[] = {
    {.name = "planefactory", .kind = PlaneFactory1, .hp = 3, .coloured = true},
};
// With no aim and `PlaneLeastValue`, a factory is aimed at when nothing else is left.
// `PlaneFactoryRand` can do without the other traits because placing it turns it into a coloured
// factory, which has them.
inline constexpr ElementFamily PlaneFactoryFamily{
    .name = "planefactory", .members = PlaneFactoryMembers, .placements = PlaneFactoryPlacements};

// Jam jars, empty and of a colour.
inline constexpr ElementKinds JamJarMembers[] = {
    {.kinds = JamJarEmpty,
     .traits = AlwaysSavedAsFixed | Swappable | PlaneLeastValue | EditorKindTool,
     .view = BlockInstanceType::JamJar},
    {.kinds = Family(JamJar1),
     .traits = AlwaysSavedAsFixed | Swappable | EditorSpecialTool,
     .view = BlockInstanceType::JamJar,
     .scoredAs = JamJarCollect},
    {.kinds = JamJarCollect,
     .traits = Traits(FliesToTopBar),
     .aim = PlaneAim::Obstacle,
     .flightSound = "Game_JamJarFly"},
};
// The jar laid out is the empty one, but the target is `JamJarCollect`, the kind it is collected
// as.
inline constexpr Placement JamJarPlacements[] = {
    {.name = "jamjar", .kind = JamJarEmpty, .hp = 1, .target = JamJarCollect},
};
// A coloured jar is scored as `JamJarCollect` and so as an obstacle, while an empty one is a
// plane's last choice. The flight sound stands with `JamJarCollect` because it is looked up by the
// kind that flies.
inline constexpr ElementFamily JamJarFamily{.name = "jamjar", .members = JamJarMembers, .placements = JamJarPlacements};

// Keys, a colour each.
inline constexpr ElementKinds KeyMembers[] = {
    {.kinds = Family(Key1),
     .traits = TakesHoney | Swappable | SetsOffColourBomb | EatenOutright | MatchesItsColour | EditorSpecialTool,
     .aim = PlaneAim::Bonus},
    {.kinds = KeyRand, .traits = TakesHoney | TakesRandomColor},
};
inline constexpr Placement KeyPlacements[] = {
    {.name = "keys", .kind = Key1, .hp = 1, .coloured = true},
};
// Keys match as the plain piece of their colour, and a plane finds them worth a little in any
// case. `KeyRand` has no aim or matching trait, as it becomes a coloured key when placed.
inline constexpr ElementFamily KeyFamily{.name = "keys", .members = KeyMembers, .placements = KeyPlacements};

} // namespace board::families
