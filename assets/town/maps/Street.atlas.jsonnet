// The street's ground, as seen from above, and what stands beside it.
local decor = import 'decor.libsonnet';
local svg = import 'svg.libsonnet';

local flat(width, height, children) = { svg: svg.picture(width, height, children), trim: false };
local standing(width, height, children) =
  { svg: svg.picture(width, height, children, [-width / 2, 30 - height]), pivot: [0.5, 30 / height] };
local shadow(radius) = svg.ellipse(radius / 4, 2, radius, radius / 2.5) + svg.fill('#24081C', 0.18);

local light(red, green) = standing(80, 250, [
  shadow(22),
  svg.rect(-5, -150, 10, 152, 4) + svg.shaded('#5B6478', 2),
  svg.rect(-20, -214, 40, 76, 14) + svg.shaded('#3E465A', 2),
  svg.circle(0, -193, 12) + svg.rounded(red, 1),
  svg.circle(0, -160, 12) + svg.rounded(green, 1),
]);

{
  sprites: decor.sprites {
    Paving: flat(200, 200, [
      svg.rect(0, 0, 200, 200) + svg.fill('#E5D0A8'),
      [svg.rect(x + 2, y + 2, 96, 96, 6) + svg.fill('#F5E4C1') for x in [0, 100] for y in [0, 100]],
    ]),
    Road: flat(300, 600, [svg.rect(0, 0, 300, 600) + svg.fill('#8F93A8'), svg.rect(80, 292, 140, 16) + svg.fill('#FFF8EA')]),
    Crossing: flat(500, 100, [svg.rect(0, 0, 500, 100) + svg.fill('#8F93A8'), svg.rect(40, 25, 420, 50) + svg.fill('#FFF8EA')]),
    Tree: standing(220, 290, [
      shadow(64),
      svg.rect(-11, -90, 22, 94, 8) + svg.shaded('#96592C', 2),
      [svg.circle(ball[0], ball[1], ball[2]) + svg.rounded('#63C132', 2) for ball in [[0, -190, 62], [-48, -130, 48], [48, -130, 48], [0, -118, 46]]],
    ]),
    LightGo: light('#5A2A2E', '#58E06A'),
    LightStop: light('#FF5348', '#27503A'),
  },
}
