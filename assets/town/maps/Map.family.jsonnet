// The town round the eatery.
local street = import 'street.libsonnet';
local iso = import 'town/kit/iso.libsonnet';
local build = import 'town/kit/map.libsonnet';
local marks = import 'town/marks.libsonnet';

local chapter = {
  bounds: { center: [0, 50], size: [5200, 3000] },
  camera: [0, 52],
  cast: {
    MainRole: [[0, 54], [5, 51], [-4, 55]],
    Brisko: [[4, 55], [7, 49], [-1, 48]],
    Butler: [[-5, 52], [-7, 56], [2, 50]],
    Parrot: [[-2, 51], [3, 48]],
  },
};

build(marks.Map {
  name: 'Map',
  index: 0,
  chapters: { ['' + number]: chapter for number in std.range(1, 5) },
  ground: street.ground,
  props: [street.tree(at) for at in iso.along([-24, 30], [24, 30], 12) + iso.along([-24, 71], [24, 71], 10)],
  walkable: [[-30, 20, 30, 59], [-2, 60, 2, 65], [-30, 66, 30, 76]],
  cars: street.cars,
  lights: street.lights,
})
