// The pictures of the buildings and the clutter, drawn on the map's grid: x runs down to the right, y down to the
// left, and every drawing has the middle of its footprint at 0, 0.
local svg = import 'svg.libsonnet';

local outline = '#6B4226';
local p(x, y, h=0) = [50 * (x - y), 25 * (x + y) - h];
local points(list) = std.join(' ', ['%.1f,%.1f' % pt for pt in list]);
local poly(list, color, width=2.5) = svg.polygon(points(list)) + svg.fill(color) + svg.outline(outline, width);
local flat(list, color, opacity=1) = svg.polygon(points(list)) + svg.fill(color, opacity);
local shadow(w, d) = flat([p(-w / 2, -d / 2), p(w / 2 + 0.5, -d / 2), p(w / 2 + 0.5, d / 2 + 0.3), p(-w / 2, d / 2 + 0.3)],
                          '#2F3B2A', 0.2);

// The two walls that face the viewer, from the ground to height h.
local walls(w, d, h, front, side) = [
  poly([p(-w / 2, d / 2), p(w / 2, d / 2), p(w / 2, d / 2, h), p(-w / 2, d / 2, h)], front),
  poly([p(w / 2, d / 2), p(w / 2, -d / 2), p(w / 2, -d / 2, h), p(w / 2, d / 2, h)], side),
];
local plinth(w, d) = [
  poly([p(-w / 2, d / 2), p(w / 2, d / 2), p(w / 2, d / 2, 18), p(-w / 2, d / 2, 18)], '#C98D5C'),
  poly([p(w / 2, d / 2), p(w / 2, -d / 2), p(w / 2, -d / 2, 18), p(w / 2, d / 2, 18)], '#A86F45'),
];
// A rectangle on the front wall, from along `a` to `b` (shares of the width) and from height h0 to h1.
local onFront(w, d, a, b, h0, h1, color, rim='#FFFAF0') =
  local x0 = -w / 2 + w * a, x1 = -w / 2 + w * b;
  svg.polygon(points([p(x0, d / 2, h0), p(x1, d / 2, h0), p(x1, d / 2, h1), p(x0, d / 2, h1)]))
  + svg.fill(color) + svg.outline(rim, 5);
local onSide(w, d, a, b, h0, h1, color) =
  local y0 = d / 2 - d * a, y1 = d / 2 - d * b;
  svg.polygon(points([p(w / 2, y0, h0), p(w / 2, y1, h0), p(w / 2, y1, h1), p(w / 2, y0, h1)]))
  + svg.fill(color) + svg.outline('#F0E2CC', 5);

// Striped cloth along the front wall at height h.
local awning(w, d, h, color, count) = [
  local x0 = -w / 2 + w * i / count, x1 = -w / 2 + w * (i + 1) / count;
  svg.polygon(points([p(x0, d / 2, h), p(x1, d / 2, h), p(x1, d / 2 + 0.55, h - 40), p(x0, d / 2 + 0.55, h - 40)]))
  + svg.fill(if i % 2 == 0 then '#FFFAF0' else color) + svg.outline(outline, 1.5)
  for i in std.range(0, count - 1)
];

// A gabled roof whose ridge runs along x.
local roof(w, d, h, rise, color) =
  local e = 0.25;
  local dark = svg.darken(color, 0.25);
  [
    poly([p(-w / 2 - e, -d / 2 - e, h), p(w / 2 + e, -d / 2 - e, h), p(w / 2 + e, 0, h + rise), p(-w / 2 - e, 0, h + rise)], dark),
    poly([p(w / 2, d / 2, h), p(w / 2, -d / 2, h), p(w / 2, 0, h + rise)], svg.lighten(color, 0.55)),
    poly([p(-w / 2 - e, d / 2 + e, h), p(w / 2 + e, d / 2 + e, h), p(w / 2 + e, 0, h + rise), p(-w / 2 - e, 0, h + rise)], color),
  ] + [
    local t = k / 4;
    svg.line(p(-w / 2 - e, (d / 2 + e) * (1 - t), h + rise * t)[0], p(-w / 2 - e, (d / 2 + e) * (1 - t), h + rise * t)[1],
             p(w / 2 + e, (d / 2 + e) * (1 - t), h + rise * t)[0], p(w / 2 + e, (d / 2 + e) * (1 - t), h + rise * t)[1])
    + svg.stroke(dark, 3)
    for k in [1, 2, 3]
  ];

local palettes = [
  { front: '#FFF0D1', side: '#E3C59C', roof: '#ED6A4A', trim: '#E8443A', wood: '#C98D5C', bloom: '#F2685C' },
  { front: '#D6F0E6', side: '#A6CCC2', roof: '#4F8FD1', trim: '#2F9FF0', wood: '#8FA3B8', bloom: '#A344E0' },
  { front: '#FFEBB0', side: '#E0C27A', roof: '#5BBF3A', trim: '#45AB1F', wood: '#A86F45', bloom: '#FFD92E' },
];

