// The reward bags of the challenge ladders, one a reward from "Gift-Bag_02" on (the reward's index plus 2 after "Gift-Bag_0"), and each opened as "_get".
local k = import 'board/art/kit.libsonnet';

local paints = [k.red, k.blue, k.green, k.purple, k.orange, k.pink, k.teal];

local bag(p, open) = [
  k.slab(k.path('M-34-6Q-42 44-30 50H30Q42 44 34-6Z'), p, 3),
  k.pen('M-26 14Q0 22 26 14', p.shade, 3),
  k.flat(k.rect(-7, -6, 14, 56), k.gold, rim=1.5),
] + (
  if open then [
    k.halo(0, -22, 30, '#FFF3A0'),
    k.place(-14, -24, k.slab(k.circle(0, 0, 11), k.gold, rim=2)),
    k.place(12, -30, k.slab(k.circle(0, 0, 9), k.gold, rim=2)),
    k.twinkle(-26, -40, 7),
    k.twinkle(24, -48, 6),
  ] else [
    k.slab(k.path('M-30-10Q0-30 30-10 24 0 0-4-24 0-30-10Z'), p, 2),
    k.place(0, -16, k.bow(k.gold), 1.1),
    k.shine(-18, 16, 5, 12, 20),
  ]
);

{
  scale: 2,
  sprites: k.merge([
    {
      ['Gift-Bag_0%d' % n]: k.sprite(k.raised(bag(paints[(n - 2) % 7], false), 2), 110),
      ['Gift-Bag_0%d_get' % n]: k.sprite(k.raised(bag(paints[(n - 2) % 7], true), 2), 110),
    }
    for n in std.range(2, 20)
  ]),
}
