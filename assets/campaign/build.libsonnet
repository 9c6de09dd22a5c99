// Turns the campaign into what the game reads: tables, marks, scripts and texts.
local campaign = import 'campaign.libsonnet';
local iso = import 'town/kit/iso.libsonnet';

local prologue(chapter) = chapter >= 40;
local chapterNumbers = std.sort([std.parseInt(key) for key in std.objectFields(campaign.chapters)]);
local chapterOf(number) = campaign.chapters['' + number];
local groupById = { ['' + group.id]: group for group in campaign.groups };
// A group stands on one map, or on several that show the same place.
local mapsOf(group) = if std.isArray(group.map) then group.map else [group.map];
local looks = ['house', 'stall', 'bench', 'planter', 'lamp', 'sign', 'fountain', 'tables', 'glasshouse'];
local clutterLooks = ['rubbish', 'weeds', 'crates', 'sacks', 'leaves'];
local clutterByName = { [item.name]: item for item in campaign.clutter };

// Mistakes in the campaign stop the asset build here, with the campaign's name for what is wrong, before any table
// can be written from them.
local fault(problem) = error 'campaign.libsonnet: ' + problem;
local unique(what, values) =
  local repeated = [v for v in std.set(values) if std.count(values, v) > 1];
  if std.length(repeated) > 0 then fault('%s %s is there twice' % [what, repeated[0]]) else true;
local validGroup(g) =
  if !((g.id >= 1 && g.id <= 599) || (g.id >= 2000 && g.id <= 2099)) then
    fault('group %d is outside 1-599 and 2000-2099, where choices are stored' % g.id)
  else if g.styles < 1 || g.styles > 9 then fault('group %s has %d styles; it may have 1 to 9' % [g.name, g.styles])
  else if std.get(g, 'attachCount', 0) > 9 then fault('group %s has more than 9 attachments' % g.name)
  else if !std.member(looks, g.look) then fault('group %s has no look %s' % [g.name, g.look])
  // The eatery's name is kept as the style of group 83, whose window calls back only on the first map.
  else if g.id == 83 && (g.styles != 3 || !std.member(mapsOf(g), 'Map')) then fault('group 83 needs 3 styles on Map')
  else true;
local validClutter(c) =
  if !std.member(clutterLooks, c.look) then fault('clutter %s has no look %s' % [c.name, c.look]) else true;
local validBeat(where, beat) =
  if std.member(['build', 'show', 'attach'], beat.beat) && !std.objectHas(groupById, '' + beat.group) then
    fault('%s names the group %d, which is not in the list' % [where, beat.group])
  else if (beat.beat == 'clear' || beat.beat == 'reveal') && !std.objectHas(clutterByName, beat.name) then
    fault('%s names %s, which is not in the list of clutter' % [where, beat.name])
  // Other clutter stands from the start, so revealing it would change nothing.
  else if beat.beat == 'reveal' && !std.get(clutterByName[beat.name], 'needShow', false) then
    fault('%s reveals %s, which does not wait to be shown' % [where, beat.name])
  else if beat.beat == 'gift' && !(std.isString(beat.key) && beat.key != '' && beat.coins > 0) then
    fault('%s gives a gift without a key or coins' % where)
  else if !std.member(['place', 'walk', 'say', 'clear', 'reveal', 'build', 'show', 'attach', 'name', 'gift'], beat.beat)
  then
    fault('%s has a beat of no known kind' % where)
  else true;
local validMission(chapter, m) =
  local where = 'mission %d-%d-%d' % [chapter, m.id[0], m.id[1]];
  local ids = [other.id for other in chapterOf(chapter).missions];
  if m.star < 0 then fault(where + ' costs less than nothing')
  else if std.length([a for a in std.get(m, 'after', []) if !std.member(ids, a)]) > 0 then
    fault(where + ' waits for a mission that its chapter does not have')
  else std.foldl(function(ok, beat) ok && validBeat(where, beat), m.story, true);
