// The level editor's panel. It stands at the left of a running level, over the level's own head, and is laid out for
// a board cell of 108 units: the game scales it by the board's real cell. Its tool controls are generated from the
// element kinds, whose numbers their names carry; the words are for the team.
local w = import 'widgets.libsonnet';
local kinds = import '<element kinds>';

local kindNumber(name) = std.find(name, kinds.names)[0];
local words(text) = w.developerText(text);
local panelWidth = 470;
local pageSize = [446, 540];
local tabSize = [140, 50];

// The element kinds that the target pictures exist for.
local collectPictures = [
  'Block1', 'Block2', 'Block3', 'Block4', 'Block5', 'Block6', 'Bomb1', 'Bomb2', 'Bomb3', 'Bomb4', 'EatAColor', 'SelfGrow',
  'SelfGrow2', 'Randbox', 'Fish', 'Statue', 'BubbleCollect', 'Chips', 'SelfGrowIce', 'ColorBox', 'Box', 'Plane', 'Nut',
  'RoundStone', 'GrowHP', 'GrowHPCollect', 'Step', 'HardBlock', 'Strawberry', 'CollectBlock', 'CollectBoard',
  'Chocolate', 'Link', 'Flower', 'Salmon', 'MultipleCollect', 'JamJarCollect', 'CatPawCandyCollect',
  'BubbleCoverCollect', 'Bottle1', 'HardBlock1', 'HardBlock7', 'Randbox1', 'Plane1', 'Plane7', 'Key1', 'PuzzlePiece1',
  'Flower1', 'FlowerCollector',
];
local hasPicture(name) = std.member(collectPictures, name);

// A tool toggle of a page: a tab that turns gold while it is the tool.
local tool(name, caption, group, size=tabSize) = w.tab(name, words(caption), false, group, size);

// A kind's toggle shows its target picture when there is one, and its name in small letters.
local kindTool(prefix, kind, group, size=[70, 64]) =
  local label = w.text('Name', words(kind), { fontSize: 11, color: '#2B3A4A' }, [size[0] - 2, 16])
                + w.pin('bottom', 0, 3) + w.pivot('bottom');
  local face(faceName, color) = w.solid(faceName, color) + w.fill();
  w.group(prefix + kindNumber(kind), [
    face('Off', '#F3E9D2'),
    face('On', '#F6B73C'),
    label,
  ] + (if hasPicture(kind) then [w.texture('Icon', 'GameElemCollect_' + kind, size[1] - 22) + w.pin('top', 0, -2) + w.pivot('top')]
       else [w.text('Short', words(std.substr(kind, 0, 5)), { fontSize: 16, color: '#2B3A4A' }, [size[0] - 4, 28])
             + w.pin('top', 0, -8) + w.pivot('top')]), size)
  + w.with('Toggle', { sound: w.theme.clickSound, on: false, whenOn: 'On', whenOff: 'Off', group: group });

local caption(name, text, width=150) =
  w.text(name, words(text), { fontSize: 22, color: '#2B3A4A' }, [width, 44]) + w.align('Left');
// An input with its name over it, so that a filled one still says what it is.
local field(name, text, width=110) = w.column(name + 'Row', [
  w.text(name + 'Caption', words(text), { fontSize: 17, color: '#2B3A4A' }, [width, 22]) + w.align('Left'),
  w.input(name, words('0'), [width, 46], filter='Any'),
], 2);
local btn(name, text, paint='blue', size=[140, 56]) = w.button(name, words(text), paint, size);
local check(name, text, size=[210, 46]) = w.checkbox(name, words(text), false, null, size);

local page(i, children) = w.group('Page%d' % i, children, pageSize) + w.pin('top', 0, -116) + w.pivot('top')
                          + w.toggleGroup(true);
local topLeft(node, x=0, y=0) = node + w.pin('topLeft', x, y) + w.pivot('topLeft');

// ---- The pages

local page0Kinds = kinds.kindTools;

