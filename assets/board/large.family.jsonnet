// The templates of the views that cover several cells. A view stands on its top-left cell, so each puts its pictures
// in a node at the middle of its cells; the pictures there are one drawing across them all.
local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';
local pieces = import 'pieces.libsonnet';

local picture = pieces.picture;
local at(x, y, object) = object + { position: [x, y] };
local hidden(object) = object + { active: false };
local middle = [60, -60];
local centre(name, children, components=[]) = { name: name, position: middle, components: components, children: children };

local counted(parameter, prefix, numbers, clip) = {
  [prefix + n]: {
    clip: clip(n),
    hold: true,
    on: { ['%s==%d' % [parameter, other]]: prefix + other for other in numbers if other != n },
  }
  for n in numbers
};

// ---- Big chocolate, three cells round its own: the foil goes at the first hit; "eat" breaks the bar when its squares
// are thrown. It turns about its middle cell to stand upright.
local chocolate = {
  name: 'Match3Block_BigChocolate',
  components: [{ type: 'BlockInstanceBigChocolate', body: 'Turn/Body', shadow: 'Shadow', animator: 'Turn', hp2: 'Turn/Foil' }],
  children: [
    { name: 'Turn', children: [picture('Shadow', 'BigChocolate_shadow', 0), picture('Body', 'BigChocolate', 1), picture('Foil', 'BigChocolateFoil', 2)], components: [motion.animator({
      start: 'Idle',
      states: {
        Idle: { clip: motion.together([motion.clip('stretch', [[0, 1]], 'Body'), motion.clip('fade', [[0, 1]], 'Body')]) },
        eat: {
          clip: motion.together([motion.shake(10, 0.3, 6, 'Body'), motion.after(0.25, motion.popOut(0.3, 0.6, 'Body')), motion.after(0.25, motion.fadeOut(0.3, 'Body'))]),
          hold: true,
        },
      },
      any: { eat: 'eat' },
    })] },
  ],
};

// ---- The cake box: a candy for each colour it waits for, which goes when that colour comes; "eat" throws off the lid.
local groups = [[1, 2, 3], [1, 2, 3, 4], [1, 2, 1, 2], [1, 2, 3, 4, 5]];
local slotX(count, i) = (i - (count - 1) / 2) * 40;
local cakeBox = {
  name: 'Match3Block_BigEatAColor2',
  components: [
    {
      type: 'BlockInstanceBigEatAColor2', blockAnim: 'Box', body: 'Box/Body', shadow: 'Shadow', inside: 'Box/Inside', cover: 'Box/Lid',
      collect: [{ sprites: ['Box/Group%d/Slot%d' % [g, i] for i in std.range(0, std.length(groups[g]) - 1)] } for g in std.range(0, 3)],
    },
  ],
  children: [
    at(middle[0], middle[1], picture('Shadow', 'BigEatAColor2_shadow', 0)),
    centre('Box', [
      picture('Inside', 'BigEatAColor2Inside', 0),
      picture('Body', 'BigEatAColor2', 1),
    ] + [
      {
        name: 'Group%d' % g,
        position: [0, -80],
        children: [hidden(at(slotX(std.length(groups[g]), i), 0, picture('Slot%d' % i, 'BigEatAColor2Slot%d' % groups[g][i], 2 + i))) for i in std.range(0, std.length(groups[g]) - 1)],
      }
      for g in std.range(0, 3)
    ] + [picture('Lid', 'BigEatAColor2Lid', 7)], [motion.animator({
      layers: [
        {
          start: 'Waiting',
          states: { Waiting: {} } + {
            ['Taken%d%d' % [g + 1, i + 1]]: {
              clip: motion.together([motion.punch(1.3, 0.2, 'Group%d/Slot%d' % [g, i]), motion.after(0.2, motion.popOut(0.2, 0, 'Group%d/Slot%d' % [g, i])), motion.after(0.4, motion.shown(false, 'Group%d/Slot%d' % [g, i]))]),
              hold: true,
            }
            for g in std.range(0, 3)
            if i < std.length(groups[g])
          },
          any: { ['%d%d' % [g + 1, i + 1]]: 'Taken%d%d' % [g + 1, i + 1] for g in std.range(0, 3) if i < std.length(groups[g]) },
        }
        for i in std.range(0, 4)
      ] + [{
        start: 'Shut',
        states: {
          Shut: {},
          eat: {
            clip: motion.together([
              motion.clip('offset', [[0, [0, 0]], [0.4, [40, 160], 'OutQuad']], 'Lid'),
              motion.clip('turn', [[0, 0], [0.4, -30]], 'Lid'),
              motion.fadeOut(0.4, 'Lid'),
              motion.after(0.4, motion.shown(false, 'Lid')),
              motion.punch(1.1, 0.4, 'Body'),
            ]),
            hold: true,
          },
        },
        any: { eat: 'eat' },
      }],
    })]),
  ],
};

