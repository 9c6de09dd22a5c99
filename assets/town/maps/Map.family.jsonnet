// The town round the eatery: the street with its neighbours, a park and pond to the north, gardens, a square to the
// south and the woods all round. The middle, from x -10 to 14 north of the street, is the eatery's.
local street = import 'street.libsonnet';
local town = import 'town.libsonnet';
local build = import 'town/kit/map.libsonnet';
local marks = import 'town/marks.libsonnet';

local bounds = { center: [0, 50], size: [5200, 3000] };
local lane = {
  bounds: bounds,
  camera: [0, 52],
  cast: {
    MainRole: [[0, 54], [5, 51], [-4, 55]],
    Brisko: [[4, 55], [7, 49], [-1, 48]],
    Butler: [[-5, 52], [-7, 56], [2, 50]],
    // Behind the others and in a column of the screen of its own, so that it never stands on someone's head.
    Parrot: [[-4, 49], [-5, 48]],
  },
};
// Each later chapter renovates a part of town, where the view starts and the friends spend their day.
local chapters = {
  '1': lane,
  '2': lane { camera: [4, 46] },
  '3': {
    bounds: bounds,
    camera: [-20, 40],
    cast: {
      MainRole: [[-21, 41], [-15, 36], [-25, 41]],
      Brisko: [[-16, 40], [-20, 38]],
      Butler: [[-14, 41], [-15, 31]],
      Parrot: [[-19, 41], [-12, 45]],
    },
  },
  '4': {
    bounds: bounds,
    camera: [22, 36],
    cast: {
      MainRole: [[23, 32], [24, 37], [17, 32]],
      Brisko: [[18, 38], [23, 35]],
      Butler: [[29, 33], [14, 40]],
      Parrot: [[24, 38], [12, 45]],
    },
  },
  '5': {
    bounds: bounds,
    camera: [0, 71],
    cast: {
      MainRole: [[0, 68], [-2, 72], [2, 71]],
      Brisko: [[7, 71], [-6, 73]],
      Butler: [[-2, 68], [6, 71]],
      Parrot: [[2, 68], [-2, 76]],
    },
  },
};

local pond = town.pond([-26, 31, -20, 35]);
local north = [-36, -29, -22, -15] + [18, 25, 32, 39, 46];
local south = [-36, -28, -20, -12] + [12, 20, 28, 36];
// Where no tree may grow: the eatery, the park's lawn, the gardens and the square.
local homes = [[x, 54.5] for x in north] + [[x, 46.5] for x in [-33, -25, 22, 30, 38]]
              + [[x, 70.5] for x in south] + [[x, 78.5] for x in [-16, -8, 8, 16]];
local nearHome = town.near(homes, 3);
// The campaign's buildings, and two tiles round them, where nothing else may grow: trees stray a tile from their place.
local built = marks.Map.buildings;
local onPlot(x, y) = std.length([
  b for b in built
  if std.abs(b.at[0] - x) <= b.size[0] / 2 + 2 && std.abs(b.at[1] - y) <= b.size[1] / 2 + 2
]) > 0;
local clearing(x, y) =
  (x >= -12 && x <= 16 && y >= 36 && y <= 57) || (x >= -32 && x <= -13 && y >= 26 && y <= 43) ||
  (x >= 15 && x <= 31 && y >= 25 && y <= 39) || (y >= 52 && y <= 77) || nearHome(x, y) || onPlot(x, y);

build(marks.Map {
  name: 'Map',
  index: 0,
  chapters: chapters,
  ground: [
    { area: [-31, 27, -14, 41], sprite: 'Street/Lawn' },
    { area: [-14, 36, -12, 57], sprite: 'Street/Path' },
    { area: [-31, 41, -12, 42], sprite: 'Street/Path' },
    { area: [17, 27, 29, 37], sprite: 'Street/Field' },
    { area: [-6, 68, 6, 76], sprite: 'Street/Paving' },
  ] + pond.ground + street.ground,
  props:
    std.flattenArrays([town.home(homes[i], i) for i in std.range(0, std.length(homes) - 1)])
    // Along the pavements: lamps, hedges between the houses, and a mailbox at each door.
    + town.row(-40, 48, 57, 12, 'Lamp') + town.row(-34, 48, 68, 12, 'Lamp')
    + [town.prop([x - 2.5, 56], 'Hedge', [1, 1]) for x in north]
    + [town.prop([x + 2, 69], 'Hedge', [1, 1]) for x in south]
    + [town.prop([x + 1, 56.8], 'Mailbox') for x in north]
    // The park round the pond.
    + pond.props
    + town.shrubs([-30, 28, -15, 40], 4, function(x, y) pond.wet(x, y) || onPlot(x, y))
    + [town.prop([x, 27], 'Hedge', [1, 1]) for x in std.range(-31, -14)]
    // The gardens, fenced.
    + [town.prop([x, 25], 'Fence', [1, 1]) for x in std.range(16, 30)]
    + [town.prop([31, y], 'Fence', [1, 1]) for y in std.range(26, 38) if y % 2 == 0]
    + [town.prop([x, 32], 'FlowersRed') for x in [18, 22, 26]]
    // The square, which the campaign furnishes.
    + [town.prop([-7, 68], 'Bin'), town.prop([7, 68], 'Bin')]
    // Trees beside the eatery's ground, and the woods all round.
    + [town.prop([x, 36], 'TreeRound', [1, 1]) for x in [-11, 15]]
    + [town.prop([x, 44], 'Bush') for x in [-11, 15]]
    + town.woods([-44, 2, 60, 51], 4, clearing)
    + town.woods([-44, 77, 60, 110], 4, clearing)
    + town.shrubs([-40, 80, 40, 104], 5),
  walkable: [[-30, 20, 30, 59], [-2, 60, 2, 65], [-30, 66, 30, 76]],
  blocked: pond.blocked,
  cars: street.cars,
  lights: street.lights,
})
