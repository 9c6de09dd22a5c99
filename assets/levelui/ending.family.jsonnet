// The windows at the end of a level: won, out of moves, quitting, and the consecutive pass's own win.
local c = import 'common.libsonnet';
local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local count = w.theme.text.count;
local hero = w.theme.text.hero;

// The chef of the end windows; `clips` are the moods it plays.
local chef(clips) = w.group('brisko', [
  w.image('Chef', 'UIBoard/Chef', [240, 330]) + w.at(0, 165),
], [240, 330]) + { components+: [motion.player(clips)] };

local coinRow(name, label) = w.group(name, [
  w.image('CoinIcon', 'UIHud/Coin', 120) + w.pin('center', -90, 0),
  // Close beside its coin, however many digits it grows to.
  w.text(label, null, hero, [260, 130]) + w.pin('center', 100, 0) + w.align('Left'),
], [460, 140]);

// A video pays one multiple more than its offer: the button says what it pays, and the bonus badge only marks it.
local videoButton(name, times) = w.plate(name, [
  w.image('VideoIcon', w.theme.sprite('Icon', 'video'), 64),
  w.text('Label', w.literal('X%d' % (times + 1)), w.on('blue', 56), [110, 80]) + w.snug(120),
  w.badge('Plus%d_Normal' % times, w.literal('X%d' % times), 'orange', size=[100, 64]) + w.pin('topRight', -10, 10) + w.hidden,
  // The same present as the out-of-moves window's bonus: a star here reads as one of the coins it pays.
  w.medal('Plus%d_Bonus' % times, 64, [w.image('Gift', 'UIHud/Gift', 44) + w.at(0, 2)]) + w.pin('topRight', -4, 4),
], 'blue', [340, 132]) + w.at(170, 0) + w.hidden;

