// The buildings and clutter of the campaign: their templates on the map, their pictures and icons, and the pictures of
// the chapters and missions.
local art = import 'art.libsonnet';
local build = import 'build.libsonnet';
local svg = import 'svg.libsonnet';

local campaign = build.campaign;
local partNames(parts) = std.objectFields(parts);
// The order in which the parts of each look are drawn and grow.
local orderOf(name) = { Body: 0, Roof: 1, Rubble: 2 }[name];

// The sign's styles are the eatery's names, in their order; the others turn round so that neighbours differ.
local turnOf(group) = if group.look == 'sign' then 0 else std.get(group, 'turn', group.id % 3);
local styleParts(group, index) = art.style(group.look, group.size, index, turnOf(group));
local spriteName(object, part) = '%s_%s' % [object, part];
// What the atlas takes of a part: its picture without the size that it was drawn to.
local sprite(part) = { [k]: part[k] for k in std.objectFields(part) if k != 'fit' };

// A part that the player can press: its sprite, its touch area and its two animations.
local part(object, name, picture, kind) =
  local width = picture.fit.width, height = picture.fit.height, below = picture.fit.below;
  {
    name: name,
    components: [
      { type: 'SpriteRenderer', sprite: 'Buildings/' + spriteName(object, name), order: orderOf(name) },
      { type: 'BoxCollider2D', center: [0, height / 2 - below, 0], size: [width * 0.8, height * 0.8, 1] },
      { type: kind },
      { type: 'GrowAnimSelector' },
      { type: 'PressAnimSelector' },
      { type: 'PressAnimMaker' },
    ],
  };

// An attachment shows once its mission is done, and grows in when it plays.
local attachment(object, index) = {
  name: 'Attach%d' % index,
  components: [
    { type: 'SpriteRenderer', sprite: 'Buildings/%s_Attach%d' % [object, index], order: 2 + index },
    { type: 'BuildingAttach' },
    { type: 'GrowAnimMaker', interval: 0.1 },
    { type: 'GrowAnimSelector' },
    { type: 'PressAnimSelector' },
    { type: 'PressAnimMaker' },
  ],
};
local attachCount(group) = std.get(group, 'attachCount', 0);

local styleTemplate(group, index) =
  local object = group.name + (index + 1);
  local parts = styleParts(group, index);
  {
    components: [{ type: 'Building' }, { type: 'GrowAnimMaker', interval: 0.3, effectOffset: [0, 60] }],
    children: [part(object, name, parts[name], 'BuildingPart') for name in partNames(parts)]
              + [attachment(object, n) for n in std.range(1, attachCount(group))],
  };

local plotTemplate(group) =
  local object = group.name + '0';
  local parts = art.plot(group.look, group.size);
  {
    components: [{ type: 'BuildingLocked' }],
    children: [part(object, name, parts[name], 'BuildingPart') for name in partNames(parts)],
  };

// Clutter that a story reveals drops in and settles; the rest is there from the start.
local revealed = { type: 'Animator', graph: { start: 'idle', states: {
  idle: {},
  show: {
    clip: { length: 0.7, tracks: {
      'Pile:offset.y': [[0, 160], [0.6, 0, 'OutBounce']],
      'Pile:stretch': [[0, 0.4], [0.3, 1.1, 'OutQuad'], [0.7, 1, 'InOutSine']],
    } },
    next: 'idle',
  },
} } };
local clutterTemplate(item) = {
  components: [{ type: 'Jungle' }, { type: 'GrowAnimMaker', interval: 0.1 }]
              + (if std.get(item, 'needShow', false) then [revealed] else []),
  children: [{
    name: 'Pile',
    components: [
      { type: 'SpriteRenderer', sprite: 'Buildings/' + item.name },
      { type: 'BoxCollider2D', center: [0, 40, 0], size: [200, 120, 1] },
      { type: 'JungleCollider' },
      { type: 'GrowAnimSelector' },
      { type: 'PressAnimSelector' },
      { type: 'PressAnimMaker' },
    ],
  }],
};

// One picture of every part of a style, for the chooser and the missions. The looks whose roofs, parasols or crowns
// reach past the size that they were drawn to get room above.
local reachUp = ['house', 'stall', 'tables', 'planter', 'glasshouse'];
local icon(parts, look) =
  local names = partNames(parts);
  local width = std.foldl(std.max, [parts[n].fit.width for n in names], 0);
  local room = if std.member(reachUp, look) then 100 else 0;
  local top = std.foldl(std.min, [parts[n].fit.top for n in names], 0) - room;
  local bottom = std.foldl(std.max, [parts[n].fit.top + parts[n].fit.height for n in names], 0);
  { svg: svg.picture(width, bottom - top, std.flatMap(function(n) parts[n].svg.children, names), [-width / 2, top]), size: [150, 150] };

