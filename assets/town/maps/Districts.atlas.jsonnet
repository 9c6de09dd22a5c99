// The pictures of the harbour and of the hill market: boats and the lighthouse, the market's stalls, fountain, clock
// tower and windmill, and their ground. Drawn as the street's are, with the origin on the ground in the middle of the
// footprint and x and y in tiles.
local decor = import 'decor.libsonnet';
local svg = import 'svg.libsonnet';
local iso = import 'town/kit/iso.libsonnet';

local d = decor.draw;
local p = iso.project;
local quad = d.quad;
local cream = '#FFF8EA';
local stone = '#CFC6B0';
local wood = '#C98A4B';

// A block from x0 to x1 and y0 to y1 on the grid, between two heights; the faces toward the viewer show.
local cuboid(x0, x1, y0, y1, bottom, top, color, roof=null) = [
  quad([[x0, y1, bottom], [x1, y1, bottom], [x1, y1, top], [x0, y1, top]]) + svg.shaded(color, 2),
  quad([[x1, y1, bottom], [x1, y0, bottom], [x1, y0, top], [x1, y1, top]]) + svg.shaded(svg.darken(color, 0.18), 2),
  quad([[x0, y0, top], [x1, y0, top], [x1, y1, top], [x0, y1, top]])
  + svg.shaded(if roof == null then svg.lighten(color, 0.15) else roof, 2),
];

// A round thing seen from the side: its body between two heights and its top, at a ground point.
local drum(at, radius, bottom, top, color) =
  local c = p(at[0], at[1], 0);
  [
    svg.path('M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s A%s %s 0 0 0 %s %s Z' % [
      c[0] - radius, c[1] - top, c[0] - radius, c[1] - bottom, radius, radius / 2, c[0] + radius, c[1] - bottom,
      c[0] + radius, c[1] - top, radius, radius / 2, c[0] - radius, c[1] - top,
    ]) + svg.shaded(color, 2),
    svg.ellipse(c[0], c[1] - top, radius, radius / 2) + svg.shaded(svg.lighten(color, 0.2), 2),
  ];

// The shade on the right of a round body, which makes it look round.
local roundShade(x, width, low, high) = svg.rect(x, -high, width, high - low) + svg.fill('#24081C', 0.12);

// The lighthouse on the breakwater: a striped tower on a stone foot, its lamp lit.
local lighthouse =
  local band(i) =
    local h0 = 40 + 50 * i, h1 = h0 + 50;
    local w0 = 46 - 0.05 * (h0 - 40), w1 = 46 - 0.05 * (h1 - 40);
    svg.path('M%s %s Q0 %s %s %s L%s %s Q0 %s %s %s Z' % [-w0, -h0, -h0 + 18, w0, -h0, w1, -h1, -h1 + 18, -w1, -h1])
    + svg.shaded(if i % 2 == 0 then '#F5F1E6' else '#E8453C', 2);
  d.standing(260, 500, 70, [
    d.groundShadow(2, 2, 1.4),
    cuboid(-1, 1, -1, 1, 0, 34, stone),
    std.makeArray(6, band),
    svg.path('M16 -40 L30 -40 L24 -340 L12 -340 Z') + svg.fill('#24081C', 0.1),
    // The gallery, the lamp room and its cap.
    svg.ellipse(0, -340, 44, 14) + svg.shaded('#4A4F63', 2),
    svg.rect(-24, -392, 48, 52, 4) + svg.shaded('#FFE58A', 2),
    [svg.line(x, -390, x, -342) + svg.stroke('#4A4F63', 3) for x in [-10, 8]],
    svg.circle(0, -366, 34) + svg.fill('#FFF3B0', 0.35),
    svg.path('M-30 -392 Q0 -432 30 -392 Z') + svg.shaded('#E8453C', 2),
    svg.circle(0, -420, 6) + svg.rounded('#4A4F63', 1),
    svg.path('M-6 -180 L6 -180 L6 -150 L-6 -150 Z') + svg.shaded('#4A86D8', 1.5),
    svg.path('M-6 -280 L6 -280 L6 -250 L-6 -250 Z') + svg.shaded('#4A86D8', 1.5),
  ]);