// Wide enough for the chef, the panel and the challenge strip side by side; the panel moves over for the strip.
local stageWin = w.window(width=1710, children=[
  w.solid('DarkSide', '#10233B80', [1922, 1082]) + w.at(0, 0),
  w.image('BG', null, 620) + w.at(0, 120),
  w.group('Body', [
    w.panel('Panel', [820, 700]) + w.at(0, 20),
    w.ribbon('WinRibbon', 'UIStageWin_Title', 760, 'green') + w.at(0, 350),
    // The star lands once the panel has opened, with a shower of confetti over it.
    w.group('Stars', [w.rays(size=520), w.image('Star', 'UIHud/Star', 200) + w.at(0, 0),
                      w.image('Order', 'UIHud/Order', 200) + w.at(0, 0) + w.hidden], 300) + w.at(0, 150)
    + { components+: [motion.playing(motion.after(0.2, motion.pop(0.45)))] },
    w.group('Cheer', [
      effects.group('Left', [effects.confetti(count=40)]) + { position: [-300, 0], angles: 28 },
      effects.group('Right', [effects.confetti(count=40)]) + { position: [300, 0], angles: -28 },
      effects.group('Burst', [effects.flash('#FFF3C4', 420), effects.stars(count=10) + { name: 'StarBits' }]) + { position: [0, 0] },
    ]) + w.at(0, 150) + w.inlay,
    w.group('StarFrom', [], 10) + w.at(0, 150),
    // An order stage's run progress and time left, beside the token that flies.
    w.group('OrderTimerRoot', [], 10) + w.at(265, 150) + { scale: [0.75, 0.75, 1] },
    w.group('Rewards', [
      // The glows shine from behind the coins, not over them.
      w.glow('CoinFx', 300) + w.at(-90, 0),
      w.glow('CoinFxHard', 300, '#FF8566') + w.at(-170, 0) + w.hidden,
      coinRow('CoinRoot', 'GoldTxt') + w.at(0, 0),
      w.group('CoinHardRoot', [
        w.image('CoinIcon', 'UIHud/Coin', 110) + w.pin('center', -170, 0),
        w.text('GoldTxtHard', null, hero + { fontSize: 96 }, [220, 120]) + w.pin('center', -20, 0),
        w.text('GoldTxtHardPlus', null, count + { fontSize: 64, color: '#FF8566' }, [200, 90]) + w.pin('center', 180, 0)
        + w.holding(w.text('PlusSign', w.literal('+'), count, [40, 60]) + w.pin('left', -10, 0)),
      ], [560, 140]) + w.at(0, 0) + w.hidden,
      w.image('Coin', 'UIHud/Coin', 120) + w.at(-90, 0) + w.fading(0),
      w.group('CoinFrom', [], 10) + w.at(-90, 0),
    ], [600, 150]) + w.at(0, -100),
    w.group('BattlePassScore', [
      w.toast('Plate', [260, 80], [w.image('Icon', 'UIHud/BattlePass', 70) + w.pin('left', 40, 0),
                                   w.text('Score', w.literal('+'), count, [120, 60]) + w.pin('right', -60, 0)]),
    ], [260, 80]) + w.at(0, -190) + w.hidden,
    w.group('Buttons', [
      w.button('NormaltBtn', 'UIStageWin_Collect', 'green', [400, 132]) + w.at(0, 0),
      // After a video: in place of the video button, beside the decline that stays greyed out.
      w.button('ADGetBtn', 'UIStageWin_Collected', 'grey', [340, 132]) + w.at(170, 0) + w.hidden,
      // In place of the declined offer, beside the video button that stays greyed out.
      w.button('ADGetBtn_1', 'UIStageWin_Collected', 'grey', [300, 120]) + w.at(-190, 0) + w.hidden,
      w.plate('CloseBtn', [
        w.text('CloseBtnTxt', null, w.on('orange', 46), [200, 80]) + w.snug(220),
        w.group('GiveUpNormal', [], 1),
        w.image('GiveUpBlur2', 'UIHud/Coin', 50) + w.hidden,
        w.image('GiveUpBlur4', 'UIHud/Coin', 50) + w.hidden,
      ], 'orange', [300, 120]) + w.at(-190, 0),
      videoButton('Plus2Btn', 2),
      videoButton('Plus4Btn', 4),
    ], [760, 132]) + w.at(0, -330),
  ], [900, 800]) + w.at(0, 0),
  w.group('Role', [chef({ idle: motion.bob(10, 1.4) })], [240, 330]) + w.pin('bottomLeft', 260, 40),
  w.group('Mask', [], [1920, 10]) + w.pin('top', 0, 0),
  c.leftHolder('BattlePassRoot', 'BattlePass_Offset', 190, 240),
  c.rightHolder('ChallengeListRoot', 'ChallengeListOffset', 215, 200),
], dim=false);

local rewardSkip = w.window(dim=false, motion='fromRight', children=[
  // In the corner, under the booster slots and clear of the last one's level.
  w.button('SkipButotn', 'UIGameRewardSkip_Skip', 'blue', [340, 110], icon=w.theme.sprite('Icon', 'skip'))
  + w.pin('bottomRight', -200, 64),
]);

local tips = w.window(dim=false, motion='fade', children=[
  w.toast('Body', [760, 120], [w.paragraph('Text', null, 700, w.theme.text.light)]) + w.at(0, 360)
  + { components+: [motion.alphaTweener(0, 1, 0.3)] },
]);

local titles(normal) = w.group('Titles', [
  w.text('Title_Normal', normal, 'heading', [600, 64]) + w.at(0, 0),
  w.text('Title_OrderChallenge', 'UIStageInfo_Order', 'heading', [600, 64]) + w.at(0, 0) + w.hidden,
  w.text('Title_ConsencutivePass', 'UIStageInfo_Pass', 'heading', [600, 64]) + w.at(0, 0) + w.hidden,
], [700, 64]);

local passDressing = w.group('PassDressing', [
  w.image('UseHeart', 'UIHud/Heart', 70) + w.pin('left', 40, 0),
  w.text('UseHeartTxt', w.literal('-1'), 'body', [80, 60]) + w.pin('left', 110, 0),
  w.group('HeartBoardRoot', [], 10) + w.at(0, 0),
  w.text('ConsencutivePassText_ProgressLeft', null, 'caption', [120, 50]) + w.pin('right', -60, 0),
], [700, 70]) + w.hidden;

