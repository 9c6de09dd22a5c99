// The pre-level window, its chef, and the banners at the start of a level.
local c = import 'common.libsonnet';
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local badge(name, size) = w.image(name, w.theme.sprite('Badge', 'red'), size) + w.pin('bottomRight', -10, 14);

// The slot template that the window copies once per booster.
local slot = w.group('PreGameItem', [
  w.group('Unlocked', [
    w.medal('IconBg', 170) + w.at(0, 0),
    w.image('Icon', null, 130) + w.at(0, 6),
    w.image('Select', w.theme.sprite('Mark', 'tick'), 80) + w.pin('bottomRight', -6, 10) + w.hidden,
    w.sliced('NumBg', w.theme.sprite('Badge', 'red'), [68, 68]) + w.pin('bottomRight', -12, 16),
    w.sliced('NumBg2', w.theme.sprite('Badge', 'red'), [96, 68]) + w.pin('bottomRight', -4, 16),
    w.text('Num', null, w.theme.text.count + { fontSize: 38 }, [90, 60]) + w.pin('bottomRight', -6, 18),
    w.text('Num_Max', w.literal('99+'), w.theme.text.count + { fontSize: 32 }, [90, 60]) + w.pin('bottomRight', -6, 18)
    + w.hidden,
    w.image('Plus', w.theme.sprite('Round', 'green'), 68) + w.pin('bottomRight', -12, 16)
    + w.holding(w.icon('Glyph', 'plus', 44)),
    w.toast('LeftTimeBg', [150, 50], [w.text('LeftTime', null, w.theme.text.light + { fontSize: 30 }, [140, 44])])
    + w.pin('bottom', 0, -12) + w.hidden,
  ], 170) + w.at(0, 0),
  w.group('Locked', [
    w.image('IconBg_Lock', w.theme.sprite('Medal'), 170) + w.tint('#C9C2B6'),
    w.image('Icon', null, 130) + w.at(0, 6),
    w.mark('Lock', 'lock', 64) + w.pin('bottomRight', -10, 30),
    w.text('Text', null, 'small', [180, 40]) + w.pin('bottom', 0, -24),
  ], 170) + w.at(0, 0) + w.hidden,
], 170) + w.clickable + w.soundedByCode + w.at(0, 0) + {
  components+: [motion.animator(motion.reactions(once={
    item_play_unlock: motion.together([motion.punch(1.3, 0.5), motion.wobble(12, 0.6)]),
  }))],
};

