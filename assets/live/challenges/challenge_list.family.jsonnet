// The challenge strip of the level windows, and the emblems that its cells hold.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local cellWidth = 400;
local cellHeight = 176;

// Everything stays inside the cell: the strip sits close to the screen's right edge, and the emblem's round window
// must not be covered by the clock of the timer.
local cell = w.panel('CellTemplate', [cellWidth, cellHeight], [
  w.image('IconMask', w.theme.sprite('Circle'), 124) + w.at(-132, 8) + w.tint('#FFF4D9') + w.shaping()
  + w.holding([w.group('IconRoot', [], 124)]),
  w.bar('Progress', [128, 50], 'green', label='ProgressTxt') + w.at(38, 42),
  // Wide enough for hours, minutes and seconds at a readable size.
  w.timer('TimeBoard', label='Time', width=270) + w.at(64, -40),
  w.group('RewardRoot', [
    w.image('RewardIcon', 'UIGiftBag/Gift-Bag_02', 80) + w.clickable + w.soundedByCode,
    // The copies of the item are laid out in the bubble itself, which is where the cell puts them.
    w.bubble('Detail', [330, 130], [w.item('DetailTemplate', 'UIProps/Item_Coin', null, 96, digits=true)], tail='bottom')
    + w.asRow(8, 20) + w.at(-110, 120) + w.hidden,
  ], 80) + w.at(144, 44),
  w.image('FailedMark', w.theme.sprite('Mark', 'cross'), 104) + w.at(-132, 8) + w.hidden,
]) + w.clickable + {
  components+: [
    motion.player({
      UIChallengeListCell: motion.punch(1.08, 0.35),
      UIChallengeListCell_Failed_MoveIn: motion.together([
        motion.shown(true, 'FailedMark'),
        motion.pop(0.35, 0, 'FailedMark'),
        motion.shake(12, 0.4, 5),
      ]),
      UIChallengeListCell_Failed_Idle: motion.together([motion.shown(true, 'FailedMark'), motion.pause(0.1)]),
    }),
    {
      type: 'UIChallengeListCell',
      progressSlider: 'Progress',
      progressTxt: 'ProgressTxt',
      IconRoot: 'IconRoot',
      Time: 'Time',
      RewardRoot: 'RewardRoot',
      RewardIcon: 'RewardIcon',
      anim: '.',
      mask: 'IconMask',
      m_DetailRoot: 'Detail',
      m_DetailTemplate: 'DetailTemplate',
    },
  ],
};

local strip = w.group('UIChallengeListRoot', [
  w.group('Slots', [
    w.group('Slot1', [], [cellWidth, cellHeight]) + w.at(0, 96),
    w.group('Slot2', [], [cellWidth, cellHeight]) + w.at(0, -96),
  ], [cellWidth, 2 * cellHeight + 16]),
  cell + w.hidden,
], [cellWidth, 2 * cellHeight + 16]) + {
  components+: [
    motion.player({
      UIChallengeListRoot_Idle: motion.bob(4, 2.4, 'Slots'),
      UIChallengeListRoot_MoveOut: motion.slideOut([480, 0], 0.3, path='Slots'),
    }),
    { type: 'UIChallengeListRoot', template: 'CellTemplate', ChallengeList: ['Slot1', 'Slot2'], anim: '.' },
  ],
};

// An emblem: its picture on a `root` that restarts its animations when switched off and on.
local emblem(name, type, sprite, clip, extra={}) = w.group(name, [
  w.group('Root', [w.image('Picture', sprite, 124)], 132),
], 132) + {
  components+: [motion.player({ [clip]: motion.together([motion.punch(1.3, 0.4, 'Root'), motion.wobble(12, 0.5, 4, 'Root')]) }),
                { type: type, root: 'Root', anim: '.' } + extra],
};

// The feast's plate: one reward root a streak level, with slots named level, "_" and the reward's place.
local slots(level) = w.group('Rewards%d' % level, [
  w.image('%d_%d' % [level, k], 'UIProps/Item_Coin', 74) + w.at(-74 + 74 * (k - 1), 18)
  for k in std.range(1, 3)
], [200, 80]) + w.hidden;

local plateWin(level) = motion.together([motion.punch(1.25, 0.45, 'Root'), motion.shown(true, 'FX_Root'), motion.pop(0.3, 0, 'FX_Root')]);

local feastPlate = w.group('UIFeastChallenge_Reward', [
  w.group('Root', [
    w.group('FX_Root', [w.rays('Rays', 300), w.glow('Glow', 220)]) + w.hidden,
    w.image('Top', 'UIFeast_Use/Dinnerplate1', [240, 156]),
    w.image('TopClose', 'UIFeast_Use/Dinnerplate0_Close', [240, 212]) + w.hidden,
    slots(1), slots(2), slots(3),
    w.group('RewardsTop', [w.glow('TopGlow', 160)]) + w.at(0, 30),
    w.mark('Mark', 'tick', 56) + w.pin('topRight', -10, -10) + w.hidden,
  ], [220, 180]),
], [220, 180]) + {
  components+: [
    motion.animator({
      parameters: { idle: false },
      start: 'showing',
      states: {
        showing: { clip: motion.together([motion.pop(0.35, 0.6, 'Root')]), next: 'shown' },
        shown: { clip: motion.pulse(1.04, 1.6, 'Root'), on: { idle: 'still' } } + {
          on+: { [std.toString(level)]: 'win%d' % level for level in std.range(1, 4) },
        },
        still: { clip: motion.pause(0.1), on: { [std.toString(level)]: 'win%d' % level for level in std.range(1, 4) } },
      } + { ['win%d' % level]: { clip: plateWin(level), next: 'still' } for level in std.range(1, 4) },
    }),
    {
      type: 'UIFeastChallenge_Reward',
      root: 'Root',
      anim: '.',
      Top: 'Top',
      TopClose: 'TopClose',
      Mark: 'Mark',
      FX_Root: 'FX_Root',
      Reward_Root: ['Rewards1', 'Rewards2', 'Rewards3'],
      Reward_Root_Top: 'RewardsTop',
    },
  ],
};

{
  'UIChallengeListRoot.template': strip,
  'UIFeastChallenge_Reward.template': feastPlate,
  'UISandwichChallenge_Reward.template':
    emblem('UISandwichChallenge_Reward', 'UISandwich_Reward', 'UISandwichChallenge_Reward/Sandwich', 'UISandwichReward'),
  'UIOrderChallenge_Reward.template':
    emblem('UIOrderChallenge_Reward', 'UIOrder_Reward', 'UIOrderChallenge_Reward/OrderTicket', 'UIOrderReward'),
}
