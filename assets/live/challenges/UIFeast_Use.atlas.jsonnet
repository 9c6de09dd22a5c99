// The feast's plates: "Dinnerplate" and the streak level, 0 to 3, the richer the higher, and each covered as "_Close".
local k = import 'board/art/kit.libsonnet';

local rims = [k.steel, k.teal, k.gold, k.red];

local plate(level) = [
  k.plump(k.ellipse(0, 8, 76, 40), k.china, 3),
  k.tint(k.ellipse(0, 6, 56, 27), k.china.light),
  k.pen('M-66 10Q0 46 66 10', rims[level].base, 5),
] + (if level > 0 then [k.twinkle(40 + 6 * i, -14 - 8 * i, 6) for i in std.range(1, level)] else []);

local cloche(level) = [
  plate(level),
  k.slab(k.path('M-62 8Q-60-56 0-60 60-56 62 8Z'), k.steel, 3),
  k.shine(-28, -30, 8, 20, 30),
  k.slab(k.circle(0, -62, 9), rims[level], rim=2),
];

{
  scale: 2,
  sprites: k.merge([
    {
      ['Dinnerplate%d' % level]: k.sprite(k.raised(plate(level), 2), [170, 110]),
      ['Dinnerplate%d_Close' % level]: k.sprite(k.raised(cloche(level), 2), [170, 150]),
    }
    for level in std.range(0, 3)
  ]),
}