// A boat at its mooring, the bow to the lower right; a sail makes it a sailing boat.
local boat(hull, cabin, sail=false) = d.standing(300, if sail then 330 else 190, 50, [
  svg.ellipse(10, 6, 120, 30) + svg.fill('#FFFFFF', 0.28),
  quad([[-1.1, 0.35, 26], [0.9, 0.35, 26], [1.45, 0, 28], [1.1, 0, 0], [0.8, 0.3, 0], [-1.0, 0.3, 0]]) + svg.shaded(hull, 2),
  quad([[-1.1, 0.35, 14], [0.9, 0.35, 14], [1.3, 0, 14], [1.3, 0, 10], [0.9, 0.34, 8], [-1.08, 0.34, 8]]) + svg.fill(cream),
  quad([[-1.1, -0.35, 26], [0.9, -0.35, 26], [1.45, 0, 28], [0.9, 0.35, 26], [-1.1, 0.35, 26]]) + svg.shaded('#D9B27A', 2),
  cuboid(-0.8, -0.1, -0.25, 0.25, 26, 66, cabin, svg.darken(cabin, 0.2)),
  quad([[-0.6, 0.25, 42], [-0.3, 0.25, 42], [-0.3, 0.25, 58], [-0.6, 0.25, 58]]) + svg.fill('#9ADCF5'),
] + (if sail then [
       svg.rect(26, -300, 6, 278) + svg.shaded('#8A5230', 1.5),
       svg.path('M34 -292 Q84 -180 120 -52 L34 -52 Z') + svg.shaded(cream, 2),
       svg.path('M24 -270 Q-10 -170 -40 -70 L24 -70 Z') + svg.shaded('#F5E4C1', 2),
       svg.path('M32 -300 L60 -290 L32 -280 Z') + svg.fill('#E8453C'),
     ] else []));

local buoy = d.small(50, 80, [
  svg.ellipse(0, 0, 22, 8) + svg.fill('#FFFFFF', 0.3),
  svg.path('M-14 -4 L-10 -44 L10 -44 L14 -4 Z') + svg.shaded('#E8453C', 2),
  svg.rect(-12, -30, 24, 10) + svg.fill(cream),
  svg.circle(0, -52, 7) + svg.rounded('#FFD23F', 1),
]);

local bollard = d.small(40, 60, [
  svg.ellipse(4, 2, 14, 5) + svg.fill(d.shadowColor, 0.18),
  svg.rect(-8, -30, 16, 30, 4) + svg.shaded('#4A4F63', 2),
  svg.ellipse(0, -32, 12, 5) + svg.shaded('#5B6478', 2),
]);

local crates = d.standing(130, 130, 30, [
  d.groundShadow(1, 1, 0.5),
  cuboid(-0.45, 0.45, -0.45, 0.45, 0, 44, wood),
  cuboid(-0.35, 0.35, -0.3, 0.3, 44, 80, svg.darken(wood, 0.08)),
  [svg.line(a[0], a[1], b[0], b[1]) + svg.stroke(svg.darken(wood, 0.4), 2)
   for pair in [[p(-0.45, 0.45, 22), p(0.45, 0.45, 22)], [p(0.45, 0.45, 22), p(0.45, -0.45, 22)]]
   for a in [pair[0]] for b in [pair[1]]],
]);

local barrel = d.small(60, 90, [
  svg.ellipse(6, 2, 22, 7) + svg.fill(d.shadowColor, 0.18),
  drum([0, 0], 18, 0, 52, '#A0673A'),
  [svg.rect(-18, -h, 36, 4) + svg.fill('#4A4F63') for h in [14, 40]],
  roundShade(6, 12, 0, 52),
]);

