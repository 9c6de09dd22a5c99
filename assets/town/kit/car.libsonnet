// The cars of the traffic. A model is drawn in a render space, and each car on the map shows a picture of that.
local stage = import 'stage.libsonnet';

local headings = [0, 1, 2, 3];

// Goes to the state of the integer "dir", which plays `clipOf(dir)`.
local byHeading(clipOf) = {
  type: 'Animator',
  graph: {
    parameters: { dir: 0, stop: false },
    start: 'choose',
    states: {
      choose: { on: { ['dir == ' + dir]: 'dir' + dir for dir in headings } },
    } + {
      ['dir' + dir]: {
        clip: clipOf(dir),
        on: { ['dir == ' + other]: 'dir' + other for other in headings if other != dir },
      }
      for dir in headings
    },
  },
};

{
  // What the render space shows, in map units. The car stands in its middle.
  size:: [360, 340],

  // `toward` and `away` are lists of objects that draw the car heading down and up to the right; the other two
  // headings mirror them. `run` is a clip that loops at the speed of the car.
  renderSpace(toward, away, run=null):: {
    layer: stage.layers.renderSpaces,
    children: [
      {
        name: 'Camera3D',
        position: [0, 0, -100],
        components: [{ type: 'Camera', size: $.size[1] / 2, layers: [stage.layers.renderSpaces], background: '#00000000' }],
      },
      {
        name: 'Role',
        components: [byHeading(function(dir) {
          tracks: { 'Toward:active': dir < 2, 'Away:active': dir >= 2, 'scale.x': if dir == 1 || dir == 2 then -1 else 1 },
        })],
        children: [{
          name: 'Model',
          components: [{ type: 'Animator', graph: { start: 'run', states: { run: { clip: run } } } }],
          children: [{ name: 'Toward', children: toward }, { name: 'Away', active: false, children: away }],
        }],
      },
    ],
  },

  // The template "MapRole_" + model. All models share one render space, and differ by their tint.
  onMap(color='#FFFFFF'):: {
    components: [
      { type: 'CarController', sprite: './Body', calcDepthObj: './Depth', renderTextureSize: [1.25 * side for side in $.size] },
      byHeading(function(dir) { length: 0.01, events: [[0, 'SetDir3D', dir]] }),
    ],
    children: [
      {
        name: 'Body',
        components: [
          { type: 'RoleController3D' },
          { type: 'SpriteRenderer', size: $.size, color: color, material: { shader: 'Sprite' } },
        ],
      },
      { name: 'Depth' },
    ],
  },
}
