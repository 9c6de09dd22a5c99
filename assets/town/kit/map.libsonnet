// Turns the description of a map into its scene, routing files and scripts. docs/town.md has the format.
local iso = import 'iso.libsonnet';
local routing = import 'routing.libsonnet';
local scripts = import 'scripts.libsonnet';
local stage = import 'stage.libsonnet';
local tree = import 'tree.libsonnet';

local defaults = {
  color: '#8CCB55',
  cachedGround: false,
  ground: [],
  props: [],
  blocked: [],
  detail: [],
  buildings: [],
  clutter: [],
  effectTargets: {},
  cars: [],
  lights: [],
  lightTime: 7,
};
// How far from its point a mark's objects are taken to draw, and so how early they are streamed in.
local markReach = 800;
// The side of a tile in the pictures of the ground.
local groundTile = 100;

local has(object, field) = std.objectHas(object, field);
local optional(object, field) = if has(object, field) then { [field]: object[field] } else {};
local indices(list) = std.range(0, std.length(list) - 1);
local chapterNumbers(map) = std.sort([std.parseInt(key) for key in std.objectFields(map.chapters)]);

// The ground is painted from above, on a plane that is turned and squashed into the grid.
local patch(area, order) =
  local size = [area.area[2] - area.area[0] + 1, area.area[3] - area.area[1] + 1];
  local turn = std.get(area, 'turn', 0);
  local extent = if turn % 180 == 0 then size else [size[1], size[0]];
  {
    name: 'Patch',
    position: [(area.area[0] + area.area[2]) * groundTile / 2, -(area.area[1] + area.area[3]) * groundTile / 2],
    angles: turn,
    components: [{
      type: 'SpriteRenderer',
      sprite: area.sprite,
      drawMode: std.get(area, 'mode', 'Tiled'),
      size: [extent[0] * groundTile, extent[1] * groundTile],
      order: order,
    } + optional(area, 'color')],
  };

local ground(map) = {
  name: 'Ground',
  layer: if map.cachedGround then stage.layers.mapBottom else stage.layers.map,
  position: iso.scene([0, 0]),
  scale: [std.sqrt(0.5), std.sqrt(0.125), 1],
  children: [{
    name: 'Plane',
    angles: -45,
    children: std.mapWithIndex(function(i, area) patch(area, iso.orders.terrain + i), map.ground),
  }],
};

local orderOf(placed) =
  (if has(placed, 'lies') then iso.orders[placed.lies] else iso.depth(placed.at))
  + (if has(placed, 'order') then placed.order else 0);

local prop(placed) =
  local position = iso.scene(placed.at);
  local scale = if has(placed, 'scale') then placed.scale else 1;
  {
    name: if has(placed, 'name') then placed.name else 'Prop',
    position: if has(placed, 'lift') then [position[0], position[1] + placed.lift] else position,
    scale: [if has(placed, 'flip') && placed.flip then -scale else scale, scale, 1],
    components:
      (if has(placed, 'sprite')
       then [{ type: 'SpriteRenderer', sprite: placed.sprite, order: orderOf(placed) } + optional(placed, 'color')]
       else [])
      + (if has(placed, 'children') then [{ type: 'SortingGroup', order: orderOf(placed) }] else [])
      + (if has(placed, 'components') then placed.components else []),
  } + optional(placed, 'children');

// Props share a parent by cell, but for those that reach beyond the next one.
local scenery(map) =
  local large = std.filter(function(placed) has(placed, 'reach'), map.props);
  local chunks = tree.chunks([prop(placed) for placed in map.props if !has(placed, 'reach')]);
  {
    object: {
      name: 'Scenery',
      children: [{ name: chunk.name, children: chunk.children } for chunk in chunks]
                + [{ name: 'Large' + i, children: [prop(large[i])] } for i in indices(large)],
    },
    leaves: [tree.leaf('Scenery/' + chunk.name, chunk.middle, tree.cellSize) for chunk in chunks]
            + [tree.leaf('Scenery/Large' + i, iso.scene(large[i].at), large[i].reach) for i in indices(large)],
  };

// A manager over a group for each chapter, over the marks.
local markHolder(map, name, types, marks) =
  local numbers = chapterNumbers(map);
  local mark(placed) = {
    name: placed.name,
    position: iso.scene(placed.at),
    components: [{ type: types.mark, specificMap: map.index } + placed.fields]
                + (if std.get(placed, 'sorted', false) then [{ type: 'SortingGroup', order: orderOf(placed) }] else []),
  };
  local group(chapter) = {
    name: 'Chapter' + chapter,
    components: [{ type: types.group, chapter: chapter }],
    children: [mark(placed) for placed in marks if placed.chapter == chapter],
  };
  {
    object: {
      name: name,
      components: [{ type: types.manager, chapterLimitMin: numbers[0], chapterLimitMax: numbers[std.length(numbers) - 1] }],
      children: std.map(group, std.set([placed.chapter for placed in marks])),
    },
    leaves: [
      tree.leaf(
        name + '/Chapter' + placed.chapter + '/' + placed.name, iso.scene(placed.at), std.get(placed, 'reach', markReach)
      )
      for placed in marks
    ],
  };

