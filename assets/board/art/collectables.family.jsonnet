// More single-cell elements of the plain view, and the pictures that collectors and boards fly to the target panel.
local foods = import 'foods.libsonnet';
local k = import 'kit.libsonnet';

// A pearl, freed from a bubble.
local pearl = [
  k.halo(0, 0, 50, '#E8F4FF', 0.8),
  k.plump(k.circle(0, 0, 36), k.china { base: '#EEF2FF', shade: '#B9C3E8' }, 5),
  k.shine(-14, -14, 8, 12, 40),
  k.tint(k.circle(14, 16, 4), '#FFFFFF', 0.7),
];

// A salmon steak with its white stripes.
local salmonSteak = [
  k.plump(k.path('M-46 6C-46-30-10-44 20-38 48-32 52 0 40 22 26 46-20 48-38 34-44 28-46 16-46 6Z'), k.salmon, 5),
  [k.pen(d, '#FFE3D1', 4, 0.85) for d in ['M-32-16Q-4-8 6-30', 'M-34 8Q0 10 22-22', 'M-22 30Q10 22 36-4']],
  k.shine(-28, -16, 5, 11, 40),
];

// A cube of ice that spreads to its neighbours.
local iceCube = [
  k.plump(k.box(92, 92, 18), k.ice, 5),
  k.tint(k.box(60, 60, 12, -4, -4), '#FFFFFF', 0.35),
  k.gleam('M-34-24V10M-24-34H12', 4, 0.85),
  k.crack('M10 20L22 8 34 16M22 8L24-6', k.ice),
];

// A box that opens to any colour.
local rainbowBox = [
  k.plump(k.box(100, 100, 10), k.walnut, 4),
  [k.tint(k.box(88, 3, 0, 0, y), k.walnut.shade, 0.7) for y in [-22, 0, 22]],
  k.circle(0, 0, 28) + k.outline('#FFFFFF', 3) + { fill: k.rainbow },
  k.shine(-8, -10, 4, 8, 40, 0.7),
];

// A basket that wants pieces of its colour.
local basket(p) = [
  k.tube('M-30-2Q-30-46 0-46T30-2', k.wood, 6),
  k.plump(k.path('M-46-4H46L36 42Q34 48 28 48H-28Q-34 48-36 42Z'), k.wood, 4),
  [k.pen(['M', x, '0L', 0.8 * x, 44], k.wood.shade, 3, 0.7) for x in [-30, -15, 0, 15, 30]],
  k.slab(k.box(96, 12, 4, 0, -4), p, 2),
  foods.emblem(std.max(1, std.find(p, [k.hue(h) for h in k.hues])[0] + 1), 0, 20, 18),
];
local anyBasket = [
  k.tube('M-30-2Q-30-46 0-46T30-2', k.wood, 6),
  k.plump(k.path('M-46-4H46L36 42Q34 48 28 48H-28Q-34 48-36 42Z'), k.wood, 4),
  k.slab(k.box(96, 12, 4, 0, -4), k.gold, 2),
  k.letters(0, 22, 34, '?', k.wood.dark),
];

// A candy shaped like a cat's paw.
local paw(p) = [
  k.plump(k.ellipse(0, 12, 30, 26), p, 4),
  [k.plump(k.ellipse(t[0], t[1], 11, 13), p, 3, rim=2) for t in [[-30, -18], [-11, -34], [11, -34], [30, -18]]],
  k.tint(k.ellipse(0, 14, 16, 12), p.light, 0.7),
  k.shine(-12, 2, 4, 7, 40),
];

// A bunch of flowers in one colour, which a collector sends off.
local bouquet(p) = [
  k.plump(k.path('M-18 6L18 6 8 48H-8Z'), k.leaf, 3),
  [k.place(f[0], f[1], k.scaled(0.48, [
    k.around(5, k.plump(k.ellipse(0, -27, 18, 24), p, 3, rim=3), 0),
    k.plump(k.circle(0, 0, 17), k.yellow, 3),
  ])) for f in [[-22, -14], [22, -14], [0, -28]]],
];

// A board of four slots, turned for the horizontal kind.
local board(turned) = k.turned(if turned then -90 else 0, [
  k.plump(k.box(64, 110, 12), k.wood, 4),
  [k.slab(k.circle(0, y, 10), k.cream, 1.5, 2) for y in [-36, -12, 12, 36]],
]);

local hued(name, draw) = k.numbered(name, k.hues, function(hue) draw(k.hue(hue)));

local pictures = hued('MultipleCollect', basket) + hued('CatPawCandyCollect', paw) + {
  BubbleCollect: pearl,
  BubbleCoverCollect: pearl,
  Salmon: salmonSteak,
  SelfGrowIce: iceCube,
  ColorBox: rainbowBox,
  HardBlockRand: k.undecided([k.plump(k.box(100, 100, 10), k.wood, 4), k.pen('M-40-40L40 40M40-40L-40 40', k.wood.shade, 7, 0.5)]),
  MultipleCollect: anyBasket,
  CatPawCandyCollect: paw(k.pink),
};

k.elements(k.merge([k.shadowed(name, pictures[name]) for name in std.objectFields(pictures)]), scale=1.25)
+ k.targets(pictures + hued('FlowerCollector', bouquet) + {
  FlowerCollector: bouquet(k.pink),
  CollectBoard: board(false),
  CollectBoardH: board(true),
})
