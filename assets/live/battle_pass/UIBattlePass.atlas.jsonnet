// The battle pass: the crown of the pass level, the reached and unreached level flags, and the VIP lock.
local k = import 'board/art/kit.libsonnet';

local flag(p) = [k.slab(k.path('M-30-30H30V24L0 40-30 24Z'), p, 3), k.shine(-14, -14, 5, 12, 20)];

{
  scale: 2,
  sprites: {
    Crown: k.sprite(k.raised([
      k.slab(k.path('M-50 30L-58-26-28 0 0-40 28 0 58-26 50 30Z'), k.gold, 3),
      k.rivet(-28, 12, k.red, 6), k.rivet(0, 10, k.blue, 7), k.rivet(28, 12, k.green, 6),
      k.shine(-24, -4, 5, 12, 30),
    ], 2), 140),
    LevelReached: k.sprite(k.raised(flag(k.green), 2), 90),
    LevelLocked: k.sprite(k.raised(flag(k.stone), 2), 90),
    Lock: k.sprite(k.raised([k.pen('M-14-6V-20Q0-40 14-20V-6', k.steel.dark, 7), k.slab(k.rect(-22, -8, 44, 36, 8), k.gold, 2)], 2), 70),
  },
}