// Each row of the pack hint is a bubble of its own, as wide as its icons, so that one item does not sit at the edge
// of a box made for four.
local hintRow(k) = w.bubble('Row%d' % (k + 1), [110 * (k + 1) + 50, 124], [
  w.group('Icon%d' % n, [w.image('Icon', null, 88) + w.at(0, 0)], 88) + w.at(110 * (n - 1) - 55 * k, 8)
  for n in std.range(1, k + 1)
]) + w.at(0, 0) + w.hidden;

// Wide enough for the chef, the panel and the challenge strip side by side; the panel moves over for the strip.
local gameEnd = w.window(opens=['consencutive_move_in'], width=1720, children=[
  w.dialog('Body', 'UIGameEnd_Ribbon', [
    titles('UIGameEnd_Title'),
    passDressing,
    w.well('Targets', [760, 220], [c.targetBoards(c.progressCell) + w.at(0, 0)]),
    // Each offer says what it gives once, in a bubble over its own button, below the targets it speaks of: the
    // video's moves over the video button, what the coins buy over the button that charges them.
    w.group('NormalRoot', [
      // Three lines at a readable size, clear of the tail.
      w.bubble('VideoHint', [370, 170], [w.text('PlusStepTxt', null, 'caption', [340, 136]) + w.at(0, 10)])
      + w.at(-230, 0) + w.hidden,
      w.group('ItemHint', [hintRow(k) for k in std.range(0, 3)], [500, 124]) + w.at(170, 0),
    ], [840, 150]),
    // Three rows: the box's name, what it holds, and the button beside the time the offer has left. The coins and
    // the items are one line of pictures with their amounts, centred together however many the box holds.
    w.group('GiftBoxRoot', [
      w.text('GiftBoxText', null, 'heading', [600, 56]) + w.at(0, 96),
      w.group('Item_templete_Addstep', [
        w.image('Icon', null, 72) + w.pin('left', 36, 0),
        w.text('Num', null, count + { fontSize: 38 }, [100, 56]) + w.pin('left', 126, 0) + w.align('Left'),
      ], [180, 80]) + w.hidden,
      w.row('GiftContents', [
        w.group('Coins', [w.image('CoinIcon', 'UIHud/Coin', 64) + w.pin('left', 36, 0),
                          w.text('CoinCount', null, count + { fontSize: 38 }, [130, 56]) + w.pin('left', 142, 0)
                          + w.align('Left')], [210, 80]),
        w.row('ItemsRoot _AddStep', [], 12),
      ], 12) + w.at(0, 18),
      w.plate('GiftBoxBtn', [w.text('GiftLabel', 'UIGameEnd_Gift', w.on('purple', 46), [300, 76]) + w.snug(320)],
              'purple', [380, 104]) + w.at(-130, -74),
      w.timer('GiftBoxTimer', 'GiftBox_LeftTime', 280) + w.at(210, -74),
    ], [760, 252]) + w.hidden,
  ], width=940, gap=16, buttons=[
    w.group('EndButtons', [
      w.button('GiveUpBtn', 'UIGameEnd_GiveUp', 'orange', [300, 132]) + w.at(-230, 0),
      // Its moves are in the bubble above it; the badge marks the bonus move without a second count, as a present: a
      // star there read as the coin that the other button charges.
      w.button('VideoPlus5StepBtn', 'UIMessageBox_Watch', 'blue', [340, 132], icon=w.theme.sprite('Icon', 'video'))
      + w.at(-230, 0) + w.hidden
      + w.holding(w.medal('VideoBonusBadge', 64, [w.image('Gift', 'UIHud/Gift', 44) + w.at(0, 2)])
                  + w.pin('topRight', -4, 4)),
      w.plate('PlayOnBtn', [
        w.text('PlayOnLabel', 'UIGameEnd_PlayOn', w.on('green', 48), [180, 80]) + w.snug(180),
        w.image('CoinIcon', 'UIHud/Coin', 60),
        w.text('PlusStepCoinTxt', null, w.on('green', 48), [140, 80]) + w.snug(150),
        w.text('UseTxt', null, w.on('green', 40), [100, 60]) + w.hidden,
      ], 'green', [420, 132]) + w.at(170, 0)
      // The day's first continue at half price: the button says the price, the badge only that it is halved, with the
      // full price struck through.
      + w.holding(w.badge('DiscountBadge', w.literal('-50%'), 'red', 'DiscountLabel', [120, 60]) + w.pin('topRight', -6, 6)
                  + w.hidden
                  + w.holding(w.card('WasPrice', [116, 54], [
                    w.text('DiscountPrice', null, { fontSize: 34, color: w.theme.ink }, [100, 46]) + w.at(0, 0),
                    w.solid('Strike', '#C8352BFF', [88, 5]) + w.at(0, 0) + { angles: -14 },
                  ]) + w.pin('left', -66, 0))),
    ], [840, 132]),
  ]) + w.at(120, -35),
  w.group('RoleRoot', [chef({ Failed1: motion.squash(0.2, 0.5), Failed2: motion.sway(4, 2.2) }), c.confirm()],
          [240, 330]) + w.pin('bottomLeft', 220, 40),
  // The strip fills downwards from its top cell: high enough that the first cell sits over the dimmed booster
  // column, not on the hammer.
  c.rightHolder('ChallengeListRoot', 'ChallengeListOffset', 195, 350),
]);

