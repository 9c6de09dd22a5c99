// What the board's obstacles show as they are hit or break: boxes by colour and damage, cream, gift boxes, stones,
// links, honey pots, strong ice and the rest. Sized for a cell of about 100 units, like the other board effects.
local effects = import 'effects.libsonnet';

// Plain wood, then the six piece colours.
local boxColors = ['#C98A52', '#F23C32', '#2F9FF0', '#72CC2E', '#FFD92E', '#A344E0', '#FF9224'];
local hues = boxColors[1:];

local effect(name, layers) = { ['Match3Effect_%s.template' % name]: effects.group(name, layers, 100) };
local numbered(name, numbers, make) = std.foldl(function(all, n) all + effect(name + n, make(n)), numbers, {});

// A box loses a layer; the more it had left, the more splinters fly.
local boxHit(color, level) = [
  effects.shards(boxColors[color], 4 + 2 * level),
  effects.smoke(count=2 + level, size=60),
];
local boxBreak(color) = [
  effects.flash('#FFF1C8', 160),
  effects.confetti(count=14),
  effects.shards(boxColors[color], 10),
];

std.foldl(function(all, color) all + numbered('BoxEffect%d' % color, std.range(1, 5), function(level) boxHit(color, level))
  + effect('BoxEffect%d1_caitu' % color, boxBreak(color)), std.range(0, 6), {})
+ effect('CreamEffect', [effects.splash('#FFF4D9', 10), effects.splash('#FF8FBE', 6), effects.sparkles('#FFFFFF', 3)])
+ numbered('RandBoxEffect', std.range(1, 6), function(i) [effects.sparkles(hues[i - 1], 6), effects.flash('#FFFFFF', 140)])
+ effect('RandBoxEffect_Open', [effects.flash('#FFFFFF', 200), effects.confetti(count=18), effects.ring('#FFE9B0', 180)])
+ numbered('RoundStoneEffect', std.range(0, 3), function(i) [effects.shards('#A6A1B0', 6 + 2 * i), effects.smoke(count=3, size=60)])
+ effect('StrengthIce_Disappear', [effects.shards('#B8EDFF', 12), effects.flash('#FFFFFF', 160)])
+ effect('BlockCollectEffect', [effects.sparkles('#FFE9A0', 6), effects.flash('#FFF6C8', 120)])
+ effect('BlockLinkEffect', [effects.sparkles('#F5C887', 5)])
+ numbered('BlockLinkEffect', std.range(0, 3), function(i) [effects.shards('#D9964D', 5 + i), effects.sparkles('#F5C887', 3)])
+ numbered('BlockLinkClearEffect', std.range(0, 3), function(i) [effects.flash('#FFF1C8', 150), effects.shards('#D9964D', 8)])
+ effect('BlockGrowHP_Disappear', [effects.splash('#72CC2E', 10), effects.sparkles('#D8F77F', 5)])
+ effect('BlockStatue_Disappear', [effects.shards('#A6A1B0', 16), effects.smoke(count=6, size=90), effects.flash('#FFFFFF', 220)])
+ effect('EnergyFall', [effects.sparkles('#FFD36B', 6), effects.flash('#FFE9A0', 110)])
+ numbered('HoneyCreatorEffectEat', std.range(1, 6), function(i) [effects.splash('#F5C242', 8), effects.sparkles(hues[i - 1], 4)])
+ numbered('HoneyCreatorEffectCD', std.range(1, 6), function(i) [effects.sparkles(hues[i - 1], 4)])
