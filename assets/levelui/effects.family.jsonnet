// The effects of the in-level boosters, over the board cell that the player picked.
local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

// Above the board's widgets, wherever it is put.
local onTop = w.with('Canvas', { overrideSorting: true, order: 120 });
// What plays over the board's cells moves as the board lies, which does not turn where the screen reads from the
// right: a glove that swaps to the right still goes right.
local overBoard = onTop + w.leftToRight;

local hammer = w.group('Effect_ItemHammer', [
  w.group('Swing', [w.image('Hammer', 'UIProps/ItemInGame_Hammer', 170) + w.at(40, 70)], 10) + w.at(0, 0) + {
    components+: [motion.playing(motion.clip('turn', [[0, -50], [0.35, -50], [0.5, 25, 'InBack'], [0.7, 0]]))],
  },
  w.group('Hit', [effects.blast('Blast', 120)], 10) + w.at(0, 0) + {
    components+: [motion.playing(motion.clip('active', [[0, false], [0.48, true]]))],
  },
], 200) + w.inlay + overBoard;

// A blade that sweeps across the board along `axis` from the cell.
local blade(name, sprite, axis) = w.group(name, [
  w.image('Blade', sprite, 150) + w.at(0, 0) + {
    components+: [motion.playing(motion.clip('offset.' + axis, [[0, -900], [1.0, 900, 'InOutSine']]))],
  },
  w.group('Trail', [effects.sparks('#FFF3C4', 20, 260)], 10) + w.at(0, 0),
], 200) + w.inlay + overBoard;

local glove(direction, dx, dy) = w.group('Effect_ItemOvengloves_' + direction, [
  w.image('Glove', 'UIProps/ItemInGame_Glove', 140) + w.at(0, 0) + {
    components+: [motion.playing(motion.together([
      motion.clip('offset.x', [[0, 0], [0.6, dx, 'InOutSine']]),
      motion.clip('offset.y', [[0, 0], [0.6, dy, 'InOutSine']]),
      motion.clip('fade', [[0, 1], [0.8, 1], [1.1, 0]]),
    ]))],
  },
], 200) + w.inlay + overBoard;

local unlockBurst(name, color) = w.group(name, [
  effects.group('Burst', [effects.flash(color, 260), effects.ring(color, 260), effects.stars(color, 10)]),
], 200) + w.inlay + onTop;

{
  'Effect_ItemHammer.template': hammer,
  'Effect_ItemKnife.template': blade('Effect_ItemKnife', 'UIProps/ItemInGame_KnifeFork', 'y'),
  'Effect_ItemFork.template': blade('Effect_ItemFork', 'UIProps/ItemInGame_KnifeFork', 'x'),
  'Effect_ItemOvengloves_UI.template': w.group('Effect_ItemOvengloves_UI', [
    w.image('Target', w.theme.sprite('Ring'), 120) + w.tint('#FFC629') + w.at(0, 0)
    + { components+: [motion.playing(motion.pulse(1.15, 0.8))] },
    effects.twinkle('#FFE9A0', [90, 90]),
  ], 120) + w.inlay + onTop,
  'Effect_ItemOvengloves_up.template': glove('up', 0, 100),
  'Effect_ItemOvengloves_right.template': glove('right', 100, 0),
  'Effect_ItemOvengloves_down.template': glove('down', 0, -100),
  'Effect_ItemOvengloves_left.template': glove('left', -100, 0),
  'Effect_InGameItemFTUEEffect1.template': unlockBurst('Effect_InGameItemFTUEEffect1', '#FFE98A'),
  'Effect_InGameItemFTUEEffect2.template': unlockBurst('Effect_InGameItemFTUEEffect2', '#9FE8FF'),
}
