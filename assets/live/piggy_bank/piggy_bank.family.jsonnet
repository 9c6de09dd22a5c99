// The piggy bank's windows.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local bank(extra=[]) = w.group('Bank', [
  w.rays('BankRays', 420),
  w.image('PiggyBank', 'UIPiggyBank/Deposit_1', [300, 268]),
  w.image('PiggyBank_Close', 'UIPiggyBank/Deposit_1_Close', [300, 268]),
  w.image('PiggyBank_Open', 'UIPiggyBank/Deposit_1_Open', [300, 268]) + w.hidden,
] + extra, [320, 290]);

local coins(name='CoinsCount') = w.pill('CoinsBoard', 'UIProps/Item_Coin', name, 340);

// The window's own animator learns one more state: a full bank shakes and shows so.
local withCoinFull(window) = window + {
  local full = {
    name: 'Full',
    start: 'filling',
    states: {
      filling: { on: { CoinFull: 'full' } },
      full: { clip: motion.together([motion.shown(true, 'FullMark'), motion.pop(0.3, 0, 'FullMark'), motion.shake(14, 0.5, 6, 'Bank')]),
              next: 'stayFull' },
      stayFull: { clip: motion.shown(true, 'FullMark'), hold: true, on: { '!CoinFull': 'filling' } },
    },
  },
  components: [
    if part.type == 'Animator' then part { graph+: { parameters+: { CoinFull: false }, layers+: [full] } } else part
    for part in super.components
  ],
};

local parrot = w.image('Parrot', 'UIPiggyBank/Parrot', [140, 200]) + w.at(330, 20) + {
  components+: [motion.figure({
    fly: motion.together([motion.clip('offset', [[0, [260, 240]], [0.7, [0, 0], 'OutQuad']]), motion.wobble(10, 0.7, 3)]),
    victory: motion.together([motion.hop(30, 0.5), motion.pause(0.6)]) + { loop: true },
    failed1: motion.together([motion.wobble(16, 0.6, 4), motion.clip('offset.y', [[0, 0], [0.6, -12, 'OutQuad']])]),
    failed2: motion.sway(6, 2.4),
  })],
};

{
  'UIPiggyBank_Buy.template': w.window([
    w.dialog('Body', 'UIPiggyBank_Title', [
      w.group('Top', [
        bank([w.text('Full', 'UIPiggyBank_Full', w.theme.outlined(44, '#B8161F'), [240, 60]) + w.at(0, -150) + w.over('PiggyBank_Open'),
              w.text('NotFull', 'UIPiggyBank_NotFull', 'caption', [240, 50]) + w.at(0, -150)]),
        w.image('PiggyBank_Open_Door', 'UIPiggyBank/Deposit_1_Open', 120) + w.pin('topRight', -10, -10) + w.hidden,
        w.image('Box_Close', 'UIPiggyBank/Deposit_1_Close', 120) + w.pin('topLeft', 10, -10) + w.hidden,
        w.roundButton('HelpBtn', 'help', 'blue', 96) + w.pin('topRight', -24, -56),
      ], [760, 360]),
      coins(),
      w.paragraph('HintText', null, 760),
    ], buttons=[
      w.group('CanBuy', [w.button('BuyBtn', 'UIPiggyBank_Open', 'green', [400, 132])], [400, 132]),
      w.group('NotCanBuy', [w.button('NotBuyBtn', 'UIPiggyBank_Open', 'grey', [400, 132])], [400, 132]) + w.hidden,
    ], width=900),
  ]),

  'UIPiggyBank_Help.template': w.window([
    w.dialog('Body', 'UIPiggyBank_Help_Title', [
      w.group('Multiplier', [
        w.image('HelpCoin', 'UIProps/Item_Coin', 120) + w.at(-70, 0),
        w.text('MutiTimes', null, w.theme.outlined(72), [200, 100]) + w.at(90, 0),
      ], [400, 140]),
      w.paragraph('Desc', 'UIPiggyBank_Help_Desc', 720),
    ], width=860),
  ]),

  'UIPiggyBank_LevelUp.template': w.window([
    w.dialog('Body', 'UIPiggyBank_LevelUp_Title', [
      w.group('Tiers', [
        w.image('PiggyBank_Old', 'UIPiggyBank/Deposit_1', [220, 196]) + w.at(-230, 0),
        w.image('PiggyBank_Close_Old', 'UIPiggyBank/Deposit_1_Close', 90) + w.at(-140, -90),
        w.image('Arrow', w.theme.sprite('Mark', 'arrowRight'), 110),
        w.image('PiggyBank_New', 'UIPiggyBank/Deposit_2', [260, 232]) + w.at(230, 0) + w.pulsing(),
        w.image('PiggyBank_Close_New', 'UIPiggyBank/Deposit_2_Close', 90) + w.at(330, -100),
      ], [760, 280]),
    ], buttons=[w.button('Close', 'Confirm', 'green')], close=null, width=900),
  ]),

  'UIPiggyBank_StageWin.template': withCoinFull(w.window([
    w.dialog('Body', 'UIPiggyBank_StageWin_Title', [
      w.group('Top', [
        bank([w.mark('FullMark', 'tick', 90) + w.pin('topRight', -20, -20) + w.hidden]),
        parrot,
      ], [760, 320]),
      coins(),
    ], width=900),
  ])),
}
