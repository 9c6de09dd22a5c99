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

// The parrot, face on: a green head with white eye patches and a yellow crest, a big hooked beak that opens with its
// mood, a red breast between folded wings with blue tips, in the colours of its figure in the town.
local parrot(face) =
  local open = std.member(['open', 'grin', 'o'], face.mouth);
  local eye(x) =
    [svg.ellipse(x, -70, 50, 54) + svg.fill('#FFFFFF') + svg.outline('#CFE8C0', 4)] +
    if face.eyes == 'happy' then [svg.path('M%d -66 q20 -24 40 0' % (x - 20)) + svg.stroke('#2E2A38', 8)]
    else [svg.circle(x, -70, if face.eyes == 'wide' then 27 else 22) + svg.fill('#2E2A38'),
          svg.circle(x + (if face.eyes == 'side' then 10 else 0) - 7, -79, 7) + svg.fill('#FFFFFF')];
  local feather(x, y, angle) = svg.place(x, y, [svg.ellipse(0, 0, 18, 40) + svg.shaded('#2F9FF0', 3)], 1, angle);
  svg.picture(520, 620, [
    // Crest, behind the head.
    svg.path('M-40 -160 C-80 -220 -60 -280 -24 -300 C-30 -250 -10 -210 4 -170 Z') + svg.shaded('#FFD92E'),
    svg.path('M-6 -168 C-10 -240 24 -292 64 -298 C34 -256 34 -210 34 -164 Z') + svg.shaded('#FFC21E'),
    svg.path('M26 -160 C48 -220 100 -246 130 -238 C92 -214 72 -184 62 -150 Z') + svg.shaded('#FFD92E'),
    // Shoulders, the folded wings and their blue tips, the breast.
    svg.path('M-220 310 C-220 170 -130 96 0 96 C130 96 220 170 220 310 Z') + svg.shaded('#4FB83A'),
    feather(-196, 282, 16), feather(-164, 290, 8), feather(196, 282, -16), feather(164, 290, -8),
    svg.path('M-226 310 C-236 210 -190 130 -118 118 C-150 190 -152 260 -140 310 Z') + svg.shaded('#3FA52E'),
    svg.path('M226 310 C236 210 190 130 118 118 C150 190 152 260 140 310 Z') + svg.shaded('#3FA52E'),
    svg.path('M-112 310 C-112 200 -60 132 0 132 C60 132 112 200 112 310 Z') + svg.shaded('#F2685C'),
    svg.path('M-60 200 q30 20 60 0 q30 20 60 0') + svg.stroke(svg.lighten('#F2685C', 0.35), 5),
    svg.path('M-80 260 q40 24 80 0 q40 24 80 0') + svg.stroke(svg.lighten('#F2685C', 0.35), 5),
    // Head.
    svg.ellipse(0, -30, 150, 150) + svg.rounded('#63C132'),
  ] + eye(-62) + eye(62) + [
    svg.line(-100, -136 + face.brow, -40, -130) + svg.stroke('#2F7A22', 10),
    svg.line(40, -130, 100, -136 + face.brow) + svg.stroke('#2F7A22', 10),
    svg.ellipse(-104, 12, 24, 14) + svg.fill('#FF8A80', 0.5),
    svg.ellipse(104, 12, 24, 14) + svg.fill('#FF8A80', 0.5),
  ] + (if open then [
    // The open beak: the lower half dropped, the mouth dark inside it.
    svg.path('M-44 40 C-40 150 40 150 44 40 Z') + svg.shaded('#E0922E'),
    svg.path('M-30 52 C-26 124 26 124 30 52 Z') + svg.fill('#3E465A'),
    svg.ellipse(0, 104, 16, 12) + svg.fill('#F28C9A'),
  ] else [
    svg.path('M-34 50 C-30 104 30 104 34 50 Z') + svg.shaded('#E0922E'),
  ]) + [
    // The upper beak hooks down over the lower one.
    svg.path(if open then 'M-56 -22 C-50 -52 50 -52 56 -22 C60 24 34 60 8 78 C0 84 -8 80 -6 70 C-2 60 -6 52 -16 46 C-42 28 -60 8 -56 -22 Z'
             else 'M-56 -22 C-50 -52 50 -52 56 -22 C60 34 34 88 8 112 C0 118 -8 114 -6 104 C-2 92 -6 84 -16 76 C-42 52 -60 20 -56 -22 Z')
    + svg.shaded('#F2A93B'),
    svg.path('M-44 -30 C-28 -46 28 -46 44 -30') + svg.stroke('#FFE7B8', 10),
    svg.circle(-16, -30, 4) + svg.fill('#8C5A1E'),
    svg.circle(16, -30, 4) + svg.fill('#8C5A1E'),
  ], [-260, -310]);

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