// A market stall: a counter of produce under a striped roof on four posts.
local stall(roof, goods) = d.standing(240, 230, 50, [
  d.groundShadow(2, 1, 0.8),
  [svg.rect(pt[0] - 3, pt[1] - 104, 6, 104) + svg.shaded('#8A5230', 1.5) for pt in [p(-0.95, -0.45, 0), p(0.95, -0.45, 0)]],
  cuboid(-0.9, 0.9, -0.4, 0.4, 0, 40, wood, '#E5C48E'),
  [svg.circle(c[0] + dx, c[1] - 8, 9) + svg.rounded(goods[i % std.length(goods)], 1.5)
   for i in std.range(0, 5)
   for c in [p(-0.6 + 0.24 * i, 0.05, 40)]
   for dx in [0]],
  [svg.circle(c[0], c[1] - 18, 8) + svg.rounded(goods[(i + 1) % std.length(goods)], 1.5)
   for i in std.range(0, 4)
   for c in [p(-0.48 + 0.24 * i, -0.15, 40)]],
  [svg.rect(pt[0] - 3, pt[1] - 104, 6, 104) + svg.shaded('#8A5230', 1.5) for pt in [p(-0.95, 0.45, 0), p(0.95, 0.45, 0)]],
  std.makeArray(6, function(i)
    local x0 = -1 + i / 3, x1 = x0 + 1 / 3;
    quad([[x0, -0.55, 132], [x1, -0.55, 132], [x1, 0.62, 104], [x0, 0.62, 104]])
    + svg.shaded(if i % 2 == 0 then roof else cream, 1.5)),
  std.makeArray(6, function(i)
    local x0 = -1 + i / 3, x1 = x0 + 1 / 3;
    quad([[x0, 0.62, 104], [x1, 0.62, 104], [x1, 0.62, 88], [x0, 0.62, 88]])
    + svg.shaded(if i % 2 == 0 then roof else cream, 1.5)),
]);

local fountain =
  local spray(side) = svg.path('M0 -118 Q%s -150 %s -40' % [side * 40, side * 62]) + svg.stroke('#A8E4F5', 5);
  d.standing(240, 220, 60, [
    svg.ellipse(14, 6, 104, 50) + svg.fill(d.shadowColor, 0.16),
    drum([0, 0], 94, 0, 24, stone),
    svg.ellipse(0, -26, 78, 36) + svg.shaded('#5CC3E8', 2),
    [svg.path('M%s -26 q 10 -6 20 0' % x) + svg.stroke('#A8E4F5', 3) for x in [-50, 20]],
    svg.rect(-9, -104, 18, 80, 4) + svg.shaded(stone, 2),
    svg.ellipse(0, -104, 34, 12) + svg.shaded(stone, 2),
    spray(-1),
    spray(1),
    svg.path('M0 -104 L0 -138') + svg.stroke('#CFF2FB', 6),
    [svg.circle(c[0], c[1], 4) + svg.fill('#CFF2FB') for c in [[-50, -60], [52, -66], [-30, -130], [34, -126]]],
  ]);

