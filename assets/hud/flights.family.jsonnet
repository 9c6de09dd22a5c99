// What flies between windows and the HUD.
local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

// Above every window, wherever it is put.
local onTop = w.with('Canvas', { overrideSorting: true, order: 150 });

// The icon swells as it sets out, and has the size `arriving` when it lands.
local flight(sprite, seconds, arriving=0.9, size=120, trail='#FFE9A0') = w.group('Flight', [
  w.group('Mover', [
    effects.trail(trail, 44),
    w.image('Icon', sprite, size) + { components+: [
      motion.scaleTweener(1, arriving, seconds, [[0, 0], [0.3, -0.3 / (1 - arriving)], [1, 1]]),
    ] },
  ]) + { components+: [motion.moveTweener(seconds=seconds, curve='InCubic')] } + w.inlay,
]) + onTop + w.with('HudFly', { image: 'Icon', tp: 'Mover' });

{
  'Effect_CollectGoldEffect-StageClear.template': flight('UIHud/Coin', 0.6, size=100),
  'Effect_CollectStarEffect-StageClear.template': flight('UIHud/Star', 0.8, 0.6, 200),
  'Effect_CollectOrderEffect-StageClear.template': flight('UIHud/Order', 0.8, 0.6, 180),
  'Effect_CollectBattlePassEffect-StageClear.template': flight('UIHud/BattlePass', 0.7, 0.7),
  'Effect_StarEffect-Mission.template': flight('UIHud/Star', 0.6, 0.8),
  'Effect_HudGetItemHeart.template': flight(null, 0.7, 0.6, trail='#FFB3C1'),
  'Effect_HudGetItemStarPlay.template': flight(null, 0.7, 0.6),
  'Effect_HudGetItemPlay.template': flight(null, 0.7, 0.5),
  'Effect_MissionResEffect.template': w.group('Hit', [
    effects.group('Burst', [effects.flash(), effects.ring(), effects.stars()]),
  ]) + w.inlay + onTop,
}
