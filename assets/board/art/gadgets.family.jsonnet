// The parts of the one-cell elements that are put together from several pictures: nests, candles, blessed planes,
// sleepy cloches, flower vases, treasure chests, dirty plates, paw candies, fruit cakes, ice blocks and folded papers.
local foods = import 'foods.libsonnet';
local k = import 'kit.libsonnet';
local specials = import 'specials.libsonnet';

// ---- Nests: a bowl of twigs holding three eggs, which hatch away one a hit; the front rim goes over them.
local twigs = k.walnut { base: '#A8703D', light: '#D9A066' };
local nestBack = [
  k.plump(k.path('M-50-4Q-50 44 0 46 50 44 50-4Q24-18 0-18-24-18-50-4Z'), twigs, 4),
  k.tint(k.ellipse(0, -2, 40, 12), twigs.dark, 0.6),
];
local nestFront = [
  k.plump(k.path('M-52-2Q-26 16 0 16 26 16 52-2 50 44 0 48-50 44-52-2Z'), twigs, 4),
  [k.pen(['M', x, '6Q', x + 14, '22', x + 30, '30'], twigs.shade, 3, 0.8) for x in [-46, -24, -2, 20]],
  [k.pen(['M', x, '34Q', x + 16, '22', x + 34, '14'], twigs.light, 2.5, 0.7) for x in [-40, -14, 12]],
];
local egg = [
  k.plump(k.path('M0-22C12-22 17-4 17 6 17 18 9 24 0 24S-17 18-17 6C-17-4-12-22 0-22Z'), k.cream { base: '#F7F1E0', shade: '#D9C7A3', dark: '#8A7250' }, 3, rim=2),
  k.tint(k.dots([[6, 4, 2.5], [-6, 10, 2], [4, 14, 1.5]]), '#9FC9E8', 0.8),
  k.shine(-6, -8, 3, 6, 20),
];

// ---- Candles: the wax is tied with a ribbon a hit; the last hit lights the wick.
local candle(hp) = [
  k.plump(k.ellipse(0, 40, 42, 12), k.gold, 3),
  k.plump(k.box(40, 70, 8, 0, 6), k.cream { base: '#FFF1F4', shade: '#F0B8C8', dark: '#A0506A' }, 4),
  k.pen('M-8-26Q-6-18-9-10', '#FFFFFF', 4, 0.6),
  [k.slab(k.box(44, 9, 3, 0, 30 - 16 * i), k.pink, 1.5, 2) for i in std.range(0, hp - 1)],
  k.pen('M0-29V-40', k.ink, 3),
  if hp == 0 then [
    k.halo(0, -54, 26, '#FFD36B', 0.9),
    k.plump(k.path('M0-70C8-58 10-48 0-40-10-48-8-58 0-70Z'), k.orange, 2, rim=1.5),
    k.tint(k.path('M0-60C4-54 4-48 0-44-4-48-4-54 0-60Z'), '#FFF6A8'),
  ],
];

// ---- Blessed planes: a golden plane in a cloud; each wreath round it is a hit it still takes.
local blessedPlane = [
  k.plump(k.path('M-42 20C-56 18-56-6-38-8-38-30-8-34 0-18 10-36 42-30 38-6 56-4 54 20 40 22Z'), k.china, 4),
  k.place(2, -4, specials.plane(k.gold), 0.62),
  k.shine(-30, -10, 4, 8, 30),
];
local wreath(count, radius) = k.around(count, k.flat(k.star(0, -radius, 8, 3.8), k.gold, rim=1.2));

// ---- Cloches: asleep under the lid, awake with the lid up and the cupcake showing.
local plate = [k.plump(k.ellipse(0, 34, 52, 14), k.china, 3), k.tint(k.ellipse(0, 32, 36, 7), k.china.shade, 0.6)];
local cupcake = [
  k.plump(k.path('M-26 8L-20 32H20L26 8Z'), k.pink, 3),
  k.plump(k.path('M-30 10C-34-14-14-26 0-26S34-14 30 10C16 14-16 14-30 10Z'), k.cream, 3),
  k.plump(k.circle(0, -28, 8), k.red, 2, rim=2),
];
local lid = [
  k.plump(k.path('M-50 30C-50-14-26-40 0-40S50-14 50 30Z'), k.steel, 5),
  k.plump(k.circle(0, -44, 9), k.steel, 2),
  k.gleam('M-36 16C-36-8-22-26-6-30', 5, 0.7),
];
local zee = k.letters(30, -40, 26, 'z', k.blue.dark);

