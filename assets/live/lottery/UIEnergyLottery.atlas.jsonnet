// The prize wheel: eight coloured slices, its rim and hub, the pointer, the energy bolt and the bag that stands for a
// prize of several things.
local gifts = import '../rewards/gifts.libsonnet';
local k = import 'board/art/kit.libsonnet';

local radius = 300;
local slices = [k.red, k.gold, k.blue, k.leaf, k.purple, k.orange, k.teal, k.pink];
// Slot i sits at -45 × (1 + i) degrees, so the slices are centred there.
local slice(i) =
  local from = (-45 * (1 + i) - 22.5 - 90) * 3.141592653589793 / 180;
  local to = (-45 * (1 + i) + 22.5 - 90) * 3.141592653589793 / 180;
  local p = slices[i];
  k.path(['M0 0L', radius * std.cos(from), radius * std.sin(from),
          'A', radius, radius, 0, 0, 1, radius * std.cos(to), radius * std.sin(to), 'Z'])
  + { fill: k.linear([[0, p.light], [0.5, p.base], [1, p.shade]], [0.2, 0], [0.8, 1]),
      stroke: '#FFF4D9', stroke_width: 6 };

local wheel = [
  [slice(i) for i in std.range(0, 7)],
  k.circle(0, 0, radius) + { fill: 'none', stroke: '#FFF4D9', stroke_width: 8 },
];
local rim = [
  k.circle(0, 0, radius + 26) + { fill: 'none', stroke: k.gold.dark, stroke_width: 44 },
  k.circle(0, 0, radius + 26) + { fill: 'none', stroke: k.gold.base, stroke_width: 34 },
  [k.place(0, 0, k.rivet(0, -(radius + 26), k.cream, 8), 1, 45 * i + 22.5) for i in std.range(0, 7)],
];
local hub = [k.plump(k.circle(0, 0, 62), k.gold, 4, rim=4), k.place(0, 2, k.letters(0, 0, 46, 'GO', k.gold.dark))];
local pointer = k.plump(k.path('M0 70L-38-18Q-40-60 0-62 40-60 38-18Z'), k.red, 4, rim=4);
local bolt = k.plump(k.path('M10-56L-30 8H-4L-14 56 30-12H4Z'), k.gold, 3, rim=3);
local bag = [
  k.place(-18, 8, k.scaled(0.5, gifts.whole(k.purple))),
  k.place(26, 22, k.scaled(0.4, gifts.whole(k.blue))),
  k.twinkle(-40, -40, 12),
];

{
  scale: 1,
  sprites: {
    Wheel: k.sprite(wheel, 2 * radius + 20),
    WheelRim: k.sprite(rim, 2 * radius + 110),
    WheelHub: k.sprite(hub, 150),
    Pointer: k.sprite(pointer, [100, 150]),
    Energy: k.sprite(bolt, 130),
    Props: k.sprite(bag, 150) + { scale: 1.5 },
  },
}
