// The harbour front, where the story goes from chapter 15 on: the street with its neighbours, the fish market on a
// cobbled square north of it, and to the south the promenade, the quay with its piers and boats, a sandy beach and the
// breakwater with the lighthouse. Woods climb behind the houses; the sea fills the rest.
local street = import 'street.libsonnet';
local town = import 'town.libsonnet';
local build = import 'town/kit/map.libsonnet';
local marks = import 'town/marks.libsonnet';
local motion = import 'motion.libsonnet';

local district(at, sprite, size=null) = town.prop(at, sprite, size) { sprite: 'Districts/' + sprite };
// A boat rides the swell a little; each its own way, so that they do not bob together.
local afloat(at, sprite) = district(at, sprite) {
  components: [motion.playing(motion.bob(4, 2 + 0.3 * (std.abs(std.floor(at[0] + at[1])) % 4)))],
};

// The view opens over the harbour as the chapters go on; a visit from an earlier chapter sees all of it.
local chapter(number) = {
  bounds:
    if number <= 15 then { center: [0, 64], size: [3800, 2200] }
    else if number <= 17 then { center: [0, 65], size: [4600, 2600] }
    // Out to sea the view follows the coast rather than the open water.
    else { center: [0, 64], size: [5400, 2800], edges: [{ from: [-70, 105], to: [70, 105], corner: 'LeftBottom' }] },
  camera: [2, 67],
  cast: {
    MainRole: [[6, 70], [-8, 69], [12, 71]],
    Brisko: [[-14, 70], [-21, 78], [8, 55]],
    Butler: [[5, 54], [-6, 53], [19, 70]],
    Parrot: [[-5, 55], [10, 70]],
  },
};

local north = [-40, -33, -26, -19] + [17, 24, 31, 38];
local homes = [[x, 54.5] for x in north] + [[x, 46.5] for x in [-36, -22, 21, 35]];
local nearHome = town.near(homes, 3);
// The square, the gardens and everything south of the woods' edge stay clear of trees.
local clearing(x, y) = (x >= -13 && x <= 13 && y >= 42 && y <= 57) || y >= 52 || nearHome(x, y);

local piers = [-22, 10];
local onPier(x) = std.length([pier for pier in piers if x >= pier && x <= pier + 1]) > 0;

