local motion = import 'motion.libsonnet';
local svg = import 'svg.libsonnet';
local car = import 'town/kit/car.libsonnet';
local iso = import 'town/kit/iso.libsonnet';

local p = iso.project;
local box(x0, x1, y, bottom, top, color) = [
  svg.polygon([p(x0, y, bottom), p(x1, y, bottom), p(x1, y, top), p(x0, y, top)]) + svg.shaded(color, 2),
  svg.polygon([p(x1, y, bottom), p(x1, -y, bottom), p(x1, -y, top), p(x1, y, top)]) + svg.shaded(svg.darken(color, 0.2), 2),
  svg.polygon([p(x0, y, top), p(x1, y, top), p(x1, -y, top), p(x0, -y, top)]) + svg.shaded('#F2685C', 2),
];
local drawing(cabin) = svg.centered(300, 300, [
  box(-1.6, 1.6, 0.75, 12, 50, '#E8453C'),
  box(cabin - 0.9, cabin + 0.9, 0.65, 50, 88, '#9ADCF5'),
  [local hub = p(x, 0.78, 14); svg.ellipse(hub[0], hub[1], 15, 18) + svg.rounded('#454B5C', 2) for x in [-1, 1]],
]);
local body(sprite, flip) = [{ name: 'Shell', components: [{ type: 'SpriteRenderer', sprite: sprite, flipX: flip }] }];

{
  'Cars.atlas': { sprites: { CarToward: { svg: drawing(-0.3) }, CarAway: { svg: drawing(0.3) } } },
  'Car13DRenderSpace.template': car.renderSpace(body('Cars/CarToward', false), body('Cars/CarAway', true), motion.bob(2, 0.3)),
  'MapRole_Car.template': car.onMap(),
}
