/*
 * Numbers the kinds of piece and does arithmetic on those numbers. A coloured family is a run of
 * neighbouring values in the order of Block1 to Block6, so a colour's offset from Block1 is also
 * its member's offset from the family's first kind. The range tests and the conversions between
 * colour and member all rest on that layout, and none of the conversions checks its arguments.
 */
#pragma once

#include "engine/util/Enum.h"

namespace board {

// Everything that can stand on a cell. Level files store these numbers, so they never move. A coloured family is six
// kinds in colour order, in most cases followed by the member that takes a random colour when it is created.
// clang-format off
NAMED_ENUM(TBlockColor,
    None, Block1, Block2, Block3, Block4, Block5, Block6, MaxColor, MatchBomb, MatchBombCollect,
    SelfGrow, SelfGrow2, TransportationEmpty, Bomb1, Bomb2, Bomb3, Bomb4, EatAColor, BottleEmpty, Randbox,
    Fish, StatueEmpty, Statue, BubbleCollect, ItemCreator, Unuse1, Unuse2, RandColor, MultipleColor, Chips,
    SelfGrowIce, ColorBox, Box, Plane, Nut, RoundStone, Unuse3, Unuse4, Unuse5, Unuse6,
    Unuse7, Nest, GrowHP, GrowHPCollect, Step, BigEatAColor2, BigEatAColor2Empty, PlaneBless, PlaneAngle,
        HardBlock,
    PlaneDesign, Strawberry, Bottle1, Bottle2, Bottle3, Bottle4, Bottle5, Bottle6, BottleRand, HardBlock1,
    HardBlock2, HardBlock3, HardBlock4, HardBlock5, HardBlock6, HardBlockRand, CollectBlock, CollectBoard,
        CollectBoardH, CollectBoardEmpty,
    Randbox1, Randbox2, Randbox3, Randbox4, Randbox5, Randbox6, RandboxRand, Chocolate, BigChocolate,
        BigChocolateV,
    BigChocolateEmpty, HardBlock7, Link, BigIceCreator, BigIceCreatorEmpty, UnUse3, BigStagedCollectV,
        BigStagedCollectEmpty, BigStagedCollectBlock, HoneyCreator1,
    HoneyCreator2, HoneyCreator3, HoneyCreator4, HoneyCreator5, HoneyCreator6, HoneyCreatorRand,
        HoneyCreator, RotateColors1, RotateColors2, RotateColorsEmpty,
    RotateColors, InvokeBlock, StrengthIce, StrengthIceFly, GroupIceBlock, GroupIce, FlowerCollector,
        Flower1, Flower2, Flower3,
    Flower4, Flower5, Flower6, FlowerRand, FlowerCollector1, FlowerCollector2, FlowerCollector3,
        FlowerCollector4, FlowerCollector5, FlowerCollector6,
    Flower, Salmon, SlicedSalmon, MultipleCollect1, MultipleCollect2, MultipleCollect3, MultipleCollect4,
        MultipleCollect5, MultipleCollect6, MultipleCollect,
    Pizza, PizzaEmpty, GroupBlock1, GroupBlock2, GroupBlock3, PlaneFactory1, PlaneFactory2, PlaneFactory3,
        PlaneFactory4, PlaneFactory5,
    PlaneFactory6, PlaneFactoryRand, Plane1, Plane2, Plane3, Plane4, Plane5, Plane6, PlaneRand, JamJarEmpty,
    JamJar1, JamJar2, JamJar3, JamJar4, JamJar5, JamJar6, JamJarCollect, Key1, Key2, Key3,
    Key4, Key5, Key6, KeyRand, TreasureBox, Plane7, FoldingPaper1, FoldingPaper2, FoldingPaper3,
        FoldingPaper4,
    FoldingPaper5, FoldingPaper6, FoldingPaperRand, CatPawCandy, Puzzle, PuzzlePiece1, PuzzlePiece2,
        PuzzlePiece3, PuzzlePiece4, PuzzlePiece5,
    PuzzlePiece6, PuzzlePieceRand, CatPawCandyCollect, CatPawCandyCollect1, CatPawCandyCollect2,
        CatPawCandyCollect3, CatPawCandyCollect4, CatPawCandyCollect5, CatPawCandyCollect6, PizzaSoftBox,
    PizzaSoftBoxEmpty, BubbleCoverCollect, MaxCount);
// clang-format on

constexpr int KindCount = engine::ToInt(TBlockColor::MaxCount);
// Also the offset of the random member in families that have one: Plane1 + 6 is PlaneRand.
constexpr int PlainColorCount = 6;

// Does no range check, so the caller must pass the number of a listed kind.
constexpr TBlockColor ToKind(int value) {
    return static_cast<TBlockColor>(value);
}

// Meaningful only within a run of related kinds, since the result is whatever stands that many
// places further on.
constexpr TBlockColor operator+(TBlockColor kind, int offset) {
    return ToKind(engine::ToInt(kind) + offset);
}

// The distance serves as a colour index counted from zero: Plane3 - Plane1 is 2.
constexpr int operator-(TBlockColor kind, TBlockColor first) {
    return engine::ToInt(kind) - engine::ToInt(first);
}

// Both ends are included.
constexpr bool InRange(TBlockColor kind, TBlockColor first, TBlockColor last) {
    // Compares by place in the enumeration, so a kind inserted between two ends would join the
    // range.
    return kind >= first && kind <= last;
}

template <class... Kinds>
constexpr bool IsOneOf(TBlockColor kind, Kinds... kinds) {
    // With no kinds to compare, the fold yields false.
    return ((kind == kinds) || ...);
}

// One of the six coloured members of the family that starts at `first`.
constexpr bool InFamily(TBlockColor kind, TBlockColor first) {
    // For Plane1 the last member is Plane1 + 5, which is Plane6, so PlaneRand and Plane7 are not
    // in the family.
    return InRange(kind, first, first + (PlainColorCount - 1));
}

constexpr bool IsPlainColor(TBlockColor kind) {
    // True for Block1 to Block6 only; None, MaxColor and RandColor fail.
    return InFamily(kind, TBlockColor::Block1);
}

// FamilyMember(Plane1, Block3) is Plane3.
constexpr TBlockColor FamilyMember(TBlockColor first, TBlockColor color) {
    // The colour must be plain. None would give an offset of -1, which for Plane1 lands on
    // PlaneFactoryRand.
    return first + (color - TBlockColor::Block1);
}

// FamilyColor(Plane1, Plane3) is Block3.
constexpr TBlockColor FamilyColor(TBlockColor first, TBlockColor member) {
    // The member must be one of the six coloured ones: PlaneRand has offset 6 and would give
    // MaxColor, which is no colour.
    return TBlockColor::Block1 + (member - first);
}

} // namespace board