// Wide enough for the chef, the panel and the challenge strip side by side; the panel moves over for the strip.
local quitGame = w.window(
  opens=['consencutive_move_in'],
  width=1700,
  closes=['play', 'quit', 'consencutive_play', 'consencutive_move_out', 'consencutive_quit'],
  children=[
    w.dialog('Body', 'UIQuitGame_Ribbon', [
      titles('UIQuitGame_Title'),
      passDressing,
      w.well('Targets', [760, 220], [c.targetBoards(c.progressCell) + w.at(0, 0)]),
      w.paragraph('QuitHint', 'UIQuitGame_Hint', 700),
      w.space(10),
    ], width=900, gap=16, buttons=[
      w.group('QuitButtons', [
        w.button('EndGameBtn', 'UIQuitGame_End', 'orange', [360, 132]) + w.at(-195, 0),
        w.button('PlayOnBtn', 'UIQuitGame_Resume', 'green', [360, 132]) + w.at(195, 0),
      ], [720, 132]),
    ]) + w.at(120, -10),
    w.group('w', [chef({ retry: motion.bob(8, 1.2) }), c.confirm()], [240, 330]) + w.pin('bottomLeft', 220, 40),
    // As on the out-of-moves window, the first cell above the booster column.
    c.rightHolder('ChallengeListRoot', 'ChallengeListOffset', 195, 350),
  ]
);

// The run's reward board as the pass's menu has it: the run score and the high score, a tick for each stage done,
// a star on the stage just won and the milestone bags, which open their contents when tapped.
local passStageX(i) = 100 * i - 350;
// Milestone i's bag hangs over the stage at which it is due, as on the pass's own board: first the stages of the
// shipped milestones ("ConsencutivePass_RewardItems" in GameConfig), then the others for a longer table.
local passBagStages = [2, 5, 8, 1, 3, 4, 6, 7];
// The window binds the button of each copy, named after its milestone, so the button sits on the copy itself.
local passBag = w.group('RewardTemplate', [
  w.image('Icon', 'UIConsencutivePass_Board/Giftbag_1', 80),
  w.layer('DetailTouch', []) + w.hidden,
  // The bag copies its items into the bubble itself, which lays them out side by side.
  w.bubble('Detail', [340, 130], [w.item('DetailItem', 'UIProps/Item_Coin', null, 92)]) + w.asRow(8, 20) + w.at(0, 120)
  + w.hidden,
], 80) + w.clickable + { components+: [{ type: 'UIConsencutivePass_Reward', m_Icon: 'Icon', m_DetailRoot: 'Detail',
                            m_DetailRootTouch: 'DetailTouch', m_DetailTemplate: 'DetailItem' }] };
