// The ring that fills under the finger while a building is held.
local svg = import 'svg.libsonnet';

local frames = 6;
local arc(share) =
  local pi = 3.14159265;
  local angle = 2 * pi * share - pi / 2;
  local r = 70;
  'M0 %.1f A%d %d 0 %d 1 %.1f %.1f' % [-r, r, r, if share > 0.5 then 1 else 0, r * std.cos(angle), r * std.sin(angle)];
local ring(share) = {
  svg: svg.centered(180, 180, [
    svg.circle(0, 0, 70) + svg.stroke('#10233B', 22) + { stroke_opacity: 0.35 },
    if share >= 1 then svg.circle(0, 0, 70) + svg.stroke('#FFD92E', 16)
    else svg.path(arc(share)) + svg.stroke('#FFD92E', 16),
    svg.star(0, 4, 34, 16) + svg.rounded('#FFC42E', 3),
  ]),
};

{
  'Upgrade.atlas': { sprites: { ['Ring%d' % i]: ring((i + 1) / frames) for i in std.range(0, frames - 1) } },
  'MapUI_BuildingUpgrade.template': {
    active: false,
    components: [{ type: 'BuildingUpgrade', sprites: ['./Frame%d' % i for i in std.range(0, frames - 1)] }],
    children: [
      { name: 'Frame%d' % i, components: [{ type: 'SpriteRenderer', sprite: 'Upgrade/Ring%d' % i, order: 30000 }] }
      for i in std.range(0, frames - 1)
    ],
  },
}
