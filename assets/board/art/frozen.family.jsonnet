// Strong ice, which covers a region of cells as one sheet with a frosted rim round it, and the last single pieces that
// the plain view draws: match bombs, plane designs, salmon slices and the strong ice that flies to the targets.
local edges = import 'edges.libsonnet';
local k = import 'kit.libsonnet';
local specials = import 'specials.libsonnet';

// ---- The sheet: each cell of the region gets the middle; the quarters round it carry the rim, which is named for the
// side of the quarter that the region lies on.
local rim = [[15, '#10233B40'], [12, '#3585C2'], [9, '#8FD8FF'], [5, '#FFFFFF'], [2, '#D8F4FF']];
local centre = [
  k.tint(k.box(120, 120), '#BFEAFF', 0.72),
  k.tint(k.box(120, 120), '#FFFFFF', 0.12),
  k.pen('M-44-30L-14-48M-30 40L-4 26M18-12L44-28', '#FFFFFF', 4, 0.7),
  k.tint(k.dots([[30, 30, 3], [-20, 0, 2.5], [6, -40, 2], [42, 8, 2]]), '#FFFFFF', 0.8),
];
local sides = { Top: 0, Right: 90, Bottom: 180, Left: 270 };
// Every corner of a cell has two names for its straight rims, one for each of the sides that meet there.
local alsoStraight = {
  TopLeft: 'Top', TopRight: 'Top', RightTop: 'Right', RightBottom: 'Right',
  BottomRight: 'Bottom', BottomLeft: 'Bottom', LeftTop: 'Left', LeftBottom: 'Left',
};
local corners = { LeftTop: 0, RightTop: 90, RightBottom: 180, LeftBottom: 270 };
local sheet = { Center: k.tile(centre) }
  + { [side]: edges.straight(rim, sides[side]) for side in std.objectFields(sides) }
  + { [name]: edges.straight(rim, sides[alsoStraight[name]]) for name in std.objectFields(alsoStraight) }
  + { ['Outer' + corner]: edges.outer(rim, corners[corner]) for corner in std.objectFields(corners) }
  + { ['Inner' + corner]: edges.inner(rim, corners[corner]) for corner in std.objectFields(corners) };
// The second layer: a thicker crust with a crack, over the sheet.
local crust = [
  k.rect(-54, -54, 108, 108, 12) + k.fill('#FFFFFF', 0.35) + k.outline('#FFFFFF', 4),
  k.rect(-44, -44, 88, 88, 8) + k.stroke('#8FD8FF', 3),
  k.crack('M-30-44L-12-18-22 6-4 30', k.ice),
];

// ---- Strong ice as a piece of the target panel: a thick, chipped block.
local chunk = [
  k.path('M-44-30L-20-46 34-40 46-8 38 40-8 48-44 30Z') + k.outline(k.ice.dark, 4) + { fill: k.slope(k.ice) },
  k.tint(k.path('M-20-46 34-40 46-8 14-18Z'), '#FFFFFF', 0.5),
  k.crack('M-10-30L0-6-16 14', k.ice),
  k.shine(-26, -16, 4, 12, 30),
];

// ---- Match bombs: a striped firework candy with a lit wick; the collect kind carries a star.
local firework = [
  k.plump(k.path('M-32-6L-50-22-50 22-32 8ZM32-6L50-22 50 22 32 8Z'), k.red, 2, rim=2),
  k.plump(k.box(70, 56, 26, 0, 1), k.red, 4),
  k.within(k.box(70, 56, 26, 0, 1), [k.tint(k.path(['M', x, '-30L', x + 16, '-30', x - 4, '34', x - 20, '34Z']), '#FFFFFF', 0.9) for x in [-34, -8, 18]]),
  k.tube('M0-26Q4-38 14-42', k.dough, 3),
  k.halo(16, -44, 12, '#FFB03B'),
  k.star(16, -44, 9, 4, 7) + k.outline('#FF7A1A', 1.5) + { fill: '#FFE14D' },
  k.shine(-20, -12, 4, 8, 60),
];
local star = k.place(26, 24, k.flat(k.star(0, 0, 16, 7.5), k.gold, rim=1.5));

