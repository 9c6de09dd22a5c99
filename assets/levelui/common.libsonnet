// Parts that several level windows share.
local w = import 'widgets.libsonnet';

{
  // A holder of a live feature's panel that the window moves with the screen's right edge: the window places the
  // holder itself at the centre of a wide screen's extra width, so its panel sits `inset` in from the design's edge.
  rightHolder(root, offset, inset, y):: w.group(root, [w.group(offset, [], 10) + w.at(960 - inset, 0)], 10) + w.at(0, y),

  // The same at the left edge, where the window puts the holder a little inside the screen: its panel reaches `reach`
  // to the right of it, so that the whole of it shows.
  leftHolder(root, offset, reach, y):: w.group(root, [w.group(offset, [], 10) + w.at(reach, 0)], 10) + w.at(-920, y),

  // Four boards of targets: board k holds the cells "Item1" to "Item" + (k + 1), side by side. `cell` makes one.
  targetBoards(cell, step=170)::
    w.group('TargetItem', [
      w.group('Board%d' % k, [
        cell('Item%d' % i) + w.at(step * (i - 1) - step * k / 2, 0)
        for i in std.range(1, k + 1)
      ], [step * (k + 1), 180]) + w.at(0, 0) + w.hidden
      for k in std.range(0, 3)
    ], [4 * step, 180]),

  // A target with its picture and count in digits.
  countCell(name):: w.group(name, [
    w.texture('Icon', null, 110) + w.at(0, 16),
    w.texture('Shadow', null, 110) + w.at(4, 10) + w.hidden,
    w.digits('Num', 44, 3, 'white', 'Right') + w.pin('bottomRight', -6, 14),
  ], [150, 150]),

  // A target with what was done of it and a tick or a cross.
  progressCell(name):: w.group(name, [
    w.texture('Icon', null, 104) + w.at(0, 34),
    w.image('Select', null, 56) + w.pin('topRight', -8, -8),
    w.group('Num', [
      // The counts end and start clear of the slash's own box.
      w.text('NumCurrent', null, w.theme.text.count + { fontSize: 40, align: 'Right' }, [96, 52]) + w.pin('center', -64, 0),
      w.text('Slash', w.literal('/'), w.theme.text.count + { fontSize: 40 }, [30, 52]) + w.at(0, 0),
      w.text('NumTarget', null, w.theme.text.count + { fontSize: 40, align: 'Left' }, [96, 52]) + w.pin('center', 64, 0),
    ], [224, 56]) + w.pin('bottom', 0, 24) + w.leftToRight,
  ], [160, 170]),

  // The give-up confirmation of the out-of-moves and quit windows: the chef says it, from beside the panel, so that
  // the title and the targets stay in view. It goes in the chef's group, which the window moves down to the screen's
  // bottom when it shrinks to a narrow screen's width; narrow enough to fit between the screen's edge and the panel
  // there too, with the numbers under the words.
  confirm():: w.group('Confirm', [
    w.bubble('ConfirmBubble', [350, 290], [
      w.paragraph('NormalText', 'UIGiveUpConfirm_Normal', 310, 'body', 250) + w.at(0, 0) + w.hidden,
      w.group('EnergyLotteryText', [
        w.paragraph('EnergyLotteryHint', 'UIGiveUpConfirm_Lottery', 310, 'body', 210) + w.pin('top', 0, -90),
        // The bolt says what the number counts: the same bolt as the wheel's energy.
        w.row('EnergyLotteryCount', [
          w.image('EnergyLotteryBolt', 'UIEnergyLottery/Energy', 60),
          w.text('EnergyLotteryNum', null, w.theme.text.count + { align: 'Left' }, [200, 60]) + w.snug(200),
        ], gap=8) + w.pin('bottom', 0, 34),
      ], [310, 250]) + w.at(0, 0) + w.hidden,
      w.group('ConsencutivePassText', [
        w.paragraph('ConsencutivePassText_Text', null, 310, 'body', 250) + w.at(0, 0),
      ], [310, 250]) + w.at(0, 0) + w.hidden,
      w.group('FeastText', [
        w.paragraph('FeastHint', 'UIGiveUpConfirm_Feast', 310, 'body', 210) + w.pin('top', 0, -90),
        w.text('FeastNum', null, w.theme.text.count, [200, 60]) + w.pin('bottom', 0, 34),
      ], [310, 250]) + w.at(0, 0) + w.hidden,
    ], tail='bottom', shift=30) + w.at(0, 0),
  ], [350, 290]) + w.at(-30, 510) + {
    components+: [{ type: 'Animator', graph: {
      start: 'hidden',
      states: {
        hidden: { clip: { tracks: { 'ConfirmBubble:active': false } } },
        shown: { clip: { tracks: { 'ConfirmBubble:active': true, 'ConfirmBubble:stretch': [[0, 0.6], [0.3, 1, 'OutBack']] } } },
        red: { clip: { tracks: { 'ConfirmBubble:active': true, 'ConfirmBubble:offset.x': [[0, -14], [0.1, 14], [0.2, -8], [0.3, 0]] } } },
      },
      any: { move_in: 'shown', move_in_red: 'red' },
    } }],
  },
}
