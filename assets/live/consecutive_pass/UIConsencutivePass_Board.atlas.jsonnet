// The milestone bags of the streak, "Giftbag_" and the milestone from 1, richer the further along.
local k = import 'board/art/kit.libsonnet';

local paints = [k.teal, k.blue, k.purple, k.red, k.orange, k.gold, k.pink, k.green, k.red, k.purple];

local bag(p) = [
  k.slab(k.path('M-30-2Q-38 40-26 46H26Q38 40 30-2Z'), p, 3),
  k.slab(k.path('M-26-6Q0-24 26-6 20 4 0 0-20 4-26-6Z'), p, 2),
  k.place(0, -14, k.bow(k.gold), 1),
  k.shine(-14, 16, 4, 10, 20),
];

{
  scale: 2,
  sprites: { ['Giftbag_%d' % n]: k.sprite(k.raised(bag(paints[(n - 1) % 10]), 2), 96) for n in std.range(1, 10) },
}