local checked =
  unique('the group', [g.id for g in campaign.groups])
  && unique('the mark', [g.name for g in campaign.groups] + [c.name for c in campaign.clutter])
  && unique('the clutter', [c.id for c in campaign.clutter])
  // A gift's key marks it as given, so two stories may not share one.
  && unique('the gift', [
    beat.key
    for c in chapterNumbers
    for m in chapterOf(c).missions
    for beat in m.story
    if beat.beat == 'gift'
  ])
  && std.foldl(function(ok, g) ok && validGroup(g), campaign.groups, true)
  && std.foldl(function(ok, c) ok && validClutter(c), campaign.clutter, true)
  && std.foldl(
    function(ok, c) ok && unique('in chapter %d the mission' % c, ['%d,%d' % m.id for m in chapterOf(c).missions])
                    && std.foldl(function(all, m) all && validMission(c, m), chapterOf(c).missions, true),
    chapterNumbers,
    true
  );

local idText(id) = '%d,%d' % id;
local majorOf(mission) = mission.id[0];
local nameOf(chapter, mission) = '%d-%d-%d' % [chapter, mission.id[0], mission.id[1]];
local maxMajor(chapter) = std.foldl(std.max, [majorOf(m) for m in chapterOf(chapter).missions], 0);
// Only the main chapters have a gift at their end.
local endsChapter(chapter, mission) = !prologue(chapter) && majorOf(mission) == maxMajor(chapter);

// The first story of a main chapter shows the chapter's title card.
local opensChapter(chapter, mission) = !prologue(chapter) && mission.id == chapterOf(chapter).missions[0].id;

local beatsOf(mission, kind) = [beat for beat in mission.story if beat.beat == kind];
local list(values) = if std.length(values) == 0 then '-1' else std.join(',', ['' + v for v in values]);

// What a mission does to the town, as the tables hold it.
local changes(missions) = {
  building: [beat.group for m in missions for beat in beatsOf(m, 'build')],
  attach: ['%d-%d' % [beat.group, beat.index] for m in missions for beat in beatsOf(m, 'attach')],
  clear: [clutterByName[beat.name].id for m in missions for beat in beatsOf(m, 'clear')],
  reveal: [clutterByName[beat.name].id for m in missions for beat in beatsOf(m, 'reveal')],
  show: [beat.group for m in missions for beat in beatsOf(m, 'show')],
};
local changeFields(c) = [
  list(c.building), if std.length(c.attach) == 0 then '-1' else std.join(',', c.attach), list(c.clear), list(c.reveal),
  list(c.show),
];

local headPos(role) = if role == 'MainRole' then 'Left1' else 'Right1';

// Dialogue keys count the lines of one story.
local lineKey(story, index) = 'Story%s_%d' % [story, index];
local numbered(beats) = std.mapWithIndex(function(i, beat) beat { line:: i + 1 }, beats);

local change(beat) =
  if beat.beat == 'clear' then [{ type: 'FsmClearJungle', name: beat.name }]
  // By id, so that the clutter is made and plays its entrance as well.
  else if beat.beat == 'reveal' then [{ type: 'FsmShowJungle', id: clutterByName[beat.name].id }]
  else if beat.beat == 'build' then [{ type: 'FsmUnlockBuilding', groupId: beat.group }]
  else if beat.beat == 'show' then [{ type: 'FsmShowBuilding', groupId: beat.group }]
  else if beat.beat == 'attach' then [{ type: 'FsmUnlockBuildingAttach', buildingGroup: beat.group, id: beat.index }]
  else if beat.beat == 'name' then [{ type: 'FsmChangeName', role: if beat.who == 'Parrot' then 1 else 0 }]
  else if beat.beat == 'gift' then [{ type: 'FsmAddCoin', key: beat.key, coin: beat.coins }]
  else [];

// The camera goes to what is about to change, a little below it so that the dialog leaves it in view.
local lookAt(at) = [{ type: 'CameraTween', to: [iso.scene(at)[0], iso.scene(at)[1] - 120], seconds: 0.8 }];
local focus(beat) =
  if beat.beat == 'build' || beat.beat == 'show' || beat.beat == 'attach' then lookAt(groupById['' + beat.group].at)
  else if beat.beat == 'clear' || beat.beat == 'reveal' then lookAt(clutterByName[beat.name].at)
  else [];

local stage(beat) =
  if beat.beat == 'place' then [{ type: 'RolePosition', roleObject: '$' + beat.role, pos: beat.at, setRoleIdle: true }]
  else if beat.beat == 'walk' then
    [{ type: 'RoleMove', roleObject: '$' + beat.role, target: beat.to, isRouting: true, speed: 1 }]
  else [];

