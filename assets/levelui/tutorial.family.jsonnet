// The tutorial overlay, the finger that points at board cells, and the tutorial scripts.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local tap = motion.together([
  motion.clip('stretch', [[0, 1], [0.15, 0.86, 'OutQuad'], [0.35, 1, 'OutBack']]),
  motion.clip('fade', [[0, 1], [0.5, 1]], 'Ring') + { tracks+: { 'Ring:stretch': [[0, 0.4], [0.5, 1.6]], 'Ring:alpha': [[0, 0.9], [0.5, 0]] } },
]) + { loop: true, length: 0.9 };
local doubleTap = tap + { tracks+: { stretch: [[0, 1], [0.12, 0.86], [0.24, 1], [0.36, 0.86], [0.55, 1, 'OutBack']] } };

local overlay = w.layer('UIFTUENew', [
  w.solid('FtueBackGround', '#10233BAA', [8000, 4000]) + w.at(0, 0) + w.blocking + w.hidden,
  w.layer('PointToPanel', []) + w.hidden,
  w.group('Top', [], 10) + w.hidden,
  w.group('Bottom', [], 10) + w.hidden,
  w.group('Left', [], 10) + w.hidden,
  w.group('Right', [], 10) + w.hidden,
  w.tapAnywhere('FtueContinueBtn') + w.hidden,
  w.tapAnywhere('DialogJumpBtn') + w.hidden,
  w.group('DialogBoard', [
    // The text hangs from the top, and the hint to tap has a strip of its own above the bottom edge.
    w.card('Card', [820, 260], [
      w.paragraph('DialogText', null, 720, 'body', 170) + w.pivot('top') + w.pin('top', 20, -22)
      + w.with('TypewriterEffectUGUI', { charsPerSecond: 0.03 }),
      w.text('ClickLabel', null, 'small', [300, 44]) + w.pin('bottomRight', -170, 46) + w.hidden,
    ]) + w.at(100, -14),
    // In front of the card's end, not out beyond it: on a narrow screen the level's ribbon is there, and the hat
    // would reach over the top edge.
    w.image('Chef', 'UIBoard/Chef', [160, 220]) + w.pin('left', 115, 14),
  ], [960, 280]) + w.hidden,
  w.group('FTUEPointer', [
    w.image('Finger', 'UIFtue/Point2', [112, 136]) + w.at(0, -50),
    w.group('fingerclick', [
      w.image('Ring', w.theme.sprite('Ring'), 120) + w.tint('#FFFFFF') + w.at(0, 0),
      w.image('Pressed', 'UIFtue/Point1', [112, 136]) + w.at(0, -50),
    ], 140) + w.at(0, 0) + w.hidden + { components+: [motion.player({ click: tap, clickDouble: doubleTap })] },
  ], 140) + w.hidden + { components+: [{ type: 'Image', sprite: null, enabled: false }] },
  // In the bottom corner, which the level leaves empty: at the top, on a narrow screen, it would cover the card.
  w.button('SkipBtn', 'UIFTUE_Skip', 'grey', [260, 90]) + w.pin('bottomRight', -150, 80) + w.hidden,
  w.text('PosTxt', null, 'small', [300, 40]) + w.hidden,
]) + w.with('UIEffect');

// The finger over the board, among its sprites: above the tutorial's dark mask and the pieces lifted over it.
local sprite(name, picture, order=19001, fields={}) =
  { name: name, components: [{ type: 'SpriteRenderer', sprite: picture, order: order } + fields] };
local boardPointer = {
  name: 'Match3Layer_FTUEPointer',
  children: [
    { name: 'Point2', children: [sprite('Point2Sprite', 'UIFtue/Point2')] },
    {
      name: 'fingerclick',
      active: false,
      children: [sprite('Ring', 'Theme/Ring', 19000), sprite('Pressed', 'UIFtue/Point1')],
      components: [motion.player({ click: tap, clickDouble: doubleTap })],
    },
  ],
};

local cell(x, y) = { x: x, y: y };
local none = cell(-999999, -999999);
// A step of a level script, shown after `moves` moves.
local move(moves, dialog, from, to, extra={}) =
  { moveStep: moves, dialog: dialog, from: from, to: to, dialogX: 0, dialogY: 400, dialogType: 0 } + extra;
// A step that points at an object and waits for a tap on it.
local point(window, object, dialog, extra={}) = {
  triggerWindow: window,
  pointToGameObject: object,
  dialog: dialog,
  lockEvent: true,
  displayPoint: true,
  from: none,
  to: none,
  dialogX: 0,
  dialogY: -260,
  dialogType: 1,
  point: { x: 40, y: -60, z: 0 },
} + extra;
local script(stage, type, steps, checkNet=false) =
  { finished: false, checkNet: checkNet, triggerStage: stage, ftueType: type, ftueItems: steps };

local booster(stage, slot, item) = script(stage, 0, [
  point('', 'InGameItem%d' % slot, 'FTUE_Booster_%s' % item) + { moveStep: 0, triggerWindow: '' },
  move(0, 'FTUE_Booster_%s_Use' % item, cell(4, 4), cell(4, 4), { dialogType: 1 }),
]);
// The slots and the play button sit low in the pre-level window: the dialog goes above them, over the targets.
local preBooster(stage, item) = script(stage, 2, [
  point('Map', item, 'FTUE_PreBooster_%s' % item, { dialogY: 300 }),
  point('Map', 'StageInfo_PlayBtn', 'FTUE_PreBooster_Play', { dialogY: 300 }),
]);

