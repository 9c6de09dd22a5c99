// The templates of the views that draw nuts, hard blocks, chips, growing muffins, link knots, honey pots and jam jars.
local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';
local pieces = import 'pieces.libsonnet';

local picture = pieces.picture;
local at(x, y, object) = object + { position: [x, y] };

// Crisps stand in the bag from left to right; one shows for each hit point left.
local crisps = [[-24, 14, 1], [-8, 20, 2], [8, 20, 3], [24, 14, 4], [0, 26, 2]];
local chips = {
  name: 'Match3Block_Chips',
  components: [
    { type: 'BlockInstanceChips', anim: '.', blockAnim: '.', body: 'Body', shadow: 'Shadow', cage: 'Cage', hp: ['Body/Chip%d' % i for i in std.range(1, 5)] },
    motion.animator({
      parameters: { disapear: false },
      start: 'None',
      states: {
        None: { clip: motion.together([motion.clip('stretch', [[0, 1]], 'Body'), motion.clip('fade', [[0, 1]], 'Shadow')]), on: { disapear: 'Gone' } },
        Gone: { clip: motion.together([motion.popOut(0.2, 0, 'Body'), motion.fadeOut(0.15, 'Shadow')]), hold: true, on: { '!disapear': 'None' } },
      },
    }),
  ],
  children: [
    picture('Shadow', 'ChipsBag_shadow', 0),
    picture('Body', 'ChipsBag', 5) + { children: [at(c[0], c[1], picture('Chip%d' % (i + 1), 'Chips%d' % c[2], 0)) for i in std.range(0, 4) for c in [crisps[i]]] },
    picture('Cage', null, 8) + { active: false },
  ],
};

// The muffin's top swells back to two hit points; the cherry marks the one that is collected.
local grow = {
  name: 'Match3Block_GrowHP',
  components: [
    {
      type: 'BlockInstanceGrowHP', anim: '.', blockAnim: '.', body: 'Body', shadow: 'Shadow', cage: 'Cage',
      baseSprite: 'Body/Base', hp1: 'Body/Top1', hp2: 'Body/Top2', collectTrans: 'Body/Collect',
      collect: 'Body/Collect/Cherry', collectAnimSprite: 'Body/Collect/Spark',
    },
    motion.animator({
      parameters: { hp: 2 },
      start: 'idle',
      states: {
        idle: { clip: motion.clip('stretch', [[0, 1]], 'Body') },
        // Parked before it would come back.
        eat: { clip: motion.together([motion.popOut(0.2, 0, 'Body'), motion.fadeOut(0.15, 'Shadow'), motion.pause(0.8)]), next: 'idle' },
        RandboxGenerate: { clip: motion.pop(0.35, 0.2, 'Body'), next: 'idle' },
        grow: { clip: motion.punch(1.15, 0.3, 'Body/Top2'), next: 'idle' },
      },
      any: { eat: 'eat', RandboxGenerate: 'RandboxGenerate' },
    }),
  ],
  children: [
    picture('Shadow', 'GrowHP_shadow', 0),
    picture('Body', null, 5) + {
      children: [
        picture('Base', 'GrowHPBase', 2),
        at(0, 6, picture('Top1', 'GrowHP1', 1)),
        at(0, 4, picture('Top2', 'GrowHP2', 1)),
        at(0, 44, { name: 'Collect', children: [picture('Cherry', 'GrowHPCollect', 3), at(14, 12, picture('Spark', 'GrowHPSpark', 4))] }),
      ],
    },
    picture('Cage', null, 8) + { active: false },
  ],
};

// Beads sit round the knot; twine runs up, right, down and left to the other members of the group.
local beads = [[-30, 28], [30, 28], [30, -22], [-30, -22]];
local link = pieces.block('Link', 'BlockInstanceLink', 'LinkBase', 'Link1_shadow', [
  { name: 'Twine%d' % i, angles: -90 * i, children: [picture('Line', 'LinkTwine', 4)] }
  for i in std.range(0, 3)
] + [at(beads[i][0], beads[i][1], picture('Bead%d' % i, 'Link%d_0' % i, 6)) for i in std.range(0, 3)], {
  links: ['Twine%d/Line' % i for i in std.range(0, 3)],
  bodies: ['Bead%d' % i for i in std.range(0, 3)],
});

