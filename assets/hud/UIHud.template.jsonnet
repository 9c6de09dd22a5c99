local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local picture(name) = 'UIHud/' + name;

// A corner's content is hidden at rest, and slides in from `away` while "idle" is set. Each of the `flickers` makes a
// button beckon while its parameter is set.
local corner(name, anchor, away, children, flickers={}) =
  local shown = motion.shown(true, 'Content');
  local slide = {
    name: 'Slide',
    start: 'out',
    states: {
      out: { on: { idle: 'entering' } },
      entering: { clip: motion.together([shown, motion.slideIn(away, path='Content')]), next: 'in', on: { '!idle': 'leaving' } },
      'in': { clip: shown, on: { '!idle': 'leaving' } },
      leaving: { clip: motion.together([shown, motion.slideOut(away, path='Content')]), next: 'out', on: { idle: 'entering' } },
    },
  };
  local beckon(flag) = {
    name: flag,
    start: 'still',
    states: {
      still: { on: { [flag + ' & idle']: 'beckoning' } },
      beckoning: { clip: motion.pulse(1.12, 0.9, flickers[flag]), on: { ['!' + flag]: 'still', '!idle': 'still' } },
    },
  };
  w.group(name, [w.group('Content', children) + w.hidden]) + w.pin(anchor) + w.with('Animator', {
    graph: {
      parameters: { idle: false } + { [flag]: false for flag in std.objectFields(flickers) },
      layers: [slide] + [beckon(flag) for flag in std.objectFields(flickers)],
    },
  });

local board(name, width, children) =
  w.sliced(name, w.theme.sprite('Pill'), [width, 88], children);
local emblem(name, sprite, clip=null) =
  w.image(name, picture(sprite), 124) + w.pin('left', 22, 2)
  + if clip == null then {} else { components+: [motion.player({ [clip]: motion.punch(1.3, 0.2) })] };
local plus(name) = w.roundButton(name, 'plus', 'green', 72) + w.pin('right', -24);

local hearts = board('HeartBoard', 330, [
  emblem('HeartIcon', 'Heart'),
  emblem('HeartFree', 'HeartInfinite') + w.hidden,
  w.digits('HeartNum', 48, 2, 'red') + w.pin('left', 22, 6),
  w.text('HeartMax', 'UIHud_Full', 'body', [170, 60]) + w.at(6, 2),
  w.group('TimePlace_Min') + w.at(-86, 2),
  w.group('TimePlace_Hour') + w.at(-70, 2),
  w.clock('HeartTime', 36, set='ink') + w.at(-86, 2) + w.hidden,
  plus('AddHeartBtn'),
]) + w.at(235, -66);

local coins = board('CoinBoard', 330, [
  emblem('CoinIcon', 'Coin', 'HUD-Coin-In'),
  w.digits('CoinNum', 42, 9, 'ink') + w.at(6, 2),
  plus('Plus') + { components: std.filter(function(part) part.type != 'Button', super.components) },
]) + w.clickable + w.at(625, -66);

local stars = board('StarBoard', 220, [
  emblem('StarIcon', 'Star', 'HUD-Star-In'),
  w.digits('StarNum', 42, 4, 'ink') + w.at(30, 2),
]) + w.at(-270, -66);

// A feature's button, with the name of its countdown label if it has one.
local side(name, sprite, label=null, button=name + 'Btn', extra=[], icon='Icon') = w.group(name + 'BtnRoot', [
  w.medal(button, 140, [w.image(icon, picture(sprite), 124) + w.at(0, 4)] + extra + (
    if label == null then []
    else [w.toast('Plate', [156, 44], [w.text(label, null, { fontSize: 30, color: '#FFFFFF' }, [144, 40]) + w.over(icon)])
          + w.at(0, -60)
          + { image+: { borderScale: 0.5 } }]
  )) + w.clickable,
  // Just tall enough for the plate: a full left column then stays clear of the hearts above it.
], [160, 152]) + w.hidden;

local column(name, children) = w.column(name, children, 0) + w.pivot('bottom');

local leftRoots = [
  side('BattlePass', 'BattlePass', 'BattlePassTime', extra=[
    w.badge('BattlePassRewardRoot', label='BattlePassRewardCount', size=52) + w.at(52, 50),
  ]),
  side('EnergyLottery', 'Lottery'),
  side('Feast', 'Feast', 'FeastTime'),
  side('Sandwich', 'Sandwich', 'SandwichTime'),
  side('VersionUpdate', 'Update'),
  side('AntiIndulgence', 'RealName'),
];

