// The story's dialog, the portraits that it shows, and the overlays that stories put over the map.
local motion = import 'motion.libsonnet';
local svg = import 'svg.libsonnet';
local w = import 'widgets.libsonnet';

local slots = ['Left1', 'Left2', 'Right1', 'Right2'];
local slotX = { Left1: -620, Left2: -330, Right1: 620, Right2: 330 };
local namePlaceX = { Left1: -560, Left2: -300, Right1: 560, Right2: 300 };

// A slot holds the portrait that code puts in it; its parent is brought forward when its character speaks.
local slot(name) = w.group(name + 'Root', [
  w.group(name, [], [520, 620]) + w.with('RawImageColor', { color: '#FFFFFF' }),
], [520, 620]) + w.at(slotX[name], 60);

local slideIn(path, from) = motion.together([
  motion.clip('offset', [[0, [from, 0]], [0.25, [0, 0], 'OutCubic']], path),
  motion.fadeIn(0.2, path),
]);

// A change of speaker slides the head in and has code place it half way.
local headLayer(index) =
  local name = slots[index];
  {
    name: 'Head' + (index + 1),
    start: 'idle',
    states: {
      idle: { on: { ['changeHead' + (index + 1)]: 'change' } },
      change: {
        clip: slideIn('Heads/' + name + 'Root', if index < 2 then -260 else 260) + { events: [[0.05, 'OnHeadChange', index]] },
        next: 'idle',
      },
    },
  };

local nameLayer = {
  name: 'Name Position Layer',
  start: 'init',
  states: { init: {} } + {
    [name]: {
      clip: motion.clip('offset', [[0, [namePlaceX[name] + 560, 0]]], 'Bottom/NamePlate') + { events: [[0, 'RefreshName']] },
      hold: true,
      on: { ['show == %d' % (std.find(slot, slots)[0] + 1)]: slot for slot in slots if slot != name },
    }
    for name in slots
  },
};

local animator = {
  parameters: { show: 0 },
  triggers: ['move_out', 'nameMoveOut', 'bgMoveOut', 'changeHead1', 'changeHead2', 'changeHead3', 'changeHead4'],
  layers: [
    {
      name: 'Base',
      start: 'open',
      states: {
        open: { clip: motion.together([motion.slideIn([0, -320], 0.3, 'OutCubic', 'Bottom'), motion.fadeIn(0.25, 'HeadBG')]), next: 'shown' },
        shown: { on: { move_out: 'closing' } },
        closing: {
          clip: motion.together([motion.slideOut([0, -360], 0.25, 'InCubic', 'Bottom'), motion.fadeOut(0.25, 'Heads')])
                + { length: 0.3 },
          next: 'closed',
        },
        closed: { behaviours: ['UIDialogStateMachineClose'], hold: true },
      },
    },
  ] + [headLayer(i) for i in std.range(0, 3)] + [
    { name: 'NameOut', start: 'in', states: { 'in': { on: { nameMoveOut: 'out' } }, out: { clip: motion.fadeOut(0.2, 'Bottom/NamePlate'), hold: true } } },
    { name: 'BGOut', start: 'in', states: { 'in': { on: { bgMoveOut: 'out' } }, out: { clip: motion.fadeOut(0.25, 'HeadBG'), hold: true } } },
    nameLayer,
  ],
};

local dialog = w.layer('UIDialog', [
  w.dim('Shield', '#10233B40'),
  w.layer('HeadBG', [w.group('Right', [], [900, 900]) + w.at(520, 0)]),
  w.layer('Heads', [slot(name) for name in slots]),
  w.layer('HeadsFront', []),
  // As large as the screen it was drawn for and centred on it: once the window has scaled itself to a narrow screen's
  // width, it moves this down by as much as the screen has become taller than that.
  w.group('Bottom', [
    w.panel('Box', [1560, 300], [
      w.text('DialogText', null, 'heading', [1380, 200]) + w.align('Left', 'Top') + w.fontSize(44) + w.at(0, -10)
      + w.with('TypewriterEffectUGUI', { charsPerSecond: 0.03 })
      // A line of Arabic starts at the right.
      + w.with('UI_ArabicText', {}),
    ], 'cream') + w.at(0, -350),
    w.toast('NamePlate', [340, 84], [w.text('NameTxt', null, w.theme.outlined(40), [320, 70])]) + w.at(-560, -180),
  ], [1920, 1080]) + w.at(0, 0),
  w.tapAnywhere('NextBtn'),
  // Placed from the centre, like the box, for the same reason: the window lifts the root by as much.
  w.group('Top', [
    w.group('TopRoot', [w.button('SkipBtn', 'UIDialogSkip', 'orange', [330, 100], icon='Theme/Icon_skip')], [350, 110]),
  ], [350, 110]) + w.at(735, 450),
]) + w.with('Animator', { graph: animator }) + w.with('UIDialog', {
  dialogText: './Bottom/Box/DialogText',
  dialogTypeWriter: './Bottom/Box/DialogText',
  heads: ['./Heads/%sRoot/%s' % [name, name] for name in slots],
  showName: './Bottom/NamePlate/NameTxt',
  animator: '.',
  skipBtn: './Top/TopRoot/SkipBtn',
});

