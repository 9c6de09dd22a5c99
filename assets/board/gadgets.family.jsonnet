// The templates of the one-cell views that are put together from several parts: nests, candles, blessed planes,
// cloches, flower vases, treasure chests, dirty plates, paw candies, fruit cakes, ice blocks and folded papers.
// Where a view also moves as every piece does, its own machine sits on the body and the piece machine on the root.
local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';
local pieces = import 'pieces.libsonnet';

local picture = pieces.picture;
local at(x, y, object) = object + { position: [x, y] };
local hidden(object) = object + { active: false };
local cage = hidden(picture('Cage', null, 8));

// States named by a number, entered whenever the integer parameter takes that number.
local counted(parameter, prefix, numbers, clip) = {
  [prefix + n]: {
    clip: clip(n),
    hold: true,
    on: { ['%s==%d' % [parameter, other]]: prefix + other for other in numbers if other != n },
  }
  for n in numbers
};

// ---- Nests: the eggs that are left; a shot makes the nest jump.
local eggs = [[-22, -6], [0, -14], [22, -6]];
local nest = {
  name: 'Match3Block_Nest',
  components: [
    {
      type: 'BlockInstanceNest', anim: '.', blockAnim: 'Body', body: 'Body', shadow: 'Shadow', cage: 'Cage',
      cover: 'Body/Front', water: ['Body/Egg%d' % i for i in [1, 2, 3]],
    },
    pieces.animator,
  ],
  children: [
    picture('Shadow', 'Nest_shadow', 0),
    picture('Body', 'NestBase', 5) + {
      components+: [motion.animator({
        parameters: { hp: 3 },
        start: 'HP3',
        states: counted('hp', 'HP', [0, 1, 2, 3], function(hp) motion.together(
          [motion.shown(egg < hp, 'Egg%d' % (egg + 1)) for egg in [0, 1, 2]]
          + if hp < 3 then [motion.punch(1.15, 0.3, 'Front')] else []
        )) + {
          Shoot: { clip: motion.together([motion.hop(26, 0.45, 'Front'), motion.squash(0.2, 0.45, 'Front')]), next: 'HP0' },
        },
        any: { shoot: 'Shoot' },
      })],
      children: [at(eggs[i][0], eggs[i][1], picture('Egg%d' % (i + 1), 'NestEgg', 6)) for i in [0, 1, 2]]
        + [picture('Front', 'NestFront', 7)],
    },
    cage,
  ],
};

// ---- Candles: the flame's glow once lit, and a burst when it starts clearing.
local candle = pieces.block('PlaneAngle', 'BlockInstancePlaneAngle', 'PlaneAngle3', 'PlaneAngle_shadow', [
  hidden(at(0, -54, {
    name: 'Active',
    children: [
      effects.light('Glow', order=18) + { scale: 0.7 },
      effects.twinkle('#FFE9A0', [40, 40], 4) + effects.tune({ order: 19 }),
    ],
  })),
  hidden(at(0, -40, effects.group('Clear', [effects.flash('#FFD36B', 220), effects.sparkles('#FFE9A0', 10, 120)], 19))),
], { activeParticle: 'Active', beginClearParticle: 'Clear' });

// ---- Blessed planes: the wreaths round the cloud.
local blessing = pieces.block('PlaneBless', 'BlockInstancePlaneBless', null, null, [
  picture('Hp2', 'PlaneBlessHP1', 6),
  picture('Hp3', 'PlaneBlessHP2', 6),
], { hp2: 'Hp2', hp3: 'Hp3' }) + {
  components+: [motion.playing(motion.spin(12, -360, 'Hp3'))],
};

