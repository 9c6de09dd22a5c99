// The high street as it will be one day: the picture behind the loading and login screens.
local svg = import 'svg.libsonnet';

local ground = 830;
local cream = '#FFF3D9';

local cloud(x, y, scale) = svg.place(x, y, [
  svg.circle(puff[0], puff[1], puff[2])
  for puff in [[-70, 10, 40], [-20, -18, 58], [45, -4, 46], [90, 18, 32]]
] + [svg.rect(-70, 10, 160, 40, 20)], scale) + svg.fill('#FFFFFF') + { opacity: 0.9 };

local tree(x, scale) = svg.place(x, ground + 20, [
  svg.rect(-13, -130, 26, 130, 8) + svg.shaded('#9A6236'),
  [svg.circle(ball[0], ball[1], ball[2]) + svg.rounded('#62BE36', 3) for ball in [[-52, -160, 58], [54, -156, 56], [0, -222, 72], [0, -150, 54]]],
], scale);

local awning(width, y, color, stripes) =
  local step = width / stripes;
  svg.group([
    svg.path(['M', -width / 2 + 14 + i * (width - 28) / stripes, y, 'h', (width - 28) / stripes, 'L', -width / 2 + (i + 1) * step, y + 58, 'a', step / 2, 22, '0 0 1', -step, '0 Z'])
    + svg.fill(if i % 2 == 0 then color else '#FFFBF0') + svg.outline(svg.darken(color, 0.35), 2.5)
    for i in std.range(0, stripes - 1)
  ]) + { filter: svg.shadow(3, 10, 4, 0.25) };

local glass(x, y, width, height) = [
  svg.rect(x, y, width, height, 10) + svg.fill(svg.linear(['#C8F0FF', '#7CC6EE'])) + svg.outline('#FFFFFF', 9),
  svg.path(['M', x + 12, y + height * 0.6, 'l', height * 0.45, -height * 0.5, 'h 20 l', -height * 0.45 - 20, height * 0.5 + 24, 'Z']) + svg.fill('#FFFFFF', 0.4),
];

local flowers(x, y, width) = [
  [svg.circle(x + 10 + i * (width - 20) / 4, y - 4 - i % 2 * 6, 11) + svg.rounded(['#FF7BA8', '#5BBF3A', '#FFD23F'][i % 3], 2) for i in std.range(0, 4)],
  svg.rect(x - 4, y, width + 8, 20, 6) + svg.shaded('#B9773F', 3),
];

local house(x, width, height, wall, roof, trim, extra=[]) = svg.place(x, ground, [
  svg.rect(width * 0.2, -height - 120, 44, 110, 5) + svg.shaded('#C9705A'),
  svg.rect(-width / 2, -height, width, height) + svg.shaded(wall),
  svg.path(['M', -width / 2 - 26, -height + 10, 'l 56 -104 h', width - 60, 'l 56 104 Z']) + svg.shaded(roof, 5),
  [svg.line(-width / 2 + 16 * row - 12, -height + 10 - 26 * row, width / 2 - 16 * row + 12, -height + 10 - 26 * row) + svg.stroke(svg.darken(roof, 0.22), 3) for row in [1, 2, 3]],
  [[glass(side * width * 0.27 - 38, -height + 40, 76, 84), flowers(side * width * 0.27 - 42, -height + 126, 84)] for side in [-1, 1]],
  svg.rect(-width / 2, -30, width, 30) + svg.shaded('#C79A6B', 3),
  [glass(side * (width / 4 + 20) - (width / 4 - 44), -170, width / 2 - 88, 116) for side in [-1, 1]],
  svg.rect(-42, -172, 84, 172, 10) + svg.shaded(svg.darken(trim, 0.1)),
  svg.circle(0, -116, 22) + svg.fill('#BDEBFF') + svg.outline('#FFFFFF', 6),
  svg.circle(26, -70, 6) + svg.rounded('#FFC83D', 2),
  awning(width + 20, -240, trim, 2 * std.floor(width / 110) + 1),
  extra,
]);

local cupSign = svg.place(0, -350, [
  svg.circle(0, 0, 76) + svg.fill(cream) + svg.outline('#178C96', 12),
  svg.circle(36, 12, 15) + svg.stroke('#2384E0', 9),
  svg.path('M-40 -10 h76 c0 62 -76 62 -76 0z') + svg.rounded('#3AA2F0'),
  [svg.path(['M', x, '-22 q -9 -9 0 -16 t 0 -16']) + svg.stroke('#C9A77C', 5) for x in [-16, 10]],
]);

local terrace(x, color) = svg.place(x, ground + 70, [
  svg.line(0, 0, 0, -190) + svg.stroke('#7A5636', 8),
  svg.path('M-110 -160 Q0 -280 110 -160 q-18 18 -37 0 q-18 18 -36 0 q-19 18 -37 0 q-19 18 -37 0 q-18 18 -36 0 q-19 18 -37 0Z') + svg.shaded(color),
  svg.rect(-60, -70, 120, 14, 7) + svg.shaded(cream, 3),
  [svg.place(side * 92, 0, svg.path('M18 -86 V0 M18 -40 H-20 V0') + svg.stroke('#178C96', 8), [side, 1]) for side in [-1, 1]],
]);

{
  scale: 0.75,
  svg: svg.picture(2600, 1080, [
    svg.rect(-1300, 0, 2600, 1080) + svg.fill(svg.linear(['#4DB8F2', '#A9E4FA', '#FFF2CF'], to=[0, 0.75])),
    svg.circle(-720, 170, 260) + svg.fill(svg.radial([[0.25, '#FFFBD6', 1], [0.3, '#FFF3A8', 0.6], [1, '#FFF3A8', 0]])),
    [cloud(at[0], at[1], at[2]) for at in [[-1100, 260, 1.1], [-480, 110, 0.8], [560, 150, 1.2], [1080, 250, 0.9]]],
    svg.path('M-1300 560 Q-900 380 -500 520 T300 500 T1300 470 V900 H-1300Z') + svg.fill('#A5DC8B'),
    svg.path('M-1300 640 Q-700 520 -100 650 T1300 600 V900 H-1300Z') + svg.fill('#84CC62'),
    svg.rect(-1300, ground - 4, 2600, 130) + svg.fill(svg.linear(['#E9D0A2', '#F8E8C6'])),
    svg.rect(-1300, ground + 110, 2600, 140) + svg.fill(svg.linear(['#7D829C', '#9297AE'])),
    svg.rect(-1300, ground + 104, 2600, 18) + svg.fill('#D8BE8E'),
    house(-1080, 380, 400, '#FFD9C9', '#8E68CF', '#A34FE0'),
    house(-600, 390, 430, '#CDEFE4', '#4B8FDB', '#2F95EA'),
    house(600, 390, 420, '#FFE9A3', '#2FA9A0', '#F58F1F'),
    house(1080, 380, 440, '#DCE3FF', '#E0736A', '#4CB53B'),
    house(0, 640, 440, cream, '#EA5B40', '#E8453C', cupSign),
    [tree(at[0], at[1]) for at in [[-840, 1], [842, 1.05], [-1290, 1.1], [1290, 1]]],
    terrace(-370, '#FFC83D'),
    terrace(370, '#3FC9C0'),
  ], origin=[-1300, 0]),
}
