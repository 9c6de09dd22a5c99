// The parts of the elements that have views of their own: chips bags, growing muffins, link knots, honey pots and
// jam jars. Each view puts these together and shows or hides them as the element's hit points change.
local foods = import 'foods.libsonnet';
local k = import 'kit.libsonnet';
local specials = import 'specials.libsonnet';

// ---- Chips: the bag's front hides the lower half of the crisps standing in it.
local bag = [
  k.plump(k.path('M-44-6L-40 48Q0 56 40 48L44-6Q0 2-44-6Z'), k.red, 4),
  k.slab(k.path('M-46-10Q0-2 46-10L44 2Q0 10-44 2Z'), k.gold, 1.5, 2),
  k.place(0, 26, k.plump(k.star(0, 0, 17, 8, 6), k.yellow, 2, rim=2)),
  k.shine(-32, 20, 4, 14, -4),
];
local crisp(angle) = k.turned(angle, [
  k.plump(k.path('M-16-40C-4-50 14-46 18-34 22-16 16 6 4 14-10 10-22-10-16-40Z'), k.gold, 3, rim=2.2),
  k.tint(k.dots([[-4, -30, 2], [6, -20, 1.8], [-2, -8, 1.8]]), k.gold.dark, 0.5),
]);

// ---- Growing muffins: the tin stays, the top swells back between hits.
local tin = [
  k.plump(k.path('M-42 0L-32 46H32L42 0Z'), k.pink, 4),
  [k.pen(['M', x, 4, 'L', 0.76 * x, 42], k.pink.shade, 3, 0.7) for x in [-28, -14, 0, 14, 28]],
];
local muffinTop(size) = k.place(0, 0, scale=size, children=[
  k.plump(k.path('M-48 4C-52-22-30-44 0-44S52-22 48 4C30 10-30 10-48 4Z'), k.cocoa { base: '#9C5A30', light: '#D08A52' }, 4),
  k.tint(k.dots([[-20, -18, 3.5], [10, -28, 3], [24, -8, 3.5], [-4, -6, 3]]), k.cocoa.dark, 0.8),
  k.shine(-26, -22, 5, 10, 40),
]);
local cherry = [
  k.tube('M2-14Q6-30 16-36', k.leaf, 3),
  k.plump(k.circle(0, 0, 14), k.red, 3),
  k.shine(-5, -5, 3, 5, 40),
];

// ---- Link knots: a tied dumpling with four candy beads that count the hits left.
local dumpling = [
  k.plump(k.circle(0, 4, 38), k.dough, 5),
  k.pen('M-24-22Q0-34 24-22', k.dough.shade, 3, 0.6),
  k.tube('M-10-30Q0-44 10-30', k.walnut, 4),
  k.shine(-20, -10, 5, 10, 40),
];
local bead(whole) = if whole then [k.plump(k.circle(0, 0, 12), k.purple, 3, rim=2), k.shine(-4, -4, 2.5, 4, 40)]
else [k.tint(k.circle(0, 0, 11), k.dough.dark, 0.35), k.pen('M-5-5L5 5M5-5L-5 5', k.dough.dark, 2.5, 0.6)];
// Twine to the neighbour, reaching the cell's edge.
local twine = [k.pen('M0 0V-62', k.walnut.dark, 9), k.pen('M0 0V-62', k.wood.base, 5), k.pen('M0-6V-62', k.wood.light, 2, 0.8) + { stroke_dasharray: '5 6' }];

// ---- Honey pots that count down and then pour honey over their neighbours.
local pot(p) = [
  k.plump(k.path('M-30-28H30Q50-10 46 20 40 48 0 50-40 48-46 20-50-10-30-28Z'), k.gold, 5),
  k.plump(k.box(66, 16, 6, 0, -32), k.gold, 3),
  k.slab(k.box(96, 20, 6, 0, 6), p, 2),
  k.pen('M-20-24Q-22-4-14 4', k.gold.light, 5, 0.7),
  k.plump(k.path('M-16-40C-16-52 16-52 16-40Z'), k.walnut, 2),
  k.shine(-30, -4, 4, 10, 20),
];

