// The pieces that cover several cells, each drawn as one picture round the middle of its cells: the big chocolate bar,
// the cake box of colours, the freezer, the pancake stack, the colour wheels and the pizzas.
local foods = import 'foods.libsonnet';
local k = import 'kit.libsonnet';

local two = 2 * k.cell;
local big(drawing) = k.sprite(drawing, two);
local bigShadow(drawing) = k.shadowOf(drawing, two);

// ---- Big chocolate: a bar three cells long round its middle cell, in six squares with a logo; foil wraps it until
// the first hit.
local cocoa = k.cocoa;
local barShape = k.box(352, 112, 18);
local bar = [
  k.plump(barShape, cocoa, 6),
  [k.slab(k.box(50, 40, 8, x, y), cocoa { base: '#8A4B29' }, 3) for x in [-143, -85, -29, 29, 85, 143] for y in [-24, 24]],
  k.plump(k.circle(0, 0, 24), k.gold, 3, rim=2),
  k.letters(0, 0, 30, 'Q', k.gold.dark),
  k.shine(-150, -30, 5, 14, 60, 0.6),
];
local foil = [
  k.within(barShape, [
    k.path('M-176 56L-60-56H176V56Z') + { fill: k.linear([[0, '#FFFFFF'], [0.35, '#D8DEE8'], [0.7, '#F7F9FC'], [1, '#A9B4C6']], [0, 0], [1, 1]) },
    [k.pen(['M', x, '56L', x + 80, '-56'], '#9AA6BA', 2, 0.6) for x in [-90, -30, 30, 90]],
    k.pen('M-176 56L-60-56', '#8793A8', 4),
  ]),
  k.slab(k.box(110, 40, 8, 80, 0), k.red, 2),
  k.letters(80, 0, 26, 'Q', k.red.dark),
];
local long = [3 * k.cell, k.cell];

// ---- The cake box: a window on the cake inside, the colours to bring lined up in front, and a lid with a bow.
local boxPaint = k.pink;
local boxInside = [
  k.plump(k.box(220, 200, 16, 0, 10), boxPaint { base: '#F7B2CF' }, 4),
  k.place(0, 18, [
    k.plump(k.box(150, 70, 12, 0, 10), k.dough, 4),
    k.slab(k.box(150, 16, 4, 0, -18), k.cream, 2),
    k.plump(k.circle(0, -40, 14), k.red, 3),
  ]),
];
local boxFront = [
  k.path('M-110-80H110V98Q110 110 98 110H-98Q-110 110-110 98ZM-80-56V40H80V-56Z') + { fill_rule: 'evenodd', fill: k.slope(boxPaint) } + k.outline(boxPaint.dark, 5),
  k.path('M-80-56H80V40H-80Z') + k.outline('#FFFFFF', 4) + { fill: '#FFFFFF', fill_opacity: 0.16 },
  k.gleam('M-66-44L-40-44', 5, 0.8),
  k.slab(k.box(224, 16, 4, 0, 70), k.gold, 2),
];
local boxLid = [
  k.plump(k.box(236, 60, 14, 0, -88), boxPaint, 5),
  k.slab(k.box(26, 60, 2, 0, -88), k.gold, 1.5, 2),
  k.place(0, -104, k.scaled(1.3, k.bow(k.gold))),
  k.shine(-90, -98, 5, 12, 70),
];
local slot(hue) = [k.halo(0, 0, 30, '#FFFFFF', 0.7), foods.emblem(hue, 0, 0, 22)];

