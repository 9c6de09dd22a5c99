// What stands and lies about the town besides the street: the neighbours' houses, greenery, water and small things.
// Each standing picture has its origin on the ground in the middle of its footprint; x and y in tiles, as in iso.
local svg = import 'svg.libsonnet';
local iso = import 'town/kit/iso.libsonnet';

local p = iso.project;
local quad(points) = svg.polygon([p(point[0], point[1], point[2]) for point in points]);
local shadowColor = '#24081C';

// A picture whose ground origin lies `below` units above its bottom edge.
local standing(width, height, below, children) =
  { svg: svg.picture(width, height, children, [-width / 2, below - height]), pivot: [0.5, below / height] };
local flat(width, height, children) = { svg: svg.picture(width, height, children), trim: false };

// The shade that a thing of that footprint casts away from the light, to the lower right.
local groundShadow(w, d, reach) =
  quad([[-w / 2, d / 2, 0], [w / 2 + reach, d / 2, 0], [w / 2 + reach, -d / 2, 0], [w / 2, -d / 2, 0]])
  + svg.fill(shadowColor, 0.16);

// A box on the ground, `w` tiles along x and `d` along y, whose two faces toward the viewer show.
local box(w, d, bottom, top, color) = [
  quad([[-w / 2, d / 2, bottom], [w / 2, d / 2, bottom], [w / 2, d / 2, top], [-w / 2, d / 2, top]])
  + svg.shaded(color, 2),
  quad([[w / 2, d / 2, bottom], [w / 2, -d / 2, bottom], [w / 2, -d / 2, top], [w / 2, d / 2, top]])
  + svg.shaded(svg.darken(color, 0.18), 2),
  quad([[-w / 2, -d / 2, top], [w / 2, -d / 2, top], [w / 2, d / 2, top], [-w / 2, d / 2, top]])
  + svg.shaded(svg.lighten(color, 0.15), 2),
];

// A window or door on the front face, from `a` to `b` along x, between two heights.
local onFront(d, a, b, low, high, color, frame='#FFFFFF') = [
  quad([[a, d / 2, low], [b, d / 2, low], [b, d / 2, high], [a, d / 2, high]]) + svg.fill(frame),
  quad([[a + 0.06, d / 2, low + 4], [b - 0.06, d / 2, low + 4], [b - 0.06, d / 2, high - 4], [a + 0.06, d / 2, high - 4]])
  + svg.fill(color),
];
local onSide(w, a, b, low, high, color) = [
  quad([[w / 2, a, low], [w / 2, b, low], [w / 2, b, high], [w / 2, a, high]]) + svg.fill('#FFFFFF'),
  quad([[w / 2, a + 0.06, low + 4], [w / 2, b - 0.06, low + 4], [w / 2, b - 0.06, high - 4], [w / 2, a + 0.06, high - 4]])
  + svg.fill(color),
];

// A striped shade over the door.
local awning(d, a, b, height, color) = std.makeArray(6, function(i)
  local x0 = a + (b - a) * i / 6, x1 = a + (b - a) * (i + 1) / 6;
  quad([[x0, d / 2, height], [x1, d / 2, height], [x1, d / 2 + 0.35, height - 24], [x0, d / 2 + 0.35, height - 24]])
  + svg.shaded(if i % 2 == 0 then color else '#FFF8EA', 1.5));

// A house of `w` by `d` tiles with walls `h` high, a pitched roof and a door with its awning.
local house(w, d, h, wall, roof) =
  local ridge = h + 34 + 14 * d;
  local window = '#9ADCF5';
  standing(50 * (w + d) + 40, 25 * (w + d) + ridge + 30, 25 * (w + d) / 2 + 20, [
    groundShadow(w, d, 0.9),
    box(w, d, 0, h, wall),
    // The gable on the side, then the roof: its far slope first.
    quad([[w / 2, -d / 2, h], [w / 2, d / 2, h], [w / 2, 0, ridge]]) + svg.shaded(svg.darken(wall, 0.18), 2),
    quad([[-w / 2 - 0.1, -d / 2 - 0.1, h], [w / 2 + 0.1, -d / 2 - 0.1, h], [w / 2 + 0.1, 0, ridge], [-w / 2 - 0.1, 0, ridge]])
    + svg.shaded(svg.darken(roof, 0.15), 2),
    quad([[-w / 2 - 0.1, d / 2 + 0.15, h - 6], [w / 2 + 0.1, d / 2 + 0.15, h - 6], [w / 2 + 0.1, 0, ridge], [-w / 2 - 0.1, 0, ridge]])
    + svg.shaded(roof, 2),
    [
      svg.line(p(-w / 2, d / 2 * k, h + (ridge - h) * (1 - k))[0], p(-w / 2, d / 2 * k, h + (ridge - h) * (1 - k))[1],
               p(w / 2, d / 2 * k, h + (ridge - h) * (1 - k))[0], p(w / 2, d / 2 * k, h + (ridge - h) * (1 - k))[1])
      + svg.stroke(svg.darken(roof, 0.3), 2)
      for k in [0.3, 0.6]
    ],
    onFront(d, -0.35, 0.35, 0, 58, '#A0522D'),
    onFront(d, -w / 2 + 0.3, -w / 2 + 0.9, 30, 70, window),
    onFront(d, w / 2 - 0.9, w / 2 - 0.3, 30, 70, window),
    onSide(w, -0.4, 0.4, 34, 72, window),
    awning(d, -0.6, 0.6, 80, roof),
  ]);