// ---- Jam jars: the glass goes over the jam, which the jar shows in the colour that fills it.
local jarShape = 'M-36-30H36Q44-20 44 0V40Q44 50 34 50H-34Q-44 50-44 40V0Q-44-20-36-30Z';
local glass = [
  k.path(jarShape) + k.outline(k.china.dark, 4) + { fill: k.linear([['0', '#FFFFFF', 0.22], ['1', '#BFE6FF', 0.06]], [0, 0], [1, 0]) },
  k.gleam('M-32-16V34', 6, 0.6),
  k.gleam('M30-12V8', 3, 0.5),
  k.plump(k.box(80, 22, 6, 0, -38), k.red, 3),
  k.tint(k.dots([[-24, -38, 3], [0, -38, 3], [24, -38, 3]]), '#FFFFFF', 0.8),
];
local jarBottom = k.tint(k.path(jarShape), k.china.shade, 0.5);
local jam(p) = [
  k.path('M-42-6Q0-14 42-6V40Q42 48 34 48H-34Q-42 48-42 40Z') + { fill: k.slope(p), opacity: 0.95 },
  k.pen('M-42-6Q0-14 42-6', p.light, 3),
];

// ---- The statue: a golden cupcake on a plinth, two cells by two, dug out of crumble a quarter at a time. Its pictures
// turn about the centre of the top-left quarter, where the view stands.
local trophy = [
  k.plump(k.box(150, 34, 8, 0, 84), k.walnut, 4),
  k.slab(k.box(120, 16, 4, 0, 62), k.gold, 2),
  k.plump(k.path('M-70-6H70L52 56H-52Z'), k.gold, 6),
  [k.pen(['M', x, '0L', 0.74 * x, 52], k.gold.shade, 5, 0.7) for x in [-48, -24, 0, 24, 48]],
  k.plump(k.path('M-84-2C-92-50-50-92 0-92S92-50 84-2C50 12-50 12-84-2Z'), k.gold { base: '#FFD54A' }, 6),
  k.pen('M-52-40Q-20-64 20-58M-30-14Q10-30 50-20', k.gold.light, 6, 0.8),
  k.plump(k.circle(10, -100, 20), k.red, 4),
  k.tube('M14-118Q22-140 38-144', k.leaf, 5),
  k.shine(-50, -44, 10, 20, 40),
  k.twinkle(60, -70, 22),
];
local crumble = [
  k.slab(k.box(118, 118, 10), k.dough { base: '#E8B46A' }, 3),
  k.tint(k.dots([[-30, -26, 7], [20, -34, 5], [32, 18, 8], [-18, 28, 6], [4, 0, 5], [-40, 10, 4]]), k.dough.shade, 0.6),
  k.tint(k.dots([[-26, -30, 3], [30, 14, 3], [-16, 24, 2.5]]), k.dough.light, 0.9),
];
local statueSprite(drawing) = { svg: k.centered(240, 240, k.place(0, 14, drawing, 0.88)), pivot: [0.25, 0.75] };

