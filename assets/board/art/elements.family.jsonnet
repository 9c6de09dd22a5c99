// The single-cell elements that the plain view draws, with their hit-point stages and the shadows the view asks for,
// and the pictures of those that fly to the target panel.
local foods = import 'foods.libsonnet';
local k = import 'kit.libsonnet';

local random(drawing) = k.undecided(drawing);

// A wrapped present: what it holds is only known when it opens.
local gift(p) =
  local ribbon = if p == k.yellow || p == k.orange then k.red else k.gold;
  [
  k.plump(k.box(78, 54, 8, 0, 16), p, 4),
  k.within(k.box(78, 54, 8, 0, 16), k.tint(k.box(78, 14, 0, 0, -5), p.shade, 0.55)),
  k.slab(k.box(18, 54, 0, 0, 16), ribbon, 1.5, 2),
  k.plump(k.box(92, 22, 7, 0, -16), p, 3),
  k.slab(k.box(20, 22, 2, 0, -16), ribbon, 1.5, 2),
  k.place(0, -30, k.scaled(1.25, k.bow(ribbon))),
  k.letters(-22, 18, 30, '?', p.dark),
  k.shine(-33, -20, 3, 6, 60),
];

// Five petals round a cream heart.
local flower(p) = [
  k.around(5, k.plump(k.ellipse(0, -27, 18, 24), p, 3, rim=2.2), 0),
  k.around(5, k.pen('M0-12Q0-28 0-40', p.light, 3, 0.7), 0),
  k.plump(k.circle(0, 0, 17), k.yellow, 3),
  k.tint(k.dots([[-6, -4, 2], [5, -6, 2], [6, 5, 2], [-4, 7, 2], [0, 0, 2]]), k.yellow.dark, 0.7),
  k.shine(-22, -26, 4, 8, -30, 0.7),
];

// An old-fashioned key, leaning.
local key(p) = k.turned(-40, [
  k.plump(k.path('M-48-0a22 22 0 1 0 44 0a22 22 0 1 0-44 0ZM-36 0a10 10 0 1 1 20 0a10 10 0 1 1-20 0Z') + { fill_rule: 'evenodd' }, p, 3),
  k.plump(k.path('M-6-7H46V7H40V22H30V7H24V17H14V7H-6Z'), p, 3),
  k.gleam('M-2-3H42', 2.5, 0.7),
  k.shine(-34, -10, 3, 7, 20),
]);

// A jigsaw piece with two knobs out and two in.
local jigsaw = 'M-38-38H-11A11 11 0 1 1 11-38H38V-11A11 11 0 1 1 38 11V38H11A11 11 0 1 0-11 38H-38V11A11 11 0 1 0-38-11Z';
local puzzle(p) = [
  k.place(0, 4, k.plump(k.path(jigsaw), p, 4)),
  k.place(0, 4, k.pen('M-30-30H-14', '#FFFFFF', 3, 0.6)),
  k.shine(-24, -10, 4, 10, 10),
];

// A boulder; the last hit splits it.
local boulder = 'M-44 10C-50-14-36-40-10-44 16-48 42-34 46-8 50 20 36 42 6 45-22 48-40 34-44 10Z';
local stone(hp) = [
  k.plump(k.path(boulder), k.stone, 5),
  k.tint(k.dots([[18, 20, 5], [-20, 24, 3.5], [26, -12, 3], [-28, -8, 3]]), k.stone.shade, 0.55),
  if hp < 2 then [
    k.crack('M-8-44L-2-18-14-4-2 14-8 44', k.stone),
    k.crack('M-2-18L20-12M-14-4L-34 6', k.stone),
  ],
  k.shine(-26, -22, 6, 11, 40),
];