// ---- The freezer: a chest with frosted doors; the hits crack the doors, and the last opens them on what is inside.
local cabinet(inside) = [
  k.plump(k.box(228, 220, 20), k.china, 6),
  k.tint(k.box(196, 176, 14, 0, -4), k.blue.dark, 0.85),
  k.place(0, -4, inside),
  k.slab(k.box(200, 22, 6, 0, 96), k.steel, 2),
  [k.rivet(x, 96) for x in [-80, 80]],
];
local salmonSteaks = [
  [k.place(x, y, [k.plump(k.path('M-30-18C-10-30 26-26 32-4 34 16 10 26-12 22-32 18-42-8-30-18Z'), k.salmon, 3, rim=2),
                   k.pen('M-20-6Q0-16 20-6M-22 6Q0-4 22 8', k.salmon.light, 3, 0.9)])
   for x in [-46, 46] for y in [-40, 34]],
];
local loaves = [
  [k.place(x, y, [k.plump(k.path('M-36 16V-4C-36-28 36-28 36-4V16Z'), k.dough, 3, rim=2), [k.pen(['M', dx, '-14L', dx + 8, '-2'], k.dough.dark, 3, 0.6) for dx in [-18, -2, 14]]])
   for x in [-46, 46] for y in [-38, 36]],
];
local door = [
  k.path('M0-88H-90Q-98-88-98-80V80Q-98 88-90 88H0Z') + k.outline(k.ice.dark, 4) + { fill: k.linear([[0, '#FFFFFF', 0.95], [1, '#B8EDFF', 0.85]], [0, 0], [1, 1]) },
  k.pen('M-80-70V60', '#FFFFFF', 6, 0.7),
  k.tint(k.dots([[-40, -40, 6], [-60, 30, 4], [-24, 56, 5], [-30, -70, 3]]), '#FFFFFF', 0.8),
  k.slab(k.box(10, 50, 4, -12, 0), k.steel, 1.5, 2),
];
local crack(paths) = [k.pen(p, k.ice.dark, 3.5) for p in paths] + [k.place(1, 1, k.pen(p, '#FFFFFF', 1.5, 0.9)) for p in paths];
local crack1 = crack(['M-98-20L-70-12-60 6-40 0', 'M-70-12L-66-40']);
local crack2 = crack(['M-30 88L-36 60-56 52-60 30', 'M-36 60L-12 46', 'M-98 40L-78 44']);

// ---- Pancake stack: six on a plate, two cells high; each hit takes the top one.
local pancake(y) = k.place(0, y, [
  k.plump(k.ellipse(0, 0, 50, 14), k.dough { base: '#F0B45E' }, 3, rim=2.2),
  k.pen('M-40 4Q0 12 40 4', k.dough.shade, 2.5, 0.7),
]);
local stackPlate = [k.plump(k.ellipse(0, 96, 56, 14), k.china, 3), k.tint(k.ellipse(0, 94, 40, 7), k.china.shade, 0.5)];
local pancakeY = [80, 54, 28, 2, -24, -50];
local butter = k.place(0, -66, [k.slab(k.box(30, 14, 3), k.yellow, 2), k.tint(k.path('M-10 6Q0 22 10 6Z'), k.gold.base, 0.9)]);

// ---- Colour wheels: a quarter blade a colour, pointing up; the view turns each to its side.
local blade(size, p) =
  local r = 52 * size;
  local shape = k.path(['M0', -0.2 * r, 'L', -0.62 * r, -0.82 * r, 'Q0', -1.12 * r, 0.62 * r, -0.82 * r, 'Z']);
  if p == null then k.tint(shape, k.ink, 0.25) + k.outline(k.stone.shade, 2) else [
    k.plump(shape, p, 3 * size, rim=2.2),
    k.shine(-0.3 * r, -0.78 * r, 3 * size, 7 * size, 60),
  ];
local hub(size) = [k.plump(k.circle(0, 0, 15 * size), k.steel, 3), k.tint(k.circle(0, 0, 6 * size), k.steel.dark, 0.8)];
local wheelBase(size) = [k.plump(k.circle(0, 0, 56 * size), k.wood, 4), k.tint(k.circle(0, 0, 48 * size), k.wood.dark, 0.35)];

// ---- Pizzas: eight slices on a board; the card box or the cloth over them opens at the first hit.
local slice(i) = k.turned(45 * i - 22.5 + 45, [
  k.plump(k.path('M0 0L-38-92A100 100 0 0 1 38-92Z'), k.orange { base: '#F5B63A', light: '#FFE08A' }, 3, rim=2),
  k.tint(k.path('M-4-10L-33-82A88 88 0 0 1 33-82L4-10Z'), '#E8502E', 0.95),
  k.plump(k.circle(0, -56, 9), k.red { base: '#C2262E' }, 2, rim=1.5),
  k.tint(k.dots([[-14, -34, 4], [12, -76, 4]]), '#FFF4D9', 0.95),
  k.plump(k.ellipse(-10, -78, 6, 4), k.leaf, 1.5, rim=1.2),
]);
local pizzaBoard = [k.plump(k.circle(0, 0, 112), k.wood, 5), k.tint(k.circle(0, 0, 100), k.wood.shade, 0.4), k.plump(k.box(30, 40, 8, 100, -100), k.wood, 3)];
local cardBox = [
  k.plump(k.box(228, 228, 12), k.dough { base: '#D9A35E', light: '#F2CD8F' }, 5),
  k.pen('M-100-100H100V100H-100Z', k.dough.shade, 3, 0.5),
  k.plump(k.circle(0, 0, 50), k.red, 4),
  k.letters(0, 0, 44, 'Pizza', k.red.dark),
];
local cloth = [
  k.plump(k.path('M-114-104Q-60-118 0-108 60-118 114-104 106 0 116 104 60 116 0 108-60 116-116 104-106 0-114-104Z'), k.red { base: '#E84040' }, 5),
  k.within(k.box(232, 232), [k.tint(k.box(232, 26, 0, 0, y), '#FFFFFF', 0.85) for y in [-84, -28, 28, 84]]
    + [k.tint(k.box(26, 232, 0, x, 0), '#FFFFFF', 0.5) for x in [-84, -28, 28, 84]]),
  k.shine(-80, -80, 8, 20, 40),
];

