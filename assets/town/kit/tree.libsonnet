// The visibility tree, which switches objects on only near the view.
local cellSize = 512;
// Cells along each side of the tree, which is centred on the origin.
local extent = 64;

local cellOf(coordinate) = std.floor(coordinate / cellSize);
local span(values) = std.range(std.foldl(std.min, values, values[0]), std.foldl(std.max, values, values[0]));
local sized = { gridSizeX: extent, gridSizeY: extent };

{
  cellSize: cellSize,

  // The object at `path` below the map root, which draws no farther than `reach` from a scene position.
  leaf(path, position, reach):: {
    path: path,
    cells: [
      [x, y]
      for x in std.range(cellOf(position[0] - reach), cellOf(position[0] + reach))
      for y in std.range(cellOf(position[1] - reach), cellOf(position[1] + reach))
    ],
  },

  // Objects sorted into a parent for each cell that has any, as { name, middle, children }.
  chunks(objects)::
    // As [x, y, object]: an object's field is worked out again wherever it is read, an array's item only once.
    local entries = [[cellOf(object.position[0]), cellOf(object.position[1]), object] for object in objects];
    local chunksOfRow(y) =
      local row = std.filter(function(entry) entry[1] == y, entries);
      if row == [] then [] else [
        { name: 'Cell' + x + '_' + y, middle: [(x + 0.5) * cellSize, (y + 0.5) * cellSize], children: children }
        for x in span([entry[0] for entry in row])
        for children in [[entry[2] for entry in row if entry[0] == x]]
        if std.length(children) > 0
      ];
    if std.length(objects) == 0 then [] else std.flatMap(chunksOfRow, span([entry[1] for entry in entries])),

  root(leaves)::
    local names = std.makeArray(std.length(leaves), function(i) 'Leaf' + i);
    {
      name: 'MapTreeRoot',
      components: [{ type: 'MapTreeRoot', subNodes: ['./Cells'] } + sized],
      children: [{
        name: 'Cells',
        components: [{ type: 'MapTreeNodeGridManagedRoot', subNodes: ['./' + name for name in names] } + sized],
        children: std.makeArray(std.length(leaves), function(i) {
          name: names[i],
          components: [{ type: 'MapGridManagedNode', refObjectPath: [leaves[i].path], gridList: leaves[i].cells }],
        }),
      }],
    },
}
