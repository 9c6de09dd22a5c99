local figure = import 'figure.libsonnet';
local svg = import 'svg.libsonnet';
local role = import 'town/kit/role.libsonnet';

// The same faces as in the dialogues: the heroine's brown bob, the chef's hat and the butler's grey hair.
local cast = [
  figure('MainRole', '#F2685C', { sprite: 'HairBob', at: [0, -8], color: '#6B3A22' }),
  figure('Brisko', '#FFFFFF', { sprite: 'ChefHat', at: [0, 50], color: '#FFFFFF' }),
  figure('Butler', '#6E7BA8', { sprite: 'HairNeat', at: [0, 22], color: '#B9B9C8' }),
  import 'parrot.libsonnet',
];
local white = svg.shaded('#FFFFFF', 2);
local own(color, width=2) = svg.shaded(color, width);
local stage = import 'stage.libsonnet';

// How each of them reacts when the player taps something that it cares about: a cheer and a word.
local reaction(name) = {
  name: name + 'Cheer',
  components: [{ type: 'ScriptRunner', script: [
    { type: 'RoleDialog', roleObject: '$' + name, dialog: 'Town_' + name + '_Hello', showTime: 2 },
    { type: 'RoleAnimationOnce', role: name, anim: 'celebrate' },
  ] }],
};

std.foldl(function(files, member) files + role.files(member), cast, role.sharedFiles(cast)) + {
  ['resources/Map/Feedback/%sCheer.template' % member.name]: reaction(member.name)
  for member in cast
} + {
  // The hero's phone, which the scripts hand her at the point of that name in her hand.
  'shouji.template': {
    name: 'shouji',
    layer: stage.layers.renderSpaces,
    components: [{ type: 'SpriteRenderer', sprite: 'Figure/Phone', order: 7 }],
  },
  'Figure.atlas': {
    scale: 1.5,
    sprites: {
      Limb: { svg: svg.picture(22, 66, [svg.rect(2, 2, 18, 62, 9) + white]), pivot: [0.5, 0.87] },
      Phone: { svg: svg.picture(24, 38, [svg.rect(2, 2, 20, 34, 5) + own('#3A3F55'), svg.rect(5, 6, 14, 22, 2) + svg.fill('#8FD3F4')]),
               pivot: [0.5, 0.5] },
      Trunk: { svg: svg.picture(54, 72, [svg.rect(2, 2, 50, 68, 20) + white]), pivot: [0.5, 0] },
      Head: { svg: svg.picture(66, 66, [svg.circle(33, 33, 31) + white]), pivot: [0.5, 0] },
      Face: {
        svg: svg.picture(66, 66, [
          [svg.ellipse(x, 32, 3.5, 5) + svg.fill('#3A2430') for x in [23, 43]],
          svg.path('M25 45 q8 7 16 0') + svg.stroke('#A2453C', 2.5),
        ]),
        pivot: [0.5, 0],
      },
      HairBob: { svg: svg.picture(80, 76, [
        svg.path('M6 64 Q-2 6 40 4 Q82 6 74 64 Q70 40 56 30 Q40 36 22 30 Q10 40 6 64 Z') + white,
      ]), pivot: [0.5, 0] },
      HairNeat: { svg: svg.picture(72, 48, [svg.path('M4 40 Q4 4 36 4 Q68 4 68 40 Q52 22 36 22 Q20 22 4 40 Z') + white]),
                  pivot: [0.5, 0] },
      ChefHat: { svg: svg.picture(72, 70, [
        svg.rect(10, 44, 52, 22, 6) + white,
        svg.path('M10 48 Q-4 26 14 16 Q20 0 36 6 Q52 0 58 16 Q76 26 62 48 Z') + white,
      ]), pivot: [0.5, 0.1] },
      // The parrot is drawn in its own colours.
      ParrotBody: { svg: svg.picture(56, 70, [
        svg.ellipse(28, 38, 25, 30) + own('#5BBF3A'),
        svg.ellipse(22, 44, 13, 20) + own('#F2685C', 1.5),
      ]), pivot: [0.5, 0.05] },
      ParrotHead: { svg: svg.picture(52, 50, [svg.circle(26, 25, 23) + svg.rounded('#63C132', 2)]), pivot: [0.5, 0.05] },
      ParrotFace: { svg: svg.picture(52, 50, [
        svg.circle(26, 20, 7) + svg.fill('#FFFFFF') + svg.outline('#2E2A38', 2),
        svg.circle(28, 20, 3.5) + svg.fill('#2E2A38'),
        svg.path('M10 24 Q2 26 6 38 Q12 36 18 30 Z') + own('#F2A93B', 1.5),
      ]), pivot: [0.5, 0.05] },
      ParrotCrest: { svg: svg.picture(30, 30, [svg.path('M16 28 Q4 18 8 2 Q14 14 18 10 Q20 18 26 14 Q24 26 16 28 Z') + own('#FFD92E', 1.5)]),
                     pivot: [0.5, 0.05] },
      ParrotWing: { svg: svg.picture(24, 50, [svg.path('M12 2 Q24 6 20 30 Q16 46 10 48 Q2 30 4 14 Q6 4 12 2 Z') + own('#3FA52E', 1.5)]),
                    pivot: [0.5, 0.92] },
      ParrotTail: { svg: svg.picture(26, 56, [
        svg.path('M6 2 L20 2 L24 50 L14 40 L4 54 Z') + own('#2F9FF0', 1.5),
        svg.path('M10 4 L16 4 L16 36 L12 30 Z') + svg.fill('#F2685C'),
      ]), pivot: [0.5, 0.95] },
      ParrotLeg: { svg: svg.picture(16, 30, [svg.rect(6, 2, 4, 22, 2) + own('#F2A93B', 1), svg.path('M2 26 L14 26 L8 22 Z') + own('#F2A93B', 1)]),
                   pivot: [0.5, 0.9] },
    },
  },
}