// The line's second point lies beside it, not in it: the edge reads both positions in the frame of the bounds.
local edge(line) = [
  {
    name: line.corner,
    position: iso.scene(line.from),
    components: [{ type: 'MapLinePrograming', point: '../' + line.corner + 'Point', checkPoint: line.corner }],
  },
  { name: line.corner + 'Point', position: iso.scene(line.to) },
];

local chapterBounds(number, bounds) =
  local edges = std.get(bounds, 'edges', []);
  {
    name: 'Chapter' + number,
    components: [{
      type: 'MapBoundInfo',
      center: iso.scene(bounds.center),
      size: bounds.size,
      lineProgrammings: ['./' + line.corner for line in edges],
    }],
    children: std.flatMap(edge, edges),
  };

// The list is by chapter from 1, and chapters that the map does not describe take its last bounds.
local bounds(map) =
  local numbers = chapterNumbers(map);
  local last = numbers[std.length(numbers) - 1];
  {
    name: 'MapBound',
    components: [{
      type: 'MapBound',
      boundByChapter: ['./Chapter' + (if has(map.chapters, '' + n) then n else last) for n in std.range(1, last)],
    }],
    children: [chapterBounds(n, map.chapters['' + n].bounds) for n in numbers],
  };

local cameras(map) =
  local start = iso.scene(map.chapters['' + chapterNumbers(map)[0]].camera);
  [{
    name: 'CameraMap',
    position: start + [-1000],
    components: [
      { type: 'Camera', depth: stage.depths.map, layers: [stage.layers.map], background: map.color },
      { type: 'BlurFilter', enabled: false },
    ],
    children: if !map.cachedGround then [] else [{
      name: 'BottomSprite',
      components: [{ type: 'SpriteRenderer', size: [1, 1], order: iso.orders.terrain - 1, material: { shader: 'Sprite' } }],
    }],
  }] + if !map.cachedGround then [] else [{
    name: 'CameraMapBottom',
    components: [
      { type: 'Camera', layers: [stage.layers.mapBottom], background: map.color },
      { type: 'MapBottomRTT', bottomSprite: '../CameraMap/BottomSprite' },
    ],
  }];

local trafficLight(map) = if map.lights == [] then [] else [{
  name: 'TrafficLight',
  components: [{ type: 'MapTrafficLight', lightTime: map.lightTime, animators: ['./Light' + i for i in indices(map.lights)] }],
  children: [prop(map.lights[i] { name: 'Light' + i }) for i in indices(map.lights)],
}];

local effectTargets(map) = {
  name: 'EffectTargets',
  components: [{ type: 'MapEffectTargets' }],
  children: [
    {
      name: 'Target',
      position: iso.scene(map.effectTargets[name]),
      components: [{ type: 'MapEffectTarget', effectName: name }],
    }
    for name in std.objectFields(map.effectTargets)
  ],
};

local scene(map) =
  local parts = [
    scenery(map),
    markHolder(map, 'JungleManager', { manager: 'JungleObjectManager', group: 'JungleChapterGroup', mark: 'JungleMark' }, map.clutter),
    markHolder(map, 'BuildingManager', { manager: 'BuildingObjectManager', group: 'BuildingChapterGroup', mark: 'BuildingMark' }, map.buildings),
  ];
  local mapRoot = {
    name: 'MapRoot',
    tag: 'MapRoot',
    children: [part.object for part in parts] + trafficLight(map) + [
      ground(map),
      effectTargets(map),
      { name: 'StaticObjects', components: [{ type: 'StaticObjectRoot' }] },
      { name: 'Role2DParent' },
      tree.root(std.flattenArrays([part.leaves for part in parts])),
    ],
  };
  local controller = {
    name: 'MapGlobal',
    components: [{
      type: 'MapDrag',
      enabled: false,
      mapRoot: '../MapRoot',
      mapBound: '../MapBound',
      uguiRootFollow: '../MapUICanvas/RootFollow',
    }],
    children: [{ name: 'FSMParent' }],
  };
  local canvas = {
    name: 'MapUICanvas',
    components: [{ type: 'AnchoredRect' }, { type: 'Canvas', camera: '../CameraMap', order: 32000 }],
    children: [{ name: 'RootFollow' }],
  };
  { children: [{ name: map.name, layer: stage.layers.map, children: [mapRoot, controller, bounds(map), canvas] + cameras(map) }] };

local chapterScripts(map) = std.foldl(
  function(files, number) files {
    ['resources/Map/FSM/FSMLoginChapter%s.template' % number]: scripts.login(map.chapters[number]),
    ['resources/Map/FSM/FSMRetFromGameChapter%s.template' % number]: scripts.backFromLevel(map.chapters[number]),
  },
  std.objectFields(map.chapters),
  {}
);

function(description)
  local given = defaults + description;
  // A field is worked out again wherever it is read, and the lists of what stands on the map are long and read more
  // than once: each is worked out once.
  local props = given.props, buildings = given.buildings, clutter = given.clutter, lights = given.lights;
  local map = given { props: props, buildings: buildings, clutter: clutter, lights: lights };
  local footprints = [
    iso.footprint(placed.at, placed.size)
    for placed in map.props + map.lights + map.buildings + map.clutter
    if has(placed, 'size')
  ];
  {
    [map.name + '.scene']: scene(map),
    [if map.cars != [] then 'resources/Map/FSM/PatrolManager%d.template' % map.index]: scripts.patrol(map.cars),
  } + routing(map.index, map.walkable, map.blocked + footprints, map.detail) + chapterScripts(map)
