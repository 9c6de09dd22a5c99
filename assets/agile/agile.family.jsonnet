// The tween tables, with the sequences that the parts of a building play. src/ui/agile/tables/ explains the records.
local effects = import 'effects.libsonnet';
local stage = import 'stage.libsonnet';

local vector(x, y, z=0) = { x: x, y: y, z: z };
local move(from, to, seconds, curve) = { from: vector(0, from), to: vector(0, to), duration: seconds, curve: curve };
local scale(from, to, seconds, curve) =
  { from: vector(from[0], from[1], 1), to: vector(to[0], to[1], 1), duration: seconds, curve: curve };
local fade(from, to, seconds, curve='Linear') = { from: from, to: to, duration: seconds, curve: curve };

// These curves end where they start, so a press leaves the building as it found it.
local jump = [[0, 0, 0, 5], [0.35, 1, 0, 0], [0.7, 0, -5, 1.2], [0.85, 0.1, 0, 0], [1, 0, -1.2, 0]];
local spring = [[0, 0], [0.25, 1], [0.7, -0.7], [0.87, 0.25], [1, 0]];
// An alpha track always ends on its `to`, so this one starts there too and only visits `from`.
local dip = [[0, 1], [0.35, 0], [0.75, 1], [1, 1]];

// Each is one step, because the switches with which a part turns tracks off reach only the first.
local agiles = {
  GrowAnim: {
    pos: move(70, 0, 0.45, 'OutBounce'),
    scale: scale([0.6, 0.6], [1, 1], 0.45, 'OutBack'),
    alpha: fade(0, 1, 0.15),
  },
  ClearAnim: {
    pos: move(0, 40, 0.3, 'InQuad'),
    scale: scale([1, 1], [0.5, 0.5], 0.3, 'InBack'),
    alpha: fade(1, 0, 0.3, 'InQuad'),
  },
  PressAnim: { pos: move(0, 8, 0.4, jump), scale: scale([1, 1], [0.97, 1.05], 0.4, spring) },
  PressAnim1: { pos: move(0, 22, 0.45, jump), scale: scale([1, 1], [0.95, 1.08], 0.45, spring) },
  PressAnim2: { pos: move(0, 4, 0.4, jump), alpha: fade(0.55, 1, 0.4, dip) },
  PressAnim3: { alpha: fade(0.4, 1, 0.45, dip) },
};

local names = std.objectFields(agiles);
local tracks(kind) = { values: [agiles[name][kind] { id: name } for name in names if kind in agiles[name]] };
local step(name) = {
  name: name,
  usePos: 'pos' in agiles[name],
  useScale: 'scale' in agiles[name],
  useAlpha: 'alpha' in agiles[name],
  useRotation: 'rotate' in agiles[name],
  useColor: 'color' in agiles[name],
};

local carrier(name, children=[]) =
  { name: name, active: false, components: [{ type: 'UIAgileObject' }, { type: 'SortingGroup' }], children: children };

{
  'TweenerPos.json': tracks('pos'),
  'TweenerScale.json': tracks('scale'),
  'TweenerRotate.json': tracks('rotate'),
  'TweenerAlpha.json': tracks('alpha'),
  'TweenerColor.json': tracks('color'),
  'WindowSchema.json': { values: [] },
  'Agile.json': { values: [{ Name: name, Id: name, datas: [step(name)] } for name in names] },

  'TweenAnimationPanel.template': {
    name: 'TweenAnimationPanel',
    layer: stage.layers.agile,
    components: [{ type: 'AnchoredRect' }, { type: 'Canvas' }],
    children: [
      carrier('AgileObject'),
      // A carrier plays at scale 100, at which this shows a sprite at its own size.
      carrier('AgileSprite', [{ name: 'Sprite', active: false, scale: 0.01, components: [{ type: 'SpriteRenderer' }] }]),
    ],
  },

  'Effect_GrowAnim.template': effects.group('Effect_GrowAnim', [
    effects.smoke(count=10, size=120),
    effects.ring('#FFF3C4', 420),
    effects.stars(count=10),
    effects.sparkles(count=14, reach=180),
  ], order=30000),
}
