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
