local icons = import 'icons.libsonnet';
local svg = import 'svg.libsonnet';

local icon(shapes) = svg.centered(140, 140, svg.group(shapes) + { filter: svg.shadow() });

local playButton(color) = svg.centered(260, 260, svg.group([
  svg.circle(0, 0, 116) + svg.fill(svg.linear(['#FFFAEB', '#FFE0A8'])) + svg.outline('#9C6A3D', 5),
  svg.circle(0, 0, 99) + svg.rounded(color, 5),
  svg.path('M-76 -30 C-58 -104 58 -104 76 -30 C40 -52 -40 -52 -76 -30Z') + svg.fill('#FFFFFF', 0.3),
  svg.path('M-28 -56 L50 -12 L-28 32Z') + svg.fill(svg.darken(color, 0.45)) + svg.outline(svg.darken(color, 0.45), 28),
  svg.path('M-28 -56 L50 -12 L-28 32Z') + svg.fill('#FFFFFF') + svg.outline('#FFFFFF', 16),
]) + { filter: svg.shadow(1, 5, 3) });

local banks = ['#FF8FB8', '#C9D6E8', '#FFC93C'];

{
  scale: 1.5,
  sprites: { [name]: icon(icons[name]) for name in std.objectFields(icons) }
           + { ['Deposit%d' % (tier + 1)]: icon(icons.pig(banks[tier])) for tier in [0, 1, 2] }
           + { HudPlayGame: playButton('#56BD25'), hard_HudPlayGame: playButton('#A13FDB') },
}
