// The cage that travels with its piece: a round birdcage of brass, a hoop of bars for each hit it still takes. Its
// machine jumps straight to the hit points when the cage first shows ("init") and plays the bars breaking after.
local k = import '../art/kit.libsonnet';
local motion = import 'motion.libsonnet';

local brass = k.gold { base: '#E0A83A', shade: '#B07820', dark: '#6E4A10' };
local frame = [
  k.pen('M-50 44H50', brass.dark, 10),
  k.pen('M-50 44H50', brass.base, 5),
  k.pen('M-46 44V-10C-46-44 46-44 46-10V44', brass.dark, 8) + { fill: 'none' },
  k.pen('M-46 44V-10C-46-44 46-44 46-10V44', brass.light, 3.5) + { fill: 'none' },
  k.pen('M0-38V-50', brass.dark, 6),
  k.plump(k.circle(0, -54, 7), brass, 2, rim=2),
];
local bars(xs) = [
  [k.pen(['M', x, '44V-10Q', x, -0.6 * (46 - std.abs(x)) - 16, 0, '-38'], brass.dark, 6) + { fill: 'none' }, k.pen(['M', x - 1, '42V-10'], brass.light, 2.5, 0.8)]
  for x in xs
];
local band = [k.pen('M-46 10H46', brass.dark, 7), k.pen('M-46 9H46', brass.light, 3)];

local picture(name, sprite, order) = { name: name, components: [{ type: 'SpriteRenderer', order: order, sprite: 'Match3Atlas_GameElement/' + sprite }] };
local shownAt(hp) = motion.together([motion.shown(hp >= 1, 'Hp1'), motion.shown(hp >= 2, 'Hp2'), motion.shown(hp >= 1, 'Base'), motion.shown(hp >= 1, 'Shadow')]);
local breaking(layer) = motion.together([motion.punch(1.15, 0.2, layer), motion.after(0.15, motion.popOut(0.2, 0, layer)), motion.after(0.35, motion.shown(false, layer))]);

k.elements({
  CageMoveBase: k.sprite(frame),
  CageMoveHp1: k.sprite(bars([-24, 24])),
  CageMoveHp2: k.sprite([bars([-8, 8]), band]),
  CageMove_shadow: k.shadowOf([frame, bars([-24, 24])]),
}, scale=1.25)
+ {
  'Match3Layer_CageMove.template': {
    name: 'CageMove',
    components: [
      { type: 'BlockInstanceCageMove', spriteBase: 'Base', shadow: 'Shadow', hp1: 'Hp1', hp2: 'Hp2', animator: '.' },
      motion.animator({
        parameters: { init: true, hp: 2 },
        start: 'Hp2',
        states: {
          Hp2: { clip: shownAt(2), hold: true, on: { 'hp==1': 'Break1', 'hp==0': 'Break0' } },
          Hp1: { clip: shownAt(1), hold: true, on: { 'hp==2': 'Hp2', 'hp==0': 'Break0' } },
          Hp0: { clip: shownAt(0), hold: true, on: { 'hp==2': 'Hp2', 'hp==1': 'Hp1' } },
          Break1: { clip: motion.together([breaking('Hp2'), motion.shake(6, 0.3, 4, 'Base')]), next: 'Hp1' },
          Break0: { clip: motion.together([breaking('Hp1'), breaking('Hp2'), breaking('Base'), motion.fadeOut(0.3, 'Shadow')]), next: 'Hp0' },
        },
      }),
    ],
    children: [
      picture('Shadow', 'CageMove_shadow', 0),
      picture('Base', 'CageMoveBase', 9),
      picture('Hp1', 'CageMoveHp1', 10),
      picture('Hp2', 'CageMoveHp2', 11),
    ],
  },
}
