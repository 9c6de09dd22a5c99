// Every part of the widget library on two pages: `quessel-dev show SamplerControls`, and SamplerSurfaces.
local w = import 'widgets.libsonnet';
local say = w.developerText;

local level = w.dialog('Level', say('Level 12'), [
  w.text('Caption', say('Collect'), 'caption'),
  w.well('Targets', [660, 190], [
    w.item('Stars', words=say('30')),
    w.item('Locks', 'Theme/Mark_lock', say('x11')),
    w.item('Clocks', 'Theme/Mark_clock', digits=true),
  ]) + w.asRow(40),
  w.paragraph('Hint', say('Start with a <color=#E03E3E>booster</color> and clear the café terrace before noon!')),
  w.spread('Boosters', [
    w.tile(glyph, 150, [
      w.mark('Icon', glyph, 110) + w.at(0, 6),
      w.badge('Count', say(std.toString(std.length(glyph) * 2)), over='Icon') + w.pin('bottomRight', -10, 16),
    ])
    for glyph in ['star', 'video', 'plus']
  ], 180),
], width=840, buttons=[
  w.button('LongBtn', say('Einstellungen öffnen'), 'orange', [320, 132]),
  w.button('PlayBtn', say('Play'), icon='Theme/Icon_video'),
]);

local settings = w.dialog('Settings', say('设置 Настройки'), [
  w.row('Rounds', [
    w.roundButton(each[0], each[0], each[1])
    for each in [['gear', 'blue'], ['music', 'green'], ['sound', 'purple'], ['home', 'orange'], ['help', 'teal']]
  ]),
  w.row('Switches', [
    w.switch('Music', true),
    w.switch('Sound'),
    w.checkbox('Terms', say('I agree'), true, size=[260, 68]),
  ]),
  w.bar('Progress', value=0.6, label='Detail'),
  w.slider('Volume', value=0.3),
  w.input('Name', say('Your name')),
  w.row('Tabs', [
    w.tab('First', say('مرحبا 12'), true, 'Tabs'),
    w.tab('Second', say('레벨 レベル'), false, 'Tabs'),
    w.button('Locked', say('Locked'), size=[220, 96]) + { control+: { interactable: false } },
  ]) + w.toggleGroup(),
  w.row('Pills', [w.timer('Timer'), w.pill('Coins', words=say('2,000'))], 40),
], width=880, close=null);

local list = w.panel('List', [520, 600], paint='purple', children=[
  w.scroll('Scroll', [440, 490], w.column('Rows', gap=8, children=[
    w.card('Row%d' % i, [420, 140], [
      w.text('Name', say('Row %d' % i), 'heading', [200, 70]),
      w.link('More', width=140),
    ]) + w.asRow()
    for i in std.range(1, 6)
  ])),
]);

{
  'SamplerControls.template': w.window(
    [level + w.at(-470, 0), settings + w.at(470, -20)],
    closes=['move_out_play'],
    cues=['item1'],
    firstStepAfter=['item1'],
  ),
  'SamplerSurfaces.template': w.window(motion='rise', children=[
    w.rays(),
    w.glow(),
    w.medal('Medal', 240, [w.mark('Star', 'star', 170)]),
    w.text('Hero', say('Well done!'), 'hero', [800, 150]) + w.at(0, 400),
    w.text('Big', say('18'), 'big', [300, 150]) + w.at(-620, 400),
    w.text('Hint', say('Tap to continue'), 'light') + w.pin('bottom', 0, 100) + w.pulsing(),
    w.bubble('Greeting', [420, 180], [w.text('Words', say('Hello there, neighbour!')) + w.fill(30)]) + w.at(-620, 170),
    w.bubble('Left', [320, 160], tail='left') + w.at(-620, -80),
    w.bubble('Top', [200, 140], tail='top') + w.at(-760, -300),
    w.bubble('Right', [200, 140], tail='right') + w.at(-520, -300),
    w.toast('Toast', [600, 110], [w.text('Words', say('Not enough coins'), 'light') + w.fill(20)]) + w.at(0, -300),
    list + w.at(640, 100),
    w.dial('Dial', amount=0.7) + w.at(520, -320),
    w.spinner() + w.at(740, -320),
    w.clock('Clock', 56, set='gold') + w.at(520, -470),
  ]),
}
