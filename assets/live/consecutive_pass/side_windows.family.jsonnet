// The small windows of the consecutive pass.
local w = import 'widgets.libsonnet';

local hearts(name) = w.group(name, [w.image('Heart%d' % i, 'UIConsencutivePass_Menu/Spirit', 110) for i in [0, 1, 2]], [420, 120]) + w.asRow(20, 0);

{
  'UIConsencutivePassStart.template': w.window([
    w.dialog('Body', 'UIConsencutivePassStart_Title', [
      w.group('Art', [w.rays('StartRays', 380), w.image('Chef', 'UIConsencutivePass_Menu/Chef', [150, 240])], 260),
      w.paragraph('Desc', 'UIConsencutivePassStart_Desc', 760),
      w.timer('Timer', label='LeftTime', width=340),
    ], buttons=[w.button('OKBtn', 'UIConsencutivePass_Play', 'green', [400, 132])], width=900),
  ]),

  'UIConsencutivePassFinish.template': w.window([
    w.dialog('Body', 'UIConsencutivePassFinish_Title', [
      w.group('Art', [w.rays('FinishRays', 420), w.image('Trophy', 'UIConsencutivePass_Board/Giftbag_8', 200)], 260),
      w.paragraph('Desc', 'UIConsencutivePassFinish_Desc', 760),
    ], buttons=[w.button('SubmitBtn', 'Confirm', 'green')], width=900),
  ]),

  'UIConsencutivePass_HeartDetail.template': w.window([
    w.dialog('Body', 'UIConsencutivePass_HeartDetail_Title', [
      hearts('Hearts'),
      w.paragraph('Desc', 'UIConsencutivePass_HeartDetail_Desc', 760),
    ], width=880),
  ]),

  'UIConsencutivePass_TimeDetail.template': w.window([
    w.dialog('Body', 'UIConsencutivePass_TimeDetail_Title', [
      w.timer('Timer', label='HeartTime', width=340),
      w.paragraph('Desc', 'UIConsencutivePass_TimeDetail_Desc', 760),
    ], width=880),
  ]),

  'UINoMoreHearts_ConsencutivePass.template': w.window(closes=['move_out_play'], children=[
    w.dialog('Body', 'UINoMoreHearts_ConsencutivePass_Title', [
      hearts('EmptyHearts') + { children: [child + w.tint('#B0B0B0') for child in super.children] },
      w.timer('Timer', label='HeartTime', width=340),
      w.paragraph('Desc', 'UINoMoreHearts_ConsencutivePass_Desc', 760),
    ], buttons=[
      w.plate('FullHeartBtn', [w.image('Coin', 'UIProps/Item_Coin', 72), w.text('CoinNum', null, w.on('green', 50), [180, 80]) + w.snug()], 'green', [360, 132]),
      w.group('ADSGroup', [
        w.button('ADSBtnEnable', 'UIMessageBox_Watch', 'blue', [360, 132], icon='Theme/Icon_video'),
        w.plate('ADSBtnDisable', [w.icon('Wait', 'clock', 60), w.text('ADSTime', null, w.on('grey', 44), [220, 70]) + w.snug()], 'grey', [360, 132]) + w.hidden,
      ], [360, 132]),
    ], width=940),
  ]),
}