// A crate of the colour's food; the strong one is bound in steel, the plain one holds nothing to match.
local crate(p=k.wood, bound=false) = [
  k.plump(k.box(100, 100, 10), p, 4),
  [k.tint(k.box(88, 3, 0, 0, y), p.shade, 0.7) for y in [-22, 0, 22]],
  k.pen('M-40-40L40 40M40-40L-40 40', p.shade, 7, 0.5),
  if bound then [
    k.slab(k.box(100, 14, 3, 0, -34), k.steel, 2),
    k.slab(k.box(100, 14, 3, 0, 34), k.steel, 2),
    [k.rivet(x, y) for x in [-38, 38] for y in [-34, 34]],
  ],
  k.gleam('M-40-46H30', 3, 0.6),
];
local hardBlock(hue) = [crate(), if hue <= 6 then foods.emblem(hue, 0, 0, 30) else k.letters(0, 0, 52, '!', k.wood.dark)];

// A bar of chocolate in four squares.
local chocolate = [
  k.plump(k.box(96, 96, 10), k.cocoa, 4),
  [k.slab(k.box(38, 38, 6, x, y), k.cocoa { base: '#8A4B29' }, 3) for x in [-22, 22] for y in [-22, 22]],
  k.shine(-34, -30, 3, 8, 30, 0.6),
];

// A basket lid of berries: each hit takes one away.
local berry(x, y, s) = k.place(x, y, [
  k.plump(k.path('M0-26C16-28 30-16 26 4 22 22 8 30 0 30S-22 22-26 4C-30-16-16-28 0-26Z'), k.red, 3, rim=2.2),
  k.tint(k.dots([[-12, -6, 1.8], [0, -10, 1.8], [12, -6, 1.8], [-8, 6, 1.8], [8, 6, 1.8], [0, 18, 1.8]]), k.yellow.light, 0.95),
  k.slab(k.path('M0-24L-16-32-6-22-18-16 0-20 18-16 6-22 16-32Z'), k.leaf, 1.5, 2),
  k.shine(-14, -8, 3, 7, 20),
], s);
local strawberry(hp) = [
  k.slab(k.ellipse(0, 30, 50, 16), k.china),
  k.tint(k.ellipse(0, 28, 38, 9), k.china.shade, 0.5),
  [berry(b[0], b[1], b[2]) for b in [
    [[0, -2, 1.35]],
    [[-19, 2, 1], [19, -4, 1]],
    [[-24, 12, 0.8], [24, 12, 0.8], [0, -10, 0.95]],
  ][hp - 1]],
];

// A walnut; the outer shell it wears above 1 hit point cracks on the way down.
local walnut = [
  k.plump(k.ellipse(0, 4, 40, 44), k.walnut, 5),
  k.pen('M0-40Q-8-20 0 4 8 26 0 48', k.walnut.dark, 3, 0.7),
  k.pen('M-22-24Q-28 4-20 30M22-24Q28 4 20 30', k.walnut.shade, 2.5, 0.6),
  k.shine(-18, -18, 5, 11, 20),
];
local shell(hp) = k.place(0, 4, scale=0.9, children=[
  k.plump(k.path('M-46 6C-46-30-24-48 0-48S46-30 46 6C46 34 26 50 0 50S-46 34-46 6Z'), if hp >= 3 then k.steel else k.dough, 5),
  k.tint(k.dots([[-22, -6, 4], [18, -4, 3.5], [24, 22, 4], [-14, 30, 3.5], [2, 14, 3]]), if hp >= 3 then k.steel.shade else k.dough.shade, 0.6),
  // An acorn's cap, so that the shell reads as part of the nut.
  k.plump(k.path('M-48-6C-48-36-26-52 0-52S48-36 48-6C30-14-30-14-48-6Z'), k.walnut, 3),
  k.pen('M-30-38L-18-14M-10-48L-4-12M10-48L4-12M30-38L18-14', k.walnut.light, 2.5, 0.5),
  k.tube('M0-50Q2-58 8-62', k.walnut, 5),
  if hp >= 3 then [k.slab(k.box(96, 12, 3, 0, 4), k.iron, 2), k.rivet(-30, 4, k.gold), k.rivet(30, 4, k.gold)],
  k.shine(-28, 8, 5, 11, 20),
]);
local nutCrack = [k.crack('M-10-40L-2-20-12-6 2 10', k.walnut), k.crack('M-2-20L14-14', k.walnut)];

