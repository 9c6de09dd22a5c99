// The board's short effects, the flights of collected pieces and planes, and the trails to the level's counters.
// Effects are sized for a cell of about 100 units; the game scales them to the board it draws.
local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

// The six piece colours, as the pieces are drawn: red, blue, green, yellow, purple, orange.
local hues = ['#F23C32', '#2F9FF0', '#72CC2E', '#FFD92E', '#A344E0', '#FF9224'];
local light(i) = ['#FF9478', '#A8E6FF', '#D8F77F', '#FFF9B0', '#E3A8FF', '#FFD18F'][i];

local effect(name, layers) = { ['Match3Effect_%s.template' % name]: effects.group(name, layers, 100) };
local shown(name, layers) = effect(name, layers);

local eat(color, glow) = [effects.flash(glow, 150), effects.shards(color, 8), effects.sparkles(glow, 4)];
local burst(color, size=180) = [effects.flash(color, size), effects.ring(color, size), effects.sparkles(color, 6)];

// The piece of a collected target flies to its counter over the widgets.
local picture(name, size=100, shadow=false) =
  w.texture(name, null, size) + (if shadow then { position: [6, -8] } + w.tint('#00000055') else {});

local collectNormal = w.group('Match3Collect_Normal', [
  w.group('Mover', [
    effects.trail('#FFF1B8', 40),
    picture('Shadow', shadow=true),
    picture('Sprite'),
  ]) + { components+: [motion.moveTweener(seconds=0.7, curve='InQuad')] } + w.inlay,
]) + w.inlay + {
  components+: [
    motion.scaleTweener(1.25, 0.85, 0.7, 'InQuad') + { finishMessage: 'TimeTpFinish' },
    motion.player({ life: { length: 1.2 } }, 'life') + { autoPlay: true },
    { type: 'CollectFly', tp: 'Mover', timeTp: '.', anim: '.', sprite: 'Mover/Sprite', shadow: 'Mover/Shadow' },
  ],
};

local blockFly(name, seconds=0.6) = w.group(name, [
  w.group('Mover', [
    effects.trail('#FFF1B8', 40) + { name: 'MoveParticle', active: false },
    w.group('Ani', [picture('Shadow', shadow=true), picture('Texture')]),
  ]) + { components+: [motion.moveTweener(seconds=seconds, curve='InOutSine') + { enabled: false }] } + w.inlay,
]) + w.inlay + {
  components+: [{
    type: 'BlockFlyEffect',
    flyTime: seconds,
    moveParticle: 'Mover/MoveParticle',
    ani: 'Mover/Ani',
    tp: 'Mover',
    texture: 'Mover/Ani/Texture',
    shadow: 'Mover/Ani/Shadow',
  }],
};

// A bread out of the ice or a statue dug free turns upright, grows and then flies to its counter.
local largeFly(name, texture, seconds=0.8) = w.group(name, [
  w.texture('Shadow', texture, 120) + { position: [8, -10] } + w.tint('#00000055'),
  w.texture('Img', texture, 120),
  effects.trail('#FFF1B8', 60) + { name: 'MoveParticle', active: false },
]) + w.inlay + {
  components+: [
    motion.moveTweener(seconds=seconds, curve='InQuad') + { enabled: false },
    // It stands up and swells with a little overshoot before it flies; the game sets where from and how far.
    motion.turnTweener(seconds=0.3, curve='OutCubic') + { enabled: false },
    motion.scaleTweener(seconds=0.3, curve='OutBack') + { enabled: false },
    motion.animator({ start: 'Rise', states: { Rise: {}, Fly: { clip: motion.clip('stretch', [[0, 1], [seconds, 0.8, 'InQuad']], 'Img') } }, any: { next: 'Fly' } }),
    { type: 'FishEffect', flyImg: 'Img', shadowImg: 'Shadow', moveParticle: 'MoveParticle', anim: '.', tp: '.', flyTime: seconds },
  ],
};

// A plane rises from its cell, turns towards its target and dives onto it.
local planeFly = {
  name: 'PlaneFly',
  components: [
    motion.moveTweener(seconds=0.55, curve='InQuad'),
    {
      type: 'PlaneFly',
      rot: ['Body'],
      staySprite: 'Body/Stay',
      flySprite: 'Body/Fly',
      shadowSprite: 'Shadow',
    },
  ],
  children: [
    effects.sprite('Shadow', 'Match3Atlas_PlaneFly/Shadow', 11990, { color: '#00000040' }) + { scale: [125, 125, 1], position: [10, -14] },
    {
      name: 'Body',
      components: [motion.turnTweener(0, 0, 0.18, 'OutQuad')],
      children: [
        effects.sprite('Stay', null, 12000) + { scale: [100, 100, 1], active: false },
        effects.sprite('Fly', null, 12000) + { scale: [100, 100, 1] },
        effects.trail('#FFFFFF', 30) + { position: [0, -30] },
      ],
    },
  ],
};

local attractor(name, fields) = { ['Match3Attractor_%s.template' % name]: {
  components: [{ type: 'Match3FlyAttractorConfig' } + fields],
} };