{
  'UIFTUENew.template': overlay,
  'Match3Layer_FTUEPointer.template': boardPointer,
  'menu.json': ['1_0', '2_0', '3_1', '12_0', '14_0', '16_0', '18_0', '20_2', '23_0', '25_0', '26_0', '31_0', '33_0',
                '36_0', '40_2', '41_0', '43_0', '44_0', '46_0', '49_0', '51_0',
                '53_0', '55_0', '57_0', '59_0', '60_2', '61_0', '63_0', '64_0', '65_0', '67_0', '69_0', '71_0',
                '73_0', '76_0', '81_0', '83_0', '84_0', '85_0', '86_0', '88_0', '90_0', '92_0', '93_0', '94_0',
                '95_0', '97_0', '98_0', '100_0', '112_0', '10102_1', '10103_1', '10104_1', '10105_1', '210101_1'],
  // The moves and the targets are lifted over the dimming while the finger points at them. The first level starts
  // from a fixed board, on which the tomato at (3, 2) slides down into a row of three. The last pages say how specials
  // are made and fired: a plane swapped onto a plain piece only comes back, so the double tap must be told.
  'Ftue_1_0.json': script(1, 0, [
    move(0, 'FTUE_1_1@FTUE_1_2', none, none, { pointToGameObject: 'MoveStep', displayPoint: true,
                                               point: { x: 90, y: -40, z: 0 } }),
    move(0, 'FTUE_1_3', none, none, { pointToGameObject: 'CollectBoard', displayPoint: true,
                                      point: { x: 120, y: 0, z: 0 } }),
    move(0, 'FTUE_1_4', cell(3, 2), cell(3, 3), { dialogType: 1, highlightArea: [cell(1, 3), cell(2, 3)] }),
    move(1, 'FTUE_1_5@FTUE_1_6', none, none),
  ]),
  // The continue button covers the whole screen, so a step that waits for a swipe shows none. On the level's fixed
  // board the cup at (4, 5) goes up into a row of three cups, which the level asks for.
  'Ftue_2_0.json': script(2, 0, [move(0, 'FTUE_2_1', cell(4, 5), cell(4, 4), { dialogType: 1 })]),
  // The eatery that its page speaks of is brought back into view, wherever the player has dragged the town.
  'Ftue_3_1.json': script(3, 1, [point('Map', 'MissionBtn', 'FTUE_Map_Mission', { showBuilding: 'Eatery' })]),
  'Ftue_20_2.json': preBooster(20, 'ItemPreGame_AddBomb'),
  'Ftue_40_2.json': preBooster(40, 'ItemPreGame_AddEatColor'),
  'Ftue_60_2.json': preBooster(60, 'ItemPreGame_MaxColorToPlane'),
  'Ftue_33_0.json': booster(33, 1, 'Hammer'),
  'Ftue_36_0.json': booster(36, 2, 'KnifeFork'),
  'Ftue_43_0.json': script(43, 0, [
    point('', 'InGameItem3', 'FTUE_Booster_Glove') + { moveStep: 0, triggerWindow: '' },
    move(0, 'FTUE_Booster_Glove_Pick', cell(4, 4), cell(4, 4), { dialogType: 1 }),
    move(0, 'FTUE_Booster_Glove_Swap', cell(4, 3), cell(4, 3), { dialogType: 1 }),
  ]),
  // The cream grows onto a fixed cell while this runs, so the second page can point out where it went.
  'Ftue_71_0.json': script(71, 0, [move(0, 'FTUE_71_1', none, none), move(1, 'FTUE_71_2', none, none)]),
  // Each element family's first level says in a line what it does, from the first crates on.
} + {
  ['Ftue_%d_0.json' % stage]: script(stage, 0, [move(0, 'FTUE_%d_1' % stage, none, none)])
  for stage in [12, 14, 16, 18, 23, 25, 26, 31, 41, 44, 46, 49, 51, 53, 55, 57, 59, 61, 63, 64, 65, 67, 69, 73, 76, 81, 83, 84, 85, 86, 88, 90, 92, 93,
                94, 95, 97, 98, 100, 112]
} + {
  'Ftue_10102_1.json': script(10102, 1, [point('Map', 'EnergyLotteryBtn', 'FTUE_Map_Lottery')]),
  'Ftue_10103_1.json': script(10103, 1, [point('Map', 'ConsencutivePassBtn', 'FTUE_Map_Pass')]),
  'Ftue_10104_1.json': script(10104, 1, [point('Map', 'BattlePassBtn', 'FTUE_Map_BattlePass')]),
  'Ftue_10105_1.json': script(10105, 1, [point('Map', 'FeastBtn', 'FTUE_Map_Feast')]),
  'Ftue_210101_1.json': script(210101, 1, [point('Map', 'WorldMapBtn', 'FTUE_Map_WorldMap')]),
}