// A chapter's picture: its first buildings in the sun, or for the chapter still to come, a house that waits.
local chapterPicture(number) =
  local mine = [g for g in campaign.groups if g.chapter == number];
  local shown = if std.length(mine) == 0 then [art.plot('house', [3, 3])]
                else [styleParts(g, 0) for g in mine[0:std.min(2, std.length(mine))]];
  local shownLooks = if std.length(mine) == 0 then ['house'] else [g.look for g in mine[0:std.min(2, std.length(mine))]];
  local slots = if std.length(shown) == 1 then [[85, 30, 260, 250]] else [[20, 40, 240, 230], [220, 90, 190, 180]];
  svg.picture(430, 300, [
    svg.rect(0, 0, 430, 300, 24) + svg.fill(svg.linear(['#8FDCF5', '#FFF0CF'])),
    svg.rect(0, 200, 430, 100) + svg.fill('#8CCB55'),
    svg.circle(380, 60, 30) + svg.rounded('#FFE98A', 3),
    svg.circle(40, 220, 34) + svg.rounded('#63C132', 3),
  ] + [
    icon(shown[i], shownLooks[i]).svg + { x: slots[i][0], y: slots[i][1], width: slots[i][2], height: slots[i][3] }
    for i in std.range(0, std.length(shown) - 1)
  ]);

local groups = campaign.groups;

// The unlock that plays as a scene of its own: dust rises over the old place, the new building grows out of it and
// its roof drops into place, and then the building itself takes over.
local unlockScene(group, index) =
  local object = group.name + (index + 1);
  local parts = styleParts(group, index);
  {
    components: [
      { type: 'BuildingAnim' },
      { type: 'ClipPlayer', clip: 'Build', autoPlay: true, clips: { Build: {
        length: 1.8,
        tracks: {
          'Dust:stretch': [[0, 0.2], [0.5, 1.5, 'OutQuad'], [1.6, 2]],
          'Dust:fade': [[0, 0], [0.2, 1], [1.1, 1], [1.6, 0]],
          'Body:stretch': [[0, 0], [0.4, 0], [1.0, 1, 'OutBack']],
          'Roof:offset.y': [[0, 500], [0.8, 500], [1.4, 0, 'OutBounce']],
          'Roof:fade': [[0, 0], [0.8, 0], [0.9, 1]],
        },
        // A little before the end, which a clip may step past.
        events: [[1.75, 'DestroyAnim']],
      } } },
    ],
    children: [
      { name: name, components: [{ type: 'SpriteRenderer', sprite: 'Buildings/' + spriteName(object, name), order: 5 + orderOf(name) }] }
      for name in partNames(parts)
    ] + [{ name: 'Dust', position: [0, 20], components: [{ type: 'SpriteRenderer', sprite: 'Buildings/Dust', order: 9 }] }],
  };

{
  'Buildings.atlas': {
    sprites: {
      [spriteName(g.name + (i + 1), name)]: sprite(styleParts(g, i)[name])
      for g in groups
      for i in std.range(0, g.styles - 1)
      for name in partNames(styleParts(g, i))
    } + {
      [spriteName(g.name + (i + 1), 'Attach%d' % n)]: art.attachment(g.look, n)
      for g in groups
      for i in std.range(0, g.styles - 1)
      for n in std.range(1, attachCount(g))
    } + {
      [spriteName(g.name + '0', name)]: sprite(art.plot(g.look, g.size)[name])
      for g in groups
      for name in partNames(art.plot(g.look, g.size))
    } + {
      Dust: art.dust,
    } + {
      [item.name]: art.clutter(item.look)
      for item in campaign.clutter
    },
  },
} + {
  ['resources/Map/BuildingPrefab/Chapter%d/%s%d.template' % [g.chapter, g.name, i + 1]]: styleTemplate(g, i)
  for g in groups
  for i in std.range(0, g.styles - 1)
} + {
  ['resources/Map/BuildingPrefab/Chapter%d/%s0.template' % [g.chapter, g.name]]: plotTemplate(g)
  for g in groups
} + {
  ['resources/Map/BuildingAnimPrefab/Chapter%d/%s%d.template' % [g.chapter, g.name, i + 1]]: unlockScene(g, i)
  for g in groups
  if std.get(g, 'externAnim', false)
  for i in std.range(0, g.styles - 1)
} + {
  ['resources/Map/JunglePrefab/%s.template' % item.name]: clutterTemplate(item)
  for item in campaign.clutter
} + {
  ['%s%d.texture' % [g.name, i + 1]]: icon(styleParts(g, i), g.look)
  for g in groups
  for i in std.range(0, g.styles - 1)
} + {
  ['Mission%s.texture' % (std.asciiUpper(look[0]) + look[1:])]: art.clutter(look) + { size: [150, 150] }
  for look in std.set([item.look for item in campaign.clutter])
} + {
  'MissionParrot.texture': art.parrot,
} + {
  ['MissionChapter%d.texture' % number]: { svg: chapterPicture(number) }
  for number in build.chapterNumbers + [build.nextChapter]
}