local honey = pieces.block('HoneyCreator', 'BlockInstanceHoneyCreator', 'HoneyCreator1', 'HoneyCreator_shadow', [
  at(0, -30, picture('CD', 'Num9', 6)),
], { staticAnim: '.' }) + {
  components+: [motion.player({ shake: motion.wobble(6, 0.6, 4, 'Body') + { loop: true } })],
};
local honeyWithCD = honey + { components: [honey.components[0] { CD: 'CD', staticAnim: '.' }] + honey.components[1:] };

local jamStates = {
  parameters: { JamJarEmpty: true },
  start: 'Empty',
  states: {
    Empty: { clip: motion.together([motion.shown(false, 'Jam%d' % h) for h in std.range(1, 6)]) },
  } + {
    ['JamJar%d' % h]: {
      clip: motion.together([motion.shown(other == h, 'Jam%d' % other) for other in std.range(1, 6)] + [motion.pop(0.3, 0.6, 'Jam%d' % h)]),
      hold: true,
      on: { JamJarEmpty: 'Empty' },
    }
    for h in std.range(1, 6)
  },
  any: { ['JamJar%d' % h]: 'JamJar%d' % h for h in std.range(1, 6) },
};
// The jam has a machine of its own, so that the jar still moves as every piece does; it sits in the glass.
local jar = {
  name: 'Match3Block_JamJar',
  components: [
    {
      type: 'BlockInstanceJamJar', anim: '.', blockAnim: 'Body/Jam', body: 'Body', shadow: 'Shadow', cage: 'Cage',
      Bottom: 'Body/Jam/Bottom', Jams: ['Body/Jam/Jam%d' % h for h in std.range(1, 6)],
    },
    pieces.animator,
  ],
  children: [
    picture('Shadow', 'JamJar_shadow', 0),
    picture('Body', 'JamJarGlass', 5) + { children: [{
      name: 'Jam',
      components: [motion.animator(jamStates)],
      children: [picture('Bottom', 'JamJarBottom', 3)] + [picture('Jam%d' % h, 'JamJarJam%d' % h, 4) for h in std.range(1, 6)],
    }] },
    picture('Cage', null, 8) + { active: false },
  ],
};

// Quarter i stands i mod 2 cells right and i / 2 cells down from the view's own cell.
local quarter(i) = [120 * (i % 2), -120 * std.floor(i / 2)];
local statue = {
  name: 'Match3Block_Statue',
  components: [
    {
      type: 'BlockInstanceStatue', anim: '.', body: 'Body', shadow: 'Shadow',
      sprites: ['Cover%d' % i for i in std.range(0, 3)], edge: ['Edge%d' % i for i in std.range(0, 3)],
    },
    pieces.animator,
  ],
  children: [
    picture('Shadow', 'Statue_shadow', 0),
    picture('Body', 'Statue', 1),
  ] + [at(quarter(i)[0], quarter(i)[1], picture('Edge%d' % i, 'StatueEdge', 2 + i)) for i in std.range(0, 3)]
  + [at(quarter(i)[0], quarter(i)[1], picture('Cover%d' % i, 'StatueCover', 5 + i)) for i in std.range(0, 3)],
};