// ---- The freezer: its doors crack at each hit and open at the last.
local door(name, x, flip) = at(x, -6, picture(name, 'BigIceCreatorDoor', 6) + { scale: [if flip then -1 else 1, 1, 1] });
local doorSprite = ['BigIceCreatorDoor2', 'BigIceCreatorDoor2', 'BigIceCreatorDoor1', 'BigIceCreatorDoor'];
local doorsAt(hp) = motion.together([
  motion.flipbook(['Match3Atlas_GameElement/' + doorSprite[hp]], 1, false, side)
  for side in ['Left', 'Right']
] + if hp == 0 then [
  motion.clip('offset', [[0, [0, 0]], [0.35, [-90, 0], 'InQuad']], 'Left'),
  motion.clip('offset', [[0, [0, 0]], [0.35, [90, 0], 'InQuad']], 'Right'),
  motion.after(0.35, motion.shown(false, 'Left')),
  motion.after(0.35, motion.shown(false, 'Right')),
] else [
  motion.shown(true, 'Left'),
  motion.shown(true, 'Right'),
  motion.clip('offset', [[0, [0, 0]]], 'Left'),
  motion.clip('offset', [[0, [0, 0]]], 'Right'),
] + if hp < 3 then [motion.shake(6, 0.3, 5, 'Left'), motion.shake(6, 0.3, 5, 'Right')] else []);
local freezer = {
  name: 'Match3Block_BigIceCreator',
  components: [{ type: 'BlockInstanceBigIceCreator', blockAnim: 'Freezer', body: 'Freezer/Body', shadow: 'Shadow', coverLeft: 'Freezer/Left', coverRight: 'Freezer/Right' }],
  children: [
    at(middle[0], middle[1], picture('Shadow', 'BigIceCreator_shadow', 0)),
    centre('Freezer', [picture('Body', 'BigIceCreator_Salmon', 5), door('Left', -50, false), door('Right', 50, true)], [motion.animator({
      parameters: { hp: 3 },
      start: 'Hp3',
      states: counted('hp', 'Hp', [0, 1, 2, 3], doorsAt),
    })]),
  ],
};

// ---- The pancake stack, two cells high: one pancake for each hit left, the butter on the top one.
local stack = {
  name: 'Match3Block_BigStagedCollect',
  components: [{ type: 'BlockInstanceBigStagedCollect', blockAnim: 'Rotate', body: 'Rotate/Body', shadow: 'Shadow', rotate: 'Rotate' }],
  children: [
    at(0, -60, picture('Shadow', 'BigStagedCollect_shadow', 0)),
    {
      name: 'Rotate',
      position: [0, -60],
      components: [motion.animator({
        parameters: { hp: 6 },
        start: 'Hp6',
        states: counted('hp', 'Hp', std.range(0, 6), function(hp) motion.together(
          [motion.shown(cake < hp, 'Body/Cake%d' % (cake + 1)) for cake in std.range(0, 5)]
          + [motion.shown(hp > 0, 'Body/Butter'), motion.clip('offset', [[0, [0, -26 * (5 - hp)]], [0.25, [0, -26 * (6 - hp)], 'OutBounce']], 'Body/Butter')]
          + if hp < 6 then [motion.squash(0.12, 0.3, 'Body')] else []
        )),
      })],
      children: [picture('Body', 'BigStagedCollectPlate', 1) + {
        children: [picture('Cake%d' % i, 'BigStagedCollect%d' % i, 1 + i) for i in std.range(1, 6)] + [picture('Butter', 'BigStagedCollectButter', 8)],
      }],
    },
  ],
};