local page0 = page(0, [
  topLeft(w.scroll('KindScroll', [446, 362], w.grid('Kinds', [kindTool('ChangeColor', k, 'Page0', [54, 58])
                                                              for k in page0Kinds], 8, [54, 58], 2)), 0, 0),
  topLeft(w.grid('Tools', [
    tool('PlaneExtraScore', 'Plane +score', 'Page0', [106, 50]),
    tool('UnResort', 'No shuffle', 'Page0', [106, 50]),
    tool('BlockSeqAdd', 'Order +1', 'Page0', [106, 50]),
    tool('BlockSeqMinus', 'Order -1', 'Page0', [106, 50]),
  ], 4, [106, 50], 6), 0, -366),
  topLeft(w.row('Inputs', [field('ColorHPInput', 'Hit points', 140), field('GroupInput', 'Link group', 140)], 16), 0,
          -428),
]);

local specialFamilies = kinds.specialTools;
local baseColors = ['Block1', 'Block2', 'Block3', 'Block4', 'Block5', 'Block6', 'RandColor'];

local page1 = page(1, [
  topLeft(w.row('SubPageTabs', [
    w.tab('SubPageToggle0', words('Specials'), true, 'SubPageTabs', [200, 48]),
    w.tab('SubPageToggle1', words('Cages'), false, 'SubPageTabs', [200, 48]),
  ], 12) + w.toggleGroup(), 0, 0),
  topLeft(w.group('SubPage0', [
    topLeft(w.grid('Specials', [kindTool('ChangeSpecial', k, 'Specials', [70, 64]) for k in specialFamilies], 6,
                   [70, 64], 4) + w.toggleGroup(), 0, 0),
    topLeft(caption('BaseCaption', 'Colour', 200), 0, -140),
    topLeft(w.grid('BaseColors', [kindTool('SpecialBlockColor', k, 'BaseColors', [58, 58]) for k in baseColors], 7,
                   [58, 58], 4) + w.toggleGroup(), 0, -180),
    topLeft(caption('DirCaption', 'Bottle faces', 200), 0, -246),
    topLeft(w.row('Directions', [
      w.tab('BlockDir%d' % d, words(['Up', 'Right', 'Down', 'Left'][d]), d == 0, 'Directions', [100, 46])
      for d in std.range(0, 3)
    ], 8) + w.toggleGroup(), 0, -286),
    topLeft(w.row('SpecialInputs', [
      field('PlaneHpInput', 'Hit points', 140),
      field('FoldingPaperInput', 'Paper planes', 140),
    ], 16), 0, -344),
  ], [446, 470]), 0, -60),
  topLeft(w.group('SubPage1', [
    topLeft(w.grid('CageTools', [tool('DeleteNormalBlockLayer', 'No cage', 'SubPage1')]
                                + [tool('Cage%d' % n, 'Cage %d' % n, 'SubPage1') for n in std.range(1, 5)]
                                + [tool('CageMove%d' % n, 'Moving %d' % n, 'SubPage1') for n in std.range(1, 2)],
                   3, tabSize, 8), 0, 0),
  ], [446, 470]) + w.toggleGroup(true) + w.hidden, 0, -60),
]);

local page2 = page(2, [
  topLeft(w.grid('CreamTools', [
    tool('Cream', 'Cream', 'Page2'),
    tool('CreamEmpty', 'Cream, empty', 'Page2'),
    tool('DeleteLayerCream', 'No cream', 'Page2'),
  ], 3, tabSize, 8), 0, 0),
]);