// ---- Flower vases: four stems of one colour, each picked by a match of its flower.
local vase = [
  k.plump(k.path('M-22 4H22Q38 18 33 34 28 50 0 50-28 50-33 34-38 18-22 4Z'), k.blue { base: '#58B4F0' }, 4),
  k.slab(k.box(52, 11, 5, 0, 3), k.blue, 2),
  k.pen('M-22 30Q0 38 22 30', '#FFFFFF', 3, 0.7),
  k.shine(-20, 20, 3, 8, 10),
];
local stem(p, angle) = k.place(0, 4, k.turned(angle, [
  k.tube('M0 0V-36', k.leaf, 3.5),
  k.place(0, -40, k.scaled(0.5, [k.around(5, k.plump(k.ellipse(0, -22, 15, 20), p, 3, rim=2)), k.plump(k.circle(0, 0, 14), k.yellow, 2)])),
]));
local stemAngles = [-30, -10, 10, 30];

// ---- Treasure chests: five padlocks keep the lid down, one comes off a hit.
local chest = [
  k.plump(k.box(100, 58, 8, 0, 18), k.wood, 4),
  k.plump(k.path('M-50-8V-18Q-50-46 0-46 50-46 50-18V-8Z'), k.wood, 4),
  [k.slab(k.box(12, 98, 2, x, -2), k.gold, 1.5, 2) for x in [-30, 30]],
  k.slab(k.box(104, 10, 3, 0, -8), k.gold, 1.5, 2),
  k.gleam('M-40-30Q-20-42 10-42', 3, 0.6),
];
local padlock = [
  k.pen('M-6-4V-10A6 6 0 0 1 6-10V-4', k.steel.dark, 6),
  k.pen('M-6-4V-10A6 6 0 0 1 6-10V-4', k.steel.light, 2.5),
  k.plump(k.box(20, 16, 4, 0, 2), k.gold, 2, rim=1.5),
  k.tint(k.circle(0, 2, 2.5), k.gold.dark),
];

// ---- Dirty plates: each blob of a colour goes when that colour is matched beside it.
local dish = [
  k.plump(k.circle(0, 0, 50), k.china, 4),
  k.tint(k.circle(0, 0, 36), k.china.shade, 0.45),
  k.pen('M-30-22A38 38 0 0 1 6-36', '#FFFFFF', 4, 0.8),
];
local dirt(p) = k.tint(k.path('M-22-4C-24-18-8-22 0-16 10-24 24-16 20-2 28 10 14 22 2 16-10 24-26 14-22-4Z'), p.shade, 0.75);
local blob(p) = [
  k.plump(k.path('M0-15C9-15 15-8 15 0 15 9 8 15 0 15-9 15-15 8-15 0-15-8-9-15 0-15Z'), p, 2.5, rim=2),
  k.shine(-5, -6, 2.5, 4, 30),
];

// ---- Paw candies: a jelly paw in a colour, four toe beans and the pad; the colour changes as it is matched.
local pad(p) = [
  k.plump(k.path('M0-6C16-6 28 8 28 20S16 36 0 32-28 32-28 20-16-6 0-6Z'), p, 3),
  k.shine(-12, 6, 4, 6, 30),
];
local bean(p) = [k.plump(k.ellipse(0, 0, 10, 12), p, 2.5, rim=2), k.tint(k.circle(-3, -4, 2.5), '#FFFFFF', 0.7)];
local beans = [[-30, -14, -20], [-11, -32, -6], [11, -32, 6], [30, -14, 20]];
local jelly = [k.plump(k.box(98, 98, 22), k.cream { base: '#FFF7EC' }, 4), k.tint(k.box(80, 80, 18), '#FFFFFF', 0.35)];

