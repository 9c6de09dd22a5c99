// The pictures of the buildings and the clutter, drawn on the map's grid: x runs down to the right, y down to the
// left, and every drawing has the middle of its footprint at 0, 0. Each look has three styles that differ in shape as
// well as colour, and a run-down state that stands until its mission is bought.
local svg = import 'svg.libsonnet';

local outline = '#6B4226';
local p(x, y, h=0) = [50 * (x - y), 25 * (x + y) - h];
local points(list) = std.join(' ', ['%.1f,%.1f' % pt for pt in list]);
local poly(list, color, width=2.5) = svg.polygon(points(list)) + svg.fill(color) + svg.outline(svg.darken(color, 0.45), width);
local flat(list, color, opacity=1) = svg.polygon(points(list)) + svg.fill(color, opacity);
local shadow(w, d) = flat([p(-w / 2, -d / 2), p(w / 2 + 0.5, -d / 2), p(w / 2 + 0.5, d / 2 + 0.3), p(-w / 2, d / 2 + 0.3)],
                          '#2F3B2A', 0.2);
local segment(a, b, color, width) = svg.line(a[0], a[1], b[0], b[1]) + svg.stroke(color, width);

// A box from the corner x0, y0 to x1, y1 and from height h0 to h1: the two walls that face the viewer and its top.
local box(x0, y0, x1, y1, h0, h1, front, side=null, top=null) = [
  poly([p(x0, y1, h0), p(x1, y1, h0), p(x1, y1, h1), p(x0, y1, h1)], front),
  poly([p(x1, y1, h0), p(x1, y0, h0), p(x1, y0, h1), p(x1, y1, h1)], if side == null then svg.darken(front, 0.15) else side),
  poly([p(x0, y0, h1), p(x1, y0, h1), p(x1, y1, h1), p(x0, y1, h1)], if top == null then svg.lighten(front, 0.2) else top),
];
// A post from the ground to height h at a grid point.
local post(x, y, h, color, width=10) = segment(p(x, y), p(x, y, h), color, width);
// A round thing lying flat, of radius r tiles, at height h.
local disc(x, y, h, r, color) =
  local c = p(x, y, h);
  svg.ellipse(c[0], c[1], 70 * r, 35 * r) + svg.fill(color) + svg.outline(svg.darken(color, 0.45), 2.5);
// An upright cylinder of radius r tiles.
local drum(x, y, h0, h1, r, color) =
  local a = p(x, y, h0), b = p(x, y, h1);
  [
    svg.path('M%.1f %.1f L%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f L%.1f %.1f Z'
             % [a[0] - 70 * r, a[1], b[0] - 70 * r, b[1], 70 * r, 35 * r, b[0] + 70 * r, b[1], a[0] + 70 * r, a[1]])
    + svg.fill(svg.darken(color, 0.1)),
    svg.path('M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f' % [a[0] - 70 * r, a[1], 70 * r, 35 * r, a[0] + 70 * r, a[1]])
    + svg.fill(svg.darken(color, 0.1)) + svg.outline(svg.darken(color, 0.45), 2.5),
    disc(x, y, h1, r, svg.lighten(color, 0.15)),
  ];

local walls(w, d, h, front, side) = box(-w / 2, -d / 2, w / 2, d / 2, 0, h, front, side, front)[0:2];
local plinth(w, d) = box(-w / 2, -d / 2, w / 2, d / 2, 0, 18, '#C98D5C', '#A86F45')[0:2];
// A rectangle on the front wall, from along `a` to `b` (shares of the width) and from height h0 to h1.
local onFront(w, d, a, b, h0, h1, color, rim='#FFFAF0') =
  local x0 = -w / 2 + w * a, x1 = -w / 2 + w * b;
  svg.polygon(points([p(x0, d / 2, h0), p(x1, d / 2, h0), p(x1, d / 2, h1), p(x0, d / 2, h1)]))
  + svg.fill(color) + svg.outline(rim, 5);
local onSide(w, d, a, b, h0, h1, color) =
  local y0 = d / 2 - d * a, y1 = d / 2 - d * b;
  svg.polygon(points([p(w / 2, y0, h0), p(w / 2, y1, h0), p(w / 2, y1, h1), p(w / 2, y0, h1)]))
  + svg.fill(color) + svg.outline('#F0E2CC', 5);
// Shutters either side of a window on the front wall.
local shutters(w, d, a, b, h0, h1, color) = [
  onFront(w, d, a - 0.06, a, h0, h1, color, svg.darken(color, 0.3)),
  onFront(w, d, b, b + 0.06, h0, h1, color, svg.darken(color, 0.3)),
];
// A window box of flowers under a window.
local flowerBox(w, d, a, b, h, bloom) =
  local x0 = -w / 2 + w * a, x1 = -w / 2 + w * b;
  [poly([p(x0, d / 2 + 0.15, h - 14), p(x1, d / 2 + 0.15, h - 14), p(x1, d / 2 + 0.15, h), p(x0, d / 2 + 0.15, h)], '#A86F45')]
  + [
    local at = p(x0 + (x1 - x0) * (k + 0.5) / 4, d / 2 + 0.15, h + 6);
    svg.circle(at[0], at[1], 9) + svg.rounded(if k % 2 == 0 then bloom else '#FFFAF0', 2)
    for k in [0, 1, 2, 3]
  ];

// Striped cloth along the front wall at height h.
local awning(w, d, h, color, count, reach=0.55, a=0, b=1) = [
  local x0 = -w / 2 + w * (a + (b - a) * i / count), x1 = -w / 2 + w * (a + (b - a) * (i + 1) / count);
  svg.polygon(points([p(x0, d / 2, h), p(x1, d / 2, h), p(x1, d / 2 + reach, h - 40), p(x0, d / 2 + reach, h - 40)]))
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
    segment(p(-w / 2 - e, (d / 2 + e) * (1 - t), h + rise * t), p(w / 2 + e, (d / 2 + e) * (1 - t), h + rise * t), dark, 3)
    for k in [1, 2, 3]
  ];