local page3 = page(3, [
  topLeft(caption('PortalCaption', 'Conveyors, portals: click cells in turn', 430), 0, 0),
  topLeft(w.grid('PortalTools', [
    tool('EditTransporter', 'Conveyor', 'Page3'),
    tool('DeleteTransporter', 'Delete', 'Page3'),
    tool('EditPortal', 'Portal', 'Page3'),
    tool('EditPortalInvisible', 'Hidden portal', 'Page3'),
  ], 3, tabSize, 8), 0, -48),
  topLeft(btn('ClearEditingPorterBtn', 'Forget clicks', 'orange', [200, 54]), 0, -170),
  topLeft(caption('IceCaption', 'Ice', 200), 6, -236),
  topLeft(w.grid('IceTools', [
    tool('StrengthIce', 'Strong ice', 'Page3'),
    tool('SelfGrowIce', 'Growing ice', 'Page3'),
    tool('DeleteIce', 'No ice', 'Page3'),
  ], 3, tabSize, 8), 0, -280),
  topLeft(w.row('IceLayers', [tool('GridFlagIce%d' % k, 'Ice %d' % k, 'Page3') for k in std.range(1, 3)], 8), 0, -340),
]);

local dropKinds = ['Nut', 'HardBlock', 'CollectBlock', 'PlaneDesign', 'PlaneBless', 'Randbox', 'HardBlock7',
                   'HoneyCreator', 'Flower', 'JamJar', 'Key', 'ItemCreator', 'CatPawCandy', 'PuzzlePiece', 'Step'];

local page6 = page(6, [
  topLeft(w.grid('Drops', [tool('Drop%d' % (i + 1), dropKinds[i], 'Drops', [106, 46]) for i in std.range(0, 14)], 4,
                 [106, 46], 6) + w.toggleGroup(), 0, 0),
  topLeft(btn('CreateDropConfigBtn', 'Create', 'green', [200, 56]), 0, -220),
  topLeft(w.group('Config', [
    topLeft(w.grid('ConfigInputs', [
      field('Min', 'Min', 100), field('Max', 'Max', 100), field('Space', 'Space', 100), field('Num', 'Num', 100),
      field('LimitMax', 'Limit max', 100),
    ], 4, [100, 70], 8), 0, 0),
    topLeft(check('LimitByCollect', 'Limit by targets', [240, 46]), 0, -160),
    topLeft(w.row('ConfigButtons', [
      btn('ApplyDropConfigBtn', 'Apply', 'green'),
      btn('DeleteDropConfigBtn', 'Delete', 'red'),
    ], 12), 0, -214),
  ], [446, 280]), 0, -220),
]);

local flagNames = ['', 'GenerateCap', 'IceOld1', 'IceOld2', 'Birth', 'NotGenerateCap', 'HardBlock', 'CollectBlock',
                   'Randbox', 'GiftExit', 'Portal', 'PortalStart', 'PortalEnd', 'PlaneBless', 'HardBlock7', 'GiftBirth',
                   'HoneyCreator', 'Flower', 'NutBirth', 'JamJar', 'Key', 'CatPawCandy', 'PuzzlePiece'];

// The first control takes flags away: the birth flags on the flag page, the whole cell on the terrain page.
local flagPage(i, count, title, zero) = page(i, [
  topLeft(caption('FlagCaption', title, 446), 0, 0),
  topLeft(w.grid('Flags', [tool('GridFlag%d' % n, if n == 0 then zero else flagNames[n], 'Page%d' % i, [106, 44])
                           for n in std.range(0, count - 1)], 4, [106, 44], 6), 0, -48),
]);

local settings = [
  ['LevelInput', 'Level'], ['StepLimit', 'Moves'], ['ColorCount', 'Colours'], ['SeedInput', 'Seed'],
  ['NutHp', 'Nut hit points'], ['DropHoneyCreatorCD', 'Honey count'], ['CatPawCandyHp', 'Candy hit points'],
  ['StepHp', 'Step hit points'], ['EnergyLevel', 'Energy level'], ['PlaneExtraScoreStep', 'Plane score step'],
];