local round(green, size) =
  local trunk = 60 * size;
  standing(170 * size, 260 * size, 24 * size, [
    svg.ellipse(20 * size, 4, 62 * size, 20 * size) + svg.fill(shadowColor, 0.18),
    svg.rect(-9 * size, -trunk, 18 * size, trunk + 4, 6) + svg.shaded('#96592C', 2),
    [
      svg.circle(ball[0] * size, ball[1] * size, ball[2] * size) + svg.rounded(green, 2)
      for ball in [[0, -160, 52], [-40, -108, 40], [40, -108, 40], [0, -96, 42]]
    ],
    svg.circle(-18 * size, -176 * size, 14 * size) + svg.fill('#FFFFFF', 0.25),
  ]);

local pine = standing(120, 250, 20, [
  svg.ellipse(16, 4, 42, 14) + svg.fill(shadowColor, 0.18),
  svg.rect(-7, -40, 14, 44, 4) + svg.shaded('#8A5230', 2),
  [svg.polygon([[-w, y], [w, y], [0, y - 80]]) + svg.shaded('#3F9E4A', 2) for layer in [[50, -30], [40, -80], [30, -130]]
                                                                            for w in [layer[0]] for y in [layer[1]]],
]);

local bush(color) = standing(110, 80, 16, [
  svg.ellipse(12, 2, 44, 12) + svg.fill(shadowColor, 0.16),
  [svg.circle(c[0], c[1], c[2]) + svg.rounded(color, 2) for c in [[-22, -20, 22], [20, -20, 22], [0, -34, 26]]],
]);

// A square of hedge, so that long hedges sort right.
local hedge = standing(112, 110, 30, [
  groundShadow(1, 1, 0.4),
  box(1, 1, 0, 40, '#4FAE3B'),
  [svg.circle(c[0], c[1], 7) + svg.fill('#7FD05E') for c in [[-20, -34], [10, -50], [30, -30], [-5, -22]]],
]);

local flowers(color) = standing(100, 60, 26, [
  svg.ellipse(0, 0, 46, 20) + svg.shaded('#8B5A3C', 2),
  svg.ellipse(0, -3, 40, 15) + svg.fill('#5FB847'),
  [svg.circle(c[0], c[1], 6) + svg.rounded(color, 1) for c in [[-24, -6], [-8, -12], [10, -4], [24, -10], [0, 2], [-14, 4], [16, 6]]],
]);

local bench = standing(130, 90, 30, [
  groundShadow(1.2, 0.5, 0.3),
  box(1.2, 0.4, 18, 26, '#C98A4B'),
  quad([[-0.6, -0.2, 26], [0.6, -0.2, 26], [0.6, -0.2, 56], [-0.6, -0.2, 56]]) + svg.shaded('#B67A3E', 2),
  [svg.rect(x - 3, y, 6, 18) + svg.fill('#4A4F63') for pt in [p(-0.5, 0.2, 18), p(0.5, 0.2, 18)] for x in [pt[0]] for y in [pt[1]]],
]);

local lamp = standing(60, 230, 16, [
  svg.ellipse(10, 2, 20, 7) + svg.fill(shadowColor, 0.18),
  svg.rect(-4, -170, 8, 172, 3) + svg.shaded('#4A4F63', 2),
  svg.rect(-9, -12, 18, 12, 3) + svg.shaded('#4A4F63', 2),
  svg.circle(0, -184, 16) + svg.rounded('#FFE58A', 2),
  svg.circle(-4, -189, 5) + svg.fill('#FFFFFF', 0.8),
]);

local fence = standing(112, 90, 30, [
  [svg.rect(pt[0] - 4, pt[1] - 44, 8, 46, 2) + svg.shaded('#FFF8EA', 2) for pt in [p(-0.45, 0.45, 0), p(0.45, -0.45, 0)]],
  svg.polygon([p(-0.5, 0.5, 30), p(0.5, -0.5, 30), p(0.5, -0.5, 36), p(-0.5, 0.5, 36)]) + svg.shaded('#FFF8EA', 2),
  svg.polygon([p(-0.5, 0.5, 12), p(0.5, -0.5, 12), p(0.5, -0.5, 18), p(-0.5, 0.5, 18)]) + svg.shaded('#FFF8EA', 2),
]);

local small(width, height, children) = standing(width, height, 14, children);

