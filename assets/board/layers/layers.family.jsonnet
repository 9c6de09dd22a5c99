// The things that lie over cells besides pieces: boxes, cream, bubble covers and what hides in them, the blinds over
// columns, table cloths and puzzles. Boxes, cream and bubbles are drawn at the pieces' size; the game scales them to
// the board it draws.
local k = import '../art/kit.libsonnet';
local motion = import 'motion.libsonnet';

local atlas = 'Match3Atlas_LayerElement';
local sprite(name, picture, order=0, fields={}) = {
  name: name,
  components: [{ type: 'SpriteRenderer', sprite: atlas + '/' + picture, order: order } + fields],
};

// ---- Pictures

local boxPaint(color) = if color == 0 then k.wood else k.hue(color);
local crate(color) = local p = boxPaint(color); [
  k.plump(k.box(108, 108, 12), k.walnut, 3),
  k.slab(k.box(92, 92, 8), p, 2),
  [k.pen('M-44 %d H44' % y, p.dark, 2.5, 0.55) for y in [-23, 0, 23]],
  k.pen('M-40-40 40 40', p.shade, 9),
  k.pen('M-40-40 40 40', p.light, 3, 0.7),
  [k.rivet(x, y, k.steel, 3.5) for x in [-42, 42] for y in [-42, 42]],
];
local strap(vertical) = k.turned(if vertical then 90 else 0, [
  k.slab(k.rect(-56, -7, 112, 14, 3), k.steel, 1.5, 2),
  [k.rivet(x, 0, k.iron, 2.5) for x in [-46, 46]],
]);
local star = k.path('M0-22 6-7 22-7 9 3 14 19 0 9-14 19-9 3-22-7-6-7Z');
local collectMark = [k.circle(0, 0, 20) + k.fill('#FFFFFF', 0.9) + k.outline(k.gold.dark, 3), k.slab(k.scaled(0.7, star), k.gold, 1.5)];

local cream = [
  k.plump(k.ellipse(0, 22, 50, 28), k.cream, 3),
  k.plump(k.ellipse(-8, -2, 40, 24), k.pink, 3),
  k.plump(k.ellipse(4, -22, 28, 18), k.cream, 3),
  k.plump(k.circle(10, -38, 10), k.red, 2),
  k.shine(-18, -6, 12, 6, -20),
];

local bubble(layers) = [
  k.circle(0, 0, 54) + k.fill(k.radial([[0, '#FFFFFF10'], [0.75, '#BDEBFF40'], [1, '#7FD1FFB0']])) + k.outline('#FFFFFFC0', if layers == 2 then 5 else 3),
  if layers == 2 then k.circle(0, 0, 45) + k.stroke('#A8E6FF90', 3) else [],
  k.shine(-22, -26, 16, 8, -35, 0.9),
  k.twinkle(24, 22, 4),
];
local pearl = [k.plump(k.circle(0, 0, 22), k.pink, 3), k.shine(-7, -8, 7, 4, -30)];

local blind = [
  k.rect(-73, -73, 146, 146, 16) + k.fill('#FFF4D9') + k.outline('#9C6A3D', 4),
  [k.rect(-64 + 32 * i, -66, 16, 132) + k.fill('#E86A5A', 0.85) for i in std.range(0, 3)],
];

local clothShadow = k.rect(-60, -60, 120, 120, 22) + k.fill('#10233B', 0.35);
local clothFrame = [k.rect(-58, -58, 116, 116, 18) + k.fill(k.gold.base) + k.outline(k.gold.dark, 4), k.rect(-50, -50, 100, 100, 12) + k.stroke('#FFFFFF90', 2)];
local cloth = [
  k.rect(-56, -56, 112, 112, 14) + k.fill('#F6E7C8'),
  [k.rect(-56 + 28 * i, -56, 14, 112) + k.fill('#D9534F', 0.35) for i in std.range(0, 3)],
  [k.rect(-56, -56 + 28 * i, 112, 14) + k.fill('#D9534F', 0.35) for i in std.range(0, 3)],
];

// ---- Puzzle pictures, a cell of 120

local puzzleSides = ['T', 'L', 'B', 'R'];
local subsets = std.foldl(function(all, side) all + [s + side for s in all], puzzleSides, ['']);
local tray(rounded) = k.path(
  // Corners in the order top-left, top-right, bottom-right, bottom-left; a rounded one is an outer corner.
  local r = [if std.member(rounded, c) then 22 else 0 for c in [0, 1, 2, 3]];
  'M%d -60 H%d Q60 -60 60 %d V%d Q60 60 %d 60 H%d Q-60 60 -60 %d V%d Q-60 -60 %d -60Z' % [
    -60 + r[0], 60 - r[1], -60 + r[1], 60 - r[2], 60 - r[2], -60 + r[3], 60 - r[3], -60 + r[0], -60 + r[0],
  ]
) + k.fill('#2A3A6B', 0.8);
// The body reaches the edges on the sides that join another tile of the same puzzle.
local body(sides) = local has(s) = std.length(std.findSubstr(s, sides)) > 0; local l = if has('L') then -60 else -48;
  local r = if has('R') then 60 else 48; local t = if has('T') then -60 else -48; local b = if has('B') then 60 else 48; [
    k.rect(l, t, r - l, b - t) + k.fill('#F2E6C9', 0.92),
    k.circle(0, 0, 14) + k.fill('#D9B77A', 0.6),
  ];
