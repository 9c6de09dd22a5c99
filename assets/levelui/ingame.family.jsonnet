// The widgets beside the board: the top bar, the booster bar, the menu, the banners and the ad bubble.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local ui(name) = 'UIInGame/' + name;

// One target: its picture and what is still missing.
local target(name) = w.group(name, [
  w.texture('CollectImg', null, 92) + w.pin('left', 56, 0),
  w.digits('CollectNum', 54, 3, 'ink', 'Left') + w.pin('left', 118, 0),
  w.mark('Done', 'tick', 56) + w.pin('right', -30, 0) + w.hidden,
], [230, 100]) + {
  components+: [motion.player({
    CollectWait: motion.pop(0.25),
    CollectOnce: motion.punch(1.2, 0.25, 'CollectImg'),
    CollectCompleted: motion.together([motion.shown(false, 'CollectNum'), motion.shown(true, 'Done'),
                                       motion.pop(0.3, 0.4, 'Done')]),
  })],
};

// Group n holds a frame as its child 0 and then n targets, one under the other. Three or four are drawn smaller, so
// that the column stays inside its well.
local targets(n) = w.group('Collect%d' % n, [w.space(0) + { name: 'Frame' }] + [
  target('Slot%d' % i) + w.at(0, 55 * (n - 1) - 110 * (i - 1))
  for i in std.range(1, n)
], [230, 110 * n]) + w.hidden + { scale: [[1, 1, 1], [1, 1, 1], [0.86, 0.86, 1], [0.66, 0.66, 1]][n - 1] };

local hidden(name) = w.text(name, null, 'small', [200, 40]) + w.hidden;

// The widgets beside the board keep their size down to a screen this wide; the board makes room for them.
local besideBoard = 1440;

local head = w.window(dim=false, motion='fromLeft', width=besideBoard, cues={
  step_add: motion.punch(1.3, 0.35, 'WindowFront/Panel/MoveStep'),
  step_few: motion.together([motion.shake(12, 0.5, 6, 'WindowFront/Panel/MoveStep')]),
  use_step: motion.punch(1.2, 0.3, 'WindowFront/Panel/MoveStep'),
  step_failed: motion.squash(0.2, 0.4, 'WindowFront/Panel/MoveStep'),
}, children=[
  w.panel('Panel', [330, 600], [
    // Wide enough for the longest word for a level at a readable size.
    w.ribbon('LevelRibbon', null, 350, label='LevelTxt', oneLine=true, ends=78) + w.pin('top', 15, 12),
    w.group('TopBar_OrderChallenge', [
      w.ribbon('OrderRibbon', null, 300, 'orange', label='LevelTxt_OrderChallenge', oneLine=true),
    ], [300, 150]) + w.pin('top', 0, 12) + w.hidden,
    w.group('TopBar_ConsencutivePass', [
      w.ribbon('PassRibbon', null, 300, 'purple', label='LevelTxt_ConsencutivePass', oneLine=true),
    ], [300, 150]) + w.pin('top', 0, 12) + w.hidden,
    w.text('MovesCaption', 'UIGameHead_Moves', 'caption', [260, 50]) + w.pin('top', 0, -108),
    w.digits('MoveStep', 120, 2, 'teal') + w.pin('top', 0, -200),
    w.well('CollectBoard', [270, 290], [
      w.group('TargetObjs', [targets(n) for n in std.range(1, 4)], [230, 280]) + w.at(0, 0),
      w.group('CollectGold', [
        w.sliced('BG', w.theme.sprite('Well'), [250, 120]) + w.at(0, 0) + w.hidden,
        w.image('Obj_Coin', 'UIHud/Coin', 92) + w.pin('left', 52, 0),
        w.image('Obj_ConsencutivePass', ui('PassScore'), 92) + w.pin('left', 52, 0) + w.hidden,
        // Its left edge just clear of the coin's right one.
        w.group('Num', [w.digits('CollectNum', 58, 5, 'ink', 'Left') + w.pin('left', 0, 0)], [120, 70])
        + w.pin('left', 170, 0),
      ], [250, 120]) + w.hidden + { components+: [motion.scaleTweener(1.25, 1, 0.25) + { enabled: false }] },
    ]) + w.pin('bottom', 0, 180) + {
      components+: [motion.player({
        Target2Coin: motion.together([motion.shown(true, 'TargetObjs'), motion.shown(false, 'CollectGold')]),
        Target2Coin2: motion.together([motion.shown(false, 'TargetObjs'), motion.shown(true, 'CollectGold'),
                                       motion.pop(0.3, 0.5, 'CollectGold')]),
      })],
    },
  ]) + w.pin('center', 190, 130),
  w.group('EnergyBoard', [
    w.group('EnergyItemGroup', [
      w.medal('EnergyBgGroup', 190, [
        w.dial('EnergyProgress', 176, amount=0.15) + w.at(0, 0) + { image+: { sprite: ui('EnergyRing'), fill: 'Anticlockwise' } },
        w.image('EnergyIcon', ui('EnergyBomb'), 110) + w.at(0, 0),
        w.group('EnergyFront', [w.image('Needle', ui('Needle'), [20, 70]) + w.at(0, 64)], 10) + w.at(0, 0) + w.hidden,
      ]),
    ], 200) + w.at(0, 0) + {
      components+: [motion.animator({
        parameters: { full: false },
        layers: [
          motion.reactions(once={ small: motion.punch(1.12, 0.2), big: motion.punch(1.3, 0.35) }) + {
            start: 'Normal',
            states+: { Normal: { clip: null } },
          },
          motion.switch('full', motion.pulse(1.1, 0.8)) + { parameters:: null, fade:: null },
        ],
      })],
    },
  ], 200) + w.pin('center', 190, -300),
  hidden('EnergyTest'),
  hidden('RandTest'),
  hidden('EditorState'),
  hidden('DropInitTest'),
  w.button('ChangeDropInitTest', w.developerText('Drop'), 'grey', [160, 70]) + w.hidden,
]);