// ---- Juice bottles that fill as the pieces beside them go and then shoot along their neck. A bottle lies on two cells:
// the glass on its own and the long neck on the next one, the way it shoots; its pictures turn about its own cell.
local bottleShape = 'M-16-150H16V-46Q40-36 40-10V40Q40 52 28 52H-28Q-40 52-40 40V-10Q-40-36-16-46Z';
local fit(drawing) = k.place(0, 6, drawing, 0.88);
local tall(drawing) = { svg: k.centered(120, 240, k.place(0, 60, drawing)), pivot: [0.5, 0.25] };
local bottleGlass = [
  k.path(bottleShape) + k.outline(k.teal.dark, 4) + { fill: k.linear([['0', '#FFFFFF', 0.25], ['1', '#BFF5EC', 0.08]], [0, 0], [1, 0]) },
  k.slab(k.box(42, 10, 4, 0, -146), k.teal, 1.5, 2),
  k.gleam('M-30-6V36', 6, 0.6),
  k.gleam('M-8-136V-52', 3, 0.5),
];
local bottleBottom = k.tint(k.path(bottleShape), k.teal.shade, 0.35);
local cork = k.slab(k.box(26, 16, 3, 0, -158), k.wood, 2);
local corkTop = k.plump(k.box(34, 9, 3, 0, -169), k.walnut, 1.5, rim=2);
local label(hue) = fit([k.slab(k.box(60, 34, 6, 0, 22), k.cream, 2), foods.emblem(hue, 0, 22, 14)]);
local juice(p) = k.rect(-28, -28, 56, 56, 8) + { fill: k.slope(p) };
local sliced(drawing) = k.sprite(drawing, 56) + { border: 10, pivot: [0.5, 0] };

// ---- Collect boards: a baking tray two cells long whose four hollows fill with cookies as it is hit.
local tray = [
  k.plump(k.box(104, 226, 16), k.steel, 5),
  [k.tint(k.circle(0, y, 22), k.steel.shade, 0.8) for y in [-84, -28, 28, 84]],
  [k.pen(['M-18', y + 6, 'A22 22 0 0 0 18', y + 6], k.steel.light, 3, 0.8) for y in [-84, -28, 28, 84]],
  k.gleam('M-42-96V60', 4, 0.5),
];
local trayCookie = [
  k.plump(k.circle(0, 0, 21), k.dough, 3, rim=2),
  k.tint(k.dots([[-7, -6, 3.5], [7, -8, 3], [6, 7, 3.5], [-6, 8, 3]]), k.cocoa.base),
];

// ---- Plane hangars: a kitchen hutch with three paper planes of its colour on its shelves, sent off one a hit.
local hutch = [
  k.plump(k.path('M-50-30L0-54 50-30V48H-50Z'), k.wood, 5),
  k.slab(k.path('M-56-28L0-58 56-28 50-20 0-46-50-20Z'), k.red, 2),
  k.tint(k.box(80, 62, 6, 0, 12), k.walnut.dark, 0.85),
  k.slab(k.box(84, 6, 2, 0, 12), k.wood, 1.5, 2),
  k.shine(-38, -12, 3, 8, 10),
];
local hangarPlane(hue) = k.scaled(0.36, specials.plane(k.hue(hue)));

// ---- Item creators: a toaster with a slice of toast standing ready in its slot.
local toaster = [
  k.plump(k.path('M-46-10Q-46-30-26-30H26Q46-30 46-10V40Q46 48 38 48H-38Q-46 48-46 40Z'), k.teal, 5),
  k.tint(k.box(56, 8, 4, 0, -24), k.teal.dark),
  k.slab(k.box(10, 22, 3, 40, 10), k.steel, 1.5, 2),
  k.gleam('M-34-16V34', 5, 0.55),
];
local toast = [
  k.plump(k.path('M-22 20V-14Q-30-22-24-32-14-42 0-38 14-42 24-32 30-22 22-14V20Z'), k.dough, 3),
  k.tint(k.path('M-15 16V-12Q-21-18-17-26-10-33 0-30 10-33 17-26 21-18 15-12V16Z'), '#FFE3A8'),
];

