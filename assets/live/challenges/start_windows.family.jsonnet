// The start windows of the feast and of the sandwich run.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local playButton = w.button('OKBtn', 'UISandwich_Play', 'green', [400, 132], label='PlayTxt');

local layers = ['Bread', 'Bacon', 'Cheese', 'Tomatoes', 'Eggs', 'Lettuce', 'Bacon', 'Cheese', 'Tomatoes', 'Eggs', 'Lettuce', 'Bread'];

{
  'UIFeastChallengeStart.template': w.window([
    w.dialog('Body', 'UIFeastChallengeStart_Title', [
      w.paragraph('Desc', null, 820),
      w.well('RewardRoot', [1080, 300], [
        w.group('SelectEffect', [w.rays('SelectRays', 340), w.glow('SelectGlow', 260)]) + w.at(0, 10) + w.hidden,
        w.group('Offset_1', [], [240, 200]) + w.at(-340, 10),
        w.group('Offset_2', [], [240, 200]) + w.at(0, 10),
        w.group('Offset_3', [], [240, 200]) + w.at(340, 10),
        w.text('Plate1', 'UIFeast_Plate_1', 'caption', [260, 50]) + w.at(-340, -118),
        w.text('Plate2', 'UIFeast_Plate_2', 'caption', [260, 50]) + w.at(0, -118),
        w.text('Plate3', 'UIFeast_Plate_3', 'caption', [260, 50]) + w.at(340, -118),
      ]),
      w.timer('Timer', label='LeftTime', width=340),
    ], buttons=[playButton], width=1180),
  ]),

  'UISandwichChallengeStart.template': w.window([
    w.dialog('Body', 'UISandwichChallengeStart_Title', [
      w.paragraph('Desc', 'UISandwichChallengeStart_Desc', 760),
      w.well('SandwichRoot', [760, 300], [
        w.group('Stack', [
          w.image('Layer%d' % (i + 1), 'UISandwichChallenge_Common/' + layers[i], [220, 48]) + w.at(0, -118 + 21 * i)
          for i in std.range(0, 11)
        ], [240, 300]) + w.at(-150, 0) + { components+: [motion.playing(motion.bob(6, 2.2))] },
        w.item('FinalReward', 'UIGiftBag/Gift-Bag_04', w.literal('12'), 150) + w.at(190, 10) + w.pulsing(),
      ]),
      w.timer('Timer', label='LeftTime', width=340),
    ], buttons=[playButton], width=900),
  ]),
}
