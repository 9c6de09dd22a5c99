// The hearts refill window, the booster tip and the buy-booster window.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local count = w.theme.text.count;

local hearts = w.window(closes=['move_out_play'], children=[
  w.dialog('Body', false, [
    w.text('TitleLabel', null, 'heading', [700, 70]),
    w.group('HeartArt', [
      w.glow('MainBg', 220, '#FF9B8A'),
      // The heart's shadow on the panel, under it.
      w.glow('BottomBg', [280, 70], '#9C6A3D88') + w.at(0, -86),
      w.image('HeartBig', 'UIHud/Heart', 180) + w.at(0, 0) + { components+: [motion.playing(motion.pulse(1.06, 1.4))] },
      w.image('HeartPlus', w.theme.sprite('Round', 'green'), 70) + w.pin('topRight', -200, -40)
      + w.holding(w.icon('Glyph', 'plus', 44)),
      w.image('HeartFree', 'UIHud/HeartInfinite', 150) + w.pin('topRight', -170, -30) + w.hidden,
    ], [700, 190]),
    w.group('Countdown', [
      w.text('NextHeartTimeText', null, 'caption', [420, 50]) + w.pin('left', 230, 0),
      w.text('HeartTime', null, 'heading', [200, 60]) + w.pin('right', -120, 0),
    ], [700, 60]),
    w.paragraph('Hint', null, 700),
    w.group('ButtonGroup', [
      w.plate('FullHeartBtn', [
        w.group('FillByCoin', [
          w.text('FillByCoinLabel', 'UINoMoreHeatRefill', w.on('green', 46), [200, 70]) + w.pin('center', -80, 0),
          w.image('CoinIcon', 'UIHud/Coin', 60) + w.pin('center', 50, 0),
          w.text('CoinNum', null, w.on('green', 46), [120, 70]) + w.pin('center', 130, 0),
        ], [380, 110]),
        // As the coin face says its price in coins, this one says it in the heart items it uses, with how many the
        // player holds on the item's corner.
        w.group('FillByItem', [
          w.text('FillByItemLabel', null, w.on('green', 46), [200, 70]) + w.pin('center', -80, 0),
          w.image('ItemIcon', 'UIProps/Item_AddOneHeart', 64) + w.pin('center', 50, 0)
          + w.holding(w.badge('Owned', null, 'red', 'ItemNum', [68, 70]) + w.pin('topRight', 6, 4)),
          w.text('ItemCost', null, w.on('green', 46), [120, 70]) + w.pin('center', 130, 0),
        ], [380, 110]) + w.hidden,
      ], 'green', [420, 132]),
    ], [440, 140]),
    w.group('ADSGroup', [
      w.button('ADSBtnEnable', 'UINoMoreHeatVideo', 'blue', [420, 120], icon=w.theme.sprite('Icon', 'video')),
      w.plate('ADSBtnDisable', [
        w.image('ClockIcon', w.theme.sprite('Icon', 'clock'), 60),
        w.text('ADSTime', null, w.on('grey', 44), [220, 70]) + w.snug(240),
      ], 'grey', [420, 120]) + w.hidden,
    ], [440, 130]),
  // Short enough that the panel need not shrink to the screen's height, which would shrink its texts with it.
  ], width=860, gap=14, buttons=[w.button('PlayBtn', 'UINoMoreHeatPlay', 'green', [300, 120])]),
]);

local boosterTip = w.window(children=[
  w.dialog('Body', 'UIBoosterTip_Title', [
    w.group('BuyRoot', [
      w.image('Bombs', 'UIProps/ItemPreGame_AddBomb', 200) + w.at(0, 40),
      w.badge('Three', w.literal('X3'), 'orange', size=[110, 70], over='Bombs') + w.pin('center', 160, -10),
      w.plate('BuyBtn', [w.image('CoinIcon', 'UIHud/Coin', 64), w.text('ItemPrice', null, w.on('green', 54), [160, 80])
                         + w.snug(180)], 'green', [340, 132]) + w.pin('bottom', 0, 70),
    ], [700, 360]),
    w.group('UseRoot', [
      w.image('UseItemIcon', null, 200) + w.at(0, 40),
      w.button('UseBtn', 'UIBoosterTip_Use', 'green', [340, 132]) + w.pin('bottom', 0, 70),
    ], [700, 360]) + w.hidden,
    w.paragraph('DescBottom', null, 720),
    w.space(20),
  ], width=860),
]);

local getItem = w.window(children=[
  w.dialog('Body', false, [
    w.ribbon('Title', null, 700, label='Label'),
    w.group('Offer', [
      w.glow('Glow', 360) + w.at(0, 0),
      w.image('ItemIcon', null, 220) + w.at(0, 0),
      w.badge('Three', w.literal('X3'), 'orange', size=[110, 70], over='ItemIcon') + w.pin('center', 110, -70),
    ], [700, 280]),
    w.paragraph('ItemDesc', null, 720),
    w.space(20),
  ], width=860, buttons=[
    w.plate('BuyBtn', [w.image('CoinIcon', 'UIHud/Coin', 64), w.text('ItemPrice', null, w.on('green', 54), [160, 80])
                       + w.snug(180)], 'green', [340, 132]),
  ]),
]);

{
  'UINoMoreHearts.template': hearts,
  'UIBoosterTip.template': boosterTip,
  'UIGetItem.template': getItem,
}
