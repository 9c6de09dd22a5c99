// The consecutive pass's menu on a canvas and camera of its own, its board, and its hearts.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

// Above the map and below the windows, so that the windows in front of the menu stay sharp while it blurs.
local passLayer = 12;
local passDepth = 7;

local wholeScreen = { type: 'AnchoredRect', anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0] };

local stageMarks = [
  w.group('Stage%d' % (i + 1), [
    w.image('Dot%d' % i, w.theme.sprite('Circle'), 70) + w.tint('#E8DCC2'),
    w.text('StageLabel%d' % i, w.literal(std.toString(i + 1)), 'heading', [70, 60]) + w.over('Dot%d' % i),
    w.mark('Check%d' % i, 'tick', 72) + w.hidden,
  ], 80) + w.at(-455 + 130 * i, 40)
  for i in std.range(0, 7)
];

// Milestone i's bag hangs over the stage at which it is due: first the stages of the shipped milestones
// ("ConsencutivePass_RewardItems" in GameConfig), then the others for a longer table.
local bagStages = [2, 5, 8, 1, 3, 4, 6, 7];
local bagSlots = [w.group('RewardSlot%d' % i, [], 90) + w.at(-455 + 130 * (bagStages[i] - 1), 130) for i in std.range(0, 7)];

// The menu binds the button of each copy, named after its milestone, so the button sits on the copy itself.
local rewardIcon = w.group('RewardTemplate', [
  w.image('Icon', 'UIConsencutivePass_Board/Giftbag_1', 90),
  w.layer('DetailTouch', []) + w.hidden,
  w.bubble('Detail', [340, 130], [w.item('DetailItem', 'UIProps/Item_Coin', null, 92)]) + w.asRow(8, 20) + w.at(0, 130) + w.hidden,
], 90) + w.clickable + w.soundedByCode + { components+: [{ type: 'UIConsencutivePass_Reward', m_Icon: 'Icon', m_DetailRoot: 'Detail', m_DetailRootTouch: 'DetailTouch', m_DetailTemplate: 'DetailItem' }] };

local board = w.panel('UIConsencutivePass_RewardBoard', [1120, 330], [
  w.text('TotalLabel', 'UIConsencutivePass_Score', 'caption', [260, 50]) + w.at(-380, -110),
  w.text('TotalScore', null, w.theme.outlined(48), [260, 60]) + w.at(-150, -110),
  w.text('HighLabel', 'UIConsencutivePass_HighScore', 'caption', [260, 50]) + w.at(130, -110),
  w.text('HighScore', null, w.theme.outlined(48), [260, 60]) + w.at(360, -110),
] + stageMarks + bagSlots + [rewardIcon + w.hidden]) + {
  components+: [{
    type: 'UIConsencutivePass_RewardBoard',
    CheckGroup: ['Check%d' % i for i in std.range(0, 7)],
    RewardGroup: ['RewardSlot%d' % i for i in std.range(0, 7)],
    RewardTemplate: 'RewardTemplate',
    TotalScore: 'TotalScore',
    HighScore: 'HighScore',
  }],
};

local girl = w.image('Girl', 'UIConsencutivePass_Menu/Chef', [200, 320]) + {
  components+: [motion.figure({
    Idle1: motion.bob(6, 2.2),
    Idle2: motion.together([motion.wobble(8, 0.8, 3), motion.hop(14, 0.5)]),
    Victory1: motion.together([motion.hop(50, 0.6), motion.punch(1.15, 0.6)]),
  }, 'Idle1')],
};

local itemCue(stage) = motion.together([
  motion.shown(true, 'Item%d' % (stage - 1)),
  motion.pop(0.45, 0, 'Item%d' % (stage - 1)),
  motion.punch(1.1, 0.5, 'UIConsencutivePass_RewardBoard'),
]) + { length: 1 };