// Consecutive lines share one dialog.
local conversation(story, lines) =
  local speakers = std.uniq(std.sort([line.role for line in lines]));
  local left = [r for r in speakers if headPos(r) == 'Left1'];
  local right = [r for r in speakers if headPos(r) == 'Right1'];
  local first(role) = [line for line in lines if line.role == role][0].head;
  [{ type: 'FsmDialogList' }
   + (if std.length(left) > 0 then { roleL1: left[0], headL1Name: first(left[0]) } else {})
   + (if std.length(right) > 0 then { roleR1: right[0], headR1Name: first(right[0]) } else {})]
  + [
    {
      type: 'FsmDialog',
      dialogTxt: lineKey(story, line.line),
      speekPos: headPos(line.role),
      role: line.role,
      headName: line.head,
    }
    for line in lines
  ]
  + [{ type: 'FsmDialogClose' }];

// The beats as a story shows them. The camera reaches what is about to change before the lines that lead up to it,
// which speak of it.
local show(story, beats) =
  local step(state, beat) =
    if beat.beat == 'say' then state { lines+: [beat] }
    else state {
      actions+: focus(beat) + (if state.lines == [] then [] else conversation(story, state.lines)) + stage(beat)
                + change(beat),
      lines: [],
    };
  local done = std.foldl(step, numbered(beats), { actions: [], lines: [] });
  done.actions + (if done.lines == [] then [] else conversation(story, done.lines));

// Where each character ends the story, so that a skip leaves them there too.
local finalPlaces(beats) =
  local last(role) = [b for b in beats if (b.beat == 'place' || b.beat == 'walk') && b.role == role];
  local roles = std.uniq(std.sort([b.role for b in beats if b.beat == 'place' || b.beat == 'walk']));
  [
    local b = last(role)[std.length(last(role)) - 1];
    { type: 'RolePosition', roleObject: '$' + role, pos: if b.beat == 'place' then b.at else b.to, setRoleIdle: true }
    for role in roles
  ];

local idleAgain(beats) = [
  { type: 'RoleEnableIdle', roleObject: '$' + role }
  for role in std.uniq(std.sort([b.role for b in beats if b.beat == 'place' || b.beat == 'walk']))
];

local runner(script) = { components: [{ type: 'ScriptRunner', script: script }] };

local missionScripts(chapter, mission) =
  local name = nameOf(chapter, mission);
  local chapterEnd = if endsChapter(chapter, mission) then [{ type: 'FsmChapterEnd', chapter: chapter }] else [];
  {
    ['Story_%s.template' % name]: runner(
      [{ type: 'WaitUntil', flag: '$storyStart' }, { type: 'FsmStoryStart' }]
      + (if opensChapter(chapter, mission)
         then [{ type: 'CreateObject', template: 'NewChapter' }, { type: 'Wait', seconds: 2.8 }] else [])
      + show(name, mission.story) + [{ type: 'FsmStoryFinish' }]
    ),
    ['Story_%sS.template' % name]: runner(
      ['FsmStorySkip'] + std.flatMap(change, mission.story) + finalPlaces(mission.story) + chapterEnd
      + ['FsmStorySkipFinish']
    ),
    ['Story_%sE.template' % name]: runner(chapterEnd + idleAgain(mission.story) + ['DestroyObject']),
  };

local missions(chapter) = chapterOf(chapter).missions;
local majors(chapter) = std.uniq(std.sort([majorOf(m) for m in missions(chapter)]));

local sayLines(story, beats) = {
  [lineKey(story, beat.line)]: beat.text
  for beat in numbered(beats)
  if beat.beat == 'say'
};

// The first group that the mission builds, shows or adorns, else its own icon.
local iconOf(mission) =
  local groups = [beat for beat in mission.story if std.member(['build', 'show', 'attach'], beat.beat)];
  if std.length(groups) > 0 then groupById['' + groups[0].group].name + '1' else 'Mission' + mission.icon;

// The chapter after the last main one, where the player waits for more.
local nextChapter = std.foldl(std.max, [c for c in chapterNumbers if !prologue(c)], 0) + 1;