// ---- Cloches: asleep, awake or about to fall asleep again.
local lidUp = motion.clip('offset', [[0, [0, 0]], [0.3, [16, 34], 'OutBack']], 'Lid');
local cloche = {
  name: 'Match3Block_InvokeBlock',
  components: [
    {
      type: 'BlockInstanceInvoke', anim: '.', blockAnim: 'Body', body: 'Body', shadow: 'Shadow', cage: 'Cage',
      hp: 'Body/Star',
    },
    pieces.animator,
  ],
  children: [
    picture('Shadow', 'InvokeBlock_shadow', 0),
    picture('Body', 'InvokePlate', 1) + {
      components+: [motion.animator({
        parameters: { round: 0 },
        start: 'Asleep',
        states: {
          Asleep: {
            clip: motion.together([
              motion.clip('offset', [[0, [16, 34]], [0.25, [0, 0], 'InQuad']], 'Lid'),
              motion.clip('turn', [[0, -20], [0.25, 0]], 'Lid'),
              motion.shown(true, 'Sleep'),
              motion.shown(false, 'Star'),
            ]),
            hold: true,
            on: { 'round==1': 'Awake', 'round==2': 'Drowsy' },
          },
          Awake: {
            clip: motion.together([lidUp, motion.clip('turn', [[0, 0], [0.3, -20]], 'Lid'), motion.shown(false, 'Sleep'), motion.shown(true, 'Star'), motion.pop(0.3, 0, 'Star')]),
            hold: true,
            on: { 'round==0': 'Asleep', 'round==2': 'Drowsy' },
          },
          Drowsy: {
            clip: motion.together([
              motion.clip('offset', [[0, [16, 34]], [0.3, [6, 14], 'OutQuad']], 'Lid'),
              motion.clip('turn', [[0, -20], [0.3, -8]], 'Lid'),
              motion.shown(true, 'Star'),
              motion.after(0.3, motion.wobble(6, 0.6, 3, 'Lid')),
            ]),
            hold: true,
            on: { 'round==0': 'Asleep', 'round==1': 'Awake' },
          },
        },
      })],
      children: [
        picture('Cake', 'InvokeCake', 2),
        picture('Lid', 'InvokeLid', 4),
        at(28, -34, picture('Sleep', 'InvokeSleep', 5) + { components+: [motion.playing(motion.bob(6, 1.6))] }),
        hidden(at(30, 30, effects.light('Star', order=6) + { scale: 0.5 })),
      ],
    },
    cage,
  ],
};

// ---- Flower vases: a stem for each flower that has come in; the number is the order shown in the editor.
local vase = {
  name: 'Match3Block_FlowerCollector',
  components: [
    {
      type: 'BlockInstanceFlowerCollector', anim: '.', blockAnim: 'Body', body: 'Body', shadow: 'Shadow', cage: 'Cage',
      sprites: ['Body/Stem%d' % i for i in [1, 2, 3, 4]], Num: 'Num',
    },
    pieces.animator,
  ],
  children: [
    picture('Shadow', 'FlowerCollector_shadow', 0),
    picture('Body', 'FlowerCollector', 5) + {
      components+: [motion.animator({
        start: 'F4',
        states: {
          ['F%d' % left]: {
            clip: motion.together([motion.shown(stem < 4 - left, 'Stem%d' % (stem + 1)) for stem in [0, 1, 2, 3]]
              + if left < 4 then [motion.pop(0.35, 0, 'Stem%d' % (4 - left))] else []),
            hold: true,
          }
          for left in std.range(0, 4)
        },
        any: { ['F%d' % left]: 'F%d' % left for left in std.range(0, 4) },
      })],
      children: [at(0, 4, hidden(picture('Stem%d' % i, 'Flower1_%d' % i, i))) for i in [1, 2, 3, 4]],
    },
    hidden(at(34, -36, picture('Num', 'Num1', 12))),
    cage,
  ],
};

// ---- Treasure chests: a padlock for each hit left.
local locks = [[-30, 12], [30, 12], [0, -20], [-30, -34], [30, -34]];
local chest = {
  name: 'Match3Block_TreasureBox',
  components: [
    { type: 'BlockInstanceTreasureBox', anim: '.', blockAnim: '.', body: 'Body', shadow: 'Shadow', cage: 'Cage' },
    motion.animator({
      parameters: { Hp: 5 },
      start: 'Hp5',
      states: counted('Hp', 'Hp', std.range(0, 5), function(hp) motion.together(
        [motion.shown(lock < hp, 'Lock%d' % (lock + 1)) for lock in std.range(0, 4)]
        + if hp < 5 then [motion.wobble(6, 0.4, 3, 'Body')] else []
      )),
    }),
  ],
  children: [
    picture('Shadow', 'TreasureBox_shadow', 0),
    // After the body, so that the locks draw over it.
    picture('Body', 'TreasureBox', 5),
  ] + [at(locks[i][0], -locks[i][1] + 4, picture('Lock%d' % (i + 1), 'TreasureLock', 6 + i)) for i in std.range(0, 4)] + [
    cage,
  ],
};