// Portraits: a head and shoulders, with the expression in the eyes, brows and mouth.
local skin = '#FFD9B8';
local people = {
  MainRole: { top: '#F2685C', hair: '#6B3A22', style: 'bob' },
  Brisko: { top: '#FFFFFF', hair: '#2E2A38', style: 'chef' },
  Butler: { top: '#6E7BA8', hair: '#B9B9C8', style: 'neat' },
};

local faces = {
  Smile: { brow: 0, eyes: 'open', mouth: 'smile' },
  Smile1: self.Smile,
  Smile2: { brow: -4, eyes: 'happy', mouth: 'grin' },
  Excite: { brow: -8, eyes: 'happy', mouth: 'open' },
  Excite1: self.Excite,
  Surprise: { brow: -14, eyes: 'wide', mouth: 'o' },
  Amazed: self.Surprise,
  Think: { brow: 6, eyes: 'side', mouth: 'flat' },
  Worry: { brow: 8, eyes: 'open', mouth: 'frown' },
  Laugh1: { brow: -6, eyes: 'happy', mouth: 'open' },
};

local eyes(kind) =
  local one(x) =
    if kind == 'happy' then svg.path('M%d -8 q14 -16 28 0' % (x - 14)) + svg.stroke('#2E2A38', 7)
    else if kind == 'wide' then svg.circle(x, -6, 13) + svg.fill('#2E2A38')
    else if kind == 'side' then svg.circle(x + 6, -6, 9) + svg.fill('#2E2A38')
    else svg.ellipse(x, -6, 9, 12) + svg.fill('#2E2A38');
  [one(-44), one(44)];

local mouth(kind) =
  if kind == 'smile' then svg.path('M-34 44 q34 30 68 0') + svg.stroke('#8C2A2A', 7)
  else if kind == 'grin' then svg.path('M-38 40 q38 44 76 0 z') + svg.fill('#B8403A') + svg.outline('#8C2A2A', 5)
  else if kind == 'open' then svg.ellipse(0, 52, 28, 22) + svg.fill('#B8403A') + svg.outline('#8C2A2A', 5)
  else if kind == 'o' then svg.ellipse(0, 54, 14, 18) + svg.fill('#8C2A2A')
  else if kind == 'frown' then svg.path('M-30 60 q30 -22 60 0') + svg.stroke('#8C2A2A', 7)
  else svg.line(-26, 52, 26, 52) + svg.stroke('#8C2A2A', 7);

local hair(person) =
  if person.style == 'chef' then [
    svg.rect(-96, -236, 192, 110, 50) + svg.rounded('#FFFFFF'),
    svg.rect(-112, -150, 224, 46, 20) + svg.shaded('#F3EDE2'),
  ]
  else if person.style == 'neat' then [svg.path('M-118 -40 q0 -120 118 -120 q118 0 118 120 q-60 -70 -236 0z') + svg.shaded(person.hair)]
  else [svg.path('M-132 30 q-20 -200 132 -200 q152 0 132 200 q-20 -120 -132 -130 q-112 10 -132 130z') + svg.shaded(person.hair)];

local portrait(person, face) = svg.picture(520, 620, [
  svg.path('M-230 310 q20 -190 230 -190 q210 0 230 190z') + svg.shaded(person.top),
  svg.rect(-40, 60, 80, 90, 30) + svg.shaded(skin, 3),
  svg.ellipse(0, -30, 130, 150) + svg.rounded(skin),
  svg.ellipse(-128, -20, 22, 34) + svg.rounded(skin, 3),
  svg.ellipse(128, -20, 22, 34) + svg.rounded(skin, 3),
] + hair(person) + eyes(face.eyes) + [
  svg.line(-62, -44 + face.brow, -26, -48) + svg.stroke(svg.darken(person.hair, 0.2), 8),
  svg.line(26, -48, 62, -44 + face.brow) + svg.stroke(svg.darken(person.hair, 0.2), 8),
  svg.ellipse(-70, 30, 20, 12) + svg.fill('#FF8A80', 0.45),
  svg.ellipse(70, 30, 20, 12) + svg.fill('#FF8A80', 0.45),
  mouth(face.mouth),
], [-260, -310]);

