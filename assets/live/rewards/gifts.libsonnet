// Gift boxes in three parts, so that a window can lift the lid off the body: the body with its ribbon, the lid with
// its bow, and the soft shadow that the box stands on. Light comes from the top left.
local k = import 'board/art/kit.libsonnet';

{
  body(p, ribbon=k.gold):: [
    k.slab(k.box(216, 150, 14, 0, 12), p, 3, 3),
    k.flat(k.box(38, 150, 0, 0, 12), ribbon, rim=2),
    k.shine(-74, -26, 10, 26, 0, 0.55),
    k.twinkle(66, 50, 9),
  ],
  lid(p, ribbon=k.gold):: [
    k.place(0, -26, k.bow(ribbon), 2.1),
    k.raised([k.slab(k.box(240, 52, 14, 0, 8), p, 3, 3), k.flat(k.box(42, 52, 0, 0, 8), ribbon, rim=2)], 3),
    k.shine(-84, 0, 26, 7, 0, 0.7),
  ],
  shadow:: [k.ellipse(0, 0, 130, 22) + { fill: k.radial([[0, '#0B3A3A', 0.45], [1, '#0B3A3A', 0]]) }],

  // An open box: the body with the lid tipped back and light rising out of it.
  open(p, ribbon=k.gold):: k.scaled(0.85, [
    k.halo(0, -30, 120, '#FFF2A8', 0.9),
    k.place(48, -84, k.turned(24, $.lid(p, ribbon)), 0.66),
    $.body(p, ribbon),
  ]),
  whole(p, ribbon=k.gold):: k.scaled(0.85, [$.body(p, ribbon), k.place(0, -78, $.lid(p, ribbon))]),
}
