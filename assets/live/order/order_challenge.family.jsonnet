// The order challenge's windows, and its progress in the win window.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local ladderHeight = 560;

local rewardBox = w.group('template_RewardItem', [
  w.image('Icon', 'UIGiftBag/Gift-Bag_02', 96) + w.clickable + w.soundedByCode,
  w.digits('StageNum', 34, 2, 'teal') + w.at(-78, 0),
  w.bubble('Detail', [360, 130], [w.item('DetailItem', 'UIProps/Item_Coin', null, 96)], tail='right') + w.asRow(8, 20) + w.at(-260, 0) + w.hidden,
], 100) + w.pin('bottom') + { components+: [{ type: 'UIOrderChallenge_Reward', m_Stage: 'StageNum', m_Icon: 'Icon', m_DetailRoot: 'Detail', m_DetailTemplate: 'DetailItem' }] };

local stageCard = w.group('template_Stage', [
  w.image('BG', 'UIOrderChallenge_Menu/StageCard', [210, 240]) + w.clickable + w.holding([
    w.group('FX', [w.glow('CardGlow', 300)]) + w.hidden,
    w.digits('StageNum', 64, 2, 'ink') + w.at(0, 10),
    w.image('Mark', 'UIOrderChallenge_Menu/Symbol_Mark_V', 110) + w.at(0, 10) + w.hidden,
    w.image('RewardIcon', 'UIGiftBag/Gift-Bag_03', 76) + w.pin('topRight', -4, -4) + w.hidden,
  ]),
], [210, 240]);

{
  'UIOrderChallengeStart.template': w.window([
    w.dialog('Body', 'UIOrderChallengeStart_Title', [
      w.group('Art', [w.rays('StartRays', 380), w.image('Ticket', 'UIOrderChallenge_Reward/OrderTicket', 220) + w.pulsing()], 260),
      w.paragraph('Desc', 'UIOrderChallengeStart_Desc', 740),
      w.timer('Timer', label='LeftTime', width=340),
    ], buttons=[w.button('OKBtn', 'UISandwich_Play', 'green', [400, 132])], width=880),
  ]),

  'UIOrderChallengeMenu.template': w.window([
    w.dialog('Body', 'UIOrderChallengeStart_Title', [
      w.group('Content', [
        w.well('Ladder', [260, ladderHeight + 80], [
          w.sliced('RewardProgress', w.theme.sprite('Well'), [44, ladderHeight], [
            w.layer('FillArea', [w.solid('Fill', '#FFC629') + w.fill()]) + w.fill(6),
          ]) + w.with('Slider', { interactable: false, value: 0, fill: 'Fill', vertical: true })
          + { components: [if part.type == 'AnchoredRect' then part { pivot: [0.5, 0] } else part for part in super.components] }
          + w.pin('bottom', 62, 40),
          w.group('RewardItemRoot', [rewardBox], [100, ladderHeight]) + w.pin('bottom', -16, 40)
          + { components: [if part.type == 'AnchoredRect' then part { pivot: [0.5, 0] } else part for part in super.components] },
        ]) + w.at(-430, 0),
        w.group('StageRoot', [stageCard], [720, 260]) + w.asRow(30, 0) + w.at(110, 60),
        w.paragraph('Hint', 'UIOrderChallengeMenu_Hint', 700) + w.at(110, -150),
        w.group('ComingSoon', [
          w.text('SoonText', 'ChallengeOrder_UIHintOver', 'heading', [700, 70]),
        ], [700, 80]) + w.at(110, -130) + w.hidden,
        w.timer('Timer', label='LeftTime', width=340) + w.at(110, -250),
      ], [1140, ladderHeight + 100]),
    ], width=1240),
  ]),

  'UIOrderChallenge_Timer.template': w.group('UIOrderChallenge_Timer', [
    w.group('Root', [
      // The ticket stands clear of the timer's clock.
      w.image('Ticket', 'UIOrderChallenge_Reward/OrderTicket', 100) + w.at(-145, 0),
      w.text('Progress', null, 'heading', [180, 60]) + w.at(30, 24),
      w.timer('TimerBoard', label='Time', width=220) + w.at(40, -36),
    ], [380, 160]),
  ], [380, 160]) + {
    components+: [
      motion.player({ UIOrderChallengeTimer: motion.punch(1.2, 0.4, 'Root') }),
      { type: 'UIOrderChallenge_Timer', RewardProgress: 'Progress', Timer: 'Time', anim: '.' },
    ],
  },
}
