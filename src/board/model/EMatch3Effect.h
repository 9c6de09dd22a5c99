#pragma once

#include "engine/util/Enum.h"

namespace board {

// The particle effects that the rules can ask for. Each name is also the name of the effect's template.
NAMED_ENUM(EMatch3Effect, None, AddSpecialEffect, Bomb, BeeEffect, BigEatAColorBlock, BlockBigChocolateEffect,
           BlockBigChocolateEffectV, BlockBigChocolateEffect02, BlockBigChocolateEffect02V, BlockChocolateEffect,
           BlockHardEffect, BlockHardEffect_Candy0, BlockHardFlyEffect0, BlockCollectEffect, BlockGrowHP_Disappear,
           BlockLinkEffect, BlockLinkClearEffect, BlockMatchBombEffect, BlockMatchBombCollectEffect,
           BlockCollectBoard_Disappear, CageEffect, CreamEffect, EatAColorImpactEffect, EatAColorImpactEffect_s,
           EatAColor, EatAColorBlock, EatEffect, EatEffectColor, EatNutEffect, EnergyFall, FX_BlockBottle_Effect,
           FX_BlockChips_Effect, JellyEffect, Nest61_End, PreGameItemEffect, PlaneAngleEffect,
           PlaneAngleChangePlaneEffect, PlaneBlessEffect, PlaneBlessAddPlaneEffect, PlaneFactoryTargetEffect,
           PlaneFactoryChangePlaneEffect, PlaneFactoryHitEffect, RoundStoneEffect, ResortIn, RandBoxEffect,
           RandBoxEffect_Open, StepEffect, SelfGrowIceEffect, StrawberryEffect, StatueEffect, StrengthIce_Disappear,
           BlockBigIceCreator_Cover_L, BlockBigIceCreator_Cover_R, BlockBigIceCreator_Effect,
           BlockBigIceCreator_Effect_Salmon, HoneyCreatorEffectEat, HoneyCreatorEffectCD, BombPlane, VerticalCoverHit,
           VerticalCoverDrop, VerticalCoverDropTop, SelfGrowIceGrowEffect, BlockFlowerCollector_Disappear,
           BlockJamJar_Disappear, BigEatAColorEffect_H, BigEatAColorEffect_V, BlockBigStagedCollect_Disappear_V,
           BlockInvokeBlock_Disappear, BlockRotateColors0_Disappear, BlockRotateColors1_Disappear,
           BlockStatue_Disappear, BlockSalmon_Large_H, BlockSalmon_Large_V, BlockSalmon_Small_H, BlockSalmon_Small_V,
           BlockSalmon_Large_H_Loop, BlockSalmon_Large_V_Loop, BlockSalmon_Small_H_Loop, BlockSalmon_Small_V_Loop,
           BlockMultipleColor_Disappear, BlockPizza_Disappear, BlockPizzaSoftBox_Disappear, MultipleColorEffect,
           BoxEffect, Max);

} // namespace board