// ---- Plane designs: the plan of a plane on blue paper.
local blueprint = [
  k.plump(k.box(96, 96, 6), k.blue { base: '#2C6FD6', light: '#5B9BF0' }, 3),
  [k.pen(['M', x, '-44V44'], '#FFFFFF', 1, 0.25) for x in [-32, -16, 0, 16, 32]],
  [k.pen(['M-44', y, 'H44'], '#FFFFFF', 1, 0.25) for y in [-32, -16, 0, 16, 32]],
  k.place(4, -4, k.turned(45, [k.path('M0-40-32 28-7 22 0 36 7 22 32 28Z') + k.stroke('#FFFFFF', 4), k.pen('M0-40V36', '#FFFFFF', 2.5, 0.8)]), 0.9),
  k.letters(-28, 32, 18, 'Q', k.blue.dark),
];

// ---- Salmon slices: two fanned on a leaf.
local slice(angle) = k.turned(angle, [
  k.plump(k.path('M-12-34C6-40 20-30 18-10L12 34C2 40-14 36-16 26Z'), k.salmon, 3, rim=2),
  [k.pen(['M-10', y, 'Q2', y - 8, '14', y - 4], '#FFE3D6', 3, 0.9) for y in [-18, 0, 18]],
]);
local sashimi = [
  k.plump(k.path('M-46 30C-40-10-6-40 40-40 38 0 10 36-46 30Z'), k.leaf, 3),
  k.pen('M-40 26Q0 0 34-34', k.leaf.dark, 2.5, 0.7),
  k.place(-8, 0, slice(-20)),
  k.place(12, 2, slice(12)),
];

// ---- What lies under the ice, drawn upright on a canvas of one cell by two and stretched to the item's cells.
local baguette = [
  k.plump(k.path('M-60-200C-60-236 60-236 60-200V200C60 236-60 236-60 200Z'), k.dough { base: '#E0A050', light: '#F7D08A' }, 8, rim=5),
  [k.pen(['M-34', y, 'Q0', y - 30, '34', y - 8], k.dough.dark, 8, 0.7) for y in [-130, -50, 30, 110]],
  [k.pen(['M-30', y - 6, 'Q0', y - 34, '30', y - 14], '#FFF1C9', 5, 0.8) for y in [-130, -50, 30, 110]],
  k.shine(-34, -160, 10, 40, 0),
];
local fillet = [
  k.plump(k.path('M-50-210C0-236 60-200 64-150L60 180C50 226-40 230-58 190L-70-150C-72-180-64-200-50-210Z'), k.salmon, 8, rim=5),
  [k.pen(['M-56', y, 'Q0', y - 40, '56', y - 14], '#FFE3D6', 8, 0.9) for y in [-140, -60, 20, 100, 170]],
  k.shine(-36, -150, 8, 30, 10),
];
local upright(drawing) = k.sprite(k.scaled([1.5, 1], drawing), [240, 480]) + { pixelsPerUnit: 100 };

local singles = {
  MatchBomb: firework,
  MatchBombCollect: [firework, star],
  PlaneDesign: blueprint,
  SlicedSalmon: sashimi,
  StrengthIce: chunk,
  StrengthIceFly: chunk,
};

k.atlas('StrengthIce', { ['StrengthIce_' + name]: sheet[name] for name in std.objectFields(sheet) } + {
  StrengthIce2: k.tile(crust) + { scale: 1.25, pixelsPerUnit: 1 },
}, { pixelsPerUnit: 90 })
+ k.atlas('Fish', { Fish: upright(baguette) })
+ k.atlas('Salmon', { Salmon: upright(fillet) })
+ k.elements(k.merge([k.shadowed(name, singles[name]) for name in std.objectFields(singles)]), scale=1.25)
+ k.targets(singles)
