// The lane of the prologue: the street, the first neighbours and the eatery's plot among the trees. The middle, from
// x -16 to 12 north of the street, is the eatery's.
local street = import 'street.libsonnet';
local town = import 'town.libsonnet';
local build = import 'town/kit/map.libsonnet';
local marks = import 'town/marks.libsonnet';

local chapter = {
  bounds: { center: [0, 52], size: [3800, 2200] },
  // The view opens on the lane itself, with the street below it.
  camera: [-2, 48],
  cast: { MainRole: [[0, 54], [5, 51], [-4, 55]] },
};

local pond = town.pond([-32, 30, -28, 33]);
local north = [-34, -27, -20] + [17, 24, 31];
local south = [-30, -22, -14] + [12, 20, 28];
local homes = [[x, 54.5] for x in north] + [[x, 46.5] for x in [-28, 20, 28]] + [[x, 70.5] for x in south];
local nearHome = town.near(homes, 3);
local clearing(x, y) =
  (x >= -16 && x <= 11 && y >= 38 && y <= 57) || (x >= -35 && x <= -24 && y >= 27 && y <= 37) || (y >= 52 && y <= 77) ||
  nearHome(x, y);

build(marks.Map4 {
  name: 'Map4',
  index: 3,
  chapters: { '40': chapter, '41': chapter, '42': chapter },
  ground: [
    { area: [-35, 27, -24, 37], sprite: 'Street/Lawn' },
    { area: [-6, 68, 6, 74], sprite: 'Street/Paving' },
    { area: [16, 30, 26, 38], sprite: 'Street/Field' },
  ] + pond.ground + street.ground,
  props:
    std.flattenArrays([town.home(homes[i], i) for i in std.range(0, std.length(homes) - 1)])
    + town.row(-36, 36, 57, 12, 'Lamp') + town.row(-30, 36, 68, 12, 'Lamp')
    + [town.prop([x - 2.5, 56], 'Hedge', [1, 1]) for x in north]
    + [town.prop([x + 1, 56.8], 'Mailbox') for x in north]
    + [town.prop([x + 2, 69], 'Hedge', [1, 1]) for x in south]
    + pond.props
    + [town.prop([-26, y], 'Bench', [1, 1]) for y in [29, 33]]
    + town.shrubs([-35, 28, -25, 36], 4, pond.wet)
    + [town.prop([x, 29], 'Fence', [1, 1]) for x in std.range(15, 27)]
    + [town.prop([x, 34], 'FlowersRed') for x in [18, 22]]
    + [town.prop([x, 71], 'Parasol', [1, 1]) for x in [-4, 4]]
    + [town.prop([0, 73], 'Bench', [1, 1]), town.prop([-6, 69], 'Bin'), town.prop([6, 69], 'FlowersYellow')]
    + [town.prop([x, 38], 'TreeRound', [1, 1]) for x in [-17, 13]]
    + town.woods([-44, 10, 40, 51], 4, clearing)
    + town.woods([-44, 76, 40, 104], 4, clearing)
    + town.shrubs([-30, 78, 30, 98], 5),
  walkable: [[-18, 40, 18, 59], [-2, 60, 2, 65], [-18, 66, 18, 72]],
  blocked: pond.blocked,
  cars: street.cars,
  lights: street.lights,
})
