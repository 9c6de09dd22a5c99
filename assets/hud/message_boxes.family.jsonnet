local w = import 'widgets.libsonnet';

// The text has what the plate leaves beside its icon, less a margin at either end, and shrinks to fit it.
local choice(side, glyph, words, paint, width=380) = w.plate(side + 'Btn', [
  w.icon(side + 'BtnSprite', glyph, 76),
  w.text(side + 'BtnLabel', words, w.on(paint, 50), [260, 80]) + w.snug(width - 76 - 10 - 2 * 24),
], paint, [width, 132]);

local box(content, yes) = w.window([
  w.dialog('Body', null, content + [w.paragraph('MessageLabel', width=760), w.space(10)], close=null, width=920, buttons=[
    w.group('Buttons', [
      choice('Left', 'cross', 'Cancel', 'orange') + w.at(-205, 0),
      yes + w.at(205, 0),
      w.button('MidBtn', 'UIMessageBox_OK') + w.at(0, 0),
    ], [790, 132]),
  ]),
]);

{
  'UIMessageBox.template': box([w.space(10)], choice('Right', 'tick', 'Confirm', 'green')),
  'UIMessageBox_ADS.template': box(
    [w.group('Offer', [w.rays(size=330), w.image('Coins', 'UIHud/FreeCoins', 220)], 220)],
    choice('Right', 'video', 'UIMessageBox_Watch', 'green'),
  ),
}