// The bottle lies in `Rotate`, which turns its neck the way it shoots; the juice rises from the bottom of the glass.
local bottleEffect(kind, hue, layers) = {
  ['Match3Effect_FX_BlockBottle_%s%d.template' % [kind, hue]]: effects.group('FX_BlockBottle_%s%d' % [kind, hue], layers, 100),
};
local juiceColours = ['#F23C32', '#2F9FF0', '#72CC2E', '#FFD92E', '#A344E0', '#FF9224'];
local bottleEffects = std.foldl(function(all, one) all + one, [
  bottleEffect('Fly', h, [effects.splash(juiceColours[h - 1], 8), effects.trail(juiceColours[h - 1], 40)])
  + bottleEffect('Disappear', h, [effects.flash('#FFFFFF', 140), effects.shards('#DFF8F4', 8), effects.splash(juiceColours[h - 1], 10)])
  for h in std.range(1, 6)
], {});
local sliced(name, sprite, order, size) = {
  name: name,
  components: [{ type: 'SpriteRenderer', order: order, sprite: 'Match3Atlas_GameElement/' + sprite, drawMode: 'Sliced', size: size }],
};
local bottle = {
  name: 'Match3Block_Bottle',
  components: [
    {
      type: 'BlockInstanceBottle', anim: '.', blockAnim: '.', body: 'Rotate/Body', shadow: 'Shadow', cage: 'Cage',
      hp1: 'Hp1', hp2: 'Hp2', rotate: 'Rotate', seq: 'Seq', bottom: 'Rotate/Bottom', wine: 'Rotate/Wine',
      wineAnim: 'Rotate/Wine/Surface', cork: 'Rotate/Cork', corkTop: 'Rotate/CorkTop', tag: 'Rotate/Tag',
      flyEffectParent: 'Rotate/Fly', disapearEffectParent: 'Disappear',
    },
    motion.animator({
      start: 'idle',
      states: {
        idle: { clip: motion.together([
          motion.clip('offset', [[0, [0, 0]]], 'Rotate/Cork'),
          motion.clip('offset', [[0, [0, 0]]], 'Rotate/CorkTop'),
          motion.shown(true, 'Rotate/Cork'),
          motion.shown(true, 'Rotate/CorkTop'),
          motion.shown(false, 'Rotate/Fly'),
        ]) },
        // The cork pops, the juice shoots, and the bottle is ready again for the next piece that gets its view.
        fly: {
          clip: motion.together([
            motion.clip('offset', [[0, [0, 0]], [0.25, [0, 60], 'OutQuad']], 'Rotate/Cork'),
            motion.clip('offset', [[0, [0, 0]], [0.25, [0, 66], 'OutQuad']], 'Rotate/CorkTop'),
            motion.after(0.25, motion.shown(false, 'Rotate/Cork')),
            motion.after(0.25, motion.shown(false, 'Rotate/CorkTop')),
            motion.shown(true, 'Rotate/Fly'),
            motion.punch(1.12, 0.3, 'Rotate/Body'),
            motion.pause(1.2),
          ]),
          next: 'idle',
        },
      },
      any: { fly: 'fly' },
    }),
  ],
  children: [
    picture('Shadow', 'Bottle_shadow', 0),
    {
      name: 'Rotate',
      children: [
        picture('Bottom', 'BottleBottom', 0),
        at(0, -46, sliced('Wine', 'BottleWine1', 1, [56, 56]) + {
          children: [at(0, 0, picture('Surface', 'BottleWine1', 1) + { scale: [1, 0.12, 1], active: false })],
        }),
        picture('Body', 'BottleGlass', 2),
        picture('Tag', 'BottleTag1', 3),
        picture('Cork', 'BottleCork', 4),
        picture('CorkTop', 'BottleCorkTop', 5),
        at(0, 170, { name: 'Fly', active: false }),
      ],
    },
    { name: 'Disappear', active: false },
    at(-11, -34, picture('Hp1', 'HP0', 9) + { active: false }),
    at(11, -34, picture('Hp2', 'HP0', 9) + { active: false }),
    at(0, 30, {
      name: 'Seq',
      active: false,
      components: [{ type: 'NumberDrawerSR', atlasName: 'Match3Atlas_GameElement', prefix: 'Num', atlasType: 'Match3', NumberInterval: 22 }],
      children: [{ name: 'D%d' % i, components: [{ type: 'SpriteRenderer', order: 9 }] } for i in [1, 2, 3]],
    }),
    picture('Cage', null, 8) + { active: false },
  ],
};

