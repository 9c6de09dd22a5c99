// The daily board of seven boxes, and the reward box that many features open.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

// A box of the board: its picture takes the taps, its label names the day.
// Days that are not today cannot be tapped, but keep their colours.
local box(name, sprite, size) = w.image(name, 'UIDailyReward/' + sprite, size) + w.clickable
  + { control+: { greyWhenLocked: false } }
  + w.holding(w.sliced('panel', 'UIDailyReward/DailyBonus_label_1', [190, 62], [
    w.text('day', null, w.theme.outlined(34, w.theme.ink) + { color: '#7D4838', outline: 0, shadow: [0, 0] }, [170, 52]),
  ]) + w.pin('bottom', 0, 14))
  + w.with('Animator', { graph: motion.reactions(
    once={ move_in: motion.pop(0.35), move_out: motion.popOut(0.2) },
    lasting={ move: motion.together([motion.pulse(1.08, 1), motion.wobble(5, 1)]) },
  ) });

local rewardRow(name) = w.row(name, [], gap=30) + w.size(900, 170);

{
  'UIDailyReward.template': w.window([
    w.dialog('Body', 'UIDailyReward_Title', [
      w.paragraph('Hint', 'UIDailyReward_Hint', width=1280),
      w.group('Boxes', [
        w.grid('1to6', [], columns=3, cell=[270, 330], gap=16) + w.at(-230, 0),
        box('gift7', 'DailyBonus_giftbag_big', 380) + w.at(430, 20),
      ], [1400, 680]),
    ], width=1500, close=null),
    w.group('Templates', [box('template', 'DailyBonus_giftbag', 230)], 10) + w.at(0, -2000),
    w.group('ArrowPos', [w.image('Arrow', 'UIDailyReward/DailyBonus_arrow', [64, 60]) + w.at(0, 146)
                         + w.playing(motion.bob(14, 0.9))], 10),
  ]),

  'UIDailyRewardOPen.template': w.window([
    w.dialog('Body', false, [
      w.group('BoxArea', [
        w.rays('BoxLight', 560) + w.at(0, 20),
        w.image('Box (1)', null, [280, 60]) + w.at(0, -100),
        w.image('Box', null, [240, 180]) + w.at(0, -20),
        w.image('Box (2)', null, [260, 150]) + w.at(0, 84),
      ], [900, 330]),
      rewardRow('Items'),
      rewardRow('Items_Double'),
      w.paragraph('Reason', null, 860) + w.hidden,
    ], width=1000, close='Close', buttons=[
      // While the reward can still be doubled, the plain collect stands beside the double offer and goes with it; once
      // doubled, the one collect button takes their place.
      w.group('NormalBtnGroup', [
        w.button('DoubleBtn', 'UIDailyReward_Double', 'orange', icon='Theme/Icon_plus') + w.at(210, 0)
        + w.holding(w.button('NormalBtn', 'UIDailyReward_Collect') + w.at(-420, 0)),
        w.button('NormalBtn1', 'UIDailyReward_Collect') + w.at(0, 0),
      ], [840, 132]),
    ]) + w.holding(w.ribbon('TitleRibbon', null, 720, label='TitleText') + w.pin('top', 0, -22)),
    // A booster that the player's levels cannot use yet wears a lock and the level that unlocks it, above its icon.
    w.group('Templates', [w.item('template', null, null, 150) + w.holding(w.group('Locked', [
      w.mark('Lock', 'lock', 56) + w.pin('topLeft', -4, -30),
      w.text('Text', null, w.theme.outlined(32), [200, 44]) + w.pin('top', 0, 30),
    ], 150) + w.at(0, 0) + w.hidden)], 10) + w.at(0, -2000),
  ], cues={
    click: motion.together([
      motion.clip('offset.y', [[0, 0], [0.25, 90, 'OutQuad']], 'Box (2)'),
      motion.fadeOut(0.25, 'Box (2)'),
      motion.punch(1.2, 0.3, 'Box'),
    ]),
  } + {
    ['double%d' % n]: motion.together([motion.pop(0.35, 0, 'Items_Double'), motion.punch(1.15, 0.3, 'Items')])
    for n in std.range(1, 8)
  }),
}
