// The six plain pieces, which also serve as the emblems of their colours.
local k = import 'kit.libsonnet';

local tomato = [
  k.plump(k.path('M0-33C12-44 34-40 44-24 56-4 50 24 32 38 16 50-16 50-32 38-50 24-56-4-44-24-34-40-12-44 0-33Z'), k.red, 5),
  k.pen('M20-22Q33-8 30 12M-14-20Q-20-12-21-3', k.red.shade, 3, 0.3),
  k.pen('M14 39Q34 33 42 14', '#FF9B6B', 3.5, 0.6),
  k.raised(k.slab(k.path('M0-36Q-12-47-25-42L-14-33Q-27-28-28-16L-7-24Q-6-13 3-8L9-24Q19-17 30-20 26-30 16-33L25-43Q10-46 0-36Z'), k.leaf, 1.5, 2)),
  k.tube('M0-31Q0-43 7-49', k.leaf, 5),
  k.shine(-33, -3, 6.5, 13, 14),
  k.tint(k.circle(-31, 17, 3), '#FFFFFF', 0.5),
];

local cup = [
  k.slab(k.ellipse(-3, 37, 45, 12), k.blue { base: '#7CCBFF' }),
  k.tint(k.ellipse(-2, 37, 25, 6), k.blue.shade, 0.6),
  k.tube('M28-15C58-22 56 19 21 18', k.blue, 8),
  k.plump(k.path('M-46-28C-48 16-29 38-6 38S36 16 34-28Z'), k.blue, 4),
  k.pen('M-44-4Q-6 16 32-4', '#FFFFFF', 5, 0.9) + { stroke_dasharray: '0 11.4', stroke_dashoffset: -6 },
  k.flat(k.ellipse(-6, -29, 40, 15), k.blue, k.linear(['#FFFFFF', '#B5E3FF']), 2.5),
  k.ellipse(-6, -28, 33, 10) + { fill: k.linear(['#5E2F14', '#B87538']) },
  k.tint(k.path('M-6-21C-28-28-14-36-6-30 2-36 16-28-6-21Z'), '#FFEFD1'),
  k.shine(-31, 13, 4, 11, -32, 0.7),
];

local pear = [
  k.tube('M1-36Q0-45-6-51', k.walnut, 4),
  k.plump(k.path('M0-40C18-40 18-21 26-10 51 20 37 50 0 50S-51 20-26-10C-18-21-18-40 0-40Z'), k.green, 5),
  k.pen('M12 42Q29 38 33 22', '#C8F566', 3.5, 0.6),
  k.tint(k.dots([[17, 14, 1.7], [23, 22, 1.5], [13, 25, 1.7]]), k.green.shade, 0.6),
  k.raised(k.slab(k.path('M3-41Q15-59 35-46 21-29 3-41Z'), k.leaf, 1.5, 2)),
  k.pen('M7-42Q17-46 27-45', k.leaf.dark, 1.5, 0.6),
  k.shine(-22, 13, 6, 13, 22),
  k.shine(-7, -26, 3, 6, 16),
];

local cheese =
  local side = k.path('M-49 0 49-10V8A7 8 0 0 0 49 24V33Q49 37 45 37.5L-45 47Q-49 47-49 43Z');
  local top = k.path('M-49 0 16-44Q46-35 49-10Z');
  local hole(x, y, rx, ry=rx) = [
    k.tint(k.ellipse(x + 0.7, y + 1.3, rx, ry), k.yellow.light),
    k.ellipse(x, y, rx, ry) + { fill: k.linear(['#C97C00', '#F7B814'], [0.2, 0], [0.7, 1]) },
  ];
  [
    k.rim(k.group([side, top]), k.yellow.dark),
    side { fill: k.linear(['#FFE34D', '#FFCB1F', '#F5AD0A'], [0, 0], [0.6, 1]), filter: k.bevel(k.yellow) },
    top { fill: k.linear(['#FFFCCC', '#FFE963'], [0.3, 0], [0.7, 1]) },
    k.gleam('M-44-0.5 45-9.5', 3, 0.9),
    hole(-25, 23, 10),
    hole(7, 10, 7),
    hole(23, 26, 6.5),
    hole(-3, 33, 3.5),
    hole(32, 3, 3.5),
    hole(17, -26, 10, 5),
    hole(-7, -15, 5.5, 3),
  ];

local grapes = [
  k.tube('M1-30Q1-43 8-50', k.walnut, 4),
  [
    [k.plump(k.circle(at[0], at[1], 16.5), k.purple, 2.5, rim=2.2), k.shine(at[0] - 6, at[1] - 7, 3.5, 5, 40)]
    for at in [[0, 34], [-17, 12], [17, 12], [-31, -13], [31, -13], [0, -24], [0, -3]]
  ],
  k.raised(k.slab(k.path('M-2-38Q-17-58-38-43-21-25-2-38Z'), k.leaf, 1.5, 2)),
  k.pen('M-7-39Q-18-44-29-42', k.leaf.dark, 1.5, 0.6),
];

local doughnut =
  local holed(outline, rx, ry) =
    k.path([outline, 'M', -rx, -3, 'a', rx, ry, '0 1 0', 2 * rx, '0a', rx, ry, '0 1 0', -2 * rx, '0Z']) + { fill_rule: 'evenodd' };
  local glaze = 'M-46-5C-44-59 44-59 46-5 47 13 37 12 34 22S18 23 11 33-8 26-18 30-29 16-37 15-47 5-46-5Z';
  [
    k.plump(holed('M-49 1a49 47 0 1 0 98 0 49 47 0 1 0-98 0Z', 13, 11), k.dough, 4),
    k.raised(holed(glaze, 18, 16) + { fill: k.ball(k.orange { light: '#FFB84D', base: '#FF8614' }), filter: k.bevel(k.orange) }, 1.5),
    k.raised(k.pen('M-2-33l8-1M24-25l5 6M32 3l-4 7M-29 3l5 6M1 21l8-2', '#FFF8E3', 4.5), 1),
    k.pen('M15-30v.1M35-10v.1M19 15v.1M-13 19v.1M-35-8v.1', '#A33F08', 4.5),
    k.shine(-24, -26, 5, 13, 48),
  ];

local all = [tomato, cup, pear, cheese, grapes, doughnut];

{
  food(hue): all[hue - 1],
  // The food on a cream disc, which reads on any colour.
  emblem(hue, x, y, radius): [
    k.circle(x, y, radius) + k.outline(k.hue(hue).dark, 2) + { fill: k.ball(k.cream) },
    k.place(x, y, all[hue - 1], radius / 64),
  ],
}