// The parrot: green, with a yellow crest, a curved beak that opens with its mood and a red breast.
local parrot(face) =
  local open = std.member(['open', 'grin', 'o'], face.mouth);
  local eye(x) =
    if face.eyes == 'happy' then svg.path('M%d -40 q16 -18 32 0' % (x - 16)) + svg.stroke('#2E2A38', 7)
    else [svg.circle(x, -40, if face.eyes == 'wide' then 24 else 20) + svg.fill('#FFFFFF') + svg.outline('#2E2A38', 4),
          svg.circle(x + (if face.eyes == 'side' then 8 else 2), -38, if face.eyes == 'wide' then 8 else 10) + svg.fill('#2E2A38')];
  svg.picture(520, 620, [
    svg.path('M-200 310 q10 -220 200 -230 q190 10 200 230z') + svg.shaded('#4FB83A'),
    svg.path('M-120 310 q20 -150 120 -160 q100 10 120 160z') + svg.shaded('#F2685C'),
    svg.path('M-40 -170 q-30 -70 10 -110 q0 60 40 80 q10 -60 60 -70 q-30 50 -20 100z') + svg.shaded('#FFD92E'),
    svg.ellipse(0, -20, 140, 150) + svg.rounded('#63C132'),
    svg.ellipse(-60, 20, 44, 30) + svg.fill('#FFFFFF', 0.5),
    eye(-56), eye(56),
    svg.line(-84, -80 + face.brow, -30, -76) + svg.stroke('#2F7A22', 9),
    svg.line(30, -76, 84, -80 + face.brow) + svg.stroke('#2F7A22', 9),
    svg.path(if open then 'M-34 0 q34 -30 68 0 q-4 44 -34 60 q-30 -16 -34 -60z' else 'M-34 4 q34 -34 68 0 q-6 60 -34 78 q-28 -18 -34 -78z')
    + svg.shaded('#F2A93B'),
  ] + (if open then [svg.path('M-26 40 q26 50 52 0 q-26 16 -52 0z') + svg.shaded('#3E465A', 3)] else []), [-260, -310]);

local heads = {
  ['%s%s.template' % [role, face]]: w.texture('Head', '%s%s' % [role, face], [520, 620])
  for role in std.objectFields(people) + ['Parrot']
  for face in std.objectFields(faces)
};

local pictures = {
  ['%s%s.texture' % [role, face]]: { svg: portrait(people[role], faces[face]) }
  for role in std.objectFields(people)
  for face in std.objectFields(faces)
} + {
  ['Parrot%s.texture' % face]: { svg: parrot(faces[face]) }
  for face in std.objectFields(faces)
};

// Time passing: a dark screen with one line.
local screenDark = w.layer('ScreenDark', [
  w.solid('Dark', '#0B1424') + w.fill() + w.blocking,
  w.group('Body', [], 10),
  w.text('Content', null, w.theme.outlined(56), [1400, 120]) + w.at(0, 0),
  w.solid('LeftLine', '#FFE9B5', [120, 6]) + w.at(-400, 0),
  w.solid('RightLine', '#FFE9B5', [120, 6]) + w.at(400, 0),
]) + w.with('Animator', { graph: {
  start: 'in',
  states: {
    'in': { clip: motion.fadeIn(0.5), next: 'shown' },
    shown: { on: { hide: 'out' } },
    out: { clip: motion.fadeOut(0.5), hold: true },
  },
} }) + w.fading() + w.with('ScreenDark', {
  labelContent: './Content',
  leftLine: './LeftLine',
  rightLine: './RightLine',
});

// A chapter's title card, which goes by itself.
local newChapter = w.layer('NewChapter', [
  w.solid('Veil', '#0B142499') + w.fill() + w.blocking,
  w.ribbon('Banner', 'NewChapterTitle', 900) + w.at(0, 40),
]) + w.fading() + w.with('Animator', { graph: { start: 'in', states: {
  'in': { clip: motion.together([motion.fadeIn(0.4), motion.pop(0.4, 0.6, 'Banner')]), next: 'shown' },
  shown: { clip: motion.pause(1.8), next: 'out' },
  out: { clip: motion.fadeOut(0.4), hold: true },
} } }) + w.with('NewChapter') + w.with('ScriptRunner', { script: [{ type: 'Wait', seconds: 2.7 }, 'DestroyObject'] });

{
  'UIDialog.template': dialog,
  'ScreenDark.template': screenDark,
  'NewChapter.template': newChapter,
} + heads + pictures
