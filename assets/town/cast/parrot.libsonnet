// The parrot: a round green bird that waddles on orange feet, flaps when it is pleased and nods when it talks.
local motion = import 'motion.libsonnet';

local part(name, sprite, position, order, children=[]) = {
  name: name,
  position: position,
  components: [{ type: 'SpriteRenderer', sprite: 'Figure/' + sprite, order: order }],
  children: children,
};
local swing(path, degrees, seconds=0.5) = motion.sway(degrees, seconds, path);

{
  name: 'Parrot',
  body: [{
    name: 'Hips',
    position: [0, 26],
    children: [
      part('FarLeg', 'ParrotLeg', [7, 0], 0),
      part('NearLeg', 'ParrotLeg', [-7, 0], 1),
      part('Trunk', 'ParrotBody', [0, -6], 2, [
        part('Tail', 'ParrotTail', [12, 14], -2),
        part('FarArm', 'ParrotWing', [14, 44], -1),
        part('NearArm', 'ParrotWing', [-12, 44], 6),
        part('Head', 'ParrotHead', [2, 50], 3, [
          part('Face', 'ParrotFace', [8, 0], 5),
          part('Crest', 'ParrotCrest', [-6, 40], 2),
        ]),
      ]),
    ],
  }],
  front: ['Face'],
  clips: {
    idle: motion.together([motion.bob(2, 1.4, 'Trunk'), swing('Tail', 4, 1.4)]),
    walk: motion.together([swing('NearLeg', 30), swing('FarLeg', -30), swing('Trunk', 7), swing('Tail', 10)]),
    sit: { loop: true, length: 1, tracks: { 'Hips:offset.y': -16, 'NearLeg:turn': 80, 'FarLeg:turn': 80 } },
  },
  loops: { talk: motion.together([swing('Head', 8, 0.4), swing('NearArm', 14, 0.4)]) },
  once: { celebrate: motion.together([motion.hop(36, 0.6, 'Hips'), swing('NearArm', 50, 0.3), swing('FarArm', -50, 0.3)]) },
  pastimes: [
    [{ type: 'RoleAnimationOnce', role: 'Parrot', anim: 'celebrate' }],
    [
      { type: 'RoleDialog', roleObject: '$Parrot', dialog: 'Town_Parrot_Hello', showTime: 3 },
      { type: 'RoleAnimation', role: 'Parrot', anim: 'talk', waitTime: 2.5 },
      { type: 'RoleAnimationIdleToCustom', roleObject: '$Parrot' },
    ],
  ],
  strollSpeed: 1,
}