// The panel moves over for the challenge strip at the right edge; the chef for a retry stands at the left.
local stageInfo = w.window(closes=['move_out_play'], width=1440, children=[
  w.dialog('Body', null, [
    w.group('Titles', [
      w.text('Title_Normal', 'UIStageInfo_Goal', 'heading', [600, 64]) + w.at(0, 0),
      w.text('Title_OrderChallenge', 'UIStageInfo_Order', 'heading', [600, 64]) + w.at(0, 0) + w.hidden,
      w.text('Title_ConsencutivePass', 'UIStageInfo_Pass', 'heading', [600, 64]) + w.at(0, 0) + w.hidden,
    ], [700, 64]),
    w.text('LevelNum_ConsencutivePass', null, 'caption', [600, 50]) + w.hidden,
    w.well('Targets', [720, 200], [c.targetBoards(c.countCell) + w.at(0, 0)]),
    w.text('BoostersCaption', 'UIStageInfo_Boosters', 'caption', [600, 50]),
    w.group('Boosters', [slot, w.image('FTUEPointer', 'UIFtue/Point2', [112, 136]) + w.at(40, -60) + w.hidden],
            [560, 190]),
    w.space(16),
  ], width=900, label='LevelNum', buttons=[
    w.group('PlayButtons', [
      w.plate('StageInfo_PlayBtn', [
        w.text('PlayTxt', null, w.on('green', 54), [220, 80]) + w.snug(240),
        w.group('Cost', [
          w.image('Heart', 'UIHud/Heart', 64) + w.at(-18, 0),
          w.text('HeartTxt', w.literal('-1'), w.on('green', 40), [60, 60]) + w.at(30, 0),
        ], [110, 80]),
      ], 'green', [420, 132]) + w.at(0, 0),
      w.plate('PlayBtn2', [
        w.text('PlayTxt2', null, w.on('green', 50), [200, 80]) + w.snug(200),
      ], 'green', [320, 132]) + w.at(-180, 0) + w.hidden,
      w.plate('PlayWithVideoBtn', [
        w.image('VideoIcon', w.theme.sprite('Icon', 'video'), 64),
        w.text('VideoTxt', null, w.on('blue', 50), [200, 80]) + w.snug(200),
        w.image('Bonus', 'UIProps/ItemPreGame_AddEatColor', 70),
      ], 'blue', [360, 132]) + w.at(180, 0) + w.hidden,
    ], [760, 132]),
  ]) + w.at(0, 10) + w.with('UI_ChangeHardUI') + w.holding([
    w.image('ReduceHeart', 'UIHud/Heart', 90) + w.pin('topLeft', 60, -60) + w.hidden
    + w.holding(w.text('Minus', w.literal('-1'), w.theme.text.count, [80, 60]) + w.at(0, -4)),
    w.badge('HardBadge', 'UIStageInfo_Hard', 'red', size=[200, 70]) + w.pin('topRight', -130, -130)
    + w.with('UI_ChangeHardUI', { uiType: 'OnlyShowInHard' }),
  ]),
  w.group('Role', [w.group('RoleRoot', [], [300, 420]) + w.pin('bottom', 0, 0)], [300, 420]) + w.pin('left', 200, -200)
  + w.hidden,
  c.rightHolder('SandwichRoot', 'SandwichOffset', 200, 0),
  c.rightHolder('ChallengeListRoot', 'ChallengeListOffset', 215, 200),
  // Over the whole window, taking its taps: only the slot of the booster being unlocked, on a canvas of its own, draws
  // above it.
  w.solid('FTUEMask', '#10233BC8', [8000, 4000]) + w.at(0, 0) + w.blocking + w.hidden,
]);

// The chef who waits for the player to try again.
local chef = w.group('UIStageInfo_Role', [
  w.group('brisko', [
    w.image('Chef', 'UIBoard/Chef', [240, 330]) + w.at(0, 165),
  ], [260, 360]) + w.at(0, 180) + {
    components+: [motion.player({ retry: motion.sway(5, 1.6) + motion.bob(10, 1.6) { tracks+: {} } })],
  },
], [260, 360]);

// A target of the start banner: its picture, how many, and what it is called.
local targetCell(name) = w.group(name, [
  w.texture('Icon', null, 130) + w.at(0, 34),
  w.texture('Shadow', null, 130) + w.at(4, 28) + w.hidden,
  w.digits('Num', 52, 3, 'white', 'Right') + w.pin('center', 62, -26),
  w.text('Label2', null, 'caption', [190, 50]) + w.at(0, -80),
], [200, 230]);

local stageTarget = w.window(dim=true, motion='drop', children=[
  w.group('BgRoot', [
    w.ribbon('UIShowTime_Normal', 'UIStageTarget_Title', 820, 'teal'),
  ], [820, 150]) + w.at(0, 250),
  w.group('TargetBoard', [
    w.panel('Back', [900, 300], [c.targetBoards(targetCell, 200) + w.at(0, 0)]) + w.at(0, 0),
  ], [900, 300]) + w.at(0, -20) + { components+: [motion.playing(motion.pop(0.35, 0.5))] },
  w.group('AutoResortBoard', [w.text('Resort', 'UIStageTarget_Resort', w.theme.text.light, [700, 60])], [700, 60])
  + w.at(0, -260) + w.hidden,
  w.tapAnywhere('SkipBtn'),
]);

local battlePass = w.window(dim=false, motion='fromRight', children=[
  // Over the top of the board, clear of the boosters, for its three seconds.
  w.toast('Pass', [680, 130], [
    w.image('Icon', 'UIHud/BattlePass', 100) + w.pin('left', 70, 0),
    w.paragraph('BattlePassCount', null, 500, w.theme.text.light) + w.pin('left', 380, 0),
  ]) + w.pin('top', 0, -100),
]);

{
  'UIStageInfo.template': stageInfo,
  'UIStageInfo_Role.template': chef,
  'UIStageTarget.template': stageTarget,
  'UIStageTarget_BattlePass.template': battlePass,
}
