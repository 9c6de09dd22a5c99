// The order challenge's menu: a claimed reward's tick, and the stage cards.
local k = import 'board/art/kit.libsonnet';

local card(p) = [
  k.slab(k.rect(-60, -70, 120, 140, 18), k.cream, 3),
  k.flat(k.rect(-60, -70, 120, 34, 16), p, rim=2),
  // Ruled low on the sheet, clear of the stage number above.
  k.pen('M-40 32H40M-40 46H40M-40 58H20', k.stone.base, 4),
];

{
  scale: 2,
  sprites: {
    Symbol_Mark_V: k.sprite(k.raised([k.slab(k.circle(0, 0, 40), k.green, 3), k.pen('M-20 0L-6 16 22-16', '#FFFFFF', 11)], 2), 100),
    StageCard: k.sprite(k.raised(card(k.orange), 2), [140, 160]),
    StageCardDone: k.sprite(k.raised(card(k.stone), 2), [140, 160]),
  },
}