// A picture of the given size around the footprint's middle, which `lift` units of the drawing lie below.
local picture(width, height, below, children) = {
  svg: svg.picture(width, height, children, [-width / 2, below - height]),
  pivot: [0.5, below / height],
};

local house(w, d, c) = {
  Body: picture(100 * (w + d) / 2 + 60, 330, 25 * (w + d) / 2 + 30, [shadow(w, d)] + walls(w, d, 190, c.front, c.side) + plinth(w, d) + [
    onFront(w, d, 0.08, 0.3, 60, 150, '#9FDFF5'),
    onFront(w, d, 0.42, 0.6, 18, 160, '#B5562E'),
    onFront(w, d, 0.72, 0.92, 60, 150, '#9FDFF5'),
    onSide(w, d, 0.25, 0.75, 60, 140, '#78BCDB'),
  ] + awning(w, d, 190, c.trim, 8)),
  Roof: picture(100 * (w + d) / 2 + 90, 330 + 100 * w / 2, 25 * (w + d) / 2 + 40, roof(w, d, 190, 40 + 22 * d, c.roof)),
};

local stall(w, d, c) = {
  Body: picture(100 * (w + d) / 2 + 60, 260, 25 * (w + d) / 2 + 30, [shadow(w, d)] + walls(w, d, 100, c.front, c.side) + [
    onFront(w, d, 0.1, 0.9, 40, 90, svg.lighten(c.wood, 0.3), '#FFFAF0'),
    svg.circle(p(-w / 4, d / 2, 110)[0], p(-w / 4, d / 2, 110)[1], 16) + svg.rounded('#F23C32', 3),
    svg.circle(p(w / 6, d / 2, 110)[0], p(w / 6, d / 2, 110)[1], 16) + svg.rounded('#FFD92E', 3),
  ]),
  Roof: picture(100 * (w + d) / 2 + 80, 360, 25 * (w + d) / 2 + 40, [
    poly([p(-w / 2, d / 2, 100), p(-w / 2, d / 2, 200)], outline, 8),
    poly([p(w / 2, d / 2, 100), p(w / 2, d / 2, 200)], outline, 8),
  ] + roof(w, d, 200, 40, c.roof) + awning(w, d, 200, c.trim, 6)),
};

local bench(w, d, c) = {
  Body: picture(260, 180, 60, [shadow(w, d),
    poly([p(-w / 2, 0, 0), p(-w / 2, 0, 40)], outline, 10), poly([p(w / 2, 0, 0), p(w / 2, 0, 40)], outline, 10),
    poly([p(-w / 2, -d / 2, 40), p(w / 2, -d / 2, 40), p(w / 2, d / 2, 40), p(-w / 2, d / 2, 40)], c.wood),
    poly([p(-w / 2, d / 2, 40), p(w / 2, d / 2, 40), p(w / 2, d / 2, 32), p(-w / 2, d / 2, 32)], svg.darken(c.wood, 0.2)),
  ]),
  Roof: picture(260, 220, 60, [
    poly([p(-w / 2, -d / 2, 44), p(w / 2, -d / 2, 44), p(w / 2, -d / 2, 100), p(-w / 2, -d / 2, 100)], svg.lighten(c.wood, 0.15)),
    svg.line(p(-w / 2, -d / 2, 72)[0], p(-w / 2, -d / 2, 72)[1], p(w / 2, -d / 2, 72)[0], p(w / 2, -d / 2, 72)[1])
    + svg.stroke(svg.darken(c.wood, 0.3), 3),
  ]),
};

local planter(w, d, c) = {
  Body: picture(100 * (w + d) / 2 + 40, 200, 25 * (w + d) / 2 + 20, [shadow(w, d)] + walls(w, d, 50, c.wood, svg.darken(c.wood, 0.2)) + [
    poly([p(-w / 2, -d / 2, 50), p(w / 2, -d / 2, 50), p(w / 2, d / 2, 50), p(-w / 2, d / 2, 50)], '#7A5230'),
  ]),
  Roof: picture(100 * (w + d) / 2 + 60, 240, 25 * (w + d) / 2 + 20, [
    local at = p(-w / 2 + w * (i + 0.5) / 3, -d / 2 + d * (j + 0.5) / 3, 70);
    [svg.circle(at[0], at[1] + 14, 22) + svg.rounded('#5BBF3A', 3), svg.circle(at[0], at[1], 14) + svg.rounded(c.bloom, 3)]
    for i in [0, 1, 2]
    for j in [0, 1, 2]
  ]),
};

local lamp(w, d, c) = {
  Body: picture(120, 320, 40, [shadow(w, d), svg.rect(-7, -230, 14, 232, 5) + svg.shaded('#3E465A', 2)]),
  Roof: picture(140, 340, 40, [
    svg.path('M-34 -230 L34 -230 L20 -280 L-20 -280 Z') + svg.shaded('#3E465A', 3),
    svg.circle(0, -252, 20) + svg.rounded('#FFE98A', 3),
  ]),
};

