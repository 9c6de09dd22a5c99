// The dressing of the town round the street: the neighbours' houses, gardens, a park with a pond and the woods
// beyond. Everything is placed on the grid of docs/town.md, and nothing is left bare inside the bounds.
local iso = import 'town/kit/iso.libsonnet';

// A repeatable scatter: a value from 0 to 1 for each point and salt, with no pattern along the grid's lines.
local noise(x, y, salt) =
  local wave = std.sin(x * 12.9898 + y * 78.233 + salt * 37.719) * 43758.5453;
  wave - std.floor(wave);

local prop(at, sprite, size=null) = { at: at, sprite: 'Street/' + sprite } + (if size == null then {} else { size: size });
local houseSprites = ['HouseBlue', 'HouseRed', 'HouseYellow', 'HouseGreen'];
local house(at, i) =
  local sprite = houseSprites[i % std.length(houseSprites)];
  prop(at, sprite, if sprite == 'HouseGreen' then [2, 2] else [3, 2]);

// Trees over an area, one in every few tiles, each a little off its place, and none where `keep` says.
local woods(area, step, keep=function(x, y) false) = [
  local kind = noise(x, y, 1);
  local at = [x + std.floor(noise(x, y, 2) * 3) - 1, y + std.floor(noise(x, y, 3) * 3) - 1];
  prop(
    at,
    if kind < 0.35 then 'TreeRound' else if kind < 0.6 then 'TreeDark' else if kind < 0.8 then 'Pine' else 'TreeSmall',
    [1, 1]
  )
  for x in std.range(area[0], area[2])
  for y in std.range(area[1], area[3])
  // A clearing here and there.
  if (x - area[0]) % step == 0 && (y - area[1]) % step == 0 && !keep(x, y) && noise(x, y, 4) > 0.12
];

// Little things on the lawns: bushes and flowers.
local shrubs(area, step, keep=function(x, y) false) = [
  local kind = noise(x, y, 5);
  prop([x + std.floor(noise(x, y, 6) * 3) - 1, y + std.floor(noise(x, y, 9) * 3) - 1], if kind < 0.4 then 'Bush' else if kind < 0.6 then 'BushFlowering' else if kind < 0.8 then 'FlowersYellow' else 'FlowersPurple')
  for x in std.range(area[0], area[2])
  for y in std.range(area[1], area[3])
  if (x - area[0]) % step == 0 && (y - area[1]) % step == 0 && !keep(x, y) && noise(x, y, 10) > 0.3
];

local row(from, to, y, step, sprite, size=null) = [prop([x, y], sprite, size) for x in std.range(from, to) if (x - from) % step == 0];
local column(x, from, to, step, sprite, size=null) = [prop([x, y], sprite, size) for y in std.range(from, to) if (y - from) % step == 0];

// The pond of the park, with its shore, reeds and rocks.
local pond(area) = {
  ground: [
    { area: [area[0] - 1, area[1] - 1, area[2] + 1, area[3] + 1], sprite: 'Street/Shore' },
    { area: area, sprite: 'Street/Water' },
  ],
  props: [prop([area[0] - 1, y], 'Reeds') for y in std.range(area[1], area[3]) if y % 2 == 0]
         + [prop([x, area[3] + 1], 'Reeds') for x in std.range(area[0], area[2]) if x % 3 == 0]
         + [prop([area[2] + 1, area[1]], 'Rock'), prop([area[0], area[1] - 1], 'Rock')],
  blocked: [[area[0] - 1, area[1] - 1, area[2] + 1, area[3] + 1]],
  // Its water and shore, where nothing grows.
  wet(x, y):: x >= area[0] - 2 && x <= area[2] + 2 && y >= area[1] - 2 && y <= area[3] + 2,
};

// A house with its garden: a tree behind it, bushes beside it and flowers by the path to its door, on the side of
// the side away from the street.
local home(at, i) =
  local x = at[0], y = at[1];
  // South of the street, the garden lies beyond the house.
  local back = if y > 62 then 1 else -1;
  [
    house(at, i),
    prop([x + 0.5, y + 3 * back], if noise(x, y, 7) < 0.5 then 'TreeRound' else 'TreeDark', [1, 1]),
    prop([x - 2.3, y - 0.5], if noise(x, y, 8) < 0.5 then 'Bush' else 'BushFlowering'),
    prop([x + 2.3, y - 0.8], 'Bush'),
    prop([x + 1.4, y + 1.7], ['FlowersRed', 'FlowersYellow', 'FlowersPurple'][i % 3]),
  ];

// Near any of these points, within `reach` tiles on both axes.
local near(points, reach) = function(x, y)
  std.length([point for point in points if std.abs(point[0] - x) <= reach && std.abs(point[1] - y) <= reach]) > 0;

{
  noise: noise,
  home: home,
  near: near,
  prop: prop,
  house: house,
  woods: woods,
  shrubs: shrubs,
  row: row,
  column: column,
  pond: pond,
}