k.elements({
  ItemCreatorBase: k.sprite(toaster),
  ItemCreatorBase_shadow: k.shadowOf([toaster, k.place(0, -26, toast)]),
  ItemCreator: k.sprite(toast, 80),
  PlaneFactoryBase: k.sprite(hutch),
  PlaneFactoryBase_shadow: k.shadowOf(hutch),
  PlaneFactoryRand: k.sprite(k.undecided([hutch, k.place(0, 4, hangarPlane(3))])),
  PlaneFactoryRand_shadow: k.shadowOf(hutch),
  CollectBoardTray: k.sprite(tray, [120, 240]),
  CollectBoardTray_shadow: k.shadowOf(tray, [120, 240]),
  CollectBoardCookie: k.sprite(trayCookie, 48),
  BottleGlass: tall(bottleGlass),
  BottleBottom: tall(bottleBottom),
  BottleCork: tall(cork),
  BottleCorkTop: tall(corkTop),
  Bottle_shadow: tall(k.place(1, 5, k.filtered(k.silhouette('#0B0A24', 0.5, 2), bottleGlass), 0.97)) + { scale: 0.5 },
  Statue: statueSprite(trophy),
  Statue_shadow: statueSprite(k.place(1, 5, k.filtered(k.silhouette('#0B0A24', 0.5, 2), trophy), 0.97)) + { scale: 0.5 },
  StatueCover: k.sprite(crumble),
  StatueEdge: k.sprite(k.tint(k.box(126, 126, 14), k.dough.dark, 0.55)),
  ChipsBag: k.sprite(bag),
  ChipsBag_shadow: k.shadowOf([bag, crisp(0)]),
  Chips1: k.sprite(crisp(-24)),
  Chips2: k.sprite(crisp(-8)),
  Chips3: k.sprite(crisp(8)),
  Chips4: k.sprite(crisp(24)),
  Chips5: k.sprite([bag, crisp(0)]),
  GrowHPBase: k.sprite(tin),
  GrowHP1: k.sprite(muffinTop(0.72)),
  GrowHP2: k.sprite(muffinTop(1)),
  GrowHP_shadow: k.shadowOf([tin, muffinTop(1)]),
  GrowHPCollect: k.sprite(cherry, 40),
  GrowHPSpark: k.sprite(k.twinkle(0, 0, 18, '#FFF6A8'), 40),
  LinkBase: k.sprite(dumpling),
  LinkTwine: k.sprite(twine),
  HoneyCreator_shadow: k.shadowOf(pot(k.gold)),
  JamJarGlass: k.sprite(glass),
  JamJarBottom: k.sprite(jarBottom),
  JamJar_shadow: k.shadowOf(glass),
}
+ { ['Link%d_%d' % [i, state]]: k.sprite(bead(state == 0), 32) for i in std.range(0, 3) for state in [0, 1] }
+ { ['Link%d_shadow' % hp]: k.shadowOf(dumpling) for hp in std.range(0, 5) }
+ k.numbered('HoneyCreator', k.hues, function(hue) k.sprite(pot(k.hue(hue))))
+ { HoneyCreator7: k.sprite(k.undecided(pot(k.stone))) }
+ k.numbered('BottleWine', k.hues, function(hue) sliced(juice(k.hue(hue))))
+ k.numbered('BottleTag', k.hues, function(hue) k.sprite(label(hue)))
+ { ['PlaneFactory%d%d' % [hue, slot]]: k.sprite(hangarPlane(hue), 48) for hue in k.hues for slot in [1, 2, 3] }
+ k.numbered('JamJarJam', k.hues, function(hue) k.sprite(jam(k.hue(hue)))), scale=1.25)
+ k.targets({ Chips: [bag, crisp(-16), crisp(16)], GrowHP: [tin, muffinTop(1)], GrowHPCollect: [tin, muffinTop(1), k.place(0, -40, cherry)], Link: dumpling, JamJarCollect: [jarBottom, jam(k.red), glass],
} + {
  ['JamJar%d' % hue]: [jarBottom, jam(k.hue(hue)), glass] for hue in k.hues
} + { Statue: k.scaled(0.5, trophy) }
  + { ['HoneyCreator%d' % h]: pot(k.hue(h)) for h in k.hues }
  + { ['Bottle%d' % h]: k.place(0, 50, k.scaled(0.62, [bottleBottom, k.place(0, 22, juice(k.hue(h))), bottleGlass, label(h), cork, corkTop])) for h in k.hues })