local trail(name, color) = effect(name, [effects.trail(color, 70), effects.flash(color, 90) + effects.tune({ loop: true, rate: 6 })]);

// Every piece colour, by its number.
local perColor(name, make) = std.foldl(function(all, i) all + effect(name + (i + 1), make(i)), std.range(0, 5), {});

effect('EatEffect', eat('#FFFFFF', '#FFF3C4'))
+ perColor('EatEffectColor', function(i) eat(hues[i], light(i)))
+ effect('AddSpecialEffect', [effects.flash('#FFF3B0', 220), effects.ring('#FFE066', 200), effects.stars(count=6)])
+ effect('Bomb1', effects.blast('Bomb1', 150).children)
+ effect('Bomb2', effects.blast('Bomb2', 210).children)
+ effect('Bomb3', effects.blast('Bomb3', 280).children)
+ effect('Bomb4', effects.blast('Bomb4', 360).children)
+ effect('BombPlane', [effects.flash('#FFD36B', 170), effects.ring('#FFE9B0', 160), effects.sparks(count=10, reach=120)])
+ effect('EatAColor', [effects.flash('#FFFFFF', 300), effects.ring('#E3A8FF', 320), effects.confetti(count=24)])
+ effect('EatAColorBlock', [effects.flash('#FFFFFF', 130), effects.sparkles('#FFFFFF', 5)])
+ effect('EatAColorImpactEffect', burst('#E3A8FF', 260))
+ effect('EatAColorImpactEffect_s', burst('#E3A8FF', 160))
+ effect('ResortIn', [effects.smoke(count=4, size=70), effects.sparkles('#FFFFFF', 3)])
+ effect('StepEffect', burst('#7FE0A0'))
+ effect('JellyEffect1', [effects.splash('#9FE7FF', 8), effects.flash('#CFF4FF', 140)])
+ effect('JellyEffect2', [effects.splash('#5CC8F0', 12), effects.flash('#CFF4FF', 160)])
+ effect('CageEffect1', [effects.shards('#C9CED6', 10), effects.flash('#FFFFFF', 140)])
+ effect('CageEffect2', [effects.shards('#8E96A3', 12), effects.flash('#FFFFFF', 160)])
+ effect('BeeEffect1', [effects.shards('#F5C242', 8), effects.sparkles('#FFE9A0', 4)])
+ effect('BeeEffect2', [effects.shards('#E0A020', 10), effects.sparkles('#FFE9A0', 5)])
+ effect('EatNutEffect1', [effects.shards('#A0682E', 8), effects.smoke(count=3, size=60)])
+ effect('EatNutEffect2', [effects.shards('#7A4A1C', 10), effects.smoke(count=4, size=70)])
+ effect('FX_BlockChips_Effect', [effects.shards('#F2C45A', 10)])
+ effect('BlockMatchBombEffect', burst('#FF8A5B', 220))
+ effect('BlockMatchBombCollectEffect', burst('#FFB05B', 220))
+ effect('StrawberryEffect', [effects.shards('#F0425A', 10), effects.hearts(count=3)])
+ effect('StatueEffect', [effects.shards('#D9D2C3', 12), effects.smoke(count=6, size=90)])
+ effect('SelfGrowIceEffect', [effects.shards('#CFF4FF', 10), effects.flash('#FFFFFF', 150)])
+ effect('SelfGrowIceGrowEffect', [effects.sparkles('#CFF4FF', 6)])
+ effect('VerticalCoverHit', [effects.shards('#B98A5A', 8)])
+ effect('VerticalCoverDrop', [effects.smoke(count=5, size=80)])
+ effect('VerticalCoverDropTop', [effects.smoke(count=5, size=80)])
+ perColor('PlaneFactoryHitEffect', function(i) burst(hues[i], 160))
+ effect('PlaneFactoryChangePlaneEffect', burst('#FFFFFF', 180))
+ effect('PlaneFactoryTargetEffect', [effects.ring('#FFE066', 150)])
+ effect('PlaneBlessEffect1', burst('#FFE066', 180))
+ effect('PlaneBlessEffect2', burst('#FFE066', 220))
+ effect('PlaneBlessEffect3', burst('#FFE066', 260))
+ effect('PlaneBlessAddPlaneEffect', [effects.stars(count=6)])
+ effect('PlaneAngleEffect2', burst('#9FD8FF', 180))
+ effect('PlaneAngleEffect3', burst('#9FD8FF', 220))
+ effect('PlaneAngleChangePlaneEffect', [effects.flash('#FFFFFF', 140), effects.sparkles('#FFFFFF', 4)])
+ {
  'Match3Effect_EatAColorFlyEffect.template': effects.beam('Beam', '#F4D9FF', 36, 110) + {
    components+: [{ type: 'EatAColorFlyEffect', lineRenderers: ['.'] }],
  },
  'Match3Effect_BigEatColorFlyEffect.template': effects.beam('Beam', '#FFE9FF', 60, 110) + {
    components+: [{ type: 'EatAColorFlyEffect', lineRenderers: ['.'], flyTime: 0.2 }],
  },

  'Match3Collect_Normal.template': collectNormal,
  'Match3Collect_Flower.template': collectNormal { name: 'Match3Collect_Flower' },
  'Match3Collect_RewardNormal.template': blockFly('Match3Collect_RewardNormal'),
  'Match3Collect_Fish.template': largeFly('Match3Collect_Fish', 'GameElemCollect_Fish'),
  'Match3Collect_Statue.template': largeFly('Match3Collect_Statue', 'GameElemCollect_Statue'),
}
// The kinds that fly to their counters on a flight of their own: the heavier ones take a little longer.
+ {
  ['Match3Collect_%s.template' % kind[0]]: blockFly('Match3Collect_' + kind[0], kind[1])
  for kind in [
    ['Randbox', 0.6], ['Chips', 0.6], ['ColorBox', 0.6], ['Box', 0.7], ['Nut', 0.6], ['GrowHPCollect', 0.6],
    ['HardBlock', 0.7], ['PlaneDesign', 0.55], ['CollectBoard', 0.7], ['Chocolate', 0.6], ['InvokeBlock', 0.6],
    ['GroupIceBlock', 0.7],
  ]
}
+ {

  'Match3Effect_PlaneFly.template': planeFly,
  'Match3Effect_PlaneFlys.template': {
    name: 'PlaneFlys',
    components: [motion.player({ FlyOrder: { length: 0.6 } }), { type: 'PlaneFlys' }],
  },

  // A rope along the top of its cell; the game turns it for the sides. It quivers when a move runs into it.
  'Match3Layer_Rope.template': {
    components: [motion.animator({
      start: 'still',
      states: {
        still: { on: { left: 'left', right: 'right' } },
        left: { clip: motion.wobble(6, 0.4, 3, 'Cord'), next: 'still' },
        right: { clip: motion.wobble(-6, 0.4, 3, 'Cord'), next: 'still' },
      },
    })],
    children: [{
      name: 'Cord',
      children: [
        effects.sprite('Shade', 'Match3Atlas_LayerElement/Rope', -9000, { color: '#00000055' }) + { position: [0, -4] },
        effects.sprite('Rope', 'Match3Atlas_LayerElement/Rope', -8990),
      ],
    }],
  },
  'Match3Layer_PortalStart.template': effects.group('PortalStart', [
    effects.twinkle('#9FD8FF', [80, 30], 6),
  ], -9500) + { position: [0, -40] } + { children+: [effects.sprite('Ring', 'Particles/Ring', -9510, { color: '#7FC8FF' }) + { scale: [0.62, 0.22, 1] }] },
  'Match3Layer_PortalEnd.template': effects.group('PortalEnd', [
    effects.twinkle('#FFE29F', [80, 30], 6),
  ], -9500) + { position: [0, 40] } + { children+: [effects.sprite('Ring', 'Particles/Ring', -9510, { color: '#FFD36B' }) + { scale: [0.62, 0.22, 1] }] },
  'Match3Effect_FruitExit.template': effects.group('FruitExit', [effects.twinkle('#FFF3B0', [90, 20], 4)], -9400) + {
    children+: [effects.sprite('Arrow', 'Particles/Drop', -9410, { color: '#FFFFFFB0' }) + { position: [0, -42], scale: [0.5, 0.5, 1] }],
  },
  'Match3Effect_EnergyInAir.template': effects.group('EnergyInAir', [
    effects.trail('#FFD36B', 60),
    effects.flash('#FFE9A0', 90) + effects.tune({ loop: true, rate: 5 }),
  ], 12100),

  'Match3Layer_GridFlash.template': {
    components: [{ type: 'GridFlash', sprite: 'Flash', tweener: ['Flash'] }],
    // A cell's own flash, the size of its floor: a warm glint, soft enough that a board of blasts still reads as a
    // board and not as a blank sheet.
    children: [effects.sprite('Flash', 'Match3Atlas_GameElement/GridFlash', -9900, { color: '#FFF1C8' }) + {
      components+: [motion.alphaTweener(0.38, 0, 0.3, 'OutQuad')],
    }],
  },
}
+ std.foldl(function(all, i) all + { ['Match3Effect_PlaneFactoryFlyEffect%d.template' % (i + 1)]: {
  name: 'PlaneFactoryFly',
  components: [motion.player({ FlyOrder: { length: 0.6 } }), { type: 'PlaneFactoryFlys', planeFlys: ['PlaneFly'] }],
  children: [planeFly + { children: [planeFly.children[0], planeFly.children[1] + {
    children: [effects.sprite('Stay', null, 12000) + { scale: [100, 100, 1], active: false },
               effects.sprite('Fly', null, 12000, { color: hues[i] }) + { scale: [100, 100, 1] }],
  }] }],
} }, std.range(0, 5), {})
+ attractor('Collect', { attractorAcc: 900, startAttractWaitTime: 0.25, resistance: 2, gravity: [0, 220], startSpeed: [-120, 260] })
+ attractor('EnergyGet', { attractorAcc: 1100, startAttractWaitTime: 0.2, resistance: 2.5, gravity: [0, 160], startSpeed: [140, 240] })
+ trail('StepFlyEffect', '#7FE0A0')
+ trail('EnergyGet', '#FFD36B')