local gold(commands) = [k.pen(commands, k.gold.dark, 7), k.pen(commands, k.gold.light, 3)];
local puzzleSprites = {
  Puzzle_BG_0: k.tile(tray([])),
  Puzzle_BG_1: k.tile(tray([0])),
  Puzzle_BG_2: k.tile(tray([0, 3])),
  Puzzle_Frame_LR: k.sprite(gold('M0-30V30'), [12, 64]),
  Puzzle_Frame_BT: k.sprite(gold('M-30 0H30'), [64, 12]),
  Puzzle_Frame_LT: k.tile(gold('M-57-20V-57H-20')),
  Puzzle_Frame_RT: k.tile(gold('M57-20V-57H20')),
  Puzzle_Frame_LB: k.tile(gold('M-57 20V57H-20')),
  Puzzle_Frame_RB: k.tile(gold('M57 20V57H20')),
  // Inner corners, drawn a cell away from where they stand.
  Puzzle_Frame_LT_1: k.tile(k.place(60, 60, gold('M-3-20V-3H-20')), 240),
  Puzzle_Frame_RT_1: k.tile(k.place(-60, 60, gold('M3-20V-3H20')), 240),
  Puzzle_Frame_LB_1: k.tile(k.place(60, -60, gold('M-3 20V3H-20')), 240),
  Puzzle_Frame_RB_1: k.tile(k.place(-60, -60, gold('M3 20V3H20')), 240),
} + { ['Puzzle_B_' + s]: k.tile(body(s)) for s in subsets };

// ---- Templates

local stateOf(graphStates) = graphStates;
local boxStates = {
  [std.toString(hp)]: {
    clip: motion.together([motion.shown(hp > 0, 'Body')] + [motion.shown(hp >= n, 'Strap%d' % n) for n in [2, 3, 4, 5]]),
    on: { ['hp==%d' % other]: std.toString(other) for other in std.range(0, 5) if other != hp },
  }
  for hp in std.range(0, 5)
};
local box(color) = {
  name: 'BlockBox%d' % color,
  components: [
    { type: 'BlockInstanceBox', collect: ['Body/Collect'], animator: '.' },
    motion.animator({ parameters: { hp: 1 }, start: '1', states: boxStates }),
  ],
  children: [{
    name: 'Body',
    children: [
      sprite('Crate', 'BoxBody%d' % color, 0),
      sprite('Strap2', 'BoxStrap', 1) + { position: [0, 26] },
      sprite('Strap3', 'BoxStrap', 1) + { position: [0, -26] },
      sprite('Strap4', 'BoxStrapV', 2) + { position: [-26, 0] },
      sprite('Strap5', 'BoxStrapV', 2) + { position: [26, 0] },
      sprite('Collect', 'BoxCollect', 3) + { active: false },
    ],
  }],
};

local coverStates = {
  parameters: { active: false },
  start: 'idle',
  states: {
    idle: { clip: motion.fadeIn(0.01, 'Bubble'), on: { active: 'active', disapear: 'disapear' } },
    active: { clip: motion.pulse(1.06, 0.5, 'Bubble'), on: { '!active': 'idle', disapear: 'disapear' } },
    edit: { clip: motion.clip('fade', [[0, 0.35]], 'Bubble'), on: { disapear: 'disapear' } },
    disapear: { clip: motion.together([motion.popOut(0.25, 1.4, 'Bubble'), motion.fadeOut(0.25, 'Bubble')]) },
  },
};
local bubbleCover(layers) = {
  name: 'BubbleCover0%d' % layers,
  components: [{ type: 'BlockBubbleCover', hp: layers, sprites: ['Bubble'] }, motion.animator(coverStates)],
  children: [sprite('Bubble', 'Bubble%d' % layers, 0)],
};