// `rotate` lays the board along the row; `offset` moves it half a cell so that it covers its two cells.
local collectBoard = {
  name: 'Match3Block_CollectBoard',
  components: [
    {
      type: 'BlockInstanceCollectBoard', anim: '.', body: 'Rotate/Offset/Body', shadow: 'Rotate/Offset/Shadow', cage: 'Cage',
      rotate: 'Rotate', offset: 'Rotate/Offset', seq: 'Seq', collect: ['Rotate/Offset/Cookie%d' % i for i in std.range(0, 3)],
    },
    pieces.animator,
  ],
  children: [
    {
      name: 'Rotate',
      children: [at(0, -60, {
        name: 'Offset',
        children: [picture('Shadow', 'CollectBoardTray_shadow', 0), picture('Body', 'CollectBoardTray', 5)]
          + [at(0, y[1], picture('Cookie%d' % y[0], 'CollectBoardCookie', 6) + { active: false }) for y in [[0, -84], [1, -28], [2, 28], [3, 84]]],
      })],
    },
    at(30, 34, {
      name: 'Seq',
      active: false,
      components: [{ type: 'NumberDrawerSR', atlasName: 'Match3Atlas_GameElement', prefix: 'Num', atlasType: 'Match3', NumberInterval: 22 }],
      children: [{ name: 'D%d' % i, components: [{ type: 'SpriteRenderer', order: 12 }] } for i in [1, 2, 3]],
    }),
    picture('Cage', null, 8) + { active: false },
  ],
};

// Planes wait on the hutch's shelves; one leaves with each hit.
local shelf = [[-18, 2], [18, 2], [0, -28]];
local hangarStates = {
  parameters: { hp: 3 },
  start: '3',
  states: {
    [std.toString(hp)]: {
      clip: motion.together([motion.shown(slot < hp, 'Plane%d' % (slot + 1)) for slot in [0, 1, 2]]),
      on: { ['hp==%d' % other]: std.toString(other) for other in std.range(0, 3) if other != hp },
    }
    for hp in std.range(0, 3)
  },
};
local planeFactory = {
  name: 'Match3Block_PlaneFactory',
  components: [
    {
      type: 'BlockInstancePlaneFactory', anim: '.', blockAnim: '.', body: 'Body', shadow: 'Shadow', cage: 'Cage',
      hp: ['Plane%d' % i for i in [1, 2, 3]],
    },
    motion.animator(hangarStates),
  ],
  children: [
    picture('Shadow', 'PlaneFactoryBase_shadow', 0),
    picture('Body', 'PlaneFactoryBase', 5),
  ] + [at(shelf[i][0], shelf[i][1], picture('Plane%d' % (i + 1), 'PlaneFactory1%d' % (i + 1), 6)) for i in [0, 1, 2]]
  + [picture('Cage', null, 8) + { active: false }],
};

// The toast sits behind the toaster's front and bobs, ready to pop.
local itemCreator = pieces.block('ItemCreator', 'BlockInstanceItemCreator', 'ItemCreatorBase', 'ItemCreatorBase_shadow', [
  at(0, 26, picture('FlyItem', 'ItemCreator', 4)),
], { flyItem: 'FlyItem' }) + {
  components+: [motion.playing(motion.bob(5, 1.4, 'FlyItem'))],
};

local blocks = [
  itemCreator,
  planeFactory,
  collectBoard,
  bottle,
  statue,
  pieces.block('Nut', 'BlockInstanceNut', 'Nut', 'Nut1_shadow', [picture('Hp', null, 6)], { hp: 'Hp' }),
  pieces.block('Hard', 'BlockInstanceHard', 'HardBlock1', 'HardBlock1_shadow'),
  chips,
  grow,
  link,
  honeyWithCD,
  jar,
];

{ [block.name + '.template']: block for block in blocks } + bottleEffects