local palettes = [
  { front: '#FFF0D1', side: '#E3C59C', roof: '#ED6A4A', trim: '#E8443A', wood: '#C98D5C', bloom: '#F2685C', stone: '#E6DCCB' },
  { front: '#D6F0E6', side: '#A6CCC2', roof: '#4F8FD1', trim: '#2F9FF0', wood: '#8FA3B8', bloom: '#A344E0', stone: '#C9D6E0' },
  { front: '#FFEBB0', side: '#E0C27A', roof: '#5BBF3A', trim: '#45AB1F', wood: '#A86F45', bloom: '#FFD92E', stone: '#EBD9B4' },
];
// Faded, dusty and grey: how everything looks before its mission.
local ruined = {
  dry: true,
  front: '#BDB3A2', side: '#9C9282', roof: '#8C8074', trim: '#958B7C', wood: '#8A7A66', bloom: '#9A9478', stone: '#A8A296',
};

// A picture of the given size around the footprint's middle, which `below` units of the drawing lie below.
local picture(width, height, below, children) = {
  svg: svg.picture(width, height, children, [-width / 2, below - height]),
  pivot: [0.5, below / height],
};
// The same with room above and beside it, which the atlas trims away again, so that a tall roof, a parasol or a crown
// of leaves that reaches past the size given is never cut off. `fit` keeps the size given, for touch areas and icons.
local roomy(part) =
  local s = part.svg, top = 200, side = 60, below = part.pivot[1] * s.height;
  part + {
    svg: s + {
      width: s.width + 2 * side,
      height: s.height + top,
      viewBox: [s.viewBox[0] - side, s.viewBox[1] - top, s.width + 2 * side, s.height + top],
    },
    pivot: [0.5, below / (s.height + top)],
    fit: { width: s.width, height: s.height, below: below, top: s.viewBox[1] },
  };
local across(w, d) = 100 * (w + d) / 2;
local under(w, d) = 25 * (w + d) / 2;

// Houses: gabled with an awning; flat-roofed with a shop window and a roof garden; two storeys with shutters, a
// dormer and a chimney.
local house(w, d, c, v) =
  if v == 1 then {
    Body: picture(across(w, d) + 80, 340, under(w, d) + 30, [shadow(w, d)] + walls(w, d, 180, c.front, c.side) + plinth(w, d) + [
      onFront(w, d, 0.06, 0.56, 40, 128, '#9FDFF5'),
      onFront(w, d, 0.66, 0.9, 18, 150, svg.darken(c.trim, 0.1)),
      onSide(w, d, 0.2, 0.45, 70, 140, '#78BCDB'),
      onSide(w, d, 0.55, 0.8, 70, 140, '#78BCDB'),
    // Over the shop window and under the name board, on the wall between them.
    ] + awning(w, d, 136, c.trim, 6, 0.32, 0.06, 0.56)),
    Roof: picture(across(w, d) + 80, 380, under(w, d) + 40,
      box(-w / 2, -d / 2, w / 2, d / 2, 180, 196, svg.darken(c.side, 0.1), svg.darken(c.side, 0.2), '#CFC6B4')
      + box(-w / 2, d / 2 - 0.2, w / 2, d / 2, 196, 214, c.trim)
      + box(w / 2 - 0.2, -d / 2, w / 2, d / 2, 196, 214, c.trim)
      + [onFront(w, d, 0.1, 0.52, 144, 174, '#FFFAF0', c.trim)]
      + [
        local at = p(-w / 2 + w * (k + 0.5) / 4, -d / 4, 214);
        [svg.circle(at[0], at[1], 20) + svg.rounded('#5BBF3A', 3), svg.circle(at[0] + 6, at[1] - 8, 8) + svg.rounded(c.bloom, 2)]
        for k in [0, 1, 2, 3]
      ]),
  }
  else if v == 2 then {
    Body: picture(across(w, d) + 80, 420, under(w, d) + 30, [shadow(w, d)] + walls(w, d, 250, c.front, c.side) + plinth(w, d) + [
      onFront(w, d, 0.4, 0.6, 18, 150, svg.darken(c.wood, 0.2)),
      onFront(w, d, 0.12, 0.28, 60, 140, '#9FDFF5'),
      onFront(w, d, 0.72, 0.88, 60, 140, '#9FDFF5'),
      onFront(w, d, 0.12, 0.28, 170, 235, '#9FDFF5'),
      onFront(w, d, 0.42, 0.58, 170, 235, '#9FDFF5'),
      onFront(w, d, 0.72, 0.88, 170, 235, '#9FDFF5'),
      onSide(w, d, 0.3, 0.7, 170, 235, '#78BCDB'),
    ] + shutters(w, d, 0.12, 0.28, 60, 140, c.trim) + shutters(w, d, 0.72, 0.88, 60, 140, c.trim)
      + flowerBox(w, d, 0.1, 0.3, 166, c.bloom) + flowerBox(w, d, 0.7, 0.9, 166, c.bloom)
      + awning(w, d, 160, c.trim, 3, 0.35, 0.38, 0.62)),
    Roof: picture(across(w, d) + 100, 520, under(w, d) + 40,
      box(w / 4 - 0.3, -d / 2 + 0.3, w / 4 + 0.3, -d / 2 + 0.9, 250, 370, '#B5562E', '#96452A', '#6B3A22')
      + roof(w, d, 250, 60 + 28 * d, c.roof)
      + box(-0.5, d / 4 - 0.1, 0.5, d / 4 + 0.1, 250 + (60 + 28 * d) / 2 - 20, 250 + (60 + 28 * d) / 2 + 40, c.front)
      + [poly([p(-0.55, d / 4 + 0.1, 250 + (60 + 28 * d) / 2 + 40), p(0.55, d / 4 + 0.1, 250 + (60 + 28 * d) / 2 + 40),
               p(0, d / 4 + 0.1, 250 + (60 + 28 * d) / 2 + 80)], svg.darken(c.roof, 0.1))]
      + [onFront(1, d / 2 + 0.2, 0.2, 0.8, 250 + (60 + 28 * d) / 2 - 10, 250 + (60 + 28 * d) / 2 + 30, '#9FDFF5')]),
  }
  else {
    Body: picture(across(w, d) + 60, 330, under(w, d) + 30, [shadow(w, d)] + walls(w, d, 190, c.front, c.side) + plinth(w, d) + [
      onFront(w, d, 0.08, 0.3, 60, 150, '#9FDFF5'),
      onFront(w, d, 0.42, 0.6, 18, 160, '#B5562E'),
      onFront(w, d, 0.72, 0.92, 60, 150, '#9FDFF5'),
      onSide(w, d, 0.25, 0.75, 60, 140, '#78BCDB'),
    ] + awning(w, d, 190, c.trim, 8)),
    Roof: picture(across(w, d) + 90, 330 + 100 * w / 2, under(w, d) + 40, roof(w, d, 190, 40 + 22 * d, c.roof)),
  };

