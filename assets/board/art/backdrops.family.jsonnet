// The street behind the board, out of focus: by day, and lit up for the evening.
local k = import 'kit.libsonnet';

local ground = 110;

local tree(x, y, scale) = k.place(x, y, scale=scale, children=[
  k.tint(k.ellipse(12, 0, 52, 10), k.ink, 0.15),
  k.tint(k.path('M-9 2-6-70H6L9 2Z'), k.walnut.base),
  k.dots([[32, -82, 36], [-32, -84, 38], [0, -124, 44], [2, -80, 38]]) + { fill: k.ball(k.green) },
]);

local awning(width, color) = [
  k.tint(k.path(['M', -width / 2 + i * width / 8, '-92h', width / 8, 'v24a', width / 16, '9 0 0 1', -width / 8, '0Z']),
         if i % 2 == 0 then color else '#FFFAEB')
  for i in std.range(0, 7)
];

local shop(x, width, height, wall, p, glass) = k.place(x, ground, [
  k.rect(-width / 2, -height, width, height) + { fill: k.linear([k.lighten(wall, 0.25), wall], [0, 0], [1, 1]) },
  k.path(['M', -width / 2 - 10, -height, 'l24-52H', width / 2 - 14, 'l24 52Z']) + { fill: k.slope(p) },
  [
    [k.box(28, 38, 8, side * width / 4, y) + k.outline('#FFFAEB', 4) + { fill: glass }, k.tint(k.box(36, 8, 4, side * width / 4, y + 22), k.leaf.base)]
    for side in [-1, 1]
    for y in if height > 220 then [-132, -196] else [-132]
  ],
  k.rect(-width / 2 + 12, -72, width / 2, 52, 4) + k.outline('#FFFAEB', 4) + { fill: glass },
  k.tint(k.rect(width / 2 - 46, -70, 32, 70, 4), p.shade),
  awning(width, p.base),
]);

local table(x, y, p) = k.place(x, y, [
  k.tint(k.ellipse(8, 0, 56, 10), k.ink, 0.14),
  k.pen('M0 0V-100M-44 0V-44M-44-20h16V0M44 0V-44M44-20H28V0', k.walnut.base, 4),
  k.tint(k.ellipse(0, -34, 30, 8), '#FFFFFF'),
  k.path('M-62-88Q0-150 62-88Z') + { fill: k.slope(p) },
  k.tint(k.path('M-22-88Q0-150 22-88Z'), '#FFFAEB'),
]);

local garland(trinket) = k.mirrored([
  k.pen('M-520-232Q-260-140 0-240', k.walnut.shade, 1.5),
  [
    local t = i / 14;
    k.place(520 * t - 520, -232 + 184 * t - 192 * t * t, trinket(k.spectrum[i % 6]))
    for i in std.range(0, 13)
  ],
]);

local street(sky, glass) = [
  k.box(1100, 600) + { fill: k.linear(sky, [0, 0], [0, 0.65]) },
  [
    k.place(at[0], at[1], k.dots([[0, 0, 26], [30, 8, 20], [-30, 9, 18], [54, 14, 12]]) + { fill: '#FFFFFF', opacity: 0.7 })
    for at in [[-330, -200], [-60, -150], [250, -190], [470, -215]]
  ],
  k.tint(k.path('M-560 0Q-380-110-160-20T200-30 560-40V140H-560Z'), '#9AD48A'),
  shop(-455, 150, 236, '#FFD9A3', k.red, glass),
  shop(-300, 140, 176, '#C4EBDD', k.teal, glass),
  shop(-110, 150, 180, '#FFE9B8', k.orange, glass),
  shop(110, 150, 230, '#F5D0DC', k.purple, glass),
  shop(305, 140, 176, '#FFF0C2', k.blue, glass),
  shop(460, 150, 236, '#FFCDB8', k.teal, glass),
  k.rect(-560, ground, 1120, 200) + { fill: k.linear(['#E8CFA3', '#F7E6C4']) },
  [k.tint(k.box(46, 10, 5, 74 * column + 37 * (row % 2), ground + 24 + 26 * row), '#D9B98A', 0.5) for row in std.range(0, 4) for column in std.range(-7, 7)],
  tree(-215, 128, 0.95),
  tree(215, 128, 0.95),
  tree(525, 190, 1.1),
  table(-395, 215, k.orange),
  table(370, 220, k.red),
  k.mirrored(k.dots([[-500, 250, 46], [-440, 272, 38], [-290, 282, 40]]) + { fill: k.ball(k.leaf) }),
];

// The blur thins out towards the picture's edges, where the sharp drawing beneath keeps it opaque.
local backdrop(name, drawing) = k.atlas(name, {
  Background: k.tile([drawing, k.filtered(k.blur(3.2), drawing)], [1024, 512]),
}, { pixelsPerUnit: 100 });

backdrop('Background', [
  street(['#58BDF0', '#A8E3F7', '#FFF0CF'], '#8FD3F0'),
  garland(function(p) k.tint(k.path('M-11 0H11L0 26Z'), p.base)),
  k.tint(k.box(1100, 600), '#23305E', 0.16),
]) + backdrop('BackgroundConsencutivePass', [
  street(['#3B2F8F', '#B55BB0', '#FFB070'], '#FFE873'),
  k.tint(k.box(1100, 600), '#35196B', 0.45),
  garland(function(p) [k.halo(0, 10, 26, p.light, 0.6), k.tint(k.circle(0, 10, 8), p.light)]),
  [k.halo(x, 64, 60, '#FFD95C', 0.45) for x in [-480, -325, 280, 435]],
])
