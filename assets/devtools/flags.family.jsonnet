// The editor's marks for what a cell gives birth to, or lets out: a small badge each, stood along the top or bottom of
// the cell. A birth badge points down, the way its pieces fall; each kind has its own glyph, so that two side by side
// are told apart without their colours.
local k = import 'board/art/kit.libsonnet';

local size = 40;
local disc(p) = k.plump(k.circle(0, 0, 16), p, 2, rim=2);
local arrow(p) = k.plump(k.path('M-6 9 0 17 6 9Z'), p, 1, rim=1.5);
local birth(p, glyph) = [k.raised(disc(p)), arrow(p), glyph];
local white = '#FFFFFF';

local badges = {
  Birth_Normal: birth(k.green, k.tint(k.circle(0, 0, 6.5), white)),
  Birth_HardBlock: birth(k.steel, k.rim(k.box(13, 13, 2), k.steel.dark, 1.5) + { fill: k.steel.light }),
  Birth_CollectBlock: birth(k.orange, k.tint(k.star(0, 0, 8, 3.5), white)),
  Birth_Randbox: birth(k.purple, k.letters(0, 0, 17, '?')),
  Birth_PlaneBless: birth(k.blue, k.tint(k.path('M-8 4 9-1-8-6-4-1Z'), white)),
  Birth_HardBlock7: birth(k.iron, k.letters(0, 0, 17, '7')),
  Birth_PlaneDesign: birth(k.red, [
    k.tint(k.box(13, 10, 1.5, 0, 2), white),
    k.tint(k.box(3, 10, 0, 0, 2), k.red.dark),
    k.pen('M0-3Q-6-9-6-4M0-3Q6-9 6-4', white, 2),
  ]),
  Birth_Nut: birth(k.walnut, [k.tint(k.ellipse(0, 0, 7, 6), k.walnut.light), k.pen('M-6 0H6', k.walnut.dark, 1.5)]),
  // The way out of the board: a gold arrow that leaves through the bottom edge.
  GridFlag_FruitExit: [
    k.raised(k.plump(k.path('M-13-14H13V2H7L0 16-7 2H-13Z'), k.gold, 2, rim=2)),
    k.pen('M-6-8H6', k.gold.dark, 2.5),
  ],
  // The two mouths of a portal: where pieces go in, and where they come out.
  GridFlag_PortalStart: [k.raised(k.plump(k.ellipse(0, 0, 17, 9), k.blue, 2, rim=2)),
                         k.tint(k.ellipse(0, 1, 10, 4.5), k.blue.dark), k.pen('M0-7V2M-4-2 0 2 4-2', white, 2)],
  GridFlag_PortalEnd: [k.raised(k.plump(k.ellipse(0, 0, 17, 9), k.orange, 2, rim=2)),
                       k.tint(k.ellipse(0, -1, 10, 4.5), k.orange.dark), k.pen('M0 7V-2M-4 2 0-2 4 2', white, 2)],
};

k.atlas('EditFlags', { [name]: k.sprite(badges[name], size) for name in std.objectFields(badges) })
