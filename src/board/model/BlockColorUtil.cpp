#include "board/model/BlockColorUtil.h"

namespace board {

using enum TBlockColor;

namespace {

constexpr KindTable<TBlockColor> MatchColors() {
    KindTable<TBlockColor> table;
    for (TBlockColor kind = None; kind < MaxCount; kind = kind + 1)
        table[kind] = kind;
    for (const TBlockColor first : {Randbox1, HoneyCreator1, Flower1, Plane1, Key1, PuzzlePiece1}) {
        for (int i = 0; i < PlainColorCount; ++i)
            table[first + i] = Block1 + i;
    }
    Assign(table, {MatchBombCollect, Plane7}, MatchBomb);
    return table;
}

} // namespace

// clang-format off
constinit const KindTable<bool> BlockColorUtil::exchange = KindSet({
    Family(Block1), MatchBomb, MatchBombCollect, {Bomb1, Bomb4}, EatAColor, Nut, Step, PlaneBless, PlaneDesign,
    Family(HardBlock1), CollectBlock, Family(Randbox1), HardBlock7, Family(HoneyCreator1), Family(Flower1),
    Family(Plane1), JamJarEmpty, Family(JamJar1), Family(Key1), Plane7, CatPawCandy, Family(PuzzlePiece1)});

constinit const KindTable<bool> BlockColorUtil::exchangeEatAColorWithoutPlane = KindSet({
    Family(Block1), MatchBomb, MatchBombCollect, Family(Randbox1), Family(HoneyCreator1), Family(Flower1),
    Family(Key1), CatPawCandy, Family(PuzzlePiece1)});

constinit const KindTable<bool> BlockColorUtil::noSelfGrow = KindSet({
    BottleEmpty, StatueEmpty, Statue, Nut, Step, PlaneBless, PlaneDesign, Family(Bottle1), BigIceCreator,
    BigIceCreatorEmpty, BigStagedCollectV, BigStagedCollectEmpty, Family(HoneyCreator1), RotateColors1, RotateColors2,
    RotateColorsEmpty, InvokeBlock, GroupIceBlock, Family(Flower1), SlicedSalmon, Pizza, PizzaEmpty,
    Family(PlaneFactory1), PizzaSoftBox, PizzaSoftBoxEmpty});

constinit const KindTable<bool> BlockColorUtil::eat = KindSet({
    Family(Block1), MatchBomb, MatchBombCollect, {Bomb1, Bomb4}, Plane, Nut, RoundStone, Family(Randbox1),
    Family(Flower1), Family(Plane1), Family(Key1), Plane7, Family(PuzzlePiece1)});
// clang-format on

constinit const KindTable<TBlockColor> BlockColorUtil::matchColor = MatchColors();

} // namespace board