local page9 = page(9, [
  topLeft(w.scroll('SettingScroll', pageSize, w.column('Settings', [
    w.grid('SettingInputs', [field(s[0], s[1], 136) for s in settings], 3, [136, 70], 8),
    // A row each, and the weights in the settings' columns, so that no caption runs to the panel's edge.
    w.column('Checks', [check('UseColorArrayCheck', 'Fixed board', [300, 46]),
                        check('ShowFoldPaperDetailCheck', 'Paper details', [300, 46])], 8),
    caption('WeightCaption', 'Colour weights', 300),
    w.grid('ColorWeights', [field('ColorWeight%d' % n, 'Weight %d' % n, 136) for n in std.range(1, 9)], 3, [136, 70], 8),
    w.grid('LevelButtons', [
      btn('OneKeyClearBtn', 'Clear all', 'red'),
      btn('ShowPlaneScoreBtn', 'Plane scores'),
      btn('SaveGamePlayBtn', 'Save play'),
      btn('AutoPlayBtn', 'Auto play'),
      btn('StopAutoPlayBtn', 'Stop auto'),
      btn('CreateLevelBtn', 'New level'),
      btn('PrevLevelBtn', 'Previous'),
      btn('NextLevelBtn', 'Next'),
      btn('JumpLevelBtn', 'Jump'),
      btn('RefreshLayersBtn', 'Redraw covers'),
    ], 3, [140, 56], 8),
    field('LevelCreateJumpInput', 'Level to jump to', 200),
  ], 10)), 0, 0),
]);

local ropeSides = ['Top', 'Right', 'Bottom', 'Left'];
local page10 = page(10, [
  topLeft(caption('RopeCaption', 'Rope on the sides', 446), 0, 0),
  topLeft(w.grid('Ropes', [check('GridRope%d' % d, ropeSides[d], [200, 46]) for d in std.range(0, 3)], 2, [200, 46], 8),
          0, -48),
  topLeft(w.tab('GridRopeDel', words('Delete ropes'), false, null, [200, 50]), 0, -160),
]);

local page11 = page(11, [
  topLeft(w.grid('BoxTools', [tool('Box%d' % n, 'Box %d' % n, 'Page11', [106, 46]) for n in std.range(1, 5)]
                             + [tool('DeleteLayerBox', 'No box', 'Page11', [106, 46])]
                             + [tool('ColorBox%d' % c, 'Colour %d' % c, 'Page11', [106, 46]) for c in std.range(1, 6)]
                             + [tool('BoxCollect', 'Collect', 'Page11', [106, 46])], 4, [106, 46], 6), 0, 0),
  topLeft(field('ColorBoxHPInput', 'Colour box hit points', 200), 0, -214),
  topLeft(w.grid('BubbleTools', [tool('Bubble%d' % n, if n == 0 then 'No bubble' else 'Bubble %d' % n, 'Page11')
                                 for n in std.range(0, 2)]
                                + [tool('BubbleCollect', 'Bubble goal', 'Page11'),
                                   tool('DeleteBubbleCollect', 'No goal', 'Page11')], 3, tabSize, 8), 0, -296),
]);

// Its inputs are the page's own children, in the order that the table is saved.
local randInputs = [
  ['RandboxColor1', 'Colour 1'], ['RandboxColor2', 'Colour 2'], ['RandboxColor3', 'Colour 3'], ['RandboxColor4', 'Colour 4'],
  ['RandboxColor5', 'Colour 5'], ['RandboxColor6', 'Colour 6'], ['RandboxColor8', 'Bomb'], ['RandboxColor13', 'Row'],
  ['RandboxColor14', 'Column'], ['RandboxColor17', 'Colour bomb'], ['RandboxColor34HP1', 'Nut'],
  ['RandboxColor89HP0', 'Honey'], ['RandboxLayer1', 'Ice'], ['RandboxLayer2', 'Cream'], ['RandboxType3', 'Plain'],
  ['RandboxType4', 'Caged'], ['RandHoneyCreatorCDInput', 'Honey count'],
];
local randInput(name, text, width) =
  w.input(name, words('0'), [width, 46])
  + w.holding(w.text('Caption', words(text), { fontSize: 16, color: '#2B3A4A' }, [width, 20]) + w.align('Left')
              + w.pin('top', 0, 2) + w.pivot('bottom'));
