// What the running level flies over its widgets: the coins of the specials that go off at the end, the sparks of the
// moves left, the bubble of moves won by an ad, and the flash where a booster lands on the board.
local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local gold = '#FFC629';
local mint = '#7FE0A0';

local overWidgets(name, layers) = effects.group(name, layers, 100) + w.inlay;
local effect(name, layers) = { ['Match3Effect_%s.template' % name]: overWidgets(name, layers) };

// A coin that the level sends from a cell to the top bar: "MoveBase" carries it to "Dest", which the level moves onto
// the bar's coin counter.
local coinFlight(name, texture) = {
  ['Match3Effect_%s.template' % name]: w.group(name, [
    w.group('MoveBase', [
      effects.trail('#FFF1B8', 36),
      w.texture('Coin', texture, 72),
    ]) + { components+: [motion.moveTweener(seconds=0.6, curve='InQuad') + { enabled: false }] } + w.inlay,
    w.group('Dest'),
  ]) + w.inlay,
};

coinFlight('CollectGoldEffect', 'GameElemCollect_Coin')
+ coinFlight('CollectGoldEffect_ConsencutivePass', 'GameElemCollect_Coin_ConsencutivePass')
+ effect('CollectGoldParticle', [effects.flash(gold, 120), effects.sparkles(gold, 8, 90)])
+ effect('EndRewardEffect', [effects.trail(gold, 60), effects.sparkles('#FFF3B0', 4, 50)])
+ effect('StepEffect_End', [effects.flash(mint, 140), effects.ring(mint, 160), effects.sparkles(mint, 6)])
+ effect('StepEffectBubble', [effects.flash(mint, 110) + effects.tune({ loop: true, rate: 3 }), effects.twinkle(mint, [80, 80], 4)])
+ { 'Match3Effect_PreGameItemEffect.template': effects.group('PreGameItemEffect', [
  effects.flash('#FFF3C4', 200),
  effects.ring(gold, 220),
  effects.stars(gold, 8),
], 100) }