{
  // The drawing helpers, for the pictures of the other districts.
  draw:: {
    standing: standing,
    flat: flat,
    quad: quad,
    box: box,
    groundShadow: groundShadow,
    onFront: onFront,
    onSide: onSide,
    awning: awning,
    house: house,
    round: round,
    small: small,
    shadowColor: shadowColor,
  },
  sprites: {
    HouseBlue: house(3, 2, 96, '#BFE0E8', '#4A86D8'),
    HouseRed: house(3, 2, 96, '#F5E4C1', '#E8613C'),
    HouseGreen: house(2, 2, 88, '#F7F0DC', '#4FAE6E'),
    HouseYellow: house(3, 2, 104, '#FFE7A8', '#9A6CC8'),
    HouseBig: house(4, 3, 120, '#F2D6C4', '#C8503A'),
    TreeRound: round('#63C132', 1),
    TreeDark: round('#3FA34A', 1.15),
    TreeSmall: round('#7BD14B', 0.75),
    Pine: pine,
    Bush: bush('#4FB43E'),
    BushFlowering: bush('#5DBA45') { svg+: { children+: [svg.circle(c[0], c[1], 5) + svg.fill('#FF8FB0') for c in [[-20, -30], [8, -44], [22, -22]]] } },
    Hedge: hedge,
    FlowersRed: flowers('#F2685C'),
    FlowersYellow: flowers('#FFD23F'),
    FlowersPurple: flowers('#B07CE0'),
    Bench: bench,
    Lamp: lamp,
    Fence: fence,
    Reeds: small(60, 80, [
      [svg.path('M%d 0 q %d -40 %d -64' % [x, x / 2, x]) + svg.stroke('#4C9A3A', 4) for x in [-14, -4, 8, 16]],
      [svg.ellipse(x, -56, 4, 10) + svg.fill('#8B5A3C') for x in [-12, 10]],
    ]),
    Rock: small(70, 50, [svg.ellipse(0, -10, 28, 16) + svg.shaded('#A9ADBF', 2), svg.ellipse(-8, -16, 10, 5) + svg.fill('#FFFFFF', 0.4)]),
    Mailbox: small(40, 100, [
      svg.rect(-3, -60, 6, 62) + svg.shaded('#4A4F63', 2),
      svg.rect(-14, -84, 28, 26, 8) + svg.shaded('#E8453C', 2),
    ]),
    Bin: small(50, 70, [svg.rect(-15, -46, 30, 46, 6) + svg.shaded('#5BBF3A', 2), svg.rect(-18, -52, 36, 8, 3) + svg.shaded('#3E8E2A', 2)]),
    Parasol: standing(150, 190, 30, [
      svg.ellipse(10, 4, 50, 16) + svg.fill(shadowColor, 0.16),
      svg.rect(-3, -130, 6, 132) + svg.fill('#FFF8EA'),
      svg.ellipse(0, -56, 30, 10) + svg.shaded('#FFFFFF', 2),
      svg.path('M-66 -120 Q0 -170 66 -120 Z') + svg.shaded('#F2685C', 2),
      svg.path('M-22 -134 Q0 -166 22 -134 Z') + svg.fill('#FFF8EA'),
    ]),
    // Ground, from above, a tile to 100 pixels.
    Water: flat(200, 200, [
      svg.rect(0, 0, 200, 200) + svg.fill('#5CC3E8'),
      [svg.path('M%d %d q 12 -8 24 0 t 24 0' % [x, y]) + svg.stroke('#A8E4F5', 4) for x in [20, 120] for y in [40, 140]],
      [svg.path('M%d %d q 12 -8 24 0 t 24 0' % [x, y]) + svg.stroke('#A8E4F5', 4) for x in [70, 160] for y in [90, 190]],
    ]),
    Shore: flat(100, 100, [svg.rect(0, 0, 100, 100) + svg.fill('#E9D8A6'), svg.circle(30, 40, 6) + svg.fill('#D8C48C'), svg.circle(72, 70, 5) + svg.fill('#D8C48C')]),
    Lawn: flat(200, 200, [
      svg.rect(0, 0, 200, 200) + svg.fill('#7CC24A'),
      [svg.path('M%d %d l 4 -10 l 4 10' % [c[0], c[1]]) + svg.stroke('#5FA838', 3) for c in [[30, 40], [130, 60], [80, 120], [160, 170], [20, 170], [110, 10]]],
    ]),
    Path: flat(200, 200, [
      svg.rect(0, 0, 200, 200) + svg.fill('#D9C49A'),
      [svg.ellipse(c[0], c[1], 22, 16) + svg.fill('#EAD9B4') for c in [[30, 30], [100, 40], [170, 30], [60, 100], [140, 110], [30, 170], [110, 170], [180, 170]]],
    ]),
    Field: flat(200, 200, [
      svg.rect(0, 0, 200, 200) + svg.fill('#A8864F'),
      [svg.rect(0, y, 200, 14) + svg.fill('#8E6E3C') for y in [20, 70, 120, 170]],
      [svg.circle(x, y + 8, 9) + svg.fill('#6FBF45') for x in [30, 90, 150] for y in [20, 120]],
    ]),
  },
}
