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

local boosterIcons = import 'boosters.libsonnet';
local boosters = boosterIcons.drawings;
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
  [booster + '_1']: boosterIcons.locked(boosters[booster])
  for booster in std.objectFields(boosters)
};

{
  scale: boosterIcons.scale,
  sprites: { [name]: boosterIcons.sprite(icons[name]) for name in std.objectFields(icons) },
}