local table = {
  name: 'TableCloth',
  components: [
    { type: 'Match3TableCloth', shadow: 'Shadow', frame: 'Frame', cloth: 'Cloth', icon: 'Collect/Icon', collect: 'Collect', number: 'Collect/Number' },
    motion.animator({
      parameters: { transparent: false, is_vertical: false },
      start: 'idle',
      states: {
        idle: { on: { collect: 'collect', all_collect: 'all_collect', transparent: 'transparent' } },
        collect: { clip: motion.punch(1.2, 0.3, 'Collect'), next: 'idle', on: { all_collect: 'all_collect' } },
        all_collect: { clip: motion.together([motion.fadeOut(0.5, '.'), motion.popOut(0.5, 0, 'Collect')]) },
        transparent: { clip: motion.clip('fade', [[0, 0.4]], '.'), on: { '!transparent': 'idle' } },
      },
    }),
  ],
  children: [
    sprite('Shadow', 'ClothShadow', 0, { drawMode: 'Sliced' }) + { position: [0, -6] },
    sprite('Frame', 'ClothFrame', 1, { drawMode: 'Sliced' }),
    sprite('Cloth', 'Cloth', 2, { drawMode: 'Sliced' }),
    {
      name: 'Collect',
      children: [
        { name: 'Icon', scale: [0.7, 0.7, 1], components: [{ type: 'SpriteRenderer' }] },
        {
          name: 'Number',
          position: [26, -30],
          components: [{ type: 'NumberDrawerSR', atlasName: 'Match3Atlas_GameElement', prefix: 'Num', atlasType: 'Match3', NumberInterval: 22 }],
          children: [{ name: 'D%d' % i, components: [{ type: 'SpriteRenderer' }] } for i in [1, 2, 3]],
        },
      ],
    },
  ],
};

local puzzle = {
  name: 'Puzzle',
  components: [
    {
      type: 'Match3Puzzle',
      bottom: 'Art/Bottom',
      puzzle: 'Art/Body',
      corner_LT: 'Art/CornerLT',
      corner_RT: 'Art/CornerRT',
      corner_LB: 'Art/CornerLB',
      corner_RB: 'Art/CornerRB',
    },
    motion.animator({
      parameters: { transparent: false },
      start: 'idle',
      states: {
        idle: { on: { collect: 'collect', all_collect: 'all_collect', transparent: 'transparent' } },
        collect: { clip: motion.punch(1.1, 0.3, 'Art/Body'), next: 'idle', on: { all_collect: 'all_collect' } },
        all_collect: { clip: motion.together([motion.fadeOut(0.6, 'Art'), motion.punch(1.15, 0.4, 'Art')]) },
        transparent: { clip: motion.clip('fade', [[0, 0.4]], 'Art'), on: { '!transparent': 'idle' } },
      },
    }),
  ],
  children: [{
    name: 'Art',
    scale: [100, 100, 1],
    children: [
      { name: 'Bottom', components: [{ type: 'SpriteRenderer' }] },
      { name: 'Body', components: [{ type: 'SpriteRenderer' }] },
    ] + [{ name: 'Corner' + c, components: [{ type: 'SpriteRenderer' }] } for c in ['LT', 'RT', 'LB', 'RB']],
  }],
};