// The clock tower over the market: stone, a clock on each face, open arches and a pointed roof.
local clockTower =
  local face(on) = local c = p(on[0], on[1], 232);
    [svg.ellipse(c[0], c[1], 24, 26) + svg.shaded(cream, 2),
     svg.line(c[0], c[1], c[0], c[1] - 16) + svg.stroke('#3E465A', 3),
     svg.line(c[0], c[1], c[0] + 11, c[1] + 4) + svg.stroke('#3E465A', 3)];
  d.standing(220, 560, 60, [
    d.groundShadow(1.6, 1.6, 1.8),
    cuboid(-0.8, 0.8, -0.8, 0.8, 0, 300, '#E8D3A8'),
    cuboid(-0.9, 0.9, -0.9, 0.9, 0, 22, stone),
    quad([[-0.25, 0.8, 0], [0.25, 0.8, 0], [0.25, 0.8, 70], [-0.25, 0.8, 70]]) + svg.fill('#A0522D'),
    d.onFront(1.6, -0.2, 0.2, 110, 160, '#9ADCF5'),
    quad([[-0.5, 0.8, 262], [-0.1, 0.8, 262], [-0.1, 0.8, 292], [-0.5, 0.8, 292]]) + svg.fill('#5A4A52'),
    quad([[0.1, 0.8, 262], [0.5, 0.8, 262], [0.5, 0.8, 292], [0.1, 0.8, 292]]) + svg.fill('#5A4A52'),
    quad([[0.8, 0.5, 262], [0.8, 0.1, 262], [0.8, 0.1, 292], [0.8, 0.5, 292]]) + svg.fill('#4A3A42'),
    quad([[0.8, -0.1, 262], [0.8, -0.5, 262], [0.8, -0.5, 292], [0.8, -0.1, 292]]) + svg.fill('#4A3A42'),
    face([0, 0.8]),
    face([0.8, 0]),
    quad([[-0.95, 0.95, 300], [0.95, 0.95, 300], [0, 0, 420]]) + svg.shaded('#3E8E9A', 2),
    quad([[0.95, 0.95, 300], [0.95, -0.95, 300], [0, 0, 420]]) + svg.shaded(svg.darken('#3E8E9A', 0.2), 2),
    svg.rect(-2, -470, 4, 52) + svg.fill('#4A4F63'),
    svg.path('M2 -470 L30 -461 L2 -452 Z') + svg.fill('#FFD23F'),
  ]);

// The windmill on the hill. Its sails are a picture of their own, turning about the hub, which lies `windmillHub` units
// above the ground origin.
local windmillHub = 165;
local windmill = d.standing(240, 400, 60, [
  d.groundShadow(1.6, 1.6, 1.2),
  quad([[-0.8, 0.8, 0], [0.8, 0.8, 0], [0.5, 0.5, 220], [-0.5, 0.5, 220]]) + svg.shaded('#F5E4C1', 2),
  quad([[0.8, 0.8, 0], [0.8, -0.8, 0], [0.5, -0.5, 220], [0.5, 0.5, 220]]) + svg.shaded(svg.darken('#F5E4C1', 0.18), 2),
  quad([[-0.18, 0.78, 0], [0.18, 0.78, 0], [0.16, 0.74, 60], [-0.16, 0.74, 60]]) + svg.fill('#A0522D'),
  d.onFront(1.3, -0.15, 0.15, 110, 150, '#9ADCF5'),
  quad([[-0.62, 0.62, 216], [0.62, 0.62, 216], [0, 0, 300]]) + svg.shaded('#E8613C', 2),
  quad([[0.62, 0.62, 216], [0.62, -0.62, 216], [0, 0, 300]]) + svg.shaded(svg.darken('#E8613C', 0.2), 2),
]);
local windmillSails =
  local sail(angle) = svg.place(0, 0, [
    svg.rect(-3, -150, 6, 150) + svg.fill('#8A5230'),
    svg.rect(3, -146, 30, 112, 2) + svg.shaded(cream, 2),
    [svg.line(3, -146 + 28 * i, 33, -146 + 28 * i) + svg.stroke('#B67A3E', 2) for i in std.range(1, 3)],
  ], 1, angle);
  { svg: svg.centered(320, 320, [[sail(a) for a in [20, 110, 200, 290]], svg.circle(0, 0, 10) + svg.rounded('#4A4F63', 2)]) };

