// The lane of the prologue.
local street = import 'street.libsonnet';
local iso = import 'town/kit/iso.libsonnet';
local build = import 'town/kit/map.libsonnet';
local marks = import 'town/marks.libsonnet';

local chapter = {
  bounds: { center: [0, 56], size: [3800, 2200] },
  camera: [0, 54],
  cast: { MainRole: [[0, 54], [5, 51], [-4, 55]] },
};

build(marks.Map4 {
  name: 'Map4',
  index: 3,
  chapters: { '40': chapter, '41': chapter, '42': chapter },
  ground: street.ground,
  props: [street.tree(at) for at in iso.along([-14, 42], [14, 42], 8) + iso.along([-20, 71], [20, 71], 9)],
  walkable: [[-18, 40, 18, 59], [-2, 60, 2, 65], [-18, 66, 18, 72]],
  cars: street.cars,
  lights: street.lights,
})
