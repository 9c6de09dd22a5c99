// The icons of everything that a player can own or be given, by the names of `PurchasedItem`.
local k = import 'board/art/kit.libsonnet';
local specials = import 'board/art/specials.libsonnet';

local heart = [
  k.plump(k.path('M0 47C-22 33-51 12-51-15-51-44-14-54 0-26 14-54 51-44 51-15 51 12 22 33 0 47Z'), k.red, 5, rim=3),
  k.pen('M12 32Q34 17 41-2', '#FF9B6B', 3.5, 0.6),
  k.shine(-31, -21, 7, 13, 38),
];
local infinity = 'M0 0C-10-16-27-13-27 0S-10 16 0 0 27-13 27 0 10 16 0 0Z';
local endlessHeart = [heart, k.pen(infinity, k.red.dark, 13), k.pen(infinity, '#FFFFFF', 7)];

local mallet = k.place(-2, 3, angle=36, children=[
  k.plump(k.rect(-8, -16, 16, 72, 8), k.wood, 2, k.barrel(k.wood)),
  k.slab(k.rect(-9.5, 28, 19, 29, 8), k.teal),
  k.slab(k.rect(-31, -42, 62, 38, 8), k.red, 3),
  k.mirrored(k.slab(k.rect(-40, -45, 15, 44, 6), k.gold)),
  k.gleam('M-17-34H15'),
]);

local cutlery =
  local handle = [k.slab(k.rect(-8, 12, 16, 47, 8), k.red), k.rivet(0, 24, k.gold, 2.5), k.rivet(0, 46, k.gold, 2.5)];
  [
    k.turned(36, [k.slab(k.path('M-7 14V-58C14-52 19-22 14-2L6 3V14Z'), k.steel), k.gleam('M-1-47V-10', 3), handle]),
    k.raised(k.turned(-36, [
      k.slab(k.path('M-4 14V-10Q-16-15-16-29L-14-55H-9.5L-8-31H-3.5L-2.5-57H2.5L3.5-31H8L9.5-55H14L16-29Q16-15 4-10V14Z'), k.steel, 1.5, 2.2),
      handle,
    ])),
  ];

local ovenGlove =
  local mitten = k.path('M-22 32C-24 22-34 16-43 2-52-14-34-24-23-6-30-64 42-68 36-6 35 10 29 20 28 32Z');
  k.place(2, 1, angle=12, children=[
    k.plump(mitten, k.orange, 4),
    k.within(mitten, k.mirrored([k.pen(['M-60', y, 'l120 120'], k.orange.shade, 2, 0.7) + { stroke_dasharray: '4 4' } for y in [-120, -96, -72, -48, -24]])),
    k.raised(k.slab(k.rect(-28, 28, 62, 22, 8), k.cream)),
    k.pen('M-20 39H27', k.red.base, 5) + { stroke_dasharray: '3 8' },
    k.shine(-9, -33, 5, 12, 28),
  ]);

local gift = [
  k.slab(k.rect(-38, -8, 76, 57, 7), k.purple, 3),
  k.flat(k.rect(-8, -8, 16, 57), k.gold, rim=1.5),
  k.raised([k.slab(k.rect(-45, -27, 90, 25, 7), k.purple), k.flat(k.rect(-9, -27, 18, 25), k.gold, rim=1.5)], 3),
  k.place(0, -30, k.bow(k.gold), 1.2),
  k.twinkle(-23, 20, 8),
  k.twinkle(24, 32, 6),
];

local clock = k.place(31, 31, [
  k.slab(k.circle(0, 0, 21), k.teal),
  k.tint(k.circle(0, 0, 15), '#FFFFFF'),
  k.pen('M0-10V0L7 5', k.teal.dark, 3.5),
]);

local boosters = {
  ItemPreGame_AddBomb: [k.place(-22, -14, specials.bomb(2), [-0.64, 0.64]), k.place(12, 10, specials.bomb(3), 0.8)],
  ItemPreGame_AddEatColor: specials.rainbowBall,
  ItemPreGame_MaxColorToPlane: [
    k.place(-22, -24, specials.plane(k.yellow), 0.52),
    k.place(27, 24, specials.plane(k.blue), 0.52),
    k.place(2, -2, specials.plane(k.red), 0.88),
  ],
  ItemInGame_Hammer: mallet,
  ItemInGame_KnifeFork: cutlery,
  ItemInGame_Glove: ovenGlove,
};
local timed(booster) = [k.place(-4, -4, boosters[booster], 0.92), clock];
local timedBoosters = {
  ItemPreGame_AddBomb: 'ItemPreGame_AddBomb',
  ItemPreGame_AddEatColor: 'ItemPreGame_AddEatColor',
  ItemPreGame_AddPlane: 'ItemPreGame_MaxColorToPlane',
};

local icons = boosters {
  Item_Coin: specials.coin(),
  Star: specials.star,
  Item_Heart: heart,
  Item_Hearts: heart,
  Item_AddOneHeart: [heart, k.letters(-1, -3, 44, '+1', k.red.dark)],
  ItemConsencutivePass_BuyHeart: [k.mirrored(k.place(-34, 8, k.slab(k.path('M10-14Q-8-34-22-28-22-4-8 8 2 14 12 8Z'), k.gold))), k.scaled(0.78, heart)],
  Item_InfiniteHeart: endlessHeart,
  ItemPreGame_AddPlane: specials.plane(k.red),
  ItemPreGame_SingleBomb: specials.bomb(2),
  ItemPreGame_PlusStep: specials.moveToken('+3'),
  ItemAfterGame_PlusStep: specials.moveToken('+5'),
  ItemAfterGame_PlusStep10: specials.moveToken('+10'),
  ItemPackage_1: gift,
} + {
  ['Item_InfiniteHeart%dMin' % minutes]: endlessHeart
  for minutes in [15, 30, 60, 120]
} + {
  [booster + '_Time']: timed(booster)
  for booster in std.objectValues(timedBoosters)
} + {
  ['%s_%d' % [item, minutes]]: timed(timedBoosters[item])
  for item in std.objectFields(timedBoosters)
  for minutes in [15, 30, 60]
} + {
  [booster + '_1']: k.faded(0.75, k.filtered(k.saturate(0), boosters[booster]))
  for booster in std.objectFields(boosters)
};

{
  scale: 2,
  sprites: { [name]: k.sprite(k.raised(icons[name], 2), 124) for name in std.objectFields(icons) },
}