// ---- Fruit cakes: a slice of sponge with cream, and its fruit on top, which the first hit knocks off.
local flavours = {
  Blueberry: { fruit: k.blue { base: '#4C6FE0', shade: '#2C3FA0', dark: '#1C2466' }, cream: k.purple { base: '#C9A8F0', light: '#EBDDFF' } },
  Cherry: { fruit: k.red, cream: k.pink },
  Mango: { fruit: k.orange { base: '#FFB52E' }, cream: k.yellow },
};
local cakeBody(f) = [
  k.plump(k.box(96, 64, 10, 0, 14), k.dough, 4),
  k.slab(k.box(96, 12, 2, 0, 12), f.cream, 1.5, 2),
];
local cakeTop(f) = k.plump(k.path('M-50-14Q-50-30-34-30H34Q50-30 50-14V-10Q38-2 26-10 14-2 0-10-14-2-26-10-38-2-50-10Z'), f.cream, 3);
local cakeFront = [k.tint(k.box(92, 8, 4, 0, 38), k.dough.shade, 0.55), k.tint(k.dots([[-30, 28, 2], [0, 30, 2], [30, 28, 2]]), k.dough.dark, 0.6)];
local berry(f, name) = if name == 'Mango' then [
  k.plump(k.path('M-16 4C-18-12 4-20 14-10 22-2 16 12 0 12-10 12-15 9-16 4Z'), f.fruit, 3, rim=2),
  k.shine(-6, -6, 3, 5, 40),
] else [
  k.plump(k.circle(-9, 2, 11), f.fruit, 2.5, rim=2),
  k.plump(k.circle(9, 0, 11), f.fruit, 2.5, rim=2),
  if name == 'Cherry' then k.tube('M-9-8Q0-26 9-10', k.leaf, 2.5),
  k.shine(-12, -2, 2, 4, 40),
];

// ---- Ice blocks: a cube of ice with a frosted pane on each side; the side a match comes from cracks off.
local iceCube = [
  k.path('M-50-40Q-50-50-40-50H40Q50-50 50-40V40Q50 50 40 50H-40Q-50 50-50 40Z') + k.outline(k.ice.dark, 4) + { fill: k.slope(k.ice), opacity: 0.9 },
  k.tint(k.box(60, 60, 10), '#FFFFFF', 0.25),
  k.gleam('M-36-20V-38H-16', 5, 0.8),
];
local pane = k.flat(k.path('M-40-50H40L28-36H-28Z'), k.ice { base: '#DDF6FF' }, rim=2);
// A snowflake frozen in the middle, so that the block is not taken for a piece of a colour.
local iceCore = [
  k.around(6, [k.pen('M0 0V-30', k.ice.dark, 7), k.pen('M0-18L-8-26M0-18L8-26', k.ice.dark, 5)]),
  k.around(6, [k.pen('M0 0V-30', '#FFFFFF', 3.5), k.pen('M0-18L-8-26M0-18L8-26', '#FFFFFF', 2.5)]),
  k.plump(k.circle(0, 0, 7), k.ice, 2, rim=2),
];

// ---- Folded papers: a sheet of a colour that is folded once a hit, into a plane that then takes off.
local paper(p, folds) = if folds >= 3 then k.scaled(0.92, specials.plane(p)) else [
  k.plump(k.path(if folds == 0 then 'M-44-44H44V44H-44Z' else if folds == 1 then 'M-44-44H44V44H0L-44 0Z' else 'M0-48L44 0V44H0L-44 0Z'), p, 3),
  k.pen(if folds == 0 then 'M-40 40L40-40' else 'M-44 0L0 44', '#FFFFFF', 3, 0.8) + { stroke_dasharray: '6 6' },
  if folds == 2 then k.pen('M0-48V44', p.shade, 2.5, 0.7),
  k.tint(k.path(if folds == 0 then 'M44-44L20-44 44-20Z' else 'M-44 0L0 44 0 0Z'), p.light, 0.6),
  // The plane it will become, pressed faintly into the sheet.
  if folds == 0 then k.place(8, 8, k.turned(45, k.path('M0-26-20 18-4 14 0 24 4 14 20 18Z') + k.stroke('#FFFFFF', 3) + { opacity: 0.55 })),
  k.shine(-24, -24, 4, 9, 40),
];

