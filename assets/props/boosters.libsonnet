// The boosters' icons, which the level's screens draw from an atlas of their own and every other screen from the
// props' atlas, by the names of `PurchasedItem`.
local k = import 'board/art/kit.libsonnet';
local specials = import 'board/art/specials.libsonnet';

local mallet = k.place(-2, 3, angle=36, children=[
  k.plump(k.rect(-8, -16, 16, 72, 8), k.wood, 2, k.barrel(k.wood)),
  k.slab(k.rect(-9.5, 28, 19, 29, 8), k.teal),
  k.slab(k.rect(-31, -42, 62, 38, 8), k.red, 3),
  k.mirrored(k.slab(k.rect(-40, -45, 15, 44, 6), k.gold)),
  k.gleam('M-17-34H15'),
]);

local cutlery =
  local handle = [k.slab(k.rect(-8, 12, 16, 47, 8), k.red), k.rivet(0, 24, k.gold, 2.5), k.rivet(0, 46, k.gold, 2.5)];
  [
    k.turned(36, [k.slab(k.path('M-7 14V-58C14-52 19-22 14-2L6 3V14Z'), k.steel), k.gleam('M-1-47V-10', 3), handle]),
    k.raised(k.turned(-36, [
      k.slab(k.path('M-4 14V-10Q-16-15-16-29L-14-55H-9.5L-8-31H-3.5L-2.5-57H2.5L3.5-31H8L9.5-55H14L16-29Q16-15 4-10V14Z'), k.steel, 1.5, 2.2),
      handle,
    ])),
  ];

local ovenGlove =
  local mitten = k.path('M-22 32C-24 22-34 16-43 2-52-14-34-24-23-6-30-64 42-68 36-6 35 10 29 20 28 32Z');
  k.place(2, 1, angle=12, children=[
    k.plump(mitten, k.orange, 4),
    k.within(mitten, k.mirrored([k.pen(['M-60', y, 'l120 120'], k.orange.shade, 2, 0.7) + { stroke_dasharray: '4 4' } for y in [-120, -96, -72, -48, -24]])),
    k.raised(k.slab(k.rect(-28, 28, 62, 22, 8), k.cream)),
    k.pen('M-20 39H27', k.red.base, 5) + { stroke_dasharray: '3 8' },
    k.shine(-9, -33, 5, 12, 28),
  ]);

{
  drawings: {
    ItemPreGame_AddBomb: [k.place(-22, -14, specials.bomb(2), [-0.64, 0.64]), k.place(12, 10, specials.bomb(3), 0.8)],
    ItemPreGame_AddEatColor: specials.rainbowBall,
    ItemPreGame_MaxColorToPlane: [
      k.place(-22, -24, specials.plane(k.yellow), 0.52),
      k.place(27, 24, specials.plane(k.blue), 0.52),
      k.place(2, -2, specials.plane(k.red), 0.88),
    ],
    ItemInGame_Hammer: mallet,
    ItemInGame_KnifeFork: cutlery,
    ItemInGame_Glove: ovenGlove,
  },
  // As a slot shows a booster that is still locked.
  locked(drawing): k.faded(0.75, k.filtered(k.saturate(0), drawing)),
  sprite(drawing): k.sprite(k.raised(drawing, 2), 124),
  scale: 2,
}
