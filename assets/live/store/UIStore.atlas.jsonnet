// The shop's coin piles, from a handful to a chest, and the ribbons of the featured gift box.
local k = import 'board/art/kit.libsonnet';
local specials = import 'board/art/specials.libsonnet';

local coin(x, y, scale=0.5) = k.place(x, y, specials.coin(), scale);
local stack(x, y, count) = [coin(x, y - 9 * i, 0.46) for i in std.range(0, count - 1)];
local chest = [
  k.slab(k.box(150, 80, 10, 0, 34), k.wood, 3, 3),
  k.flat(k.box(150, 14, 0, 0, 10), k.gold, rim=2),
  k.rivet(0, 34, k.gold, 7),
];
local piles = [
  [coin(-18, 10), coin(16, 4), coin(-2, -16)],
  [stack(-30, 26, 3), stack(24, 26, 2), coin(-2, -4)],
  [stack(-42, 30, 4), stack(0, 30, 5), stack(42, 30, 3)],
  [stack(-52, 34, 5), stack(-14, 34, 7), stack(24, 34, 6), stack(58, 34, 4)],
  [k.place(0, 20, chest), stack(-40, -10, 3), stack(0, -18, 4), stack(40, -10, 3)],
  [k.halo(0, -10, 90, '#FFE98A'), k.place(0, 24, k.scaled(1.1, chest)), stack(-48, -14, 4), stack(-8, -26, 6),
   stack(34, -20, 5), stack(64, -4, 3), k.twinkle(-60, -60, 12), k.twinkle(58, -70, 9)],
];

local ribbon(p) = [
  k.slab(k.path('M-130-30H130L110 0 130 30H-130L-110 0Z'), p, 3, 3),
  k.shine(-60, -16, 50, 5, 0, 0.5),
];

{
  scale: 1.5,
  sprites: {
    ['BankGlod-%d' % (i + 1)]: k.sprite(piles[i], 200)
    for i in std.range(0, std.length(piles) - 1)
  } + {
    Pupple: k.sprite(ribbon(k.purple), [280, 80]) + { border: [40, 0, 40, 0] },
    Red: k.sprite(ribbon(k.red), [280, 80]) + { border: [40, 0, 40, 0] },
    Blue: k.sprite(ribbon(k.blue), [280, 80]) + { border: [40, 0, 40, 0] },
  },
}
