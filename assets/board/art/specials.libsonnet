// The pieces that matches make and boosters place. The item icons use them too.
local k = import 'kit.libsonnet';

local goldStar(x, y, radius) = k.flat(k.star(x, y, radius, 0.48 * radius), k.gold, rim=1.2);

{
  // From 1 to 4, each bigger and fiercer. Every fuse ends at 38, -44, where the sparks are put.
  bomb(power):
    local radius = [29, 37, 41, 42][power - 1];
    local shell = [k.teal, k.iron, k.iron, k.red { light: '#FF7A52', base: '#C21C30', shade: '#690D2B', dark: '#33061A' }][power - 1];
    local ball = k.circle(0, 0, radius);
    local belt(p, width) = k.within(ball, k.turned(32, k.tube(['M', -radius - 4, '-3Q0 20', radius + 4, -3], p, width)));
    local stud = k.slab(k.box(14, 14, 4, 0, -radius), k.steel, 1.5, 2);
    local spike = k.slab(k.path(['M-9', 4 - radius, 'L0', -radius - 11, 9, 4 - radius, 'Z']), k.gold, 1.5, 2);
    local neck = k.polar(-3, 6, radius + 6, 36);
    [
      k.halo(-3, 6, radius + 13, if power > 2 then '#FFB03B' else '#CFE6FF', 0.9),
      k.tube(['M', neck, 'Q', neck[0] + 6, -47, 38, -44], k.dough, 3.5),
      k.place(-3, 6, [
        if power == 3 then k.around(6, stud, 36) else if power == 4 then k.around(9, spike, 36),
        k.turned(36, k.slab(k.box(0.62 * radius, 18, 4, 0, -radius), k.gold, 1.5, 2)),
        k.plump(ball, shell { dark: k.iron.dark }, 4),
        k.pen(['M', k.polar(0, 0, radius - 4, 105), 'A', radius - 4, radius - 4, '0 0 1', k.polar(0, 0, radius - 4, 175)], shell.light, 2.5, 0.6),
        if power == 3 then belt(k.red, 20) else if power == 4 then k.halo(1, 4, 34, '#FFD23B'),
        if power == 3 then [goldStar(-24, -6, 8), goldStar(-3, 8, 15), goldStar(19, 20, 8)]
        else goldStar(1, 4, [14, 19, 0, 25][power - 1]),
        k.shine(-0.42 * radius, -0.56 * radius, 0.13 * radius, 0.28 * radius, 52),
      ]),
      k.halo(38, -44, 15, '#FFB03B'),
      k.star(38, -44, 12, 5, 7) + k.outline('#FF7A1A', 1.5) + { fill: k.radial(['#FFFFFF', '#FFE14D']) },
    ],

  rainbowBall: [
    k.halo(0, 0, 60, '#FFFFFF', 1),
    k.flat(k.circle(0, 0, 49), k.china, '#FFFFFF', 1.5),
    [
      k.turned(60 * i, k.path('M0 0Q-17-26 0-45A45 45 0 0 1 39-22.5Q14-28 0 0Z') + k.outline('#FFFFFF', 1.5) + {
        fill: k.linear([k.spectrum[i].base, k.spectrum[i].base, k.spectrum[i].light], [0.7, 0], [0, 1]),
      })
      for i in std.range(0, 5)
    ],
    k.circle(0, 0, 45) + { fill: k.radial([[0.7, k.ink, 0], [1, k.ink, 0.35]]) },
    k.raised(k.circle(0, 0, 10) + { fill: k.ball(k.china) }, 1.5),
    k.shine(-18, -27, 17, 8, -34),
    k.twinkle(30, 28, 10),
  ],

  // Nose up. Without a paint it has all the colours.
  planeFromAbove(p=null):
    local edge = if p == null then k.purple.dark else p.dark;
    local wing(from, to) = if p == null then k.linear([s.base for s in k.spectrum]) else k.linear([p[from], p[to]], [0.3, 0], [0.5, 1]);
    local left = k.path('M0-53-43 38-9 29Z');
    local right = k.path('M0-53 43 38 9 29Z');
    local keel = k.path('M0-53-9 29 0 48 9 29Z');
    [
      k.rim(k.group([left, right, keel]), '#FFFFFF', 5),
      k.rim(k.group([left, right, keel]), edge),
      k.tint(keel, if p == null then k.purple.shade else p.shade),
      k.tint(k.path('M0-53-9 29 0 48Z'), edge, 0.55),
      left { fill: wing('light', 'base') },
      right { fill: wing('base', 'base') },
      k.tint(k.path('M0-53 43 38 27 33.8Z'), edge, 0.18),
      k.tint(k.path('M-34 19-7.2 12-8.1 20-38 27.5ZM34 19 7.2 12 8.1 20 38 27.5Z'), '#FFFFFF', 0.85),
      k.pen('M-9 29 0-53 9 29', edge, 1.5, 0.7),
      k.gleam('M-6-33-24 6', 2.5),
    ],
  plane(p=null): k.place(6, -6, $.planeFromAbove(p), 0.96, 45),

  moveToken(words=null): [
    k.plump(k.circle(0, 0, 47), k.green, 4),
    k.circle(0, 0, 30) + { fill: k.linear([k.green.shade, k.green.base]) },
    k.raised([
      k.pen('M-13-35A37 37 0 1 0 27-25', '#FFFFFF', 7),
      k.path('M12-39 37-35 21-16Z') + k.outline('#FFFFFF', 3) + { fill: '#FFFFFF' },
    ], 1.5),
    if words != null then k.letters(-1, 2, if std.length(words) > 2 then 40 else 48, words, k.green.dark),
  ],

  star: [
    k.plump(k.path('M-5-47Q0-55 5-47L17-23 44-19Q53-17 47-10L28 9 32 37Q33 46 24 42L0 30-24 42Q-33 46-32 37L-28 9-47-10Q-53-17-44-19L-17-23Z'), k.gold, 4, rim=3),
    k.tint(k.path('M0 0V-46L15-21ZM0 0 45-15 25 8ZM0 0 28 39 0 27ZM0 0-28 39-25 8ZM0 0-45-15-15-21Z'), k.gold.shade, 0.3),
    k.shine(-8, -20, 4, 11, 26),
  ],

  coin(p=k.gold): [
    k.flat(k.circle(1, 4, 45), p, p.shade, 3),
    k.plump(k.circle(0, -2, 45), p, 3, rim=2),
    k.circle(0, -2, 32) + k.outline(k.linear([p.shade, p.light]), 3) + { fill: k.linear([p.shade, p.base, p.base]) },
    k.raised(k.star(0, -1, 21, 10.5) + k.outline(p.light, 4) + { fill: p.light }, 2),
    k.gleam('M-36-16A39 39 0 0 1-12-39', 4, 0.9),
  ],
}
