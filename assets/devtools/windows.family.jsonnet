// The testers' windows: the shortcut panel, the content files, the empty server test and the stand-in advertisement.
// Their words are literal: they are for the team, not for players.
local w = import 'widgets.libsonnet';

// Small enough that both panels fit a 4:3 screen.
local small = [200, 68];
local btn(name, words, paint='blue') = w.button(name, w.developerText(words), paint, small);
local field(name, hint, width=240) = w.input(name, w.developerText(hint), [width, 68]);
local value(name) = w.text(name, w.developerText('0'), 'heading', [150, 56]);
local line(name, children) = w.row(name, children, 12);

// An input with what acts on it, one row each.
local inputs = w.column('Inputs', [
  line('LevelRow', [field('LevelInput', '关卡'), btn('TestPlayBtn', '进入关卡', 'green'), btn('TestJumpBtn', '跳关')]),
  line('StoryRow', [field('StortyInput', '剧情名'), btn('TestStoryBtn', '播放剧情')]),
  line('MissionRow', [
    field('ChapterInput', '章节', 160),
    field('MajorProgressInput', '进度', 160),
    btn('MissionBtn', '设置任务'),
    btn('MissionTestAutoBtn', '自动任务'),
  ]),
  // Code finds the coin controls as direct children of this group; the counts sit under their buttons.
  w.grid('GoldTest', [
    field('CoinsInput', '金币', 200),
    btn('CoinsGetBtn', 'Coins_Get'),
    btn('CoinsUseBtn', 'Coins_Use'),
    btn('CoinsBtn', 'Coins'),
    w.text('CoinsCaption', w.developerText('当前：'), 'caption', small),
    value('CoinsGet'),
    value('CoinsUse'),
    value('Coins'),
  ], 4, small, [12, 4]),
  line('StarRow', [field('SaturationInput', '星星'), btn('TestSaturationBtn', '加星星')]),
  line('BattlePassRow', [field('BattlePassInput', '经验'), btn('BattlePassBtn', 'BattlePass')]),
  line('PiggyBankRow', [field('PiggyBankInput', '金币'), btn('PiggyBankBtn', '存钱罐')]),
  line('HeartRow', [btn('AddOneHeart', '+1 体力'), value('AddOneHeartLabel'), btn('AddFreeHeart', '无限体力')]),
  line('HeartUseRow', [btn('UseHeart', '用体力'), btn('ClearFreeHeart', '清除无限')]),
], 12) + { layout+: { align: [0, 1] } };

// The shortcuts that take no input.
local shortcuts = w.grid('Shortcuts', [
  btn('TestAddCoinBtn', '+10000 金币', 'gold'),
  btn('Map1Btn', '地图 1'),
  btn('Map2Btn', '地图 2'),
  btn('Map3Btn', '隐藏物件'),
  btn('Performance0Btn', '性能 0'),
  btn('Performance1Btn', '性能 1'),
  btn('Performance2Btn', '性能 2'),
  btn('Performance3Btn', '性能 3'),
  btn('ChangeABBtn', '切换 AB'),
  btn('SandwichBtn', '重置三明治'),
  btn('OnlineAnalyticsBtn', '重置在线'),
  btn('ChallengeForceOpenBtn', '活动Debug'),
  btn('DebugLogBtn', 'Log显示'),
  btn('TestUserPriceBtn', '广告Debug'),
  btn('BuffBundleTestBtn', '资源详情', 'purple'),
  btn('ServerTestBtn', '服务器测试'),
  btn('TestSyncServerDataBtn', '上传数据', 'teal'),
  btn('TestClearServerDataBtn', '清除云数据', 'red'),
  btn('TestClearLocalDataBtn', '清除本地', 'red'),
  btn('CloseDEVBtn', '关闭开发者', 'red'),
], 2, small, 12);

// It leaves the bottom of the screen free, where the HUD's test button closes it again.
local uiTest = w.window(dim=false, motion='fade', children=[
  w.panel('Board', [1400, 950], [
    inputs + w.pin('topLeft', 40, -60) + w.pivot('topLeft'),
    shortcuts + w.pin('topRight', -40, -60) + w.pivot('topRight'),
    w.text('DeviceInfo', w.developerText(''), 'small', [1300, 50]) + w.align('Left') + w.pin('bottom', 0, 76),
  ]) + w.pin('top', 0, -16) + w.pivot('top') + w.blocking + w.holding(w.closeButton()),
]);

local row = w.group('template', [
  w.text('GroupText', null, 'body', [200, 60]) + w.align('Left') + w.at(-240, 0),
  btn('Check', '检测') + w.at(-10, 0),
  btn('Download', '下载', 'green') + w.at(220, 0),
], [700, 80]);

local uiBundleDetail = w.window(dim=false, motion='fade', children=[
  w.panel('Board', [1400, 1000], [
    w.grid('Buttons', [
      btn('ShowURL', '下载地址'),
      btn('ShowBundleDir', '数据目录'),
      btn('ShowUnpack', '包内资源'),
      btn('ShowAll', '全资源'),
      btn('ShowLocal', '本地资源'),
      btn('CheckUnpack', '检测解压'),
      btn('ReUnpack', '重新解压', 'green'),
      btn('DeleteUnpack', '删除解压'),
      btn('DeleteUnpackAndFlag', '删除含标志', 'red'),
      btn('ClearBuffer', '清除缓存'),
      btn('OpenDebug', '下载检测'),
      btn('CheckDownload', '检测下载'),
      btn('ChangeURL', '测试服务器'),
      btn('DownloadPause', '暂停下载'),
    ], 2, small, 14) + w.pin('topLeft', 40, -60) + w.pivot('topLeft'),
    w.scroll('DownloadGroups', [740, 300], w.column('DownloadGroup', [row], 10))
    + w.pin('topRight', -40, -60) + w.pivot('topRight'),
    w.well('ContentWell', [860, 560], [
      w.scroll('ContentScroll', [820, 520], w.column('ContentColumn', [
        w.text('Content', w.developerText(''), { fontSize: 28, color: '#2B3A4A' }, [800, 4000]) + w.align('Left', 'Top'),
      ])),
    ]) + w.pin('bottomRight', -40, 40) + w.pivot('bottomRight'),
  ]) + w.blocking + w.holding(w.closeButton()),
]);

local uiADTest = w.window(children=[
  w.dialog('Body', w.developerText('广告测试'), [
    w.paragraph('Hint', w.developerText('Test advertisement'), 600),
  ], buttons=[w.button('OKButton', w.developerText('OK'))], close='CloseButton', width=760),
]);

{
  'UITest.template': uiTest,
  'UITestServer.template': w.window(dim=false, children=[]),
  'UIBundleDetail.template': uiBundleDetail,
  'UIADTest.template': uiADTest,
}