// A booster slot: the medal, its count or a plus, and the lock that its unlock animation takes away.
local booster(index, item) = w.medal('InGameItem%d' % index, 200, [
  w.group('UnlockRoot', [
    w.image('Icon', 'UIProps/' + item, 150) + w.at(0, 4),
    w.badge('Num', null, label='NumText', size=72) + w.pin('bottomRight', -18, 18),
    w.image('ItemPlus', w.theme.sprite('Round', 'green'), 64) + w.pin('bottomRight', -18, 18)
    + w.holding(w.icon('Glyph', 'plus', 40)),
  ], 200) + w.at(0, 0),
  w.group('LockRoot', [
    w.image('Icon', 'UIProps/' + item + '_1', 150) + w.at(0, 4),
    w.mark('Lock', 'lock', 70) + w.pin('bottomRight', -16, 36),
    w.group('UnlockLevel', [w.text('Text', null, w.on('teal', 30), [200, 44])], [200, 44]) + w.pin('bottom', 0, -16),
  ], 200) + w.at(0, 0) + w.hidden,
  w.group('FX_Locked_01', [], 10) + w.at(0, 0),
  w.group('FX_Locked_02', [], 10) + w.at(0, 0),
]) + w.clickable + w.soundedByCode + {
  components+: [motion.animator(motion.reactions(once={
    item_play_unlock: motion.together([motion.shown(false, 'LockRoot'), motion.shown(true, 'UnlockRoot'),
                                       motion.pop(0.45, 0.3, 'UnlockRoot')]),
  }))],
};

local items = w.window(dim=false, motion='fromRight', width=besideBoard, children=[
  // Far enough apart that a locked slot's level stands clear of the medal below it.
  w.group('Slots', [
    booster(1, 'ItemInGame_Hammer') + w.at(0, 250),
    booster(2, 'ItemInGame_KnifeFork') + w.at(0, 0),
    booster(3, 'ItemInGame_Glove') + w.at(0, -250),
  ], [220, 760]) + w.pin('center', -170, 0),
]);

// As large as the pause button they unfold from, so that the row stays inside the top edge.
local switchButton(name, sprite) = w.image(name, w.theme.sprite('Round', 'blue'), 110) + w.clickable
  + w.soundedByCode + w.holding(w.image('Icon', ui(sprite), 68));

