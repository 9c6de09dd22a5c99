// The hill market, where the story goes from chapter 21 on: north of the street a cobbled market square round a
// fountain, with stalls, carts and the clock tower, and behind it the hill in terraces of vines under drystone walls, up
// to the windmill. South of the street lie houses round a flower garden; woods close it all in.
//
// Both this map and "Map2" serve chapter 21, and a chapter's scripts have one name for every map: those of 21 are
// "Map2"'s, so this map describes its chapters from 22, and shows 22's bounds and cast in the rest of 21 too.
local street = import 'street.libsonnet';
local town = import 'town.libsonnet';
local build = import 'town/kit/map.libsonnet';
local marks = import 'town/marks.libsonnet';
local iso = import 'town/kit/iso.libsonnet';
local motion = import 'motion.libsonnet';

local district(at, sprite, size=null) = town.prop(at, sprite, size) { sprite: 'Districts/' + sprite };

// The rest of chapter 21 takes the last bounds, so the whole market is open from the start.
local chapter(number) = {
  bounds: { center: [0, 48], size: [5400, 3000] },
  camera: [0, 52],
  cast: {
    MainRole: [[4, 56], [-6, 49], [7, 44]],
    Brisko: [[-4, 56], [13, 50], [-13, 45]],
    Butler: [[8, 55], [-8, 56], [3, 40]],
    Parrot: [[-6, 44], [6, 49]],
  },
};

local north = [-40, -33, -26, -19] + [19, 26, 33, 40];
local south = [-36, -28, -20, -12] + [12, 20, 28, 36];
local homes = [[x, 54.5] for x in north] + [[x, 46.5] for x in [-30, 30]] + [[x, 70.5] for x in south]
              + [[x, 78.5] for x in [-24, -14, 14, 24]];
local nearHome = town.near(homes, 3);
// The square, the hill's terraces, the garden and the street stay clear of the woods.
local clearing(x, y) =
  (x >= -16 && x <= 16 && y >= 36 && y <= 57) || (x >= -31 && x <= 31 && y >= 18 && y <= 35) ||
  (y >= 52 && y <= 80) || nearHome(x, y);

local mill = [12, 22];
local wallRow(y) = [district([x, y], 'Wall', [1, 1]) for x in std.range(-31, 31) if std.abs(x) > 1];
local stalls = [
  ['StallRed', [-9, 52]], ['StallBlue', [-5, 52]], ['StallGreen', [5, 52]], ['StallRed', [9, 52]],
  ['StallGreen', [-5, 41]], ['StallBlue', [9, 41]],
];

build(marks.Map3 {
  name: 'Map3',
  index: 2,
  chapters: { ['' + number]: chapter(number) for number in std.range(22, 39) },
  ground: [
    // The hill: the top terrace, and below it the vines, each under its wall.
    { area: [-31, 18, 31, 26], sprite: 'Street/Lawn' },
    { area: [-30, 28, -3, 34], sprite: 'Street/Field' },
    { area: [3, 28, 30, 34], sprite: 'Street/Field' },
    { area: [-1, 18, 1, 35], sprite: 'Street/Path' },
    { area: [-15, 36, 15, 57], sprite: 'Districts/Cobbles' },
    { area: [-8, 69, 8, 77], sprite: 'Street/Lawn' },
    { area: [-8, 72, 8, 73], sprite: 'Street/Path' },
    { area: [-1, 68, 1, 77], sprite: 'Street/Path' },
  ] + street.ground,
  props:
    std.flattenArrays([town.home(homes[i], i) for i in std.range(0, std.length(homes) - 1)])
    + town.row(-44, 44, 57, 11, 'Lamp') + town.row(-38, 44, 68, 12, 'Lamp')
    + [town.prop([x - 2.5, 56], 'Hedge', [1, 1]) for x in north]
    + [town.prop([x + 1, 56.8], 'Mailbox') for x in north]
    + [town.prop([x + 2, 69], 'Hedge', [1, 1]) for x in south]
    // The market square round its fountain, under the clock tower.
    + [district([0, 47], 'Fountain', [2, 2]), district([-12, 38], 'ClockTower', [2, 2]) { scale: 1.25 }]
    + [district(stall[1], stall[0], [2, 1]) for stall in stalls]
    + [district([13, 45], 'Cart', [1, 1]), district([-13, 49], 'Cart', [1, 1])]
    + [district([x, 55], 'Crates', [1, 1]) for x in [-13, 13]]
    + [district(at, 'Barrel') for at in [[-11.6, 53.4], [11.6, 53.4], [12, 38.6], [-9, 40.6]]]
    + [town.prop([x, 44], 'Bench', [1, 1]) for x in [-4, 4]]
    + [town.prop(at, 'FlowersRed') for at in [[-3, 50], [3, 50]]]
    + [town.prop(at, 'Lamp') for at in [[-15, 37], [15, 37], [-15, 56], [15, 56]]]
    + [town.prop([x, 36.5], 'TreeRound', [1, 1]) for x in [-4, 4, 10]]
    // The terraces: walls with a gap for the steps, vines, and the windmill on top among its trees.
    + wallRow(35) + wallRow(27)
    + [district(mill, 'Windmill', [2, 2]) {
      scale: 1.2,
      children: [{
        name: 'Sails',
        position: [0, (import 'Districts.atlas.jsonnet').windmillHub],
        components: [
          { type: 'SpriteRenderer', sprite: 'Districts/WindmillSails', order: iso.depth(mill) + 1 },
          motion.playing(motion.spin(14)),
        ],
      }],
    }]
    + [town.prop([x, 19], 'TreeSmall', [1, 1]) for x in [-28, -22, -16, -10, -5]]
    + [town.prop([x, 24], 'Bush') for x in [-26, -18, 4, 20, 27]]
    + [district([8, 24], 'Cart', [1, 1]), town.prop([-3, 22], 'Bench', [1, 1])]
    + [town.prop([x, y], 'FlowersPurple') for x in [-24, 24] for y in [21]]
    // The garden south of the street, with its beds and benches.
    + [town.prop([x, y], ['FlowersRed', 'FlowersYellow', 'FlowersPurple'][std.abs(x + y) % 3]) for x in [-6, -3, 3, 6] for y in [70, 75]]
    + [town.prop([x, 72.5], 'Bench', [1, 1]) for x in [-5, 5]]
    + [town.prop([x, 77], 'TreeRound', [1, 1]) for x in [-7, 7]]
    // The woods all round.
    + town.woods([-64, -10, 64, 51], 4, clearing)
    + town.woods([-64, 79, 64, 112], 4, clearing)
    + town.shrubs([-44, 82, 44, 104], 5),
  walkable: [[-45, 36, 45, 59], [-2, 60, 2, 65], [-45, 66, 45, 77], [-1, 20, 1, 35], [-30, 20, 30, 25]],
  cars: street.cars,
  lights: street.lights,
})
