local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local street(name) = w.texture(name, 'Street', [2600, 1080]);
local mask = w.solid('Mask', w.theme.night) + w.blocking;

// Code sets the width of "LoadingBar".
local bar(width) = w.sliced('Bar', w.theme.sprite('Bar'), [width + 14, 60], [
  w.sliced('LoadingBar', w.theme.sprite('BarFill', 'green'), [width, 46]) + w.pivot('left') + w.pin('left', 7),
]);

local awningUp = [0, 1320];
local curtain = {
  start: 'waiting',
  states: {
    waiting: { clip: motion.shown(false, 'Awning'), on: { move_in: 'lowering' } },
    lowering: { clip: motion.slideIn(awningUp, 0.2, 'OutCubic', 'Awning'), next: 'idle' },
    idle: { on: { move_out: 'raising' } },
    raising: { clip: motion.slideOut(awningUp, 0.25, 'InCubic', 'Awning'), next: 'close' },
    close: { clip: motion.shown(false, 'Awning') },
  },
};

// Without its fade in, for a window that has shown nothing yet: the start-up's screen, whose fade from the clear colour
// would only keep the player waiting.
local appear = { tracks: { 'WindowBack:alpha': [[0, 1]], 'WindowFront:alpha': [[0, 1]] } };

{
  'UILoading.template': w.window(dim=false, motion='fade', opens={ appear: appear }, children=[
    mask,
    street('LoadingBG'),
    w.solid('DarkBG', w.theme.night) + w.fill(),
  ]) + w.with('Canvas', { overrideSorting: true, order: 180 }),

  // Under the other windows at first, so that a message can show over it. It is made before it is put under the
  // windows' root, so it must not fit itself to the screen as a canvas of its own would: it would then stand twice
  // the screen's size, with the hint and the bar pinned to its edges out of sight.
  'UILoadMap.template': w.layer('UILoadMap', [
    mask,
    street('Street'),
    w.toast('Hint', [1300, 110], [w.text('TipsEN', null, { fontSize: 38, color: '#FFFFFF' }, [1220, 96])])
    + w.pin('top', 0, -110),
    bar(900) + w.pin('bottom', 0, 66) + w.holding(w.text('TextLoading', null, w.theme.outlined(34), [400, 50])),
  ]) + w.with('Canvas', { overrideSorting: true, order: 99, fitScreen: false }),

  'UILoadingGame.template': w.layer('UILoadingGame', [
                              w.dim('Shield', '#00000000'),
                              w.texture('Awning', 'Awning', [2700, 1300]) + w.at(0, -90) + w.holding(
                                w.medal('Badge', 300, [w.image('Star', 'UIHud/Star', 240) + w.pulsing(1.1, 0.8)]) + w.at(0, 90)
                              ),
                            ]) + w.with('Canvas', { overrideSorting: true, order: 250 }) + w.with('Animator', { graph: curtain })
                            + w.with('UILoadingGame'),

  'UIDownload.template': w.window([
    w.dialog('Body', 'UIDownload_Title', [
      w.image('Cloud', 'UIHud/Download', 200),
      w.paragraph('Hint', 'UIDownload_Content'),
      bar(660) + w.holding(w.text('LoadingProgress', null, w.theme.outlined(34), [500, 50])),
      w.text('TextLoading', null, 'small'),
    ], close=null),
  ]),
}