k.elements({
  NestBase: k.sprite(nestBack),
  NestFront: k.sprite(nestFront),
  NestEgg: k.sprite(egg, 48),
  Nest_shadow: k.shadowOf([nestBack, nestFront]),
  PlaneAngle_shadow: k.shadowOf(candle(3)),
  PlaneBless: k.sprite(blessedPlane),
  PlaneBless_shadow: k.shadowOf(blessedPlane),
  PlaneBlessHP1: k.sprite(wreath(6, 50)),
  PlaneBlessHP2: k.sprite(k.turned(30, wreath(6, 56))),
  InvokePlate: k.sprite(plate),
  InvokeCake: k.sprite(cupcake),
  InvokeLid: k.sprite(lid),
  InvokeSleep: k.sprite(zee, 48),
  InvokeBlock_shadow: k.shadowOf([plate, lid]),
  FlowerCollector: k.sprite(vase),
  FlowerCollector_shadow: k.shadowOf(vase),
  TreasureBox: k.sprite(chest),
  TreasureBox_shadow: k.shadowOf(chest),
  TreasureLock: k.sprite(padlock, 32),
  MultipleColor: k.sprite(dish),
  MultipleColor_shadow: k.shadowOf(dish),
  CatPawCandy: k.sprite(jelly),
  CatPawCandy_shadow: k.shadowOf(jelly),
  GroupIceBlock: k.sprite(iceCube),
  GroupIceBlock_shadow: k.shadowOf(iceCube),
  GroupIcePane: k.sprite(pane),
  GroupIceCore: k.sprite(iceCore),
}
+ k.numbered('PlaneAngle', std.range(0, 3), function(hp) k.sprite(candle(hp)))
+ k.numbered('Dirt', k.hues, function(hue) k.sprite(dirt(k.hue(hue)), 60))
+ { ['MultipleColor_Block%d' % hue]: k.sprite(blob(k.hue(hue)), 36) for hue in k.hues }
+ { ['Meatmat%d' % hue]: k.sprite(pad(k.hue(hue)), 64) for hue in k.hues }
+ { ['Meatmat%d_1' % hue]: k.sprite(bean(k.hue(hue)), 28) for hue in k.hues }
+ { ['Flower%d_%d' % [hue, i + 1]]: k.sprite(stem(k.hue(hue), stemAngles[i])) for hue in k.hues for i in std.range(0, 3) }
+ k.merge([
  {
    [name + 'Cake']: k.sprite(cakeBody(flavours[name])),
    [name + 'Cake_1']: k.sprite(cakeTop(flavours[name])),
    [name + 'Cake_2']: k.sprite(cakeFront),
    [name]: k.sprite(k.place(0, -36, berry(flavours[name], name)), 120),
    [name + 'Cake_shadow']: k.shadowOf([cakeBody(flavours[name]), cakeTop(flavours[name])]),
  }
  for name in std.objectFields(flavours)
])
+ { ['FoldingPaper%d_%d' % [hue, folds]]: k.sprite(paper(k.hue(hue), folds)) for hue in k.hues for folds in std.range(0, 3) }
+ { ['FoldingPaper%d_shadow' % hue]: k.shadowOf(paper(k.hue(hue), 0)) for hue in k.hues }
+ k.shadowed('FoldingPaperRand', k.undecided(paper(k.hue(3), 0))), scale=1.25)
+ k.targets({
  Nest: [nestBack, [k.place(e[0], e[1], egg, 0.75) for e in [[-22, -6], [0, -12], [22, -6]]], nestFront],
  PlaneAngle: candle(0),
  PlaneBless: blessedPlane,
  TreasureBox: [chest, [k.place(x, 14, padlock) for x in [-30, 30]], k.place(0, -18, padlock)],
  MultipleColor: [dish, k.place(-14, -10, blob(k.red)), k.place(14, 10, blob(k.blue))],
  CatPawCandy: [jelly, pad(k.pink), [k.place(b[0], b[1], bean(k.pink)) for b in beans]],
  GroupBlock: [cakeBody(flavours.Cherry), cakeTop(flavours.Cherry), k.place(0, -36, berry(flavours.Cherry, 'Cherry'))],
  GroupIceBlock: [iceCube, iceCore],
  InvokeBlock: [plate, cupcake],
} + { ['FoldingPaper%d' % hue]: paper(k.hue(hue), 3) for hue in k.hues })
