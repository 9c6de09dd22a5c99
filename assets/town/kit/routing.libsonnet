// The routing files of a map, from the areas that can be walked on and those that block them. Each column is worked
// out as runs of tiles, so the cost follows the number of areas.
local cut(runs, area) = std.flatMap(
  function(run)
    if area[3] < run[0] || area[1] > run[1] then [run]
    else (if run[0] < area[1] then [[run[0], area[1] - 1]] else [])
         + (if run[1] > area[3] then [[area[3] + 1, run[1]]] else []),
  runs
);
local add(runs, area) = cut(runs, area) + [[area[1], area[3]]];
local extreme(pick, areas, index) = std.foldl(function(best, area) pick(best, area[index]), areas, areas[0][index]);

// `detail` is a list of { at, rows }: five strings of five characters, a row for each y, in which "#" is blocked.
function(index, walkable, blocked, detail)
  local left = extreme(std.min, walkable, 0);
  local top = extreme(std.min, walkable, 1);
  local right = extreme(std.max, walkable, 2);
  local bottom = extreme(std.max, walkable, 3);
  local ys = std.makeArray(bottom - top + 1, function(i) std.toString(top + i));

  local column(x) =
    local crossing(areas) = std.filter(function(area) area[0] <= x && x <= area[2], areas);
    local runs = std.foldl(cut, crossing(blocked), std.foldl(add, crossing(walkable), []));
    local prefix = x + ' ';
    [prefix + std.join('\n' + prefix, std.makeArray(run[1] - run[0] + 1, function(i) ys[run[0] - top + i])) for run in runs];
  local pattern(rows) = std.join('', [if rows[y][x] == '#' then '0' else '1' for x in std.range(0, 4) for y in std.range(0, 4)]);

  local path(name) = 'resources/Map/Routing/%s%d.txt' % [name, index];
  {
    [path('area')]: ['left ' + left, 'right ' + right, 'top ' + top, 'bottom ' + bottom],
    [path('area_routing')]: std.flatMap(column, std.range(left, right)),
    [path('area_detail')]: [tile.at[0] + ' ' + tile.at[1] + '\n' + pattern(tile.rows) for tile in detail],
  }