// The other cells of a large piece, and a bottle's neck, hold a kind of their own that the piece's picture covers.
local covered = ['BigChocolateEmpty', 'BigEatAColor2Empty', 'BigIceCreatorEmpty', 'BigStagedCollectEmpty', 'RotateColorsEmpty', 'PizzaEmpty', 'PizzaSoftBoxEmpty', 'StatueEmpty', 'CollectBoardEmpty', 'BottleEmpty', 'TransportationEmpty'];
local blank = k.tile([], 8) + { scale: 1 };

k.elements({ [name]: blank for name in covered } + { [name + '_shadow']: blank for name in covered } + {
  BigChocolate: k.sprite(bar, long),
  BigChocolate_shadow: k.shadowOf(bar, long),
  BigChocolateFoil: k.sprite(foil, long),
  BigEatAColor2Inside: big(boxInside),
  BigEatAColor2: big(boxFront),
  BigEatAColor2Lid: big(boxLid),
  BigEatAColor2_shadow: bigShadow([boxInside, boxLid]),
  BigIceCreator_Salmon: big(cabinet(salmonSteaks)),
  BigIceCreator_Bread: big(cabinet(loaves)),
  BigIceCreator_shadow: bigShadow(cabinet([])),
  BigIceCreatorDoor: k.sprite(k.place(49, 0, door), [100, 180]),
  BigIceCreatorDoor1: k.sprite(k.place(49, 0, [door, crack1]), [100, 180]),
  BigIceCreatorDoor2: k.sprite(k.place(49, 0, [door, crack1, crack2]), [100, 180]),
  BigStagedCollectPlate: k.sprite(stackPlate, [k.cell, two]),
  BigStagedCollectButter: k.sprite(butter, [k.cell, two]),
  BigStagedCollect_shadow: k.shadowOf([stackPlate, pancake(pancakeY[0])], [k.cell, two]),
  RotateColorsButton_0: k.sprite(hub(1), 48),
  RotateColorsButton_1: k.sprite(hub(2), 80),
  RotateColorsBase_0: k.sprite(wheelBase(1)),
  RotateColorsBase_1: big(wheelBase(2)),
  RotateColors0_shadow: k.shadowOf(wheelBase(1)),
  RotateColors1_shadow: bigShadow(wheelBase(2)),
  PizzaBoard: big(pizzaBoard),
  Pizza_shadow: bigShadow(pizzaBoard),
  PizzaBox: big(cardBox),
  PizzaSoftBoxCloth: big(cloth),
}
+ { ['BigEatAColor2Slot%d' % hue]: k.sprite(slot(hue), 64) for hue in std.range(1, 5) }
+ { ['BigStagedCollect%d' % (i + 1)]: k.sprite(pancake(pancakeY[i]), [k.cell, two]) for i in std.range(0, 5) }
+ { ['RotateColors_%d_%d' % [size - 1, hue]]: (if size == 1 then k.sprite else big)(blade(size, if hue == 0 then null else k.hue(hue))) for size in [1, 2] for hue in std.range(0, 6) }
+ { ['PizzaSlice%d' % (i + 1)]: big(slice(i)) for i in std.range(0, 7) }, scale=1.25)
+ k.targets({
  BigChocolate: k.scaled(0.33, bar),
  BigEatAColor2: k.scaled(0.5, [boxInside, boxFront, boxLid]),
  BigIceCreator: k.scaled(0.5, cabinet(salmonSteaks)),
  BigStagedCollectV: k.scaled(0.5, [stackPlate, [pancake(y) for y in pancakeY], butter]),
  BigStagedCollectBlock: k.place(0, 0, [pancake(0), k.place(0, 66, butter)]),
  RotateColors: [wheelBase(1), [k.turned(90 * i, blade(1, k.hue(i + 1))) for i in std.range(0, 3)], hub(1)],
  Pizza: k.scaled(0.5, [pizzaBoard, [slice(i) for i in std.range(0, 7)]]),
  PizzaSoftBox: k.scaled(0.5, [pizzaBoard, [slice(i) for i in std.range(0, 7)], k.place(-60, -60, k.scaled(0.5, cloth))]),
})