// ---- Colour wheels: four blades turning a quarter at each move, on a board with a hub.
local turning(path) = {
  parameters: { init: 0, rotate: 0 },
  start: 'R0',
  states: counted('rotate', 'R', [0, 1, 2, 3], function(r) motion.clip('turn', [[0, -90 * r + 90], [0.3, -90 * r, 'OutBack']], path)),
};
local wheel(type, size) =
  local place = if size == 1 then [0, 0] else middle;
  {
    name: 'Match3Block_' + type,
    components: [
      {
        type: 'BlockInstanceRotateColors', body: 'Wheel/Body', shadow: 'Wheel/Shadow', button: 'Wheel/Button',
        blade: ['Wheel/Blade%d' % b for b in std.range(0, 3)], colors: ['Wheel/Blade%d/Color' % b for b in std.range(0, 3)],
        color_FadeIn: ['Wheel/Blade%d/Color' % b for b in std.range(0, 3)], shadowAnim: 'Wheel/Shadow',
      },
    ],
    children: [{
      name: 'Wheel',
      position: place,
      children: [
        picture('Shadow', '%s_shadow' % type, 0) + { components+: [motion.animator(turning(''))] },
        picture('Body', 'RotateColorsBase_%d' % (size - 1), 1),
      ] + [
        { name: 'Blade%d' % b, components: [motion.animator(turning(''))], children: [picture('Color', 'RotateColors_%d_%d' % [size - 1, b + 1], 6 + b) + { components+: [motion.animator({ start: 'Shown', states: { Shown: {}, FadeIn: { clip: motion.fadeIn(0.3), next: 'Shown' } }, any: { FadeIn: 'FadeIn' } })] }] }
        for b in std.range(0, 3)
      ] + [picture('Button', 'RotateColorsButton_%d' % (size - 1), 10)],
    }],
  };

// ---- Pizzas: the eight slices and the board; the cover lifts away once "CoverOpen" is set, back again in state "9".
local pizza(type, coverSprite, lift) = {
  name: 'Match3Block_' + type,
  components: [{
    type: 'BlockInstancePizza', body: 'Pizza/Body', shadow: 'Shadow', cover: 'Pizza/Cover', animtor: 'Pizza',
    sprites: ['Pizza/Slice%d' % i for i in std.range(1, 8)] + ['Pizza/Body', 'Pizza/Cover'],
  }],
  children: [
    at(middle[0], middle[1], picture('Shadow', 'Pizza_shadow', 0)),
    centre('Pizza', [picture('Body', 'PizzaBoard', 0)] + [picture('Slice%d' % i, 'PizzaSlice%d' % i, 1) for i in std.range(1, 8)] + [picture('Cover', coverSprite, 4)], [motion.animator({
      parameters: { CoverOpen: false },
      start: '9',
      states: {
        '9': { clip: motion.together([motion.shown(true, 'Cover'), motion.clip('offset', [[0, [0, 0]]], 'Cover'), motion.clip('fade', [[0, 1]], 'Cover'), motion.clip('turn', [[0, 0]], 'Cover')]), on: { CoverOpen: 'Open' } },
        Open: {
          clip: motion.together([lift, motion.fadeOut(0.45, 'Cover'), motion.after(0.45, motion.shown(false, 'Cover'))]),
          hold: true,
          on: { '!CoverOpen': '9' },
        },
      },
    })]),
  ],
};
local boxLid = motion.together([motion.clip('offset', [[0, [0, 0]], [0.45, [0, 150], 'OutQuad']], 'Cover'), motion.clip('stretch', [[0, 1], [0.45, 1.1]], 'Cover')]);
local clothOff = motion.together([motion.clip('offset', [[0, [0, 0]], [0.45, [160, 60], 'InQuad']], 'Cover'), motion.clip('turn', [[0, 0], [0.45, -40]], 'Cover')]);

local blocks = [
  chocolate,
  cakeBox,
  freezer,
  stack,
  wheel('RotateColors0', 1),
  wheel('RotateColors1', 2),
  pizza('Pizza', 'PizzaBox', boxLid),
  pizza('PizzaSoftBox', 'PizzaSoftBoxCloth', clothOff),
];

{ [block.name + '.template']: block for block in blocks }