// ---- Dirty plates: each colour cleans off by itself; the last one makes the plate shine.
local slot(i) = {
  name: 'Color%d' % i,
  components: [{ type: 'SpriteRenderer', order: 7 + i }],
  children: [picture('Dirt', null, 6)],
};
local plate = {
  name: 'Match3Block_MultipleColor',
  components: [
    {
      type: 'BlockInstanceMultipleColor', anim: '.', blockAnim: 'Body', body: 'Body', shadow: 'Shadow', cage: 'Cage',
      colors: ['Body/Color%d' % i for i in std.range(0, 3)], dirts: ['Body/Color%d/Dirt' % i for i in std.range(0, 3)],
    },
    pieces.animator,
  ],
  children: [
    picture('Shadow', 'MultipleColor_shadow', 0),
    picture('Body', 'MultipleColor', 5) + {
      components+: [motion.animator({
        layers: [
          {
            start: 'Dirty',
            states: {
              Dirty: {},
              Clean: { clip: motion.together([motion.popOut(0.25, 0, 'Color%d' % i), motion.after(0.25, motion.shown(false, 'Color%d' % i))]), hold: true },
            },
            any: { [std.toString(i)]: 'Clean' },
          }
          for i in std.range(0, 3)
        ] + [{
          start: 'Idle',
          states: { Idle: {}, Shine: { clip: motion.together([motion.punch(1.15, 0.35, 'Shine'), motion.shown(true, 'Shine'), motion.after(0.4, motion.fadeOut(0.3, 'Shine'))]), hold: true } },
          any: { panel: 'Shine' },
        }],
      })],
      children: [slot(i) for i in std.range(0, 3)] + [hidden(effects.light('Shine', order=12))],
    },
    cage,
  ],
};

// ---- Paw candies: one part of the paw for each hit left; a change of colour fades the old paw out over the new.
local paws = [[0, 14], [-30, -14], [-11, -32], [11, -32], [30, -14]];
local pawParts(prefix, order) = [
  at(paws[i][0], -paws[i][1], picture('%s%d' % [prefix, i], if i == 0 then 'Meatmat1' else 'Meatmat1_1', order + (if i == 0 then 0 else 1)))
  for i in std.range(0, 4)
];
local paw = {
  name: 'Match3Block_CatPawCandy',
  components: [
    {
      type: 'BlockInstanceCatPawCandy', anim: '.', blockAnim: 'Body', body: 'Body', shadow: 'Shadow', cage: 'Cage',
      sprites: ['Body/Paw%d' % i for i in std.range(0, 4)] + ['Body/Old%d' % i for i in std.range(0, 4)],
      paw: ['Body/Paw%d' % i for i in std.range(0, 4)], paw_old: ['Body/Old%d' % i for i in std.range(0, 4)],
    },
    pieces.animator,
  ],
  children: [
    picture('Shadow', 'CatPawCandy_shadow', 0),
    picture('Body', 'CatPawCandy', 5) + {
      components+: [motion.animator({
        parameters: { HP: 5 },
        layers: [
          {
            start: 'HP5',
            states: counted('HP', 'HP', std.range(0, 5), function(hp) motion.together(
              [motion.shown(part < hp, 'Paw%d' % part) for part in std.range(0, 4)]
            )),
          },
          {
            start: 'Same',
            states: {
              Same: { clip: motion.together([motion.shown(false, 'Old%d' % part) for part in std.range(0, 4)]) },
              Change: {
                clip: motion.together([motion.shown(true, 'Old%d' % part) for part in std.range(0, 4)]
                  + [motion.fadeOut(0.4, 'Old%d' % part) for part in std.range(0, 4)]
                  + [motion.pop(0.35, 0.6, 'Paw%d' % part) for part in std.range(0, 4)]),
                next: 'Same',
              },
            },
            any: { ChangeColor: 'Change' },
          },
        ],
      })],
      children: pawParts('Paw', 6) + pawParts('Old', 8),
    },
    cage,
  ],
};

// ---- Fruit cakes: the fruit flies off at the first hit, and the whole group goes together.
local cake = {
  name: 'Match3Block_GroupBlock',
  components: [
    {
      type: 'BlockInstanceGroupBlock', anim: '.', body: 'Body', shadow: 'Shadow', cage: 'Cage',
      corner: 'Corner', fruit: 'Fruit', fruit_high: 'Fruit/High', front: 'Front',
    },
    motion.animator({
      start: 'None',
      states: {
        None: { clip: motion.together([motion.shown(true, 'Fruit'), motion.clip('offset', [[0, [0, 0]]], 'Fruit'), motion.clip('fade', [[0, 1]], 'Fruit')]) },
        Eat: { clip: motion.together([motion.popOut(0.2, 0, 'Body'), motion.fadeOut(0.15, 'Shadow')]), hold: true },
        hit: {
          clip: motion.together([
            motion.clip('offset', [[0, [0, 0]], [0.45, [30, 70], 'OutQuad']], 'Fruit'),
            motion.clip('turn', [[0, 0], [0.45, -60]], 'Fruit'),
            motion.fadeOut(0.45, 'Fruit'),
            motion.after(0.45, motion.shown(false, 'Fruit')),
            motion.punch(1.1, 0.3, 'Body'),
          ]),
          hold: true,
        },
        initChange: { clip: motion.shown(false, 'Fruit'), hold: true },
        disappear: {
          clip: motion.together([
            motion.shown(false, 'Fruit'),
            motion.punch(1.15, 0.4, 'Body'),
            motion.after(0.5, motion.popOut(0.4, 0, 'Body')),
            motion.after(0.5, motion.popOut(0.4, 0, 'Corner')),
            motion.after(0.5, motion.popOut(0.4, 0, 'Front')),
            motion.after(0.5, motion.fadeOut(0.3, 'Shadow')),
          ]),
          hold: true,
        },
      },
      any: { None: 'None', Eat: 'Eat', hit: 'hit', initChange: 'initChange', disappear: 'disappear' },
    }),
  ],
  children: [
    picture('Shadow', 'CherryCake_shadow', 0),
    picture('Body', 'CherryCake', 5),
    picture('Corner', 'CherryCake_1', 6),
    picture('Fruit', 'Cherry', 7) + { children: [picture('High', 'Cherry', 8)] },
    picture('Front', 'CherryCake_2', 9),
    cage,
  ],
};

