// The streak's challenge hearts, lit and spent, and the chef who cheers the run on.
local k = import 'board/art/kit.libsonnet';

local spirit(p) = [
  k.plump(k.path('M0 40C-22 26-44 8-44-14-44-38-12-44 0-20 12-44 44-38 44-14 44 8 22 26 0 40Z'), p, 4),
  k.place(0, -6, k.slab(k.path('M0-22L6-6 22-6 9 4 14 20 0 10-14 20-9 4-22-6-6-6Z'), k.gold, 1.5)),
  k.shine(-22, -20, 6, 12, 30),
];

local chef = [
  k.slab(k.path('M-48 150Q-56 60 0 56 56 60 48 150Z'), k.cream, 3),
  k.flat(k.rect(-8, 60, 16, 90), k.red, rim=1.5),
  k.plump(k.circle(0, 20, 40), k.dough, 3),
  k.eyes(0, 14, 28),
  k.pen('M-12 34Q0 44 12 34', k.cocoa.dark, 3.5),
  k.slab(k.path('M-40-10Q-50-40-26-46-20-70 0-66 20-70 26-46 50-40 40-10Z'), k.china, 3),
];

{
  scale: 2,
  sprites: {
    Spirit: k.sprite(k.raised(spirit(k.red), 2), 96),
    Spirit_Gray: k.sprite(k.faded(0.7, k.filtered(k.saturate(0), spirit(k.red))), 96),
    Chef: k.sprite(k.raised(chef, 2), [150, 240]),
  },
}
