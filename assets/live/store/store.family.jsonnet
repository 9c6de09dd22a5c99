// The coin shop and the story's coin gift.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local pack = w.card('CoinItem', [290, 300], [
  w.image('Pic', null, 140) + w.at(0, 70),
  w.text('CoinNum', null, 'heading', [260, 56]) + w.at(0, -22),
  w.button('BuyBtn', 'UIStore_Get', size=[210, 84]) + w.pin('bottom', 0, 50),
  // As wide as the card allows, for the longer words of some languages.
  w.badge('Tag-Popular', 'UIStore_Popular', 'orange', size=[280, 58]) + w.pin('top', 0, 0) + w.hidden,
  w.badge('Tag-Best', 'UIStore_Best', 'purple', size=[280, 58]) + w.pin('top', 0, 0) + w.hidden,
  w.badge('Tag-Discount', w.literal('-10%'), 'red', size=[110, 58], over='Pic') + w.pin('topRight', -46, -40) + w.hidden,
]);

local giftBox = w.card('GiftBox', [520, 650], [
  // Stretched to its box, so that a long name stays between its ends.
  w.sliced('GiftBox_Ribbon', null, [380, 90]) + w.pin('top', 0, -44),
  w.text('GiftBox_Name', null, w.theme.outlined(40), [300, 60]) + w.pin('top', 0, -40),
  // It cannot grow further without reaching over the ribbon's name.
  w.badge('GiftBox_Hot', 'UIStore_Hot', 'red', size=[170, 66]) + w.pin('topRight', -20, -20),
  w.pill('CoinLine', 'UIProps/Item_Coin', 'GiftBox_Coin', 300) + w.pin('top', 0, -160),
  // Left-aligned, so that a lone last item can be moved to the middle.
  w.grid('ItemsRoot', [], columns=2, cell=[170, 150], gap=16) + w.size(380, 320) + w.at(0, -40)
  + { layout+: { align: [0, 1] } },
  w.button('GiftBox_Btn', 'UIStore_Get', size=[300, 110]) + w.pin('bottom', 0, -10),
]);

{
  'UIStore.template': w.window([
    w.panel('Body', [1640, 920], [
      w.ribbon('TitleRibbon', 'UIStore_Title', 720) + w.pin('top', 0, -22),
      w.group('Packs', [pack + w.at(-320, 170)], [960, 700]) + w.at(-300, -40),
      giftBox + w.at(520, -40),
      w.group('WallRoot', [w.button('WallBtn', 'UIStore_Wall', 'blue', [320, 100], icon='Theme/Icon_video')],
              [320, 100]) + w.pin('bottomLeft', 200, 50) + w.hidden,
      w.closeButton(),
    ]) + w.blocking,
    w.group('Templates', [w.item('Item_templete', null, null, 140, icon='Item')], 10)
    + w.at(0, -3000),
  // The close button stands out past the panel's corner.
  ], width=1700),

  'UIStoryAddCoin.template': w.window([
    w.dialog('Body', 'UIStoryAddCoin_Title', [
      w.group('CoinRoot', [w.rays('Rays', 420), w.image('Coins', 'UIStore/BankGlod-3', 240)], [400, 280]),
      w.text('GoldTxt', null, 'heading', [400, 70]),
    ], width=760, close=null, buttons=[w.button('GetBtn', 'UIDailyReward_Collect')]),
    w.group('CoinFrom', [], 10),
  ]),
}
