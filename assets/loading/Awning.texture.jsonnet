// The curtain between map and level: a shop's awning, let all the way down.
local svg = import 'svg.libsonnet';

local stripe = 180;
local stripes = 15;
local hem = 1160;

{
  scale: 0.4,
  svg: svg.picture(stripe * stripes, 1300, svg.group([
    local color = if i % 2 == 1 then '#E8453C' else '#FFF6E0';
    svg.path(['M', i * stripe, 0, 'h', stripe + 1, 'V', hem, 'a', stripe / 2, 80, '0 0 1', -stripe - 1, '0 Z'])
    + svg.fill(svg.linear([svg.lighten(color, 0.12), color, svg.darken(color, 0.1)], to=[1, 0]))
    for i in std.range(0, stripes - 1)
  ]) + { filter: svg.shadow(0, 20, 10, 0.4) }),
}
