// The board's own surface and frame, and the conveyors that are let into it.
local edges = import 'edges.libsonnet';
local k = import 'kit.libsonnet';

local navy = '#2A3A6B';
local frame = [[24, '#10233B30'], [21, '#0D5F6B'], [18.5, '#2DB8B2'], [15, '#FFF4D9'], [9, '#F5D6A1'], [5.5, '#18234A'], [3, navy]];
local sides = {
  '0': ['LineBottom', 'OuterLBR', 'OuterRBL'],
  '90': ['LineLeft', 'OuterLTB', 'OuterLBT'],
  '180': ['LineTop', 'OuterLTR', 'OuterRTL'],
  '270': ['LineRight', 'OuterRTB', 'OuterRBT'],
};

local zone = {
  ZoneFill0: k.tile(k.tint(k.box(60, 60), navy), 60),
  GameZoneGrid: k.sprite(k.tint(k.box(120, 120, 9), '#374B85')),
} + {
  ['Zone' + name]: edges.straight(frame, angle)
  for angle in std.objectFields(sides)
  for name in sides[angle]
} + k.merge([
  {
    ['ZoneOuter' + ['RB', 'LB', 'LT', 'RT'][turn]]: edges.outer(frame, 90 * turn),
    ['ZoneInner' + ['LT', 'RT', 'RB', 'LB'][turn]]: edges.inner(frame, 90 * turn),
  }
  for turn in std.range(0, 3)
]);

local beltBands = [[116, k.steel.dark], [111, k.steel.base], [101, '#0A3F4A'], [95, '#14707D']];
local beltAlong(course) = [k.pen(course, band[1], band[0]) + { stroke_linecap: 'butt' } for band in beltBands];
local chevron = k.pen('M-9-38 9 0-9 38', '#4FD6CB', 8);
local hood = [
  k.slab(k.rect(-58, -57, 13, 114, 5), k.gold, 1.5, 2),
  [k.rivet(-51.5, y, k.gold, 2.5) for y in [-44, 0, 44]],
];
local straightBelt(frame, ends) = [
  beltAlong('M-70 0H70'),
  [k.place(60 * i + 15 * frame, 0, chevron) for i in [-2, -1, 0, 1]],
  [k.scaled([side, 1], hood) for side in ends],
];
local cornerBelt(frame) = [
  beltAlong('M-70 0H-60A60 60 0 0 1 0 60V70'),
  [k.place(-60, 60, k.place(0, -60, chevron), angle=45 * (i + frame / 4)) for i in [-1, 0, 1]],
];
local frames(name, draw) = k.numbered(name, [1, 2, 3, 4], function(frame) k.tile(draw(frame)));

local conveyors =
  frames('Line_', function(frame) straightBelt(frame, []))
  + frames('LeftClose_', function(frame) straightBelt(frame, [1]))
  + frames('RightClose_', function(frame) straightBelt(frame, [-1]))
  + frames('AllClose_', function(frame) straightBelt(frame, [1, -1]))
  + frames('Corner_', cornerBelt)
  + {
    TransportationBG: k.sprite(k.circle(0, 0, 44) + k.fill('#FFFFFF', 0.14) + k.outline('#FFFFFF50', 2.5)),
    TransportationEmpty: k.sprite([
      k.slab(k.circle(0, 0, 46), k.iron),
      k.circle(0, 0, 32) + k.outline(k.linear([k.iron.dark, k.iron.light]), 2.5) + { fill: k.iron.shade },
      k.around(4, k.rivet(0, -39), 45),
    ]),
  };

k.atlas('GameZone', zone, { pixelsPerUnit: 90 }) + k.atlas('LayerTransporter', conveyors, { pixelsPerUnit: 90 })
