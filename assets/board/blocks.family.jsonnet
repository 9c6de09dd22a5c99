// The templates of the piece views, one for each kind of view that the board's pool makes.
local effects = import 'effects.libsonnet';
local motion = import 'motion.libsonnet';
local pieces = import 'pieces.libsonnet';

// The spark at the end of a bomb's fuse.
local fizz = { name: 'Particle', position: [38, -44], children: [effects.twinkle('#FFE9A0', [24, 24], 4)] };

local special(type, sprite) = pieces.block(type, 'BlockInstanceStaticEffects', sprite, sprite + '_shadow', [
  effects.light('Light', order=7) + { active: false, scale: 0.8 },
  fizz,
], { light: 'Light', particle: 'Particle' });

local digit(name, x) = pieces.picture(name, null, 6) + { position: [x, -34] };

local blocks = [
  pieces.block('Normal', 'BlockInstanceNormal'),
  special('Bomb1', 'Bomb1'),
  special('Bomb2', 'Bomb2'),
  special('Bomb3', 'Bomb3'),
  special('Bomb4', 'Bomb4'),
  special('EatAColor', 'EatAColor'),
  pieces.block('Plane', 'BlockInstancePlane', null, 'Plane_shadow', [
    pieces.picture('Hp', null, 6) + { position: [30, -30] },
    effects.light('Light', order=7) + { active: false },
  ], { hp: 'Hp', light: 'Light' }),
  pieces.block('Step', 'BlockInstanceStep', 'Step', 'Step_shadow', [
    digit('Hp1', 0),
    digit('Hp10', -14),
    digit('Hp01', 14),
  ], { hp_1: 'Hp1', hp_10: 'Hp10', hp_01: 'Hp01' }),
];

{ [block.name + '.template']: block for block in blocks }
