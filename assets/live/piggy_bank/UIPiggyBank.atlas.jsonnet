// The piggy bank of each tier, plain, with its slot open, and closed up; and the parrot that cheers a filled bank.
local k = import 'board/art/kit.libsonnet';

local tiers = [k.pink, k.gold, k.purple];

local pig(p, state) = [
  k.place(-40, 46, k.slab(k.rect(-9, -10, 18, 24, 7), p, 2)),
  k.place(36, 46, k.slab(k.rect(-9, -10, 18, 24, 7), p, 2)),
  k.plump(k.ellipse(0, 4, 74, 56), p, 4),
  k.slab(k.path('M-46-40L-34-70-18-46Z'), p, 2),
  k.slab(k.path('M20-46L34-70 46-40Z'), p, 2),
  k.place(58, 10, k.slab(k.ellipse(0, 0, 18, 14), p, 2)),
  k.dots([[54, 8, 3], [63, 8, 3]]) + k.fill(p.dark),
  k.eyes(24, -14, 22),
  k.shine(-36, -20, 10, 22, 30),
] + (
  if state == 'Open' then [k.flat(k.rect(-26, -58, 52, 12, 5), k.iron), k.halo(0, -70, 34, '#FFE98A'),
                           k.place(0, -74, k.slab(k.circle(0, 0, 14), k.gold, rim=2))]
  else if state == 'Close' then [k.flat(k.rect(-26, -58, 52, 12, 5), k.iron), k.rivet(-18, -52, k.steel, 4), k.rivet(18, -52, k.steel, 4),
                                 k.pen('M-24-52H24', k.steel.dark, 3)]
  else [k.flat(k.rect(-22, -56, 44, 8, 4), k.iron)]
);

local parrot = [
  k.slab(k.path('M-8 40Q-34 60-40 90L-20 78-14 96 0 72Z'), k.blue, 2),
  k.plump(k.ellipse(0, 10, 34, 44), k.green, 3),
  k.slab(k.path('M-30 0Q-56 20-46 54-20 40-18 10Z'), k.leaf, 2),
  k.plump(k.circle(6, -36, 28), k.red, 3),
  k.slab(k.path('M28-40Q48-34 40-16 34-26 24-26Z'), k.gold, 2),
  k.eyes(10, -42, 14),
  k.shine(-6, -50, 6, 12, 30),
];

{
  scale: 2,
  sprites: k.merge([
    {
      [std.join('_', ['Deposit', std.toString(t + 1)] + (if state == '' then [] else [state]))]:
        k.sprite(k.raised(pig(tiers[t], state), 2), [190, 170])
      for state in ['', 'Open', 'Close']
    }
    for t in std.range(0, 2)
  ]) + {
    Parrot: k.sprite(k.raised(parrot, 2), [140, 200]),
  },
}
