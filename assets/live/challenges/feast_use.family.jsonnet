// The feast's plate beside the board, which serves its boosters at the start of a level.
local w = import 'widgets.libsonnet';

local slots(level) = w.group(std.toString(level), [
  w.image('%d_%d' % [level, k], 'UIProps/Item_Coin', 84) + w.at(-90 + 90 * (k - 1), 150)
  for k in std.range(1, 3)
], [300, 120]) + w.hidden;

{
  'UIFeastUse.template': w.window(dim=false, motion='drop', children=[
    w.group('Plate', [
      w.glow('PlateGlow', 380),
      w.image('Cover', 'UIFeast_Use/Dinnerplate1_Close', [320, 282]) + w.at(0, -20),
      slots(1), slots(2), slots(3),
      w.text('Caption', 'UIFeast_Title', w.theme.outlined(46), [360, 60]) + w.at(0, -150) + w.over('Cover'),
    ], [400, 380]),
  ]),
}
