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

// A chapter's picture: its first buildings on the lane, in the sun under bunting, with trees on either side; for the
// chapter still to come, a house that waits.
local chapterPicture(number) =
  local mine = [g for g in campaign.groups if g.chapter == number];
  local count = std.min(3, std.length(mine));
  local shown = if count == 0 then [art.plot('house', [3, 3])] else [styleParts(g, 0) for g in mine[0:count]];
  local shownLooks = if count == 0 then ['house'] else [g.look for g in mine[0:count]];
  // The largest in the middle and in front, the others behind it to either side.
  local slots = {
    '1': [[95, 50, 240, 220]],
    '2': [[20, 70, 210, 190], [200, 60, 220, 200]],
    '3': [[0, 90, 170, 155], [260, 90, 170, 155], [105, 60, 220, 205]],
  }[std.toString(std.length(shown))];
  local order = if std.length(shown) == 3 then [0, 1, 2] else std.range(0, std.length(shown) - 1);
  local tree(x, y, r) = [
    svg.rect(x - 5, y + r * 0.5, 10, r * 1.1, 4) + svg.rounded('#9C6A3D', 3),
    svg.circle(x, y, r) + svg.rounded('#63C132', 4),
    svg.circle(x - r * 0.35, y - r * 0.35, r * 0.32) + svg.fill('#FFFFFF', 0.25),
  ];
  local cloud(x, y, size) = svg.group([
    svg.ellipse(x, y, size, size * 0.5), svg.circle(x - size * 0.35, y - size * 0.2, size * 0.42),
    svg.circle(x + size * 0.25, y - size * 0.3, size * 0.5),
  ]) + svg.fill('#FFFFFF', 0.9);
  local flags = ['#E03E3E', '#FFC21F', '#2384E0', '#45AB1F', '#EB4B94'];
  svg.picture(430, 300, [
    svg.rect(0, 0, 430, 300, 24) + svg.fill(svg.linear(['#7FD3F2', '#D9F3FB', '#FFF0CF'])),
    svg.circle(372, 100, 40) + svg.fill('#FFF3C4', 0.6),
    svg.circle(372, 100, 25) + svg.rounded('#FFE98A', 3),
    cloud(80, 60, 34),
    cloud(250, 42, 26),
    svg.path('M0 210 C60 170 140 176 200 196 C270 168 360 164 430 196 V300 H0 Z') + svg.fill('#A8DC66'),
    svg.path('M0 236 C90 214 330 214 430 232 V276 Q430 300 406 300 H24 Q0 300 0 276 Z') + svg.fill('#86C653'),
    svg.path('M176 300 L200 232 H236 L262 300 Z') + svg.fill('#F4DDA8') + svg.outline('#C9A66B', 3),
  ] + tree(28, 200, 26) + tree(404, 206, 24) + [
    icon(shown[i], shownLooks[i]).svg + { x: slots[i][0], y: slots[i][1], width: slots[i][2], height: slots[i][3] }
    for i in order
  ] + [
    svg.path('M-4 18 Q215 70 434 18') + svg.stroke('#9C6A3D', 3),
  ] + [
    local x = 18 + 44 * k;
    local y = 18 + 52 * (1 - std.pow((x - 215) / 219, 2));
    svg.polygon([x - 11, y - 2, x + 11, y - 2, x, y + 20]) + svg.fill(flags[k % std.length(flags)])
    + svg.outline(svg.darken(flags[k % std.length(flags)], 0.4), 2)
    for k in std.range(0, 9)
  ] + [
    svg.rect(2, 2, 426, 296, 22) + svg.stroke('#FFFFFF', 4) + { stroke_opacity: 0.5 },
  ]);

local groups = campaign.groups;
// A town shows the plots and clutter not yet cleared, and each building that stands in the one style chosen for it.
// Pages are shared by a chapter's plots and clutter, and by a chapter's buildings in one style.
local plotGroup(chapter) = { group: 'Chapter%d plots' % chapter };
local styleGroup(g, index) = { group: 'Chapter%d style %d' % [g.chapter, index + 1] };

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
      [spriteName(g.name + (i + 1), name)]: sprite(styleParts(g, i)[name]) + styleGroup(g, i)
      for g in groups
      for i in std.range(0, g.styles - 1)
      for name in partNames(styleParts(g, i))
    } + {
      [spriteName(g.name + (i + 1), 'Attach%d' % n)]: art.attachment(g.look, n) + styleGroup(g, i)
      for g in groups
      for i in std.range(0, g.styles - 1)
      for n in std.range(1, attachCount(g))
    } + {
      [spriteName(g.name + '0', name)]: sprite(art.plot(g.look, g.size)[name]) + plotGroup(g.chapter)
      for g in groups
      for name in partNames(art.plot(g.look, g.size))
    } + {
      Dust: art.dust + { group: 'Dust' },
    } + {
      [item.name]: art.clutter(item.look) + plotGroup(item.chapter)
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
