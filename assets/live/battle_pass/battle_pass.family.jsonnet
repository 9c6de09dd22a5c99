// The battle pass's menu with its strip of levels, its help, and the time left of the level-won windows.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local cellWidth = 245;
local stripHeight = 470;

local leftPivot(object) = object + {
  components: [if part.type == 'AnchoredRect' then part { pivot: [0, 0.5] } else part for part in super.components],
};

local reward(side, paint, y) = w.tile(side + 'Tile', [190, 150], [
  w.image('icon_' + side, 'UIProps/Item_Coin', 104) + w.at(0, 10),
  w.text('text_' + side, null, w.theme.outlined(40), [180, 50]) + w.align('Right') + w.pin('bottom', -10, 24)
  + w.over('icon_' + side),
  w.mark('mark_' + side, 'tick', 70) + w.pin('topRight', -6, -6) + w.hidden,
], paint) + w.at(0, y);

local cell = w.group('template_RewardItem', [
  reward('normal', 'teal', 74),
  reward('vip', 'gold', -92),
  w.image('lock_vip', 'UIBattlePass/Lock', 60) + w.at(70, -10) + w.hidden,
  w.group('Progress', [
    w.image('progress_Icon_A', 'UIBattlePass/LevelReached', 76),
    w.image('progress_Icon_B', 'UIBattlePass/LevelLocked', 76) + w.hidden,
    w.text('progress_id', null, w.theme.outlined(34), [70, 46]) + w.at(0, 4) + w.over(['progress_Icon_A', 'progress_Icon_B']),
  ], 80) + w.at(0, 196),
  w.button('ClaimBtn', null, 'green', [200, 84], label='ClaimTxt') + w.at(0, -196) + w.hidden,
], [cellWidth, stripHeight]) + w.clickable + {
  components+: [
    motion.animator({
      start: 'still',
      states: { still: { on: { levelup: 'up' } }, up: { clip: motion.together([motion.punch(1.15, 0.5), motion.hop(24, 0.5)]), next: 'still' } },
    }),
    {
      type: 'BattlePass_Cell',
      icon_normal: 'icon_normal', text_normal: 'text_normal', mark_normal: 'mark_normal',
      icon_vip: 'icon_vip', text_vip: 'text_vip', mark_vip: 'mark_vip', lock_vip: 'lock_vip',
      progress_id: 'progress_id', progress_Icon_A: 'progress_Icon_A', progress_Icon_B: 'progress_Icon_B',
      ClaimBtn: 'ClaimBtn', ClaimTxt: 'ClaimTxt',
    },
  ],
};

{
  'UIBattlePass_Menu.template': w.window(cues={ levelup: motion.together([motion.shown(true, 'LevelUpEffectRoot'), motion.pop(0.4, 0, 'LevelUpEffectRoot'), motion.punch(1.2, 0.5, 'Crown')]) + { length: 1.2 } }, children=[
    w.dialog('Body', 'UIBattlePass_Title', [
      w.group('Top', [
        w.image('Crown', 'UIBattlePass/Crown', 130) + w.at(-420, 0),
        w.text('TopProgress_Level', null, w.theme.outlined(54), [100, 70]) + w.at(-420, -6) + w.over('Crown'),
        w.bar('TopProgress', [520, 56], 'gold', label='TopProgress_Detail') + w.at(-40, 0),
        w.timer('Timer', label='LeftTime', width=300) + w.at(400, 0),
        w.group('HasVip', [w.badge('VipBadge', 'UIBattlePass_VIP', 'gold', size=[150, 60])], [150, 60]) + w.at(-420, -80) + w.hidden,
        w.group('Join', [], 10) + w.hidden,
      ], [1300, 170]),
      w.well('StripWell', [1340, stripHeight + 40], [
        leftPivot(w.solid('RewardProgress', '#FFE98A', [0, stripHeight - 40])) + w.pin('left', 20, 0),
        w.group('Scroll View', [
          w.group('Cells', [cell], [cellWidth, stripHeight]),
        ], [1300, stripHeight]) + w.masking + w.with('UIBattlePass_ScrollView', {
          vertical: false, cellPrefab: 'template_RewardItem', cellSize: cellWidth, container: 'Cells',
        }),
        w.group('LevelUpEffectRoot', [w.rays('LevelUpRays', 320), w.glow('LevelUpGlow', 260)]) + w.pin('left', 0, 0) + w.hidden,
      ]),
      w.roundButton('HelpBtn', 'help', 'blue', 96) + w.pin('topLeft', 20, -20),
    ], width=1440),
  ]),

  'UIBattlePass_Help.template': w.window([
    w.dialog('Body', 'UIBattlePass_Help_Title', [
      w.paragraph('Desc1', 'UIBattlePass_Help_1', 760),
      w.paragraph('Desc2', 'UIBattlePass_Help_2', 760),
      w.paragraph('Desc3', 'UIBattlePass_Help_3', 760),
    ], width=900),
  ]),

  'UIBattlePass_Progress.template': w.group('UIBattlePass_Progress', [
    // The timer's clock sticks out to its left: the crown keeps clear of it.
    w.image('Crown', 'UIBattlePass/Crown', 80) + w.at(-120, 0),
    w.timer('Timer', label='BattlePassTime', width=216) + w.at(62, 0),
  ], [340, 100]) + { components+: [{ type: 'UIBattlePass_Progress', BattlePassTime: 'BattlePassTime' }] },
}