local levelPlate(name, y) = w.sliced('LevelPlate', w.theme.sprite('Pill'), [170, 70], [
  w.digits(name, 44, 5, 'ink') + w.at(0, 2),
]) + { image+: { borderScale: 0.8 } } + w.at(0, y);

local rightRoots = [
  w.group('PlayBtnRoot', [
    w.group('PlayBtn', [
      w.image('PlayImage', picture('HudPlayGame'), 260),
      levelPlate('StageNum', -84),
    ], 230) + w.clickable,
  ], [260, 260]) + w.hidden,
  w.group('OrderChallengeBtnRoot', [
    w.medal('OrderChallengeBtn', 230, [
      w.image('Icon', picture('Order'), 180) + w.at(0, 10),
      levelPlate('OrderChallengeStageNum', -84),
    ]) + w.clickable,
  ], [260, 240]) + w.hidden,
  side('PiggyBank', 'Deposit1', icon='PiggyBank'),
  side('GiftBox', 'Gift', 'GiftBoxTime'),
  side('AdsFreeCoins', 'FreeCoins', 'AdsFreeCoinsTime'),
  side('Download', 'Download', 'DownloadProgress'),
];


w.group('UIHud', [
  corner('TopLeft', 'topLeft', [0, 160], [hearts, coins]),
  corner('TopRight', 'topRight', [0, 160], [
    stars,
    w.roundButton('SettingBtn', 'gear', 'teal', 104) + w.at(-82, -66),
  ]),
  corner('BottomLeft', 'bottomLeft', [-620, 0], [
    column('LeftColumn', std.reverse(leftRoots)) + w.at(110, 270),
    w.medal('MissionBtn', 230, [w.image('Icon', picture('Tasks'), 190) + w.at(0, 4)]) + w.clickable + w.at(145, 140),
    side('WorldMap', 'WorldMap') + w.at(350, 96),
    w.button('TestBtn', w.developerText('Test'), 'grey', [160, 80]) + w.at(530, 70) + w.hidden,
  ], { flicker: 'MissionBtn', flicker_engergyLottery: 'EnergyLotteryBtn', flicker_battlepass: 'BattlePassBtn' }),
  corner('BottomRight', 'bottomRight', [620, 0], [
    column('RightColumn', std.reverse(rightRoots)) + w.at(-150, 14),
    side('ConsencutivePass', 'Streak', 'ConsencutivePassCoinsTime') + w.at(-370, 104),
  ], { piggybank_isfull: 'PiggyBankBtn' }),
  // Under the settings button, where neither the map's buttons nor a level's board and boosters are.
  w.text('Fps', null, 'light', [100, 48]) + w.align('Right') + w.pin('topRight', -24, -128) + w.pivot('topRight')
  + w.hidden,
  w.group('HudResEffect', [
    effects.group('Burst', [effects.flash(size=150), effects.sparkles(count=6, reach=80)]),
  ]) + w.inlay + w.hidden,
]) + w.with('UIHud', {
  topLeft: 'TopLeft',
  topRight: 'TopRight',
  bottomLeft: 'BottomLeft',
  bottomRight: 'BottomRight',
  heartNum: 'HeartNum',
  coinNum: 'CoinNum',
  starNum: 'StarNum',
  stageNum: 'StageNum',
  heartTime: 'HeartTime',
  heartMax: 'HeartMax',
  HeartFree: 'HeartFree',
  heartTimetTransform_Min: 'TimePlace_Min',
  heartTimetTransform_Hour: 'TimePlace_Hour',
  HeartBoard: 'HeartBoard',
  StarBoard: 'StarBoard',
  SettingBtn: 'SettingBtn',
  missionBtn: 'MissionBtn',
  coinBoard: 'CoinBoard',
  TestBtnRoot: 'TestBtn',
  playBtn: 'PlayBtn',
  worldMapBtn: 'WorldMapBtn',
  playImage: 'PlayImage',
  fps: 'Fps',
  coinTransform: 'CoinIcon',
  starTransform: 'StarIcon',
  ItemStarTransform: 'StarIcon',
  coinAnim: 'CoinIcon',
  starAnim: 'StarIcon',
  hudResEffect: 'HudResEffect',
  leftOffsetRect: 'LeftColumn',
  rightOffsetRect: 'RightColumn',
} + { [root.name]: root.name for root in leftRoots + rightRoots })