local cart = d.standing(170, 130, 40, [
  d.groundShadow(1.4, 0.8, 0.5),
  cuboid(-0.6, 0.6, -0.35, 0.35, 20, 48, wood),
  [svg.circle(c[0], c[1] - 8, 10) + svg.rounded(color, 1.5)
   for i in std.range(0, 4)
   for c in [p(-0.4 + 0.2 * i, 0, 50)]
   for color in [['#F2685C', '#FFB03B', '#7BD14B'][i % 3]]],
  [local hub = p(x, 0.4, 16); svg.circle(hub[0], hub[1], 16) + svg.shaded('#8A5230', 2) for x in [-0.3, 0.3]],
  svg.line(p(0.6, 0, 30)[0], p(0.6, 0, 30)[1], p(1.3, 0, 10)[0], p(1.3, 0, 10)[1]) + svg.stroke('#8A5230', 5),
]);

// A square of drystone wall, so that long walls sort right.
local wall = d.standing(112, 100, 30, [
  d.groundShadow(1, 1, 0.3),
  d.box(1, 1, 0, 30, '#C2B79E'),
  [svg.line(a[0], a[1], b[0], b[1]) + svg.stroke('#8F846C', 2)
   for pair in [[p(-0.5, 0.5, 15), p(0.5, 0.5, 15)], [p(0.5, 0.5, 15), p(0.5, -0.5, 15)]]
   for a in [pair[0]] for b in [pair[1]]],
]);

{
  windmillHub:: windmillHub,
  sprites: {
    Lighthouse: lighthouse,
    BoatRed: boat('#E8453C', cream),
    BoatBlue: boat('#4A86D8', '#FFE7A8'),
    Sailboat: boat(cream, '#9ADCF5', true),
    Buoy: buoy,
    Bollard: bollard,
    Crates: crates,
    Barrel: barrel,
    StallRed: stall('#E8453C', ['#F2685C', '#FFB03B', '#7BD14B']),
    StallBlue: stall('#4A86D8', ['#B07CE0', '#7BD14B', '#FFD23F']),
    StallGreen: stall('#4FAE6E', ['#FFB03B', '#F2685C', '#FFE58A']),
    FishStall: stall('#5CC3E8', ['#A9ADBF', '#C8D6E8', '#F2A08C']),
    Fountain: fountain,
    ClockTower: clockTower,
    Windmill: windmill,
    WindmillSails: windmillSails,
    Cart: cart,
    Wall: wall,
    // Ground, from above, a tile to 100 pixels.
    Boards: d.flat(100, 100, [
      svg.rect(0, 0, 100, 100) + svg.fill('#B67A3E'),
      [svg.rect(x, 0, 23, 100) + svg.fill('#C98A4B') for x in [1, 26, 51, 76]],
      [svg.circle(x + 12, y, 2) + svg.fill('#7A4E2A') for x in [1, 26, 51, 76] for y in [10, 90]],
    ]),
    Quay: d.flat(100, 100, [
      svg.rect(0, 0, 100, 100) + svg.fill('#9A9FB0'),
      [svg.rect(c[0], c[1], c[2], 46, 4) + svg.fill('#B8BCCB') for c in [[2, 2, 56], [60, 2, 38], [2, 52, 30], [34, 52, 64]]],
    ]),
    Cobbles: d.flat(200, 200, [
      svg.rect(0, 0, 200, 200) + svg.fill('#C9B48E'),
      [svg.rect(x * 25 + 2 + (y % 2) * 12, y * 25 + 2, 21, 21, 7) + svg.fill(if (x + y) % 3 == 0 then '#E5D0A8' else '#DCC59A')
       for x in std.range(0, 7) for y in std.range(0, 7)],
    ]),
    Rocks: d.flat(100, 100, [
      svg.rect(0, 0, 100, 100) + svg.fill('#8F93A8'),
      [svg.ellipse(c[0], c[1], c[2], c[2] * 0.8) + svg.fill(c[3])
       for c in [[20, 22, 18, '#B8BCCB'], [70, 18, 20, '#A9ADBF'], [45, 60, 24, '#B8BCCB'], [12, 80, 14, '#A9ADBF'], [84, 76, 16, '#A9ADBF']]],
    ]),
  },
}
