// What the element families show as they are hit, fill or go: chocolate, crates, bottles, jars, nests, the freezer,
// the colour wheels, the cake box's rays, the plates, the pizzas and what lies under the ice. Sized for a cell of about
// 100 units; an effect of a large piece is as big as the piece.
local effects = import 'effects.libsonnet';

local effect(name, layers) = { ['Match3Effect_%s.template' % name]: effects.group(name, layers, 100) };
local numbered(name, numbers, make) = std.foldl(function(all, n) all + effect(name + n, make(n)), numbers, {});
local merged(objects) = std.foldl(function(all, one) all + one, objects, {});

// The six piece colours, and a seventh for what has none.
local hues = ['#F23C32', '#2F9FF0', '#72CC2E', '#FFD92E', '#A344E0', '#FF9224', '#C98A52'];
local hue(n) = hues[n - 1];
local cocoa = '#7A4122';
local ice = '#B8EDFF';

// A burst spread over a large piece: the layers grow with its size.
local wide(scale, layers) = [layer + { scale: scale } for layer in layers];

local chocolateBreak(scale) = wide(scale, [effects.shards(cocoa, 12), effects.smoke('#D9B08C', 4, 80), effects.flash('#FFE3C4', 160)]);
local foil = wide(1.6, [effects.shards('#E8EDF5', 14), effects.sparkles('#FFFFFF', 6, 140)]);

merged([
  effect('BlockChocolateEffect', [effects.shards(cocoa, 8), effects.smoke('#D9B08C', 3, 60)]),
  effect('BlockBigChocolateEffect02', foil),
  effect('BlockBigChocolateEffect02V', foil),
  effect('BlockBigChocolateEffect', chocolateBreak(1.8)),
  effect('BlockBigChocolateEffectV', chocolateBreak(1.8)),
  effect('BlockHardEffect', [effects.shards('#D9964D', 8), effects.smoke(count=3, size=60)]),
  numbered('BlockHardEffect_Candy0', std.range(1, 7), function(n) [effects.shards('#D9964D', 10), effects.sparkles(hue(n), 6), effects.flash('#FFF1C8', 150)]),
  numbered('BlockHardFlyEffect0', std.range(1, 7), function(n) [effects.shards('#D9964D', 8), effects.flash('#FFF1C8', 130)]),
  numbered('FX_BlockBottle_Effect', std.range(1, 6), function(n) [effects.splash(hue(n), 6), effects.sparkles('#FFFFFF', 3)]),
  numbered('BlockJamJar_Disappear', std.range(1, 6), function(n) [effects.shards('#DFF8F4', 10), effects.splash(hue(n), 10), effects.flash('#FFFFFF', 160)]),
  effect('Nest61_End', [effects.ring('#F5C887', 160), effects.sparkles('#FFF1C8', 6)]),
  effect('BlockBigIceCreator_Cover_L', wide(1.4, [effects.shards(ice, 10), effects.smoke('#FFFFFF', 3, 70)])),
  effect('BlockBigIceCreator_Cover_R', wide(1.4, [effects.shards(ice, 10), effects.smoke('#FFFFFF', 3, 70)])),
  effect('BlockBigIceCreator_Effect', wide(2, [effects.flash('#E8FAFF', 220), effects.shards(ice, 16), effects.sparkles('#F2CD8F', 8, 140)])),
  effect('BlockBigIceCreator_Effect_Salmon', wide(2, [effects.flash('#E8FAFF', 220), effects.shards(ice, 16), effects.sparkles('#FF8359', 8, 140)])),
  effect('BlockFlowerCollector_Disappear', [effects.flash('#FFFFFF', 180), effects.shards('#58B4F0', 10), effects.confetti(['#F23C32', '#FFD92E', '#FF8FBE'], 16)]),
  effect('BigEatAColorBlock', [effects.flash('#FFFFFF', 150), effects.sparkles('#FFF3B0', 6)]),
  effect('BigEatAColorEffect_H', wide(2, [effects.ring('#FFE9F2', 240), effects.confetti(count=30), effects.flash('#FFFFFF', 220)])),
  effect('BigEatAColorEffect_V', wide(2, [effects.ring('#FFE9F2', 240), effects.confetti(count=30), effects.flash('#FFFFFF', 220)])),
  effect('BlockBigStagedCollect_Disappear_V', wide(1.5, [effects.smoke('#FFF1C8', 5, 90), effects.sparkles('#F0B45E', 8, 140)])),
  effect('BlockInvokeBlock_Disappear', [effects.flash('#FFFFFF', 170), effects.shards('#BCC8DB', 8), effects.sparkles('#FF8FBE', 5)]),
  effect('BlockRotateColors0_Disappear', [effects.shards('#D9964D', 8), effects.confetti(hues[0:4], 14)]),
  effect('BlockRotateColors1_Disappear', wide(2, [effects.shards('#D9964D', 12), effects.confetti(hues[0:4], 24), effects.flash('#FFFFFF', 200)])),
  effect('BlockMultipleColor_Disappear', [effects.flash('#FFFFFF', 170), effects.shards('#F2F6FC', 10), effects.sparkles('#FFFFFF', 6)]),
  numbered('MultipleColorEffect', std.range(1, 6), function(n) [effects.splash(hue(n), 8), effects.sparkles('#FFFFFF', 3)]),
  effect('BlockPizza_Disappear', wide(2, [effects.flash('#FFF1C8', 220), effects.shards('#F5B63A', 14), effects.smoke(count=5, size=90)])),
  effect('BlockPizzaSoftBox_Disappear', wide(2, [effects.flash('#FFF1C8', 220), effects.shards('#E84040', 14), effects.smoke(count=5, size=90)])),
] + [
  effect('BlockSalmon_%s_%s' % [length, way], wide(if length == 'Large' then 1.8 else 1.3, [effects.flash('#E8FAFF', 200), effects.shards(ice, 12), effects.sparkles('#FF8359', 6, 140)]))
  for length in ['Large', 'Small']
  for way in ['H', 'V']
])