// A small cookie that simply wants collecting.
local cookie = [
  k.plump(k.circle(0, 0, 44), k.dough, 5),
  k.tint(k.dots([[-16, -14, 6], [14, -18, 5], [18, 12, 6], [-12, 18, 5], [2, -2, 4]]), k.cocoa.base),
  k.shine(-24, -24, 5, 10, 40),
];

// A fish that the board's current carries to the net.
local fish = [
  k.plump(k.path('M30 0L52-22V22Z'), k.teal, 3),
  k.plump(k.path('M-48 0C-36-30 6-34 34 0 6 34-36 30-48 0Z'), k.teal, 4),
  k.tint(k.path('M-44 4C-30 24 6 26 30 4Z'), k.teal.light, 0.5),
  k.eyes(-28, -6, 0, 5),
  k.pen('M-8-22Q-2 0-8 22', k.teal.dark, 2.5, 0.6),
  k.shine(-18, -16, 4, 9, 60),
];

// Dough that swells and takes over cells.
local bun(p) = [
  k.plump(k.path('M-46 16C-50-10-30-40 0-40S50-10 46 16C44 36 24 42 0 42S-44 36-46 16Z'), p, 5),
  k.pen('M-24-10Q-14-20-4-10M4-14Q14-24 24-14', p.shade, 3, 0.6),
  k.shine(-28, -16, 6, 11, 40),
];

// A wooden box; the coloured one only opens to its own colour.
local woodBox(hue=null) = [
  crate(k.walnut),
  if hue != null then foods.emblem(hue, 0, 0, 28) else k.slab(k.box(36, 36, 6), k.gold, 2),
];

local hued(name, draw) = k.numbered(name, k.hues, function(hue) draw(k.hue(hue)));

local pictures = hued('Randbox', gift) + hued('Flower', flower) + hued('Key', key) + hued('PuzzlePiece', puzzle) + {
  Randbox: gift(k.pink),
  RandboxRand: random(gift(k.blue)),
  Flower: flower(k.pink),
  FlowerRand: random(flower(k.yellow)),
  KeyRand: random(key(k.gold)),
  PuzzlePieceRand: random(puzzle(k.green)),
  Chocolate: chocolate,
  CollectBlock: cookie,
  Fish: fish,
  SelfGrow: bun(k.dough),
  SelfGrow2: bun(k.pink),
  Box: woodBox(),
  HardBlock: crate(k.wood, true),
  Nut: walnut,
} + k.numbered('HardBlock', std.range(1, 7), hardBlock);

// Kinds whose hit points choose the body; the view asks for NAME + hit points and for one shadow.
local staged = k.numbered('RoundStone', [1, 2], stone) + k.numbered('Strawberry', std.range(1, 5), function(hp) strawberry(std.min(hp, 3)));

local stagedShadows = {
  RoundStone_shadow: k.shadowOf(stone(2)),
  Strawberry_shadow: k.shadowOf(strawberry(3)),
};

// A nut's shadow follows its hit points; from 2 on the shell covers the body.
local nutSprites = k.numbered('NutHP', [2, 3], function(hp) k.sprite(shell(hp))) + {
  NutHP1: k.sprite(nutCrack),
} + {
  ['Nut%d_shadow' % hp]: k.shadowOf(if hp >= 2 then shell(hp) else walnut)
  for hp in std.range(0, 4)
};

k.elements(
  k.merge([k.shadowed(name, pictures[name]) for name in std.objectFields(pictures)])
  + { [name]: k.sprite(staged[name]) for name in std.objectFields(staged) }
  + stagedShadows
  + nutSprites
  + { HardBlockHP2: k.sprite(crate(k.wood, true)), HardBlock2_shadow: k.shadowOf(crate(k.wood, true)) },
  scale=1.25
)
+ k.targets(pictures + {
  RoundStone: stone(2),
  Strawberry: strawberry(3),
  Nut: walnut,
})
