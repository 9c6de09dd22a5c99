// The sandwich's drawer and its ladder, the panel of the pre-level window and the window of the final reward.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local layerHeight = 34;
local ladderHeight = layerHeight * 11 + 142;

local bottomPivot(object) = object + {
  components: [if part.type == 'AnchoredRect' then part { pivot: [0.5, 0] } else part for part in super.components],
};

local rewardBox = w.group('template_RewardItem', [
  w.image('Icon', 'UIGiftBag/Gift-Bag_02', 72) + w.clickable + w.soundedByCode,
  w.digits('StageNum', 28, 2, 'teal') + w.at(-56, 0),
  w.bubble('Detail', [340, 120], [w.item('DetailItem', 'UIProps/Item_Coin', null, 88)], tail='left') + w.asRow(8, 20) + w.at(230, 0) + w.hidden,
], 76) + { components+: [{ type: 'UISandwichChallenge_Reward', m_Stage: 'StageNum', m_Icon: 'Icon', m_DetailRoot: 'Detail', m_DetailTemplate: 'DetailItem' }] };

local drawer = w.group('UISandwichChallenge_Sandwich', [
  bottomPivot(w.group('SandwichRoot', [
    bottomPivot(w.group('templateSandwich', [w.image('Image', 'UISandwichChallenge_Common/Bread', [220, 48])], [220, layerHeight])),
  ], [240, ladderHeight])) + w.pin('bottom', -80, 0),
  bottomPivot(w.group('RewardRoot', [
    bottomPivot(w.sliced('RewardProgress', w.theme.sprite('Well'), [30, ladderHeight], [
      bottomPivot(w.solid('RewardProgressBar', '#FFC629', [22, 62])) + w.pin('bottom', 0, 4),
    ])),
    bottomPivot(w.group('RewardItemRoot', [bottomPivot(rewardBox)], [80, ladderHeight])),
  ], [100, ladderHeight])) + w.pin('bottom', 110, 0),
], [420, ladderHeight]) + {
  components+: [{
    type: 'UISandwichChallenge_Sandwich',
    rootSandwich: 'SandwichRoot',
    templateSandwich: 'templateSandwich',
    rootReward: 'RewardRoot',
    RewardItemRoot: 'RewardItemRoot',
    template_RewardItem: 'template_RewardItem',
    RewardProgress: 'RewardProgress',
    RewardProgressBar: 'RewardProgressBar',
    RewardHeight: layerHeight,
  }],
};

{
  'UISandwichChallenge_Sandwich.template': drawer,

  'UISandwichChallenge_StageInfo.template': w.group('UISandwichChallenge_StageInfo', [
    w.group('Content', [
      w.group('Timer', [w.timer('TimerBoard', label='LeftTime', width=300)], [300, 90]) + w.pin('top', 0, -60),
      w.group('Sandwich', [w.group('SandwichOffset', [], [420, ladderHeight])], [420, ladderHeight]) + w.pin('bottom', 0, 40),
    ], [440, 1000]),
  ], [440, 1000]) + {
    components+: [
      motion.player({
        UISandwichChallengeStageInfo_Idle: motion.bob(5, 2.4, 'Content'),
        UISandwichChallengeStageInfo_MoveOut: motion.slideOut([-500, 0], 0.3, path='Content'),
      }),
      { type: 'UISandwichChallenge_StageInfo', TimerRoot: 'Timer', SandwichRoot: 'Sandwich', SandwichOffset: 'SandwichOffset', anim: '.', LeftTime: 'LeftTime' },
    ],
  },

  'UISandwichChallenge_Finish.template': w.window(cues={
    show_reward: motion.together([motion.shown(true, 'Items'), motion.pop(0.35, 0, 'Items')]) + { name: 'show_reward' },
    get_reward: motion.together([motion.punch(1.15, 0.3, 'Body')]),
  }, children=[
    w.dialog('Body', 'UISandwichChallenge_Finish_Title', [
      w.group('Art', [
        w.rays('FinishRays', 460),
        w.group('Stack', [
          w.image('Layer%d' % (i + 1), 'UISandwichChallenge_Common/' + ['Bread', 'Bacon', 'Cheese', 'Tomatoes', 'Eggs', 'Lettuce', 'Bacon', 'Cheese', 'Tomatoes', 'Eggs', 'Lettuce', 'Bread'][i], [220, 48]) + w.at(0, -118 + 21 * i)
          for i in std.range(0, 11)
        ], [240, 300]),
      ], 320) + w.clickable + { name: 'ShowRewardButton' },
      w.group('Items', [w.item('template', 'UIProps/Item_Coin', null, 130)], [760, 150]) + w.asRow(20, 0),
    ], buttons=[w.button('CloseButton', 'UIDailyReward_Collect', 'green')], close=null, width=900),
  ]),
}