assert checked;
{
  campaign:: campaign,
  chapterNumbers:: chapterNumbers,
  nextChapter:: nextChapter,
  groupById:: groupById,

  tables:: {
    Mission: ['// chapter icon id after type star'] + [
      std.join('\t', [
        '' + c, iconOf(m), idText(m.id),
        if std.length(std.get(m, 'after', [])) == 0 then '0' else std.join('|', [idText(a) for a in m.after]),
        '0', '' + m.star,
      ])
      for c in chapterNumbers
      for m in missions(c)
    ],
    MissionStep: ['// chapter id steps'],
    MissionTest: ['// chapter major building attach clear show showBuilding'] + [
      std.join('\t', ['' + c, '' + major] + changeFields(changes([m for m in missions(c) if majorOf(m) == major])))
      for c in chapterNumbers
      for major in majors(c)
    ],
    MissionMinorTest: ['// chapter major minor building attach clear show showBuilding'] + [
      std.join('\t', ['' + c, '' + m.id[0], '' + m.id[1]] + changeFields(changes([m])))
      for c in chapterNumbers
      for m in missions(c)
    ],
    BuildingGroup: ['// id chapter styles adsFlag name'] + [
      std.join(' ', ['' + g.id, '' + g.chapter, '' + g.styles, '' + std.get(g, 'adsFlag', 0), g.name])
      for g in std.sort(campaign.groups, function(g) g.chapter * 10000 + g.id)
    ],
    BuildingExConfig: ['//建筑名 独立解锁动画 外部解锁动画 需要显示'] + [
      local flag(name) = if std.get(g, name, false) then '1' else '0';
      std.join(' ', ['' + g.id, g.name, '0', flag('externAnim'), flag('needShow')]
                    + (if std.get(g, 'attachCount', 0) > 0 then ['' + g.attachCount] else []))
      for g in std.sort(campaign.groups, function(g) g.chapter * 10000 + g.id)
      if std.get(g, 'needShow', false) || std.get(g, 'attachCount', 0) > 0 || std.get(g, 'externAnim', false)
    ],
  },

  scripts:: std.foldl(
    function(files, c) files + std.foldl(function(more, m) more + missionScripts(c, m), missions(c), {}),
    chapterNumbers,
    {
      // The new player's first story: it does not wait, and it takes the loading screen away itself.
      'Story_start.template': runner(
        ['FsmHideLoadRes', { type: 'FsmStoryStart' }] + show('Start', campaign.opening) + [{ type: 'FsmStoryFinish' }]
      ),
    }
  ),

  texts:: {
    // Where the campaign ends for now the player waits in the next chapter, whose dialogue is still looked for.
    ['chapter%d.texts' % nextChapter]: {},
  } + {
    ['chapter%d.texts' % c]: std.foldl(function(all, m) all + sayLines(nameOf(c, m), m.story), missions(c), {})
                             + (if c == 40 then sayLines('Start', campaign.opening) else {})
    for c in chapterNumbers
  } + {
    'missions.texts': {
      ['MissionDesc%s' % nameOf(c, m)]: m.title
      for c in chapterNumbers
      for m in missions(c)
    } + {
      ['ChapterTitile_%d' % c]: chapterOf(c).title
      for c in chapterNumbers
    } + { ['ChapterTitile_%d' % nextChapter]: 'More to Come' }
    // The names in the style window of the groups that bring their own; the first ones are in the interface table.
    + { ['BuildingName%d' % g.id]: g.title for g in campaign.groups if std.objectHas(g, 'title') },
  },

  // The marks of one map scene, as town/marks.libsonnet hands them to the map kit.
  marks(map):: {
    buildings: [
      {
        name: g.name,
        chapter: g.chapter,
        at: g.at,
        size: g.size,
        sorted: true,
        fields: { buildingGroup: g.id, buildingCount: g.styles, needShow: std.get(g, 'needShow', false) },
      }
      for g in campaign.groups
      if std.member(mapsOf(g), map)
    ],
    clutter: [
      { name: c.name, chapter: c.chapter, at: c.at, sorted: true, fields: { id: c.id, needShow: std.get(c, 'needShow', false) } }
      for c in campaign.clutter
      if c.map == map
    ],
  },
}