{
  'ConsencutivePassRootUI.template': {
    name: 'ConsencutivePassRootUI',
    layer: passLayer,
    children: [
      {
        name: 'ConsencutivePassCamera',
        position: [0, 0, -1000],
        components: [{ type: 'Camera', depth: passDepth, layers: [passLayer], clear: 'Nothing' }, { type: 'BlurFilter', enabled: false }],
      },
      {
        name: 'ConsencutivePassCanvas',
        components: [{ type: 'AnchoredRect' }, { type: 'Canvas', camera: '../ConsencutivePassCamera', order: 50 }],
        children: [{ name: 'ConsencutivePassRoot', components: [wholeScreen] }],
      },
    ],
  },

  'UIConsencutivePass_HeartBoard.template': w.group('UIConsencutivePass_HeartBoard', [
    w.group('HeartsRow', [w.image('Heart%d' % i, 'UIConsencutivePass_Menu/Spirit', 84) for i in [1, 2, 3]], [300, 90]) + w.asRow(8, 0),
    w.group('CD', [w.timer('CDTimer', label='HeartTimer', width=240)], [240, 80]) + w.at(0, -80) + w.hidden,
  ], [320, 180]) + { components+: [{ type: 'UIConsencutivePass_Heart', Hearts: ['Heart1', 'Heart2', 'Heart3'], Timer: 'HeartTimer', HeartCDRoot: 'CD' }] },

  'UIConsencutivePassMenu.template': w.window(
    dim=false,
    // The girl, the board and the buttons in the corners; the corners follow the edges of a narrower screen.
    width=1560,
    firstStepAfter=['item%d' % stage for stage in std.range(1, 8)],
    cues={ ['item%d' % stage]: itemCue(stage) for stage in std.range(1, 8) } + {
      // The corners leave by the nearest edge while a small window is in front.
      hud_move_out: motion.together([motion.slideOut([0, -300], 0.25, path='RightBottomRoot'), motion.slideOut([0, 200], 0.25, path='LeftTopRoot')]) + { loop: false },
      hud_move_in: motion.together([motion.slideIn([0, -300], 0.35, path='RightBottomRoot'), motion.slideIn([0, 200], 0.35, path='LeftTopRoot')]),
    },
    children=[
      w.solid('Backdrop', '#2DB8B2', [8000, 4000]) + w.blocking,
      w.rays('BackRays', 1600) + w.at(0, 60),
      girl + w.at(-640, 40),
      // The corners are layers of the design's width, which the menu moves out to the edges of a wider screen.
      w.group('LeftTopRoot', [
        w.plate('CoinBoard', [w.image('CoinIcon', 'UIProps/Item_Coin', 70), w.digits('CoinNum', 44, 7, 'ink')], 'cream', [340, 100]) + w.at(-560, 460),
        w.plate('TimeBoard', [w.icon('TimeIcon', 'clock', 60), w.clock('LeftTime', 40, set='ink')], 'cream', [340, 100]) + w.at(-180, 460),
      ], [1920, 1080]),
      w.group('CloseBtnRoot', [w.roundButton('CloseBtn', 'arrowLeft', 'orange', 110) + w.at(-860, 460)], [1920, 1080]),
      w.group('RightTopRoot', [
        w.group('HeartBoardRoot', [], [320, 180]) + w.clickable + w.at(700, 420),
      ], [1920, 1080]),
      board + w.at(120, -60),
      w.group('RightBottomRoot', [
        w.group('NextRewardRoot', [w.image('NextReward', 'UIConsencutivePass_Board/Giftbag_2', 90) + w.pulsing()], 100) + w.at(400, -380) + w.hidden,
        w.plate('ConsencutivePassPlayBtn', [
          w.text('PlayLabel', 'UIConsencutivePass_Play', w.on('green', 54), [240, 80]),
          w.digits('StageNum', 48, 1, 'white'),
        ], 'green', [380, 132]) + w.at(660, -400),
      ], [1920, 1080]),
      w.group('ItemMarks', [w.mark('Item%d' % i, 'star', 46) + w.at(-455 + 130 * i, -170) + w.hidden for i in std.range(0, 7)], [1120, 60]) + w.at(120, 0),
    ],
  ) + { layer: passLayer },
}