// ---- Ice blocks: a pane on each side, up, right, down and left; each cracks off alone, and the core shakes loose
// once all four have gone.
local close(path, seconds=0.35) = {
  start: 'Open',
  states: {
    Open: {},
    Closed: {
      clip: motion.together([motion.punch(1.2, 0.15, path), motion.after(0.1, motion.popOut(seconds - 0.1, 0, path)), motion.after(seconds, motion.shown(false, path))]),
      hold: true,
    },
  },
  any: { Close: 'Closed' },
};
local side(i) = {
  name: 'Side%d' % i,
  angles: -90 * i,
  components: [motion.animator(close('Pane'))],
  children: [picture('Pane', 'GroupIcePane', 2)],
};
local iceBlock = {
  name: 'Match3Block_GroupIceBlock',
  components: [
    {
      type: 'BlockInstanceGroupIceBlock', anim: '.', body: 'Body', shadow: 'Shadow', cage: 'Cage',
      sprites: ['Body/Core'], cover: ['Side%d/Pane' % i for i in std.range(0, 3)],
      animaters: ['Side%d' % i for i in std.range(0, 3)] + ['Body'],
    },
    pieces.animator,
  ],
  children: [
    picture('Shadow', 'GroupIceBlock_shadow', 0),
    picture('Body', 'GroupIceBlock', 5) + {
      components+: [motion.animator({
        start: 'Open',
        states: { Open: {}, Closed: { clip: motion.together([motion.shake(8, 0.5, 6, 'Core'), motion.punch(1.2, 0.5, 'Core')]), hold: true } },
        any: { Close: 'Closed' },
      })],
      children: [picture('Core', 'GroupIceCore', 6)],
    },
  ] + [side(i) for i in std.range(0, 3)] + [cage],
};

// ---- Folded papers: the folds that the hits have made, and the plane's glow once it is ready to fly.
local paper(hue) = {
  name: 'Match3Block_FoldingPaper%d' % hue,
  components: [
    { type: 'BlockInstanceFoldingPaper', anim: '.', blockAnim: 'Body', body: 'Body', shadow: 'Shadow', cage: 'Cage' },
    pieces.animator,
  ],
  children: [
    picture('Shadow', 'FoldingPaper%d_shadow' % hue, 0),
    picture('Body', null, 5) + {
      components+: [motion.animator({
        parameters: { Hp: 3 },
        start: 'Hp3',
        states: counted('Hp', 'Hp', [0, 1, 2, 3], function(hp) motion.together(
          [motion.shown(fold == 3 - hp, 'Fold%d' % fold) for fold in std.range(0, 3)]
          + if hp < 3 then [motion.squash(0.2, 0.3, 'Fold%d' % (3 - hp))] else []
        )) + {
          Ready: { clip: motion.together([motion.shown(true, 'Glow'), motion.pulse(1.15, 0.8, 'Glow'), motion.wobble(8, 0.6, 4, 'Fold3')]), hold: true },
        },
        any: { ActivePlane: 'Ready' },
      })],
      children: [picture('Fold%d' % fold, 'FoldingPaper%d_%d' % [hue, fold], 2) + { active: fold == 0 } for fold in std.range(0, 3)]
        + [hidden(effects.light('Glow', order=1) + { scale: 0.9 })],
    },
    cage,
  ],
};

local blocks = [nest, candle, blessing, cloche, vase, chest, plate, paw, cake, iceBlock] + [paper(hue) for hue in std.range(1, 6)];

{ [block.name + '.template']: block for block in blocks }
