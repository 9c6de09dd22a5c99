// The town's grid. A tile is a diamond of 100 by 50 units; x runs down to the right and y down to the left, and whole
// coordinates are the middles of tiles. An area is [x0, y0, x1, y1], with both corner tiles included.
{
  local iso = self,

  // Sorting orders below everything that stands.
  orders: { terrain: -32700, ground: -32500, floor: -32200, shadow: -32100, roleShadow: -32000 },

  scene(point):: [50 * (point[0] - point[1]), 25 - 25 * (point[0] + point[1])],
  // The sorting order of something that stands there.
  depth(point):: std.floor(25 * (point[0] + point[1]) - 25),
  // Where [x, y, height] lies in a drawing whose origin is on the ground: x and y in tiles, the height in units.
  project(x, y, height=0):: [50 * (x - y), 25 * (x + y) - height],

  // The tiles under a footprint of that size around a point.
  footprint(at, size):: [
    std.ceil(at[0] - size[0] / 2),
    std.ceil(at[1] - size[1] / 2),
    std.ceil(at[0] + size[0] / 2) - 1,
    std.ceil(at[1] + size[1] / 2) - 1,
  ],

  // So many points, evenly from one to the other.
  along(from, to, count):: std.makeArray(count, function(i)
    local share = if count > 1 then i / (count - 1) else 0;
    [from[0] + (to[0] - from[0]) * share, from[1] + (to[1] - from[1]) * share]),

  distance(from, to):: std.sqrt(std.pow(to[0] - from[0], 2) + std.pow(to[1] - from[1], 2)),
}
