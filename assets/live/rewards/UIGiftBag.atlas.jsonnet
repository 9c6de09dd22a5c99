// The boxes of the reward window, by number: "GiftBag_N" is the body, with "_Top" and "_Bottom". Number 0 is the
// everyday box, 1 the seventh day, 5 the welcome gift, and 3 on the rewards of challenge stages.
local gifts = import 'gifts.libsonnet';
local k = import 'board/art/kit.libsonnet';

local boxes = [
  [k.purple, k.gold],
  [k.gold, k.red],
  [k.red, k.gold],
  [k.blue, k.gold],
  [k.leaf, k.yellow],
  [k.pink, k.purple],
  [k.teal, k.gold],
  [k.orange, k.purple],
  [k.salmon, k.gold],
  [k.purple, k.teal],
  [k.red, k.yellow],
  [k.gold, k.blue],
];

{
  scale: 1.5,
  sprites: k.merge([
    {
      ['GiftBag_%d' % n]: k.sprite(gifts.body(boxes[n][0], boxes[n][1]), [240, 180]),
      ['GiftBag_%d_Top' % n]: k.sprite(gifts.lid(boxes[n][0], boxes[n][1]), [260, 150]),
      ['GiftBag_%d_Bottom' % n]: k.sprite(gifts.shadow, [280, 60]),
    }
    for n in std.range(0, std.length(boxes) - 1)
  ]),
}
