// The version-update invitation and its reward, and the gift box that the HUD offers.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local entries = w.row('Items', [], gap=30) + w.size(760, 170);
local templates(entry) = w.group('Templates', [entry], 10) + w.at(0, -3000);

{
  'UIVersionUpdate.template': w.window([
    w.dialog('Body', 'UIVersionUpdate_Title', [
      w.image('Icon', 'Theme/Icon_download', 150) + w.tint('#2384E0'),
      w.paragraph('Hint', 'UIVersionUpdate_Hint', 760),
      w.well('Rewards', [800, 200], [entries + w.at(0, 0)]),
    ], buttons=[w.button('OKBtn', 'UIVersionUpdate_Update', icon='Theme/Icon_download')]),
    templates(w.item('template', null, null, 150)),
  ]),

  'UIVersionUpdateGetReward.template': w.window([
    w.dialog('Body', 'UIVersionUpdate_RewardTitle', [
      w.paragraph('Hint', 'UIVersionUpdate_Thanks', 760),
      w.group('Gifts', [w.rays('Rays', 480) + w.at(0, 0), entries + w.at(0, 0)], [800, 220]),
    ], close=null, buttons=[w.button('OKBtn', 'UIDailyReward_Collect')]),
    templates(w.item('template', null, null, 150)),
  ], cues={
    get_reward: motion.together([motion.popOut(0.25, 0, 'OKBtn'), motion.shown(false, 'OKBtn')]),
  }),

  'UIGameGiftBox.template': w.window([
    w.dialog('Body', false, [
      w.group('Top', [
        w.image('Box', 'UIDailyReward/DailyBonus_giftbag', 220) + w.at(-230, 0),
        w.text('GiftBox_Name', null, 'heading', [420, 70]) + w.at(110, 40),
        w.pill('CoinLine', 'UIProps/Item_Coin', 'GiftBox_Coin', 300) + w.at(110, -40),
      ], [820, 220]),
      w.well('Goods', [820, 220], [w.row('ItemsRoot', [], gap=20) + w.size(780, 180) + w.at(0, 0)]),
    ], width=940, buttons=[w.button('GiftBoxBtn', 'UIGameGiftBox_Get', size=[400, 132])])
    + w.holding(w.badge('Off', null, 'red', 'OffPercent', [170, 90]) + w.pin('topLeft', 40, -30)
                + w.playing(motion.wobble(6, 1.2, 3))),
    templates(w.item('Item_templete', null, null, 140, icon='Item')),
  ]),
}