local page12 = w.grid('Page12', [randInput(r[0], r[1], 136) for r in randInputs]
                                 + [randInput('BoxWeightInput', 'Other entries', 136)], 3, [136, 46], [8, 28])
               + w.pin('top', 0, -144) + w.pivot('top');

local pageTitles = ['Piece', 'Bonus', 'Cream', 'Ice', '-', '-', 'Drop', 'Flag', 'Cells', 'Level', 'Rope', 'Box',
                    'Rand'];
local pageTabs = w.grid('Pages', [
  w.tab('PageToggle%d' % i, words(pageTitles[i]), i == 9, if i == 4 || i == 5 then null else 'Pages', [62, 44])
  for i in std.range(0, 12)
], 7, [62, 44], 2) + w.toggleGroup();

// ---- Targets

local targetSlot(n) = w.group('Collect%d' % n, [
  w.tile('ColorBtn', 76, [w.texture('Icon', null, 60) + w.at(0, 0)]) + w.clickable + w.pin('top', 0, 0) + w.pivot('top'),
  w.input('NumInput', words('0'), [100, 40]) + w.pin('bottom', 0, 0) + w.pivot('bottom'),
], [104, 120]);

local targetKinds = ['None'] + collectPictures;
local targetBoard = w.panel('CollectTargetBoard', [462, 560], [
  w.text('TargetCaption', words('Choose the kind; None removes the target'), { fontSize: 20, color: '#2B3A4A' },
         [400, 34]) + w.pin('top', 0, -30) + w.pivot('top'),
  w.scroll('TargetScroll', [420, 400], w.grid('TargetKinds', [
    local picture = hasPicture(k);
    w.tile('CollectColor%d' % kindNumber(k), 64, if picture then [w.texture('Icon', 'GameElemCollect_' + k, 52)]
                                                  else [w.text('Name', words(k), { fontSize: 16 }, [60, 40])])
    + w.clickable
    for k in targetKinds
  ], 6, 64, 6)) + w.pin('top', 0, -70) + w.pivot('top'),
  btn('CloseCollectColorBtn', 'Back', 'orange', [160, 56]) + w.pin('bottom', 0, 24) + w.pivot('bottom'),
], 'purple') + w.pin('top', 0, -110) + w.pivot('top') + w.blocking + w.hidden;

local baseBoard = w.group('BaseBoard', [
  topLeft(w.group('CollectionBoard', [
    w.row('Slots', [targetSlot(n) for n in std.range(0, 3)], 10) + w.at(0, 0),
  ], [446, 120]), 0, 0),
  topLeft(w.row('EditButtons', [
    btn('SaveBtn', 'Save', 'green'),
    btn('RestartBtn', 'Restart'),
    btn('ResortBtn', 'Shuffle'),
  ], 13), 0, -128),
  topLeft(w.row('MoreButtons', [
    btn('HelpBtn', 'Hint', 'blue', [110, 56]),
    check('RandomColorShow', 'Marks', [200, 50]),
    btn('CloseBtn', 'Close', 'red', [110, 56]),
  ], 13), 0, -190),
], [446, 246]) + w.pin('bottom', 0, 12) + w.pivot('bottom');

local editor = w.panel('UIStageEditor', [panelWidth, 930], [
  pageTabs + w.pin('top', 0, -12) + w.pivot('top'),
  page0, page1, page2, page3,
  page(4, []), page(5, []),
  page6, flagPage(7, 23, 'Birth and exit flags: click a cell', 'No births'),
  flagPage(8, 22, 'Terrain: tap a cell', 'Erase'), page9, page10,
  page11, page12,
  baseBoard,
  targetBoard,
], 'teal') + w.pin('topLeft', 0, -8) + w.pivot('topLeft') + w.blocking;

{
  'Match3InLevelEditor.template': w.layer('Match3InLevelEditor', [w.layer('UIAnchor', [editor])]),
}
