// A simple figure: a head with its hair or hat, a trunk and four limbs.
local motion = import 'motion.libsonnet';

local part(name, sprite, position, order, color, children=[]) = {
  name: name,
  position: position,
  components: [{ type: 'SpriteRenderer', sprite: 'Figure/' + sprite, order: order, color: color }],
  children: children,
};
local swing(path, degrees) = motion.sway(degrees, 0.8, path);

// `hair` is the sprite on top of the head ("HairBob", "HairNeat" or "ChefHat") and its colour.
function(name, color, hair) {
  name: name,
  body: [{
    name: 'Hips',
    position: [0, 56],
    children: [
      part('FarLeg', 'Limb', [10, 0], 0, '#55608A'),
      part('NearLeg', 'Limb', [-10, 0], 1, '#66729F'),
      part('Trunk', 'Trunk', [0, -6], 2, color, [
        part('FarArm', 'Limb', [22, 56], -1, color),
        part('NearArm', 'Limb', [-22, 56], 6, color, [{ name: 'Point_shouji', position: [0, -52] }]),
        part('Head', 'Head', [0, 60], 3, '#FFD9B8', [
          part('Face', 'Face', [7, 0], 5, '#FFFFFF'),
          part('Hair', hair.sprite, hair.at, 4, hair.color),
        ]),
      ]),
    ],
  }],
  front: ['Face'],
  clips: {
    idle: motion.bob(2, 2, 'Trunk'),
    walk: motion.together([swing('NearLeg', 26), swing('FarLeg', -26), swing('NearArm', -22), swing('FarArm', 22)]),
    sit: { loop: true, length: 1, tracks: { 'Hips:offset.y': -22, 'NearLeg:turn': 65, 'FarLeg:turn': 65 } },
  },
  loops: { talk: motion.sway(5, 0.7, 'Head') },
  once: { celebrate: motion.hop(30, 0.6, 'Hips') },
  pastimes: [
    [{ type: 'RoleAnimationOnce', role: name, anim: 'celebrate' }],
    // A word to whoever passes, said while talking.
    [
      { type: 'RoleDialog', roleObject: '$' + name, dialog: 'Town_' + name + '_Hello', showTime: 3 },
      { type: 'RoleAnimation', role: name, anim: 'talk', waitTime: 2.5 },
      { type: 'RoleAnimationIdleToCustom', roleObject: '$' + name },
    ],
  ],
}