build(marks.Map2 {
  name: 'Map2',
  index: 1,
  chapters: { ['' + number]: chapter(number) for number in std.range(15, 21) },
  ground: [
    { area: [-75, 74, 75, 130], sprite: 'Street/Water' },
    { area: [-64, 66, -46, 84], sprite: 'Street/Shore' },
    { area: [-45, 68, 70, 72], sprite: 'Street/Paving' },
    { area: [-45, 73, 70, 73], sprite: 'Districts/Quay' },
    { area: [-13, 43, 13, 57], sprite: 'Districts/Cobbles' },
    { area: [26, 74, 28, 84], sprite: 'Districts/Rocks' },
    { area: [16, 82, 25, 84], sprite: 'Districts/Rocks' },
    // Two islands out in the bay, their corners worn round.
    { area: [-14, 94, -5, 106], sprite: 'Street/Shore' },
    { area: [-16, 96, -3, 104], sprite: 'Street/Shore' },
    { area: [-15, 95, -4, 105], sprite: 'Street/Shore' },
    { area: [-13, 96, -6, 104], sprite: 'Street/Lawn' },
    { area: [-14, 97, -5, 103], sprite: 'Street/Lawn' },
    { area: [12, 99, 16, 104], sprite: 'Street/Shore' },
    { area: [11, 100, 17, 103], sprite: 'Street/Shore' },
  ] + [{ area: [x, 74, x + 1, 84], sprite: 'Districts/Boards' } for x in piers] + street.ground,
  props:
    std.flattenArrays([town.home(homes[i], i) for i in std.range(0, std.length(homes) - 1)])
    + town.row(-44, 44, 57, 11, 'Lamp')
    + [town.prop([x - 2.5, 56], 'Hedge', [1, 1]) for x in north]
    + [town.prop([x + 1, 56.8], 'Mailbox') for x in north]
    // The fish market: the harbour office, stalls, crates and a cart on the cobbles.
    + [town.prop([-7, 46.5], 'HouseBig', [4, 3])]
    + [district([x, 51], 'FishStall', [2, 1]) for x in [3, 7]]
    + [district([11, 47], 'StallBlue', [2, 1]), district([4, 45], 'Cart', [1, 1])]
    + [district([x, 55], 'Crates', [1, 1]) for x in [-11, 11]]
    + [district([x, 53.6], 'Barrel') for x in [-10, 12]]
    + [town.prop([x, 43], 'TreeRound', [1, 1]) for x in [-12, 12]]
    + [town.prop([0, 48], 'Bench', [1, 1]), town.prop([-2, 55], 'FlowersYellow'), town.prop([2, 55], 'FlowersRed')]
    // The promenade along the quay.
    + town.row(-40, 70, 72, 10, 'Lamp')
    + [town.prop([x, 68.6], 'Bench', [1, 1]) for x in [-30, -17, 16, 30, 46, 58]]
    + [town.prop([x, 68.8], 'Bin') for x in [-25, 23, 52]]
    + [district([x, 73.4], 'Bollard') for x in std.range(-44, 68) if x % 3 == 0 && !onPier(x) && !onPier(x - 1)]
    + [district([x, 71], 'Crates', [1, 1]) for x in [-20, 13, 35]]
    + [district([x, 70.6], 'Barrel') for x in [-18.6, 14.4, 36.4]]
    + [district([-36, 70], 'FishStall', [2, 1])]
    // The piers and the boats at their moorings.
    + [district([pier + 1.6, 83.6], 'Bollard') for pier in piers]
    + [afloat([-18.4, 78], 'BoatRed'), afloat([-25.4, 81], 'BoatBlue'), afloat([8.2, 78], 'Sailboat')]
    + [afloat([13.6, 80], 'BoatRed'), afloat([-8, 77], 'BoatBlue')]
    + [afloat(at, 'Sailboat') for at in [[1, 91], [30, 87], [-36, 98], [44, 78]]]
    + [district(at, 'Buoy') for at in [[-12, 88], [4, 90], [21, 88], [-30, 86], [36, 82], [52, 76]]]
    + [town.prop(at, 'Rock') for at in [[25.2, 79.5], [29.5, 82], [15.3, 85], [41, 88.4], [-44, 90], [16, 112]]]
    // The islands: a keeper's cottage among trees, and an islet of rocks.
    + [town.prop([-9, 100], 'HouseGreen', [2, 2]), town.prop([-7, 97], 'Bench', [1, 1])]
    + [town.prop(at, 'Pine', [1, 1]) for at in [[-13, 97], [-12, 103], [-6, 104], [-5, 99]]]
    + [town.prop(at, 'TreeRound', [1, 1]) for at in [[-13, 100], [-9, 104]]]
    + [town.prop(at, 'Bush') for at in [[-11, 97.5], [-5.5, 101.5], [14, 101]]]
    + [town.prop(at, 'Rock') for at in [[-15.5, 95], [-3.5, 105.5], [12, 100], [16, 103], [15, 100.2]]]
    + [afloat([-1, 100], 'BoatRed'), district([8, 96], 'Buoy'), afloat([5, 92], 'BoatBlue'), afloat([21, 93], 'Sailboat')]
    + [town.prop(at, 'Rock') for at in [[9.5, 89], [24, 90.5]]]
    // The breakwater and its lighthouse.
    + [district([17.5, 83], 'Lighthouse', [2, 2]), district([22, 83.6], 'Bollard'), district([29.6, 77], 'Buoy')]
    // The beach, with its parasols and a boat pulled up.
    + [town.prop(at, 'Parasol', [1, 1]) for at in [[-52, 70], [-57, 74], [-50, 76]]]
    + [district([-58, 80], 'BoatBlue'), town.prop([-47, 79], 'Rock'), town.prop([-61, 70], 'Reeds')]
    // The woods behind the houses, with bushes at their edge.
    + [town.prop([x, 42], 'TreeRound', [1, 1]) for x in [-16, 16]]
    + town.woods([-64, -4, 64, 51], 4, clearing)
    + town.shrubs([-44, 40, 44, 50], 5, clearing),
  walkable: [
    [-45, 43, 45, 59],
    [-2, 60, 2, 65],
    [-58, 66, 45, 73],
    [27, 74, 27, 83],
    [19, 83, 27, 83],
  ] + [[x, 74, x + 1, 83] for x in piers],
  cars: street.cars,
  lights: street.lights,
})
