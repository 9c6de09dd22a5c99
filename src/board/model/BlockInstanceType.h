#pragma once

#include "engine/util/Enum.h"

namespace board {

// The kinds of view that draw pieces. Each name is also the suffix of the view's template.
NAMED_ENUM(BlockInstanceType, Normal, Bomb1, Bomb2, Bomb3, Bomb4, EatAColor, Plane, Nut, Step, Nest, PlaneFactory,
           PlaneAngle, UnUse, Statue, Bottle, Chips, GrowHP, BigEatAColor2, Hard, CollectBoard, PlaneBless,
           BigChocolate, Link, BigIceCreator, BigStagedCollect, HoneyCreator, RotateColors0, RotateColors1, InvokeBlock,
           GroupIceBlock, FlowerCollector, SlicedSalmon, ItemCreator, MultipleColor, Pizza, GroupBlock, JamJar,
           TreasureBox, FoldingPaper1, FoldingPaper2, FoldingPaper3, FoldingPaper4, FoldingPaper5, FoldingPaper6,
           CatPawCandy, PizzaSoftBox, Max);

} // namespace board
