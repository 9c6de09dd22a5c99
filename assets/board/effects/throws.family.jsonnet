// What nests and big chocolates throw across the board. Each mover is carried by its tweener from the cell that throws
// to the cell that is hit; the level starts it and waits for it to arrive.
local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';

local milk = '#FFFFFF';
local cocoa = '#7A4122';

local mover(name, color, size, seconds) = {
  name: name,
  components: [motion.moveTweener(seconds=seconds, curve='InOutSine') + { enabled: false }],
  children: [
    effects.trail(color, size),
    effects.sprite('Drop', 'Particles/Glow', 12000, { color: color }),
  ],
};
local flight(name, movers) = { ['Match3Effect_%s.template' % name]: { name: name, children: movers } };
local chocolate(name) = flight(name, [mover('Move%d' % k, cocoa, 46, 0.5 + 0.05 * k) for k in [1, 2, 3]]);

flight('Nest6Effect', [mover('MoveBase', milk, 40, 0.45)])
+ chocolate('ChocolateFlyEffect')
+ chocolate('ChocolateFlyEffectV')
// The candles' sequence lights the whole board before their planes fire.
+ { 'Match3Effect_PlaneAngleFullScreenEffect.template': effects.group('PlaneAngleFullScreenEffect', [
  effects.flash('#FFE9A0', 1400) + effects.tune({ lifetime: 0.7 }),
  effects.sparkles('#FFF6C4', 24, 900),
], 12000) }
// A full collect board packs up and goes.
+ { 'Match3Effect_BlockCollectBoard_Disappear.template': effects.group('BlockCollectBoard_Disappear', [
  effects.flash('#FFD18F', 220),
  effects.ring('#FFC629', 240),
  effects.sparkles('#FFF3B0', 8, 160),
], 12000) }