local menu = w.window(dim=false, motion='fade', width=besideBoard, children=[
  w.tapAnywhere('CloseBtn') + w.soundedByCode + w.hidden,
  w.group('OpenAnim', [
    w.group('Items', [
      switchButton('MusicBtn', 'MusicOn') + w.at(145, 0),
      switchButton('SoundBtn', 'SoundOn') + w.at(275, 0),
      w.image('ExitBtn', w.theme.sprite('Round', 'red'), 110) + w.clickable + w.at(405, 0)
      + w.holding(w.icon('Glyph', 'exit', 64)),
    ], [140, 140]) + w.at(0, 0),
  ], [140, 140]) + w.pin('bottomLeft', 62, 62) + {
    components+: [motion.animator({
      start: 'idle',
      states: {
        idle: { clip: motion.clip('stretch', [[0, 0]], 'Items'), on: { open_item: 'opening' } },
        opening: { clip: motion.pop(0.25, 0, 'Items'), next: 'open_idle' },
        open_idle: { clip: motion.clip('stretch', [[0, 1]], 'Items'), on: { close_item: 'closing' } },
        closing: { clip: motion.popOut(0.2, 0, 'Items'), next: 'idle' },
      },
    })],
  },
  // In the bottom corner, clear of the top bar and of the developers' lines drawn in the top corner.
  w.roundButton('PauseBtn', 'pause', 'teal', 110) + w.soundedByCode + w.pin('bottomLeft', 62, 62),
]);

local banner(name, words, paint) = w.group(name, [
  w.rays(size=560),
  w.ribbon('Ribbon', words, 760, paint),
], [760, 200]);

local showTime(variant, words, paint) = w.window(dim=false, motion='pop', children=[
  w.group('BgRoot', [banner(variant, words, paint)], [760, 200]) + w.at(0, 80),
]);

local praise(name, words) = w.text(name, words, w.theme.text.hero, [900, 160]) + w.at(0, 0) + w.hidden
  + { components+: [motion.playing(motion.pop(0.35, 0.4))] };

{
  'UIGameHead.template': head,
  'UIGameItem.template': items,
  'UIGameMenu.template': menu,
  'UIShowTime.template': showTime('UIShowTime_Normal', 'UIShowTime_Clear', 'green'),
  'UIShowTime_HardLevel.template': banner('UIShowTime_HardLevel', 'UIShowTime_Hard', 'red'),
  'UIShowTime_ConsencutivePass.template': banner('UIShowTime_ConsencutivePass', 'UIShowTime_Pass', 'purple'),
  'UIBloomingTime.template': w.group('UIBloomingTime', [
    praise('Excellent1', 'UIBlooming_1'),
    praise('Excellent2', 'UIBlooming_2'),
    praise('Excellent3', 'UIBlooming_3'),
    praise('Excellent4', 'UIBlooming_4'),
    praise('ExcellentPlane', 'UIBlooming_Plane'),
  ], [900, 160]),
  'UIBombComboEffect.template': w.window(dim=false, motion='fade', children=[
    w.group('Body', [
      // The words sit on the badge with the count, where the pieces behind cannot crowd them.
      w.sliced('Badge', w.theme.sprite('Badge', 'orange'), [340, 170]) + w.at(0, 0),
      w.text('Combo', 'UIBombCombo', w.on('orange', 40), [310, 54]) + w.at(0, 46),
      w.digits('TitleTxt', 80, 2, 'gold') + w.at(0, -22),
    ], [360, 200]) + w.at(0, 260) + {
      components+: [motion.animator(motion.reactions(lasting={ move_in: motion.pop(0.3) }))],
    },
  ]),
  'UIAdsBubble.template': w.group('UIAdsBubble', [
    w.group('Offset', [
      w.bubble('Bubble', [170, 170], [
        w.texture('Icon', null, 110) + w.at(0, 8),
        w.mark('Video', 'video', 56) + w.pin('bottomRight', -14, 14),
      ], tail=null) + w.clickable + { name: 'UseBtn' },
    ], 170) + w.at(0, 0),
  ], 170) + {
    components+: [motion.animator(motion.reactions(
      idle=motion.bob(8, 1.6), once={ play: motion.punch(1.4, 0.4) }, lasting={ countdown: motion.blink(0.5, 0.6) }
    ))],
  },
  'UIAdsBubbleRoot.template': w.group('UIAdsBubbleRoot', [
    w.group('Offset', [], 170) + w.pin('center', -160, -150),
  ]) + w.fill() + { components+: [motion.animator(motion.reactions(once={ move_out: motion.fadeOut(0.3) }))] },
}