k.atlas('LayerElement', {
  BoxStrap: k.sprite(strap(false), [120, 20]),
  BoxStrapV: k.sprite(strap(true), [20, 120]),
  BoxCollect: k.sprite(collectMark, 48),
  Cream: k.sprite(cream),
  Bubble1: k.sprite(bubble(1)),
  Bubble2: k.sprite(bubble(2)),
  BubblePearl: k.sprite(pearl, 52),
  // A twisted cord along a cell's side; the rope layer turns it for the left and right sides.
  Rope: k.sprite([
    k.rect(-62, -7, 124, 14, 7) + k.fill('#8A5A2B') + k.outline('#4A2E12', 3),
    [k.pen('M%d 6 %d -6' % [x - 5, x + 5], '#D9A866', 4) for x in [-55 + 10 * i for i in std.range(0, 11)]],
  ], [128, 20]),
  ClothShadow: k.sprite(clothShadow) + { border: 28 },
  ClothFrame: k.sprite(clothFrame) + { border: 24 },
  Cloth: k.sprite(cloth) + { border: 20 },
} + { ['BoxBody%d' % color]: k.sprite(crate(color)) for color in std.range(0, 6) }, { scale: 1.25 })
// Ice lies under the pieces and fills its cell to the edges, so that neighbouring ice joins up.
+ local iceDrawing(thick, tint='#BDEBFF') = [
  k.rect(-60, -60, 120, 120, 10) + k.fill(k.linear([[0, '#FFFFFFB0'], [1, tint + 'A0']], [0, 0], [1, 1])) + k.outline('#FFFFFFD0', if thick then 6 else 3),
  k.pen('M-40-30 -10-46', '#FFFFFF', 5, 0.8),
  k.pen('M20 38 42 22', '#FFFFFF', 4, 0.6),
  if thick then k.rect(-48, -48, 96, 96, 6) + k.stroke('#FFFFFFA0', 3) else [],
];
local iceTile(thick, tint='#BDEBFF') = k.tile(iceDrawing(thick, tint));
local groupIce(arrow) = [iceDrawing(false, '#A8C8FF'), k.turned(arrow, k.pen('M-16 10 0-8 16 10', '#2F6FD0', 7, 0.8))];
// A cage over a piece: bars that the piece shows through; the second layer doubles them.
local barsAt(count) = [-60 + 120 * (i + 1) / (count + 1) for i in std.range(0, count - 1)];
local cage(layers) = [
  k.rect(-54, -54, 108, 108, 14) + k.stroke(k.steel.dark, 9),
  k.rect(-54, -54, 108, 108, 14) + k.stroke(k.steel.light, 3),
  [k.pen('M%d -52V52' % x, k.steel.dark, 9) for x in barsAt(if layers == 2 then 5 else 3)],
  [k.pen('M%d -52V52' % (x - 2), k.steel.light, 3.5, 0.8) for x in barsAt(if layers == 2 then 5 else 3)],
  if layers == 2 then [k.pen('M-52 0H52', k.steel.dark, 9), k.pen('M-52 -2H52', k.steel.light, 3.5, 0.8)] else [],
  [k.rivet(x, y, k.gold, 4) for x in [-46, 46] for y in [-46, 46]],
];
k.elements({ Cage1: k.sprite(cage(1)), Cage2: k.sprite(cage(2)) }, scale=1.25)
+ k.atlas('Ice', { Ice1: iceTile(false), Ice2: iceTile(true) }, { scale: 1.25 })
+ k.atlas('SelfGrowIce', { SelfGrowIce: iceTile(true, '#D8F7FF') }, { scale: 1.25 })
+ k.atlas('GroupIce', {
  GroupIce_Up: k.tile(groupIce(0)),
  GroupIce_Right: k.tile(groupIce(90)),
  GroupIce_Down: k.tile(groupIce(180)),
  GroupIce_Left: k.tile(groupIce(270)),
  GroupIce_Center: iceTile(true, '#A8C8FF'),
}, { scale: 1.25 })
+ k.atlas('VerticalCover', { Blind: k.sprite(blind, 150) + { border: 30, pivot: [0.5, 1] } }, { pixelsPerUnit: 100 })
+ k.atlas('Puzzle', puzzleSprites, { pixelsPerUnit: 100 })
+ { ['Match3Layer_BlockBox%d.template' % color]: box(color) for color in std.range(0, 6) }
+ {
  'Match3Layer_SelfGrow.template': {
    name: 'SelfGrow',
    components: [motion.animator(motion.reactions(once={
      born: motion.pop(0.35, 0.2, 'Sprite'),
      randboxGenerate: motion.together([motion.pop(0.4, 0, 'Sprite'), motion.fadeIn(0.2, 'Sprite')]),
    }))],
    children: [sprite('Sprite', 'Cream', 15)],
  },
  'Match3Layer_BubbleCover01.template': bubbleCover(1),
  'Match3Layer_BubbleCover02.template': bubbleCover(2),
  'Match3Layer_BubbleCollect.template': {
    name: 'BubbleCollect',
    components: [
      { type: 'BlockBubbleCollect', sprite: 'Sprite' },
      motion.animator({
        start: 'appear',
        states: {
          appear: { clip: motion.pop(0.3, 0, 'Sprite'), next: 'idle' },
          idle: { clip: motion.bob(4, 1.6, 'Sprite'), on: { down: 'down', local_down_up: 'local_down_up' } },
          local_down_up: { clip: motion.hop(-14, 0.4, 'Sprite'), next: 'idle', on: { down: 'down' } },
          down: { clip: motion.together([motion.slideOut([0, -60], 0.4, 'InQuad', 'Sprite'), motion.fadeOut(0.4, 'Sprite')]) },
        },
      }),
    ],
    children: [sprite('Sprite', 'BubblePearl', 3)],
  },
  'Match3Layer_VerticalCover.template': {
    name: 'VerticalCover',
    components: [{ type: 'LayerInstanceVerticalCover', body: 'Body' }],
    children: [{
      name: 'Body',
      position: [0, 90],
      scale: [100, 100, 1],
      components: [{ type: 'SpriteRenderer', sprite: 'Match3Atlas_VerticalCover/Blind', drawMode: 'Sliced', order: 9400 }],
    }],
  },
  'Match3Layer_TableCloth.template': table,
  'Match3Layer_Puzzle.template': puzzle,
}
// A piece flying to a puzzle shows the tile it will fill.
+ k.merge([k.texture('Puzzle_' + s, k.sprite(body(s), k.cell)) for s in subsets])
+ k.texture('Puzzle_shadow', k.shadowOf(body(''), k.cell))
