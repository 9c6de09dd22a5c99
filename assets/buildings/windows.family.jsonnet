// The windows of the renovation: the missions, the lack of stars, the style chooser and the chapter's gift.
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local star = 'UIHud/Star';

// One mission: its picture, what it does, and the button that buys it. Code sets the texts and copies it 210 apart.
local missionRow = w.card('Item', [940, 190], [
  w.group('Body', [
    w.tile('IconFrame', 160) + w.at(-370, 0),
    w.texture('Icon', null, 140) + w.at(-370, 0),
    w.paragraph('DescTxt', null, 430, 'heading', 150) + w.align('Left') + w.at(-55, 0),
    w.plate('ActionBtn', [
      // The price above, the caption below, so that neither covers the other.
      w.image('TypeIcon', star, 56) + w.at(-55, 18),
      w.text('NumTxt', null, w.on('green', 50), [90, 64]) + w.at(15, 18),
      w.text('ActionTxt', null, w.on('green', 32), [224, 44]) + w.at(0, -36) + w.hidden,
      w.text('ActionTxt2', null, w.on('green', 46), [240, 80]) + w.at(0, 0),
    ], 'green', [260, 124]) + w.soundedByCode + w.at(320, 0),
    w.medal('Finish', 150, [w.mark('Tick', 'tick', 110)]) + w.at(320, 0) + w.hidden
    + w.with('ScaleTweener', { from: [1, 1, 1], to: [0, 0, 1], duration: 0.35, curve: 'InBack', enabled: false }),
  ], [940, 190]) + w.with('ClipPlayer', { clips: { 'Mission-Star-Use': motion.punch(1.12, 0.25, 'ActionBtn') } }),
]) + w.at(0, 210) + w.with('PositionTweener', { duration: 0.3, curve: 'OutQuad', enabled: false });

// The ribbon sits over the photo's top edge: a gap between them showed the panel as a pale bar between its folds. The
// photo fills the column's top, the bar with the chapter's gift sits level with the list's last place.
local chapterSide = w.group('Chapter', [
  w.tile('PhotoFrame', [470, 330], [w.texture('Photo', null, [440, 308])], 'cream') + w.at(0, 50),
  w.ribbon('ChapterRibbon', null, 470, label='ChapterTxt') + w.at(0, 250),
  w.sliced('ProgressBG', w.theme.sprite('Bar'), [400, 56], [
    w.sliced('Progress', w.theme.sprite('BarFill', 'green'), [386, 42]) + w.pivot('left') + w.pin('left', 7),
    w.text('MissionProgressTxt', null, w.theme.outlined(32), [200, 44]),
  ]) + w.at(-40, -210),
  w.image('GiftBox', 'UIHud/Gift', 120) + w.at(205, -210) + w.pulsing(1.08, 0.9),
  w.paragraph('Continue', 'MissionContinue', 460, 'caption', 140) + w.at(0, -310) + w.hidden,
], [520, 740]);

// The list's places, under the rows: one that no mission takes yet waits, locked, for the next jobs.
local missionSlot(n) = w.sliced('Slot%d' % n, w.theme.sprite('Well'), [940, 190], [
  w.icon('Lock', 'lock', 80) + w.tint('#C9A66B') + w.at(0, 0),
]) + w.at(0, 210 - 210 * (n - 1));

local uiMission = w.window([
  w.panel('Board', [1640, 820], [
    chapterSide + w.at(-535, 0),
    w.group('List', [missionSlot(n) for n in std.range(1, 3)] + [missionRow], [960, 760]) + w.at(240, 0),
    w.group('FlyDest', [], 10) + w.at(0, 0),
  ], 'teal') + w.blocking + w.holding(w.ribbon('TitleRibbon', 'MissionTitle', 640) + w.pin('top', 0, -22))
  + w.holding(w.closeButton()),
// The close button stands out past the panel's corner.
], width=1690);