// Stalls: a counter under an awning; a cart on wheels under a parasol; a timber hut with a hatch and a lean-to roof.
local stall(w, d, c, v) =
  if v == 1 then {
    Body: picture(across(w, d) + 60, 240, under(w, d) + 30, [shadow(w, d)]
      + box(-w / 2 + 0.2, -d / 2 + 0.3, w / 2 - 0.2, d / 2 - 0.3, 30, 100, c.front, c.side, svg.lighten(c.wood, 0.3))
      + [onFront(w - 0.4, d - 0.6, 0.1, 0.9, 45, 85, c.trim, '#FFFAF0')]
      + [
        local at = p(x, d / 2 - 0.3, 26);
        [svg.circle(at[0], at[1], 26) + svg.rounded('#3E465A', 3), svg.circle(at[0], at[1], 9) + svg.rounded('#E6DCCB', 2)]
        for x in [-w / 4, w / 4]
      ]
      + [svg.circle(p(-w / 6, 0, 112)[0], p(-w / 6, 0, 112)[1], 14) + svg.rounded('#F23C32', 3),
         svg.circle(p(w / 8, 0, 112)[0], p(w / 8, 0, 112)[1], 14) + svg.rounded('#FFD92E', 3),
         svg.circle(p(w / 8 + 0.3, 0.3, 110)[0], p(w / 8 + 0.3, 0.3, 110)[1], 12) + svg.rounded('#63C132', 3)]),
    Roof: picture(across(w, d) + 120, 380, under(w, d) + 40, [
      post(0, 0, 250, '#6B4226', 8),
    ] + (local a = p(0, 0, 260), r = 62 * (w + d) / 2; [
      svg.path('M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z'
               % [a[0] - r, a[1] + 30, a[0] - r / 2, a[1] - 60, a[0], a[1] - 66, a[0] + r / 2, a[1] - 60, a[0] + r, a[1] + 30])
      + svg.shaded(c.trim, 3),
      svg.path('M%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % [a[0] - r / 3, a[1] + 24, a[0], a[1] - 66, a[0] + r / 3, a[1] + 24])
      + svg.fill('#FFFAF0', 0.85),
    ])),
  }
  else if v == 2 then {
    Body: picture(across(w, d) + 60, 300, under(w, d) + 30, [shadow(w, d)] + walls(w, d, 150, c.wood, svg.darken(c.wood, 0.2)) + [
      segment(p(-w / 2, d / 2, h), p(w / 2, d / 2, h), svg.darken(c.wood, 0.35), 2) for h in [30, 60, 90, 120]
    ] + [
      onFront(w, d, 0.15, 0.85, 60, 125, '#5A3A22', c.front),
      box(-w / 2 + w * 0.12, d / 2, w / 2 - w * 0.12, d / 2 + 0.4, 52, 62, c.front),
      svg.circle(p(-w / 5, d / 2 + 0.2, 72)[0], p(-w / 5, d / 2 + 0.2, 72)[1], 12) + svg.rounded(c.bloom, 2),
      svg.circle(p(w / 6, d / 2 + 0.2, 72)[0], p(w / 6, d / 2 + 0.2, 72)[1], 12) + svg.rounded('#FFD92E', 2),
    ]),
    Roof: picture(across(w, d) + 100, 360, under(w, d) + 40, [
      poly([p(-w / 2 - 0.3, -d / 2 - 0.2, 190), p(w / 2 + 0.3, -d / 2 - 0.2, 190), p(w / 2 + 0.3, d / 2 + 0.6, 140),
            p(-w / 2 - 0.3, d / 2 + 0.6, 140)], c.roof),
      poly([p(w / 2, d / 2, 150), p(w / 2, -d / 2, 150), p(w / 2, -d / 2, 190), p(w / 2, d / 2 + 0.5, 142)], svg.darken(c.wood, 0.25)),
      segment(p(-w / 4, d / 2 + 0.6, 140), p(-w / 4, d / 2 + 0.6, 110), '#6B4226', 3),
      segment(p(w / 4, d / 2 + 0.6, 140), p(w / 4, d / 2 + 0.6, 110), '#6B4226', 3),
      poly([p(-w / 4 - 0.2, d / 2 + 0.6, 112), p(w / 4 + 0.2, d / 2 + 0.6, 112), p(w / 4 + 0.2, d / 2 + 0.6, 82),
            p(-w / 4 - 0.2, d / 2 + 0.6, 82)], c.front),
    ]),
  }
  else {
    Body: picture(across(w, d) + 60, 260, under(w, d) + 30, [shadow(w, d)] + walls(w, d, 100, c.front, c.side) + [
      onFront(w, d, 0.1, 0.9, 40, 90, svg.lighten(c.wood, 0.3), '#FFFAF0'),
      svg.circle(p(-w / 4, d / 2, 110)[0], p(-w / 4, d / 2, 110)[1], 16) + svg.rounded('#F23C32', 3),
      svg.circle(p(w / 6, d / 2, 110)[0], p(w / 6, d / 2, 110)[1], 16) + svg.rounded('#FFD92E', 3),
    ]),
    Roof: picture(across(w, d) + 80, 360, under(w, d) + 40, [
      segment(p(-w / 2, d / 2, 100), p(-w / 2, d / 2, 200), outline, 8),
      segment(p(w / 2, d / 2, 100), p(w / 2, d / 2, 200), outline, 8),
    ] + roof(w, d, 200, 40, c.roof) + awning(w, d, 200, c.trim, 6)),
  };

// Benches: slatted with a back; a picnic table with two seats; a stone seat between two pots.
local bench(w, d, c, v) =
  if v == 1 then {
    Body: picture(280, 200, 70, [shadow(w, d)]
      + box(-w / 2, d / 2 - 0.25, w / 2, d / 2, 0, 30, svg.darken(c.wood, 0.1))
      + box(-w / 2, -d / 2, w / 2, -d / 2 + 0.25, 0, 30, svg.darken(c.wood, 0.1))),
    Roof: picture(280, 220, 70, [post(-w / 3, 0, 50, svg.darken(c.wood, 0.3), 10), post(w / 3, 0, 50, svg.darken(c.wood, 0.3), 10)]
      + box(-w / 2 - 0.1, -d / 2 + 0.2, w / 2 + 0.1, d / 2 - 0.2, 50, 58, c.wood, svg.darken(c.wood, 0.2), svg.lighten(c.wood, 0.2))
      + [svg.circle(p(0, 0, 70)[0], p(0, 0, 70)[1], 10) + svg.rounded(c.bloom, 2),
         svg.rect(p(w / 4, 0, 58)[0] - 8, p(w / 4, 0, 58)[1] - 18, 16, 18, 4) + svg.shaded('#FFFAF0', 2)]),
  }
  else if v == 2 then {
    Body: picture(300, 200, 70, [shadow(w, d)]
      + box(-w / 2 + 0.35, -d / 2 + 0.2, w / 2 - 0.35, d / 2 - 0.2, 0, 34, c.stone, svg.darken(c.stone, 0.2), svg.lighten(c.stone, 0.3))),
    Roof: picture(300, 240, 70, std.flattenArrays([
      drum(x, 0, 0, 40, 0.22, '#C4694A')
      + [svg.circle(p(x, 0, 58)[0], p(x, 0, 58)[1], 20) + svg.rounded('#5BBF3A', 3),
         svg.circle(p(x, 0, 66)[0] - 6, p(x, 0, 66)[1], 8) + svg.rounded(c.bloom, 2),
         svg.circle(p(x, 0, 64)[0] + 8, p(x, 0, 64)[1] + 4, 7) + svg.rounded('#FFFAF0', 2)]
      for x in [-w / 2 + 0.1, w / 2 - 0.1]
    ])),
  }
  else {
    Body: picture(260, 180, 60, [shadow(w, d),
      post(-w / 2, 0, 40, outline, 10), post(w / 2, 0, 40, outline, 10),
      poly([p(-w / 2, -d / 2, 40), p(w / 2, -d / 2, 40), p(w / 2, d / 2, 40), p(-w / 2, d / 2, 40)], c.wood),
      poly([p(-w / 2, d / 2, 40), p(w / 2, d / 2, 40), p(w / 2, d / 2, 32), p(-w / 2, d / 2, 32)], svg.darken(c.wood, 0.2)),
    ]),
    Roof: picture(260, 220, 60, [
      poly([p(-w / 2, -d / 2, 44), p(w / 2, -d / 2, 44), p(w / 2, -d / 2, 100), p(-w / 2, -d / 2, 100)], svg.lighten(c.wood, 0.15)),
      segment(p(-w / 2, -d / 2, 72), p(w / 2, -d / 2, 72), svg.darken(c.wood, 0.3), 3),
    ]),
  };

// Planters: a wooden box of flowers; a stone pot with a little tree; a tiered bed of tulips.
local planter(w, d, c, v) =
  if v == 1 then {
    Body: picture(across(w, d) + 40, 200, under(w, d) + 20, [shadow(w, d)] + drum(0, 0, 0, 60, (w + d) / 4 - 0.1, c.stone)
      + [disc(0, 0, 60, (w + d) / 4 - 0.25, '#7A5230')]),
    Roof: picture(across(w, d) + 60, 320, under(w, d) + 20, [
      post(0, 0, 150, '#8A5A32', 14),
      svg.circle(p(0, 0, 190)[0], p(0, 0, 190)[1], 58) + svg.rounded('#4FA83A', 3),
      svg.circle(p(0, 0, 190)[0] - 34, p(0, 0, 190)[1] + 16, 36) + svg.rounded('#5BBF3A', 3),
      svg.circle(p(0, 0, 190)[0] + 30, p(0, 0, 190)[1] + 20, 34) + svg.rounded('#63C132', 3),
    ] + [
      svg.circle(p(0, 0, 190)[0] + pair[0], p(0, 0, 190)[1] + pair[1], 8) + svg.rounded(c.bloom, 2)
      for pair in [[-20, -20], [16, -30], [30, 10], [-40, 20]]
    ]),
  }
  else if v == 2 then {
    Body: picture(across(w, d) + 40, 220, under(w, d) + 20, [shadow(w, d)]
      + box(-w / 2, -d / 2, w / 2, d / 2, 0, 34, '#C4694A', '#A0543A', '#7A5230')
      + box(-w / 2 + 0.35, -d / 2 + 0.35, w / 2 - 0.35, d / 2 - 0.35, 34, 64, '#C4694A', '#A0543A', '#7A5230')),
    Roof: picture(across(w, d) + 60, 260, under(w, d) + 20, [
      local at = p(-w / 2 + w * (i + 0.5) / 4, d / 2 - 0.18, 34);
      [segment(at, [at[0], at[1] - 26], '#3F8A2A', 4), svg.ellipse(at[0], at[1] - 32, 9, 13) + svg.rounded(if i % 2 == 0 then c.bloom else '#FFFAF0', 2)]
      for i in [0, 1, 2, 3]
    ] + [
      local at = p(-w / 2 + 0.35 + (w - 0.7) * (i + 0.5) / 3, 0, 64);
      [segment(at, [at[0], at[1] - 30], '#3F8A2A', 4), svg.ellipse(at[0], at[1] - 36, 10, 14) + svg.rounded(if i == 1 then '#FFD92E' else c.bloom, 2)]
      for i in [0, 1, 2]
    ]),
  }
  else {
    Body: picture(across(w, d) + 40, 200, under(w, d) + 20, [shadow(w, d)] + walls(w, d, 50, c.wood, svg.darken(c.wood, 0.2)) + [
      poly([p(-w / 2, -d / 2, 50), p(w / 2, -d / 2, 50), p(w / 2, d / 2, 50), p(-w / 2, d / 2, 50)], '#7A5230'),
    ]),
    Roof: picture(across(w, d) + 60, 240, under(w, d) + 20, [
      local at = p(-w / 2 + w * (i + 0.5) / 3, -d / 2 + d * (j + 0.5) / 3, 70);
      [svg.circle(at[0], at[1] + 14, 22) + svg.rounded('#5BBF3A', 3), svg.circle(at[0], at[1], 14) + svg.rounded(c.bloom, 3)]
      for i in [0, 1, 2]
      for j in [0, 1, 2]
    ]),
  };

// Lamps: a lantern on a post; a post with two hanging lanterns; three globes on a slim pole.
local lamp(w, d, c, v) =
  if v == 1 then {
    Body: picture(200, 320, 40, [shadow(w, d), svg.rect(-8, -220, 16, 222, 5) + svg.shaded('#3E465A', 2),
      svg.path('M-60 -214 Q0 -250 60 -214') + svg.stroke('#3E465A', 6)]),
    Roof: picture(200, 340, 40, std.flattenArrays([
      [segment([x, -214], [x, -196], '#3E465A', 3),
       svg.path('M%d -196 L%d -196 L%d -150 L%d -150 Z' % [x - 14, x + 14, x + 18, x - 18]) + svg.shaded('#3E465A', 3),
       svg.rect(x - 10, -190, 20, 34, 4) + svg.rounded('#FFE98A', 2)]
      for x in [-58, 58]
    ]) + [svg.circle(0, -236, 10) + svg.rounded(c.trim, 2)]),
  }
  else if v == 2 then {
    Body: picture(160, 360, 40, [shadow(w, d), svg.rect(-5, -270, 10, 272, 4) + svg.shaded('#5C6478', 2),
      svg.path('M-40 -250 Q0 -230 40 -250') + svg.stroke('#5C6478', 5)]),
    Roof: picture(160, 380, 40, [
      svg.circle(-40, -254, 17) + svg.rounded('#FFF6C8', 2),
      svg.circle(40, -254, 17) + svg.rounded('#FFF6C8', 2),
      svg.circle(0, -292, 20) + svg.rounded('#FFF6C8', 2),
      svg.circle(0, -2, 14) + svg.rounded(c.trim, 2),
    ]),
  }
  else {
    Body: picture(120, 320, 40, [shadow(w, d), svg.rect(-7, -230, 14, 232, 5) + svg.shaded('#3E465A', 2)]),
    Roof: picture(140, 340, 40, [
      svg.path('M-34 -230 L34 -230 L20 -280 L-20 -280 Z') + svg.shaded('#3E465A', 3),
      svg.circle(0, -252, 20) + svg.rounded('#FFE98A', 3),
    ]),
  };

// The eatery's sign, whose styles are its three names: a sun over a spoon, a kettle and a smiling ladle.
local emblem(v, c) =
  if v == 1 then [
    svg.path('M-34 -150 q-6 -46 34 -46 q40 0 34 46 z') + svg.shaded('#2FA6A0', 3),
    svg.path('M34 -180 q26 -4 30 -26') + svg.stroke('#1F7A76', 7),
    svg.rect(-14, -206, 28, 10, 4) + svg.shaded('#1F7A76', 2),
    svg.path('M-4 -214 q-10 -14 0 -26 q10 -12 0 -24') + svg.stroke('#FFFFFF', 4) + { opacity: 0.9 },
  ]
  else if v == 2 then [
    svg.circle(-6, -176, 26) + svg.rounded('#F2A93B', 3),
    svg.path('M14 -190 L52 -226') + svg.stroke('#8A5A32', 9),
    svg.circle(-14, -182, 4) + svg.fill('#2E2A38'),
    svg.circle(2, -182, 4) + svg.fill('#2E2A38'),
    svg.path('M-18 -170 q12 12 24 0') + svg.stroke('#2E2A38', 3),
  ]
  else [
    svg.star(-22, -190, 24, 14, 8) + svg.fill('#FFD92E') + svg.outline('#E08A1E', 2),
    svg.circle(-22, -190, 14) + svg.rounded('#FFE98A', 2),
    svg.ellipse(20, -182, 12, 16) + svg.shaded('#C9D6E0', 2),
    svg.path('M20 -166 L20 -140') + svg.stroke('#A6B4C2', 7),
  ];
local sign(w, d, c, v) =
  local board = if std.get(c, 'dry', false) then [c.front, c.wood]
                else [['#FFF0D1', '#C98D5C'], ['#D6F0E6', '#5C6478'], ['#FFE2D6', '#B5562E']][v];
  {
    Body: picture(260, 340, 40, [shadow(w, d), post(-0.45, 0.45, 240, '#8A5A32', 12), post(0.45, -0.45, 240, '#8A5A32', 12),
      segment(p(-0.5, 0.5, 252), p(0.5, -0.5, 252), '#8A5A32', 10)]),
    Roof: picture(260, 360, 40, [
      svg.rect(-90, -240, 180, 124, 20) + svg.shaded(board[0], 6) + { stroke: board[1] },
      segment([-50, -240], [-50, -250], board[1], 5), segment([50, -240], [50, -250], board[1], 5),
    // An old sign has lost its name, and its picture has faded to a shadow of a spoon and a fork, across a crack.
    ] + (if std.get(c, 'dry', false) then [
      segment([-84, -208], [84, -208], svg.darken(board[0], 0.12), 3),
      segment([-84, -176], [84, -176], svg.darken(board[0], 0.12), 3),
      segment([-84, -144], [84, -144], svg.darken(board[0], 0.12), 3),
      svg.ellipse(-18, -196, 12, 17) + svg.fill(svg.darken(board[0], 0.22)),
      svg.rect(-21, -182, 6, 42, 3) + svg.fill(svg.darken(board[0], 0.22)),
      svg.rect(16, -214, 5, 74, 2) + svg.fill(svg.darken(board[0], 0.22)),
      svg.path('M8 -214 V-188 Q18 -178 29 -188 V-214') + svg.stroke(svg.darken(board[0], 0.22), 4),
      svg.path('M52 -240 L40 -214 L56 -196 L44 -170') + svg.stroke(svg.darken(board[0], 0.4), 3),
    ] else [svg.group(emblem(v, c)) + { transform: 'translate(0, -178) scale(1.3) translate(0, 178)' }])),
  };

// Fountains: a round basin with one jet; two tiers; a square basin with a spouting fish.
local spout(x, y, h0, h1, spread) =
  local a = p(x, y, h0), b = p(x, y, h1);
  [
    svg.path('M%.1f %.1f Q%.1f %.1f %.1f %.1f' % [a[0], a[1], a[0] + side * spread / 2, b[1], a[0] + side * spread, a[1] + 6])
    + svg.stroke('#FFFFFF', 5) + { opacity: 0.85 }
    for side in [-1, 1]
  ] + [svg.path('M%.1f %.1f L%.1f %.1f' % [a[0], a[1], b[0], b[1]]) + svg.stroke('#E8F8FF', 7)];
local fountain(w, d, c, v) =
  local r = (w + d) / 4 - 0.05;
  // A run-down fountain has stood dry for years.
  local dry = std.get(c, 'dry', false);
  local water = if dry then '#9A9C86' else '#7FD0F0';
  local jet(x, y, h0, h1, spread) = if dry then [] else spout(x, y, h0, h1, spread);
  if v == 1 then {
    Body: picture(across(w, d) + 60, 260, under(w, d) + 30, [shadow(w, d)] + drum(0, 0, 0, 36, r, c.stone)
      + [disc(0, 0, 36, r - 0.12, water)]),
    Roof: picture(across(w, d) + 60, 360, under(w, d) + 30, drum(0, 0, 36, 110, 0.14, c.stone)
      + drum(0, 0, 110, 130, 0.45, c.stone) + [disc(0, 0, 130, 0.36, water)]
      + drum(0, 0, 130, 170, 0.08, c.stone) + jet(0, 0, 176, 226, 40) + jet(0, 0, 120, 140, 80)),
  }
  else if v == 2 then {
    Body: picture(across(w, d) + 60, 260, under(w, d) + 30, [shadow(w, d)]
      + box(-w / 2, -d / 2, w / 2, d / 2, 0, 34, svg.darken(c.stone, 0.05))
      + [flat([p(-w / 2 + 0.15, -d / 2 + 0.15, 34), p(w / 2 - 0.15, -d / 2 + 0.15, 34), p(w / 2 - 0.15, d / 2 - 0.15, 34),
               p(-w / 2 + 0.15, d / 2 - 0.15, 34)], water)]),
    Roof: picture(across(w, d) + 60, 340, under(w, d) + 30, box(-0.25, -0.25, 0.25, 0.25, 34, 90, c.stone) + (local at = p(0, 0, 90); [
      svg.path('M%.1f %.1f q-30 -40 0 -70 q40 10 34 44 q20 -6 26 -26 q4 30 -20 46 z' % [at[0] - 10, at[1] + 4])
      + svg.shaded(c.roof, 3),
      svg.circle(at[0] - 2, at[1] - 46, 5) + svg.fill('#2E2A38'),
    ] + (if dry then [] else [svg.path('M%.1f %.1f q30 -40 60 16' % [at[0] - 14, at[1] - 30]) + svg.stroke('#E8F8FF', 6)]))),
  }
  else {
    Body: picture(across(w, d) + 60, 260, under(w, d) + 30, [shadow(w, d)] + drum(0, 0, 0, 40, r, c.stone)
      + [disc(0, 0, 40, r - 0.12, water)]),
    Roof: picture(across(w, d) + 60, 320, under(w, d) + 30, drum(0, 0, 40, 70, 0.12, c.stone) + jet(0, 0, 74, 180, 70)
      + [disc(0, 0, 70, 0.2, c.trim)]),
  };

// Terraces: round tables under parasols; a long table under bunting; a table under a pergola of vines.
local table(x, y, color) = [post(x, y, 44, '#6B4226', 6), disc(x, y, 44, 0.3, color)];
local chair(x, y, color) = box(x - 0.12, y - 0.12, x + 0.12, y + 0.12, 0, 24, color);
local parasol(x, y, color) =
  local a = p(x, y, 150);
  [segment(p(x, y, 44), p(x, y, 150), '#6B4226', 4),
   svg.path('M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z'
            % [a[0] - 70, a[1] + 20, a[0] - 30, a[1] - 40, a[0], a[1] - 44, a[0] + 30, a[1] - 40, a[0] + 70, a[1] + 20])
   + svg.shaded(color, 3)];
local tables(w, d, c, v) =
  local deck = [shadow(w, d), flat([p(-w / 2, -d / 2), p(w / 2, -d / 2), p(w / 2, d / 2), p(-w / 2, d / 2)], svg.lighten(c.wood, 0.35))];
  if v == 1 then {
    Body: picture(across(w, d) + 60, 260, under(w, d) + 30, deck
      + box(-w / 2 + 0.4, -0.4, w / 2 - 0.4, -0.1, 0, 22, svg.darken(c.wood, 0.1))
      + box(-w / 2 + 0.4, 0.5, w / 2 - 0.4, 0.8, 0, 22, svg.darken(c.wood, 0.1))
      + [post(-w / 2 + 0.6, 0.2, 40, '#6B4226', 6), post(w / 2 - 0.6, 0.2, 40, '#6B4226', 6)]
      + box(-w / 2 + 0.4, -0.05, w / 2 - 0.4, 0.45, 40, 46, '#FFFAF0', '#E3D6BC', '#FFFAF0')),
    Roof: picture(across(w, d) + 80, 360, under(w, d) + 30,
      [post(-w / 2, d / 2, 200, '#6B4226', 7), post(w / 2, -d / 2, 200, '#6B4226', 7)]
      + [svg.path('M%.1f %.1f Q%.1f %.1f %.1f %.1f' % (p(-w / 2, d / 2, 200) + [0, p(0, 0, 150)[1]] + p(w / 2, -d / 2, 200)))
         + svg.stroke('#6B4226', 2)]
      + [
        local t = (k + 0.5) / 10;
        local a = p(-w / 2 + w * t, d / 2 - d * t, 200 - 200 * 4 * t * (1 - t) * 0.25 - 10);
        svg.path('M%.1f %.1f l-10 0 l10 22 l10 -22 z' % [a[0], a[1] + 2]) + svg.fill([c.trim, '#FFD92E', '#63C132', '#2F9FF0'][k % 4])
        for k in std.range(0, 9)
      ]
      + [svg.circle(p(x, 0.2, 58)[0], p(x, 0.2, 58)[1], 9) + svg.rounded(c.bloom, 2) for x in [-0.6, 0.6]]),
  }
  else if v == 2 then {
    Body: picture(across(w, d) + 60, 260, under(w, d) + 30, deck + table(0, 0, '#FFFAF0') + chair(-0.6, 0.4, c.trim)
      + chair(0.5, -0.5, c.trim) + chair(0.5, 0.5, c.trim)),
    Roof: picture(across(w, d) + 80, 380, under(w, d) + 30,
      [post(x * (w / 2 - 0.15), y * (d / 2 - 0.15), 210, '#8A5A32', 10) for x in [-1, 1] for y in [-1, 1]]
      + [segment(p(-w / 2, y, 210), p(w / 2, y, 210), '#A86F45', 8) for y in [-d / 2 + 0.15, d / 2 - 0.15]]
      + [segment(p(x, -d / 2, 214), p(x, d / 2, 214), '#C98D5C', 6) for x in [-w / 3, 0, w / 3]]
      + [
        local at = p(-w / 2 + w * (k % 4 + 0.5) / 4, -d / 2 + d * (std.floor(k / 4) + 0.5) / 2, 220);
        svg.circle(at[0], at[1], 20) + svg.rounded('#5BBF3A', 2)
        for k in std.range(0, 7)
      ]
      + [svg.circle(p(w / 2 - 0.15, d / 2 - 0.15, h)[0] + 6, p(w / 2 - 0.15, d / 2 - 0.15, h)[1], 9) + svg.rounded(c.bloom, 2)
         for h in [60, 110, 160]]),
  }
  else {
    Body: picture(across(w, d) + 60, 260, under(w, d) + 30, deck + table(-0.6, 0.3, '#FFFAF0') + table(0.6, -0.4, '#FFFAF0')
      + chair(-1.1, 0.5, c.wood) + chair(-0.2, 0.7, c.wood) + chair(0.4, 0.1, c.wood) + chair(1.0, -0.1, c.wood)),
    Roof: picture(across(w, d) + 100, 360, under(w, d) + 30, parasol(-0.6, 0.3, c.trim) + parasol(0.6, -0.4, c.roof)),
  };

// Glasshouses: gabled; with a raised lantern along the ridge; flat-roofed under a dome. Plants show through the glass.
local glassWalls(w, d, h, c) =
  local dry = std.get(c, 'dry', false);
  local pane = if dry then '#A9B3AE' else '#CDEFF8';
  local frame = if dry then '#8C8074' else '#FFFFFF';
  local mullions(a, b, steps) = [segment(a(k / steps), b(k / steps), frame, 5) for k in std.range(0, steps)];
  [shadow(w, d)] + plinth(w, d) + [
    // What grows inside, seen through the back.
    svg.circle(p(x, -d / 4, 50)[0], p(x, -d / 4, 50)[1], 30) + svg.rounded(if dry then '#8A8A6A' else '#5BBF3A', 3)
    for x in std.range(-std.floor(w / 2), std.floor(w / 2))
  ] + [
    svg.polygon(points([p(-w / 2, d / 2, 18), p(w / 2, d / 2, 18), p(w / 2, d / 2, h), p(-w / 2, d / 2, h)]))
    + svg.fill(pane, 0.6) + svg.outline(frame, 5),
    svg.polygon(points([p(w / 2, d / 2, 18), p(w / 2, -d / 2, 18), p(w / 2, -d / 2, h), p(w / 2, d / 2, h)]))
    + svg.fill(svg.darken(pane, 0.08), 0.65) + svg.outline(frame, 5),
  ] + mullions(function(t) p(-w / 2 + w * t, d / 2, 18), function(t) p(-w / 2 + w * t, d / 2, h), 2 * w)
    + mullions(function(t) p(w / 2, d / 2 - d * t, 18), function(t) p(w / 2, d / 2 - d * t, h), 2 * d)
    + [segment(p(-w / 2, d / 2, h / 2 + 9), p(w / 2, d / 2, h / 2 + 9), frame, 4),
       segment(p(w / 2, d / 2, h / 2 + 9), p(w / 2, -d / 2, h / 2 + 9), frame, 4)]
    + (if dry then [
      svg.polygon(points([p(-w / 4, d / 2, h - 10), p(-w / 4 + 0.4, d / 2, h - 40), p(-w / 4 + 0.2, d / 2, h - 70)])) + svg.fill('#5A5A52'),
      svg.polygon(points([p(w / 2, 0, 60), p(w / 2, -0.4, 90), p(w / 2, 0.2, 110)])) + svg.fill('#5A5A52'),
    ] else [onFront(w, d, 0.4, 0.6, 18, 120, svg.lighten(c.trim, 0.3), frame)]);
local glassRoof(w, d, h, rise, c) =
  local dry = std.get(c, 'dry', false);
  local pane = if dry then '#A9B3AE' else '#DDF5FC';
  local frame = if dry then '#8C8074' else '#FFFFFF';
  [
    svg.polygon(points([p(-w / 2, d / 2, h), p(w / 2, d / 2, h), p(w / 2, 0, h + rise), p(-w / 2, 0, h + rise)]))
    + svg.fill(pane, 0.7) + svg.outline(frame, 5),
    svg.polygon(points([p(w / 2, d / 2, h), p(w / 2, -d / 2, h), p(w / 2, 0, h + rise)])) + svg.fill(svg.darken(pane, 0.08), 0.7)
    + svg.outline(frame, 5),
  ] + [segment(p(-w / 2 + w * k / (2 * w), d / 2, h), p(-w / 2 + w * k / (2 * w), 0, h + rise), frame, 4) for k in std.range(1, 2 * w - 1)];
local glasshouse(w, d, c, v) =
  local h = 140;
  if v == 1 then {
    Body: picture(across(w, d) + 60, 300, under(w, d) + 30, glassWalls(w, d, h, c)),
    Roof: picture(across(w, d) + 80, 420, under(w, d) + 40, glassRoof(w, d, h, 50, c)
      + box(-w / 2 + 0.5, -0.35, w / 2 - 0.5, 0.35, h + 50, h + 80, '#DDF5FC', '#C4E6F0', '#FFFFFF')
      + glassRoof(w - 1, 0.7, h + 80, 26, c)
      + [segment(p(-w / 2 + 0.5, 0, h + 106), p(-w / 2 + 0.5, 0, h + 130), c.trim, 5),
         svg.circle(p(-w / 2 + 0.5, 0, h + 134)[0], p(-w / 2 + 0.5, 0, h + 134)[1], 7) + svg.rounded(c.trim, 2)]),
  }
  else if v == 2 then {
    Body: picture(across(w, d) + 60, 300, under(w, d) + 30, glassWalls(w, d, h, c)),
    Roof: picture(across(w, d) + 80, 460, under(w, d) + 40,
      box(-w / 2, -d / 2, w / 2, d / 2, h, h + 14, '#FFFFFF', '#E8F0F2', svg.lighten(c.trim, 0.7))
      + (local a = p(0, 0, h + 14), r = 45 * std.min(w, d); [
        svg.path('M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z' % [a[0] - r, a[1], r, r * 0.9, a[0] + r, a[1]])
        + svg.fill(if std.get(c, 'dry', false) then '#A9B3AE' else '#DDF5FC', 0.8) + svg.outline('#FFFFFF', 5),
        svg.path('M%.1f %.1f Q%.1f %.1f %.1f %.1f' % [a[0] - r / 2, a[1], a[0] - r / 2, a[1] - r * 0.8, a[0], a[1] - r * 0.9])
        + svg.stroke('#FFFFFF', 4),
        svg.path('M%.1f %.1f Q%.1f %.1f %.1f %.1f' % [a[0] + r / 2, a[1], a[0] + r / 2, a[1] - r * 0.8, a[0], a[1] - r * 0.9])
        + svg.stroke('#FFFFFF', 4),
        svg.circle(a[0], a[1] - r * 0.9 - 8, 9) + svg.rounded(c.trim, 2),
      ])),
  }
  else {
    Body: picture(across(w, d) + 60, 300, under(w, d) + 30, glassWalls(w, d, h, c)),
    Roof: picture(across(w, d) + 80, 400, under(w, d) + 40, glassRoof(w, d, h, 40 + 22 * d, c)),
  };

local looks = {
  glasshouse: glasshouse,
  house: house,
  stall: stall,
  bench: bench,
  planter: planter,
  lamp: lamp,
  sign: sign,
  fountain: fountain,
  tables: tables,
};

// What marks a run-down place: boards over its front, weeds at its foot and a sign that asks for help.
local neglect(look, w, d) =
  local high = { house: 160, stall: 90 };
  local planks = if std.objectHas(high, look) then [
    [segment(p(-w / 2 + w * a, d / 2 + 0.05, high[look] - 70), p(-w / 2 + w * (a + 0.22), d / 2 + 0.05, high[look]), '#8A6A48', 12),
     segment(p(-w / 2 + w * a, d / 2 + 0.05, high[look]), p(-w / 2 + w * (a + 0.22), d / 2 + 0.05, high[look] - 70), '#9A7A56', 12)]
    for a in [0.08, 0.7]
  ] else [];
  local weed(at) = svg.path('M%.1f %.1f q-6 -30 -18 -40 q18 14 20 40 q4 -34 18 -44 q-10 22 -8 44 z' % at) + svg.shaded('#6E8A3A', 2);
  {
    Rubble: picture(across(w, d) + 120, 400, under(w, d) + 40, planks + [
      weed(p(-w / 2, d / 2 + 0.1)), weed(p(w / 2 + 0.1, d / 4)), weed(p(0, d / 2 + 0.2)),
      flat([p(w / 2 + 0.15, d / 2 - 0.2), p(w / 2 + 0.75, d / 2 - 0.2), p(w / 2 + 0.75, d / 2 + 0.3), p(w / 2 + 0.15, d / 2 + 0.3)], '#8C8074', 0.8),
    ] + [
      local at = p(w / 2 + 0.3, d / 2 + 0.5);
      [
        svg.rect(at[0] - 6, at[1] - 96, 12, 98, 3) + svg.shaded('#96592C', 2),
        svg.rect(at[0] - 42, at[1] - 132, 84, 50, 10) + svg.shaded('#FFD92E', 3),
        svg.path('M%.1f %.1f l16 -22 l16 22 z' % [at[0] - 16, at[1] - 94]) + svg.fill('#74451F'),
      ],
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
  // A delivery: sacks of flour and seed, and a crate of vegetables.
  sacks: picture(260, 200, 50, [
    flat([[-110, 10], [110, 10], [90, 40], [-90, 40]], '#2F3B2A', 0.2),
    svg.path('M-96 8 q-12 -56 20 -70 l10 -12 l10 12 q30 14 22 70 z') + svg.shaded('#F3EDE2', 3),
    svg.path('M-36 10 q-10 -48 18 -60 l8 -10 l8 10 q28 12 20 60 z') + svg.shaded('#E3C59C', 3),
    svg.rect(20, -50, 80, 60, 8) + svg.shaded('#C98D5C', 3),
  ] + [svg.circle(36 + 16 * k, -56, 12) + svg.rounded(['#F23C32', '#FF9A2E', '#63C132', '#F23C32'][k], 2) for k in [0, 1, 2, 3]]),
  // Fallen leaves and branches.
  leaves: picture(260, 140, 40, [
    flat([[-110, 10], [110, 10], [90, 36], [-90, 36]], '#2F3B2A', 0.2),
    svg.path('M-90 10 L60 -20') + svg.stroke('#7A5230', 10),
    svg.path('M-20 -6 L10 -40') + svg.stroke('#7A5230', 6),
  ] + [
    svg.ellipse(leaf[0], leaf[1], 16, 9) + svg.shaded(leaf[2], 2)
    for leaf in [[-70, 0, '#E8A23A'], [-30, 14, '#D9682E'], [10, 2, '#C9A23A'], [50, 12, '#E8A23A'], [80, -4, '#D9682E'],
                 [0, -36, '#C9A23A'], [-50, -14, '#D9682E']]
  ]),
};

{
  palettes:: palettes,
  looks:: std.objectFields(looks),
  // The parts of style `index` of a look; each part is a sprite, and they grow in this order.
  // `shift` turns the styles round, so that neighbours that keep their first style still differ.
  style(look, size, index, shift=0)::
    local k = (index + shift) % 3;
    std.mapWithKey(function(name, part) roomy(part), looks[look](size[0], size[1], palettes[k], k)),
  // The run-down state: the first style in faded colours, boarded up and overgrown.
  plot(look, size)::
    std.mapWithKey(function(name, part) roomy(part), looks[look](size[0], size[1], ruined, 0) + neglect(look, size[0], size[1])),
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
  clutterLooks:: std.objectFields(clutter),
  // The parrot on its perch, for the mission that names it.
  parrot: { svg: svg.centered(200, 200, [
    svg.path('M-70 80 L70 80') + svg.stroke('#8A5A32', 12),
    svg.path('M-10 60 q-60 -20 -40 -90 q20 -50 70 -40 q40 20 30 70 q-10 50 -60 60z') + svg.shaded('#63C132', 4),
    svg.path('M-20 50 q-10 50 -40 70 q40 -4 56 -50z') + svg.shaded('#2F9FF0', 3),
    svg.path('M0 -70 q-10 -30 10 -40 q0 20 16 26z') + svg.shaded('#FFD92E', 3),
    svg.path('M30 -56 q30 0 30 26 q-16 -6 -28 4z') + svg.shaded('#F2A93B', 3),
    svg.circle(14, -50, 10) + svg.fill('#FFFFFF') + svg.outline('#2E2A38', 3),
    svg.circle(16, -50, 5) + svg.fill('#2E2A38'),
    svg.path('M-14 10 q10 30 40 20') + svg.stroke('#F2685C', 10),
  ]), size: [150, 150] },
  // A puff of dust, for the unlocks that play as a scene of their own.
  dust: picture(200, 140, 70, [
    svg.circle(puff[0], puff[1], puff[2]) + svg.rounded('#E8E0D2', 2)
    for puff in [[-50, 0, 34], [0, -20, 44], [50, 0, 34], [-20, 20, 30], [26, 22, 30]]
  ]),
}