// The placeholder: a roped-off plot with a sign.
local plot(w, d) = {
  Plot: picture(100 * (w + d) / 2 + 80, 240, 25 * (w + d) / 2 + 30, [
    flat([p(-w / 2, -d / 2), p(w / 2, -d / 2), p(w / 2, d / 2), p(-w / 2, d / 2)], '#C8A26E'),
    flat([p(-w / 2 + 0.3, -d / 2 + 0.3), p(w / 2 - 0.3, -d / 2 + 0.3), p(w / 2 - 0.3, d / 2 - 0.3), p(-w / 2 + 0.3, d / 2 - 0.3)], '#B38A55'),
  ] + [
    local at = p(corner[0] * w / 2, corner[1] * d / 2);
    svg.rect(at[0] - 5, at[1] - 50, 10, 52, 3) + svg.shaded('#E8B06B', 2)
    for corner in [[-1, -1], [1, -1], [1, 1], [-1, 1]]
  ] + [
    svg.path('M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f' % (p(-w / 2, -d / 2, 40) + p(w / 2, -d / 2, 40) + p(w / 2, d / 2, 40) + p(-w / 2, d / 2, 40)))
    + svg.stroke('#F23C32', 4),
    svg.path('M%.1f %.1f L%.1f %.1f' % (p(-w / 2, d / 2, 40) + p(-w / 2, -d / 2, 40))) + svg.stroke('#F23C32', 4),
    svg.rect(-8, -110, 16, 100, 4) + svg.shaded('#96592C', 2),
    svg.rect(-46, -150, 92, 56, 10) + svg.shaded('#FFD92E', 3),
    svg.path('M-20 -110 L0 -136 L20 -110 Z') + svg.fill('#74451F'),
  ]),
};

local clutter = {
  rubbish: picture(240, 170, 50, [
    flat([[-90, 10], [90, 10], [70, 40], [-70, 40]], '#2F3B2A', 0.2),
    // Sacks tied at the top, a tin and a crumpled box.
    svg.path('M-78 6 q-10 -50 24 -62 l8 -10 l8 10 q34 12 24 62 z') + svg.shaded('#5E7A3A', 3),
    svg.path('M-2 10 q-8 -40 22 -50 l6 -8 l6 8 q30 10 22 50 z') + svg.shaded('#7E9A4E', 3),
    svg.rect(50, -26, 30, 36, 5) + svg.shaded('#B8C2D0', 3),
    svg.path('M-40 12 l20 -30 l34 6 l-8 30 z') + svg.shaded('#D9A35F', 3),
  ]),
  weeds: picture(240, 160, 40, [
    flat([[-100, 10], [100, 10], [80, 36], [-80, 36]], '#2F3B2A', 0.2),
  ] + [
    svg.path('M%d 10 q-10 -60 -30 -80 q30 30 34 80 q6 -70 30 -90 q-16 40 -14 90 z' % x) + svg.shaded('#4E8A2E', 2)
    for x in [-60, -10, 40]
  ]),
  crates: picture(260, 220, 50, [
    flat([[-110, 10], [110, 10], [90, 40], [-90, 40]], '#2F3B2A', 0.2),
    svg.rect(-100, -80, 90, 88, 8) + svg.shaded('#E8B06B', 3),
    svg.rect(0, -70, 90, 78, 8) + svg.shaded('#D99A52', 3),
    svg.rect(-55, -150, 84, 76, 8) + svg.shaded('#EDBA78', 3),
  ]),
};

{
  palettes:: palettes,
  // The parts of style `index` of a look; each part is a sprite, and they grow in this order.
  style(look, size, index)::
    local c = palettes[index % std.length(palettes)];
    local w = size[0], d = size[1];
    if look == 'house' then house(w, d, c)
    else if look == 'stall' then stall(w, d, c)
    else if look == 'bench' then bench(w, d, c)
    else if look == 'planter' then planter(w, d, c)
    else lamp(w, d, c),
  plot(size):: plot(size[0], size[1]),
  // Attachment `index` (from 1) of a look: what a later mission hangs on or sets beside the building.
  attachment(look, index)::
    local c = palettes[(index - 1) % std.length(palettes)];
    picture(160, 340, 40, [
      svg.path('M8 -210 L40 -210 L40 -180') + svg.stroke('#3E465A', 5),
      svg.path('M18 -180 L62 -180 L54 -150 L26 -150 Z') + svg.shaded('#A86F45', 3),
    ] + [
      svg.circle(24 + 10 * i, -186 - 6 * (i % 2), 9) + svg.rounded(if i % 2 == 0 then c.bloom else '#FFD92E', 2)
      for i in [0, 1, 2, 3]
    ]),
  clutter(look):: clutter[look],
}
