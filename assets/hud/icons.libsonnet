// The HUD's pictures, each drawn about its middle, some 120 across.
local svg = import 'svg.libsonnet';

local gold = '#FFB81F';
local red = '#E8453C';
local pink = '#FF8FB8';
local teal = '#25A7AC';
local paper = '#FFF6E0';
local wood = '#C98A4B';

local gleam(x, y, rx, ry, angle=25) = svg.place(x, y, svg.ellipse(0, 0, rx, ry) + svg.fill('#FFFFFF', 0.6), angle=angle);
local sheet(shape) = shape + svg.fill(svg.linear(['#FFFFFF', paper])) + svg.outline('#9C6A3D', 4);
local rule(x, y, length) = svg.line(x, y, x + length, y) + svg.stroke('#C9A77C', 6);
local tick(x, y) = svg.path(['M', x - 8, y, 'l 6 7 l 12 -14']) + svg.stroke('#45AB1F', 6);
local heartShape = svg.path('M0 52 C-30 28 -54 6 -54 -18 C-54 -52 -12 -58 0 -26 C12 -58 54 -52 54 -18 C54 6 30 28 0 52Z');
local downArrow = svg.path('M-12 -24 h24 v24 h16 l-28 30 l-28 -30 h16z');

{
  local icons = self,

  Heart: [heartShape + svg.rounded(red), gleam(-30, -24, 8, 14)],
  HeartInfinite: icons.Heart + [
    svg.path('M0 0 C-10 -18 -32 -16 -32 0 C-32 16 -10 18 0 0 C10 -18 32 -16 32 0 C32 16 10 18 0 0Z') + svg.stroke(color, width)
    for color in ['#8C1019', '#FFFFFF']
    for width in [if color == '#FFFFFF' then 8 else 15]
  ],
  Coin: [
    svg.circle(0, 0, 52) + svg.rounded(gold),
    svg.circle(0, 0, 37) + svg.fill('#FFA914') + svg.outline('#D98400', 3),
    svg.star(0, 2, 26, 12) + svg.fill('#FFF3B0') + svg.outline('#FFF3B0', 4),
    gleam(-30, -30, 4, 11, 45),
  ],
  Star: [svg.star(0, 4, 58, 29) + svg.rounded('#FFC42E', 5), gleam(-10, -10, 6, 13)],

  Tasks: [
    svg.rect(-44, -52, 88, 108, 12) + svg.shaded(wood),
    sheet(svg.rect(-34, -38, 68, 84, 6)),
    svg.rect(-20, -60, 40, 24, 9) + svg.shaded(teal),
    [[tick(-18, y), rule(0, y, 22)] for y in [-16, 6]],
    svg.place(30, 36, icons.Star, 0.48, 12),
  ],
  Order: [
    sheet(svg.path('M-40 -52 h80 v100 l-13 9 l-13 -9 l-14 9 l-14 -9 l-13 9 l-13 -9z')),
    rule(-24, -22, 48),
    rule(-24, -2, 48),
    tick(-14, 24),
    svg.circle(0, -50, 11) + svg.rounded(red, 3),
  ],
  BattlePass: [
    svg.path('M-48 34 L-56 -30 L-26 -4 L0 -46 L26 -4 L56 -30 L48 34Z') + svg.shaded(gold),
    svg.rect(-51, 28, 102, 22, 9) + svg.shaded('#F59A17'),
    [svg.circle(tip[0], tip[1], 9) + svg.rounded('#FFE27A', 3) for tip in [[-54, -32], [0, -48], [54, -32]]],
    svg.ellipse(0, 8, 10, 13) + svg.rounded('#9038D6', 3),
  ],
  Lottery: [
    svg.circle(0, 4, 54) + svg.rounded(gold),
    [
      svg.path(['M 0 4 L', svg.polar(0, 4, 44, 45 * i), 'A 44 44 0 0 1', svg.polar(0, 4, 44, 45 * i + 45), 'Z'])
      + svg.fill([red, paper, '#2F95EA', paper, '#5BBF3A', paper, '#A34FE0', paper][i])
      for i in std.range(0, 7)
    ],
    svg.circle(0, 4, 11) + svg.rounded(gold, 3),
    svg.path('M-13 -58 h26 l-13 30z') + svg.shaded(red, 3),
  ],
  Feast: [
    svg.circle(0, -38, 10) + svg.rounded(gold, 3),
    svg.path('M-50 24 C-50 -48 50 -48 50 24Z') + svg.rounded('#C5D3E3'),
    svg.rect(-60, 22, 120, 16, 8) + svg.shaded(gold),
    gleam(-24, -8, 6, 15, 35),
  ],
  Sandwich: [
    svg.rect(-52, 22, 104, 26, 12) + svg.shaded('#E9A74E'),
    svg.rect(-55, 8, 110, 17, 8) + svg.shaded('#C9483B', 3),
    svg.path('M-54 2 h108 l-30 22 l-22 -14 l-24 12z') + svg.shaded('#FFD43B', 3),
    svg.path('M-58 -8 q-4 18 14 14 q12 10 24 0 q12 10 22 0 q12 10 22 0 q12 10 22 0 q16 2 12 -14z') + svg.shaded('#67C23A', 3),
    svg.path('M-52 -6 C-56 -58 56 -58 52 -6Z') + svg.rounded('#EFAE55'),
    [gleam(seed[0], seed[1], 2.5, 5, 60) for seed in [[-22, -26], [0, -34], [20, -24], [-2, -18]]],
  ],
  Update: [svg.circle(0, 0, 50) + svg.rounded('#5BBF3A'), svg.place(0, 0, downArrow + svg.fill('#FFFFFF') + svg.outline('#27701A', 4), 1.1, 180)],
  RealName: [
    sheet(svg.rect(-56, -38, 112, 78, 12)),
    svg.circle(-26, -10, 12) + svg.rounded(teal, 3),
    svg.path('M-45 26 C-45 0 -7 0 -7 26Z') + svg.shaded(teal, 3),
    [rule(6, y, 36) for y in [-14, 2, 18]],
  ],
  FreeCoins: [
    svg.place(-12, -10, icons.Coin, 0.85),
    svg.rect(0, 8, 60, 46, 12) + svg.shaded('#2F95EA'),
    svg.path('M23 20 l20 11 l-20 11z') + svg.fill('#FFFFFF') + svg.outline('#FFFFFF', 3),
  ],
  Download: [
    sheet(svg.path('M-32 22 C-66 22 -64 -22 -34 -20 C-28 -58 26 -56 30 -24 C66 -28 68 22 34 22Z')),
    svg.place(0, 22, downArrow + svg.shaded('#2F95EA')),
  ],
  Streak: [
    [svg.place(side * 16, 26, svg.path('M-14 -20 h28 v52 l-14 -11 l-14 11z') + svg.shaded('#9038D6'), angle=-side * 20) for side in [-1, 1]],
    svg.star(0, -12, 46, 39, 12) + svg.rounded(gold),
    svg.path('M2 -42 C10 -24 24 -20 21 -3 C18 20 -20 20 -21 -3 C-21 -12 -15 -18 -11 -24 C-8 -14 0 -22 2 -42Z') + svg.shaded('#FF6A2B', 3),
  ],
  Gift: [
    [svg.place(0, -32, svg.path('M0 0 C-20 -40 -50 -14 -24 0Z') + svg.shaded(gold), [side, 1]) for side in [-1, 1]],
    svg.rect(-44, -14, 88, 66, 8) + svg.shaded('#EB4B94'),
    svg.rect(-52, -32, 104, 26, 8) + svg.shaded('#F56BA8'),
    svg.rect(-11, -32, 22, 84, 3) + svg.shaded(gold, 3),
  ],
  WorldMap: [
    svg.path('M-54 -28 l36 -12 l36 12 l36 -12 v80 l-36 12 l-36 -12 l-36 12z') + svg.shaded('#8FD65A'),
    svg.path('M-18 -38 l36 12 v76 l-36 -12z') + svg.fill('#6CC7F2'),
    svg.path('M14 16 C-24 -26 -8 -56 14 -56 C36 -56 52 -26 14 16Z') + svg.rounded(red),
    svg.circle(14, -32, 9) + svg.fill('#FFFFFF'),
  ],

  pig(color=pink):: [
    [svg.rect(x, 24, 20, 26, 7) + svg.shaded(svg.darken(color, 0.08)) for x in [-30, 14]],
    svg.place(0, -38, icons.Coin, 0.38),
    svg.ellipse(2, 6, 50, 39) + svg.rounded(color),
    svg.path('M-34 -18 L-34 -42 L-12 -28Z') + svg.shaded(color),
    svg.rect(-60, -2, 24, 25, 10) + svg.shaded(svg.darken(color, 0.1)),
    svg.circle(-25, -4, 4.5) + svg.fill('#4A1630'),
    gleam(16, -14, 15, 5, 15),
  ],
}