local passBoard = w.panel('UIConsencutivePass_RewardBoard', [860, 300], [
  w.text('TotalLabel', 'UIConsencutivePass_Score', 'caption', [200, 50]) + w.at(-300, 90),
  w.text('TotalScore', null, w.theme.outlined(44), [180, 56]) + w.at(-110, 90),
  w.text('HighLabel', 'UIConsencutivePass_HighScore', 'caption', [200, 50]) + w.at(110, 90),
  w.text('HighScore', null, w.theme.outlined(44), [180, 56]) + w.at(300, 90),
] + [w.group('RewardSlot%d' % i, [], 80) + w.at(passStageX(passBagStages[i] - 1), 10) for i in std.range(0, 7)] + [
  w.group('Stages', [
    w.image('Dot%d' % i, w.theme.sprite('Circle'), 56) + w.tint('#E9C48C') + w.at(passStageX(i), 0)
    for i in std.range(0, 7)
  ] + [
    w.mark('Check%d' % i, 'tick', 56) + w.at(passStageX(i), 0) + w.hidden
    for i in std.range(0, 7)
  ] + [
    w.group('Item%d' % i, [w.mark('Here', 'star', 70)], 70) + w.at(passStageX(i), 0) + w.hidden
    for i in std.range(0, 7)
  ], [820, 80]) + w.at(0, -75),
  passBag + w.hidden,
]) + {
  components+: [{
    type: 'UIConsencutivePass_RewardBoard',
    CheckGroup: ['Check%d' % i for i in std.range(0, 7)],
    RewardGroup: ['RewardSlot%d' % i for i in std.range(0, 7)],
    RewardTemplate: 'RewardTemplate',
    TotalScore: 'TotalScore',
    HighScore: 'HighScore',
  }],
};

local stageCue(s) = motion.together([motion.punch(1.35, 0.5, 'Body/UIConsencutivePass_RewardBoard/Stages/Item%d' % (s - 1))]);

local passWin = w.window(
  cues={ ['item%d' % s]: stageCue(s) for s in std.range(1, 8) },
  firstStepAfter=['item%d' % s for s in std.range(1, 8)],
  children=[
    w.solid('DarkSide', '#10233B80', [1922, 1082]) + w.at(0, 0),
    // Under the panel, so that the milestone bags on the board take their own taps.
    w.tapAnywhere('NormaltBtn'),
    w.group('Body', [
      w.panel('Panel', [900, 700]) + w.at(0, 0),
      w.ribbon('PassRibbon', 'UIStageWinPass_Title', 760, 'purple') + w.at(0, 320),
      w.group('Score', [w.image('Item', 'UIInGame/PassScore', 120) + w.pin('center', -130, 0),
                        w.text('GoldTxt', null, hero, [320, 130]) + w.pin('center', 90, 0)], [520, 140]) + w.at(0, 160),
      w.group('CoinFrom', [], 10) + w.at(-130, 160),
      w.group('HeartBoardRoot', [], 10) + w.at(0, 70),
      passBoard + w.at(0, -140),
      w.group('BattlePassScore', [
        w.toast('Plate', [260, 80], [w.image('Icon', 'UIHud/BattlePass', 70) + w.pin('left', 40, 0),
                                     w.text('Score', w.literal('+'), count, [140, 60]) + w.pin('right', -70, 0)]),
      ], [260, 80]) + w.at(0, -340) + w.hidden,
      w.text('ClickContinueTxt', 'UIStageWinPass_Tap', w.theme.text.light, [600, 60]) + w.at(0, -430),
    ], [900, 920]),
    // In one row above the panel, the pass's timer first: beside the panel they ran into it on a 4:3 screen.
    // Far enough along that the bolt's glow, as the energy counts up, stays clear of the pass's time.
    c.leftHolder('EnergyLotteryRoot', 'EnergyLottery_Offset', 700, 480),
    c.leftHolder('BattlePassRoot', 'BattlePass_Offset', 190, 480),
  ],
  dim=false,
);

{
  'UIStageWin.template': stageWin,
  'UIGameRewardSkip.template': rewardSkip,
  'UITips_ADS.template': tips,
  'UIGameEnd.template': gameEnd,
  'UIQuitGame.template': quitGame,
  'UIStageWin_ConsencutivePass.template': passWin,
}