local uiNoMoreStar = w.window(closes=['move_out_play'], children=[
  w.dialog('Body', 'NoMoreStarTitle', [
    w.group('Stars', [w.rays(size=300), w.image('Star', star, 180)], 220),
    w.paragraph('Hint', 'NoMoreStarHint', 700),
  ], buttons=[w.button('PlayBtn', 'NoMoreStarPlay', icon='Theme/Icon_play')], width=860),
  w.group('RoleOffset', [], 10) + w.pin('bottom', 0, 0),
]);

// Along the bottom, one button a style; the map shows the chosen one meanwhile.
local styleItem = w.tile('Item', 170, [
  w.texture('Icon', null, 140),
  w.sliced('Select', w.theme.sprite('Ring'), 176) + w.tint('#FFE65C') + w.hidden,
  w.group('UnSelect', [], 10),
  w.image('AdsIcon', 'Theme/Mark_video', 64) + w.at(56, 56) + w.hidden,
], 'cream') + w.clickable + w.soundedByCode;

// The buttons in the bottom corners stand in holders pinned there, so that on a screen with a notch, where the
// window moves them a hundred units along, they move in from the edge and not to the middle.
local uiChangeBuilding = w.window(dim=false, motion='rise', children=[
  w.toast('BuildingNameBG', [620, 96], [w.text('BuildingName', null, w.theme.outlined(44), [580, 80])])
  + w.pin('top', 0, -170),
  w.group('BottomLeftCorner', [w.group('BottomLeft', [w.roundButton('CloseBtn', 'cross', 'red')], 130)], 130)
  + w.pin('bottomLeft', 120, 120),
  w.well('Styles', [760, 210], [styleItem]) + w.pin('bottom', 0, 130) + w.blocking,
  w.group('BottomRightCorner', [w.group('BottomRight', [
    w.plate('ConfirmBtn', [
      w.group('Normal', [w.icon('Tick', 'tick', 80)], 90),
      w.group('Ads', [w.icon('Video', 'video', 80)], 90) + w.hidden,
    ], 'green', [200, 132]),
  ], 210)], 210) + w.pin('bottomRight', -160, 120),
]);

local rewardItem = w.group('Item', [
  w.tile('IconBG', 200, [w.image('Icon', null, 150)], 'cream'),
  w.text('Num', null, w.theme.outlined(52), [200, 70]) + w.at(40, -80),
  w.group('Particle', [], 10),
], 220);

// Opening the gift swaps it for what it holds.
local showReward = motion.together([
  motion.shown(false, 'Body/Gift'),
  motion.shown(false, 'Body/ClickOpenText'),
  motion.shown(true, 'Body/Items'),
  motion.pop(0.4, 0.6, 'Body/Items'),
]);

local uiGetReward = w.window(closes=['end'], cues={ show_reward: showReward, out: motion.fadeOut(0.4, 'Body') }, children=[
  w.group('StarL', [w.image('Star', star, 120) + w.spinning(8)], 130) + w.at(-420, 260),
  w.group('StarR', [w.image('Star', star, 120) + w.spinning(8)], 130) + w.at(420, 260),
  w.group('Body', [
    w.ribbon('Ribbon', 'ChapterRewardTitle', 720) + w.at(0, 330),
    w.group('Items', [rewardItem], [1200, 300]) + w.hidden,
    w.group('Gift', [w.rays(size=560), w.image('GiftIcon', 'UIHud/Gift', 300) + w.pulsing(1.06, 1)], 320),
    // Over the dimmed town, so light and outlined rather than a link's teal.
    w.text('ClickOpenText', 'ChapterRewardOpen', w.theme.text.light, [560, 70]) + w.clickable + w.at(0, -240),
  ], [1300, 800]),
  w.button('CloseBtn', 'ChapterRewardCollect') + w.pin('bottom', 0, 120),
]);

{
  'UIMission.template': uiMission,
  'UINoMoreStar.template': uiNoMoreStar,
  'UIChangeBuilding.template': uiChangeBuilding,
  'UIGetReward.template': uiGetReward,
}
