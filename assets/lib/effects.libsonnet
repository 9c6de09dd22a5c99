// Objects for templates: sprites, and particle effects made of a few ready layers.
//
//     effects.group('Pop', [effects.flash(), effects.shards('#E8453C'), effects.sparkles() + effects.tune({ burst: 4 })])
//
// Every helper gives a whole object, so `+ { position: [0, 40] }` places it and `+ effects.tune({ ... })` changes the
// fields of its first component. engine/particles/ParticleSettings.h explains those of a particle system. The layers are
// sized for a board cell of about 100 units, and their pictures, in assets/effects/Particles.atlas, are white.
local colors(color) = if std.isArray(color) then color else [color];
local pictures(names) = ['Particles/' + name for name in names];

{
  local effects = self,

  partyColors: ['#FF5A5F', '#FFC83D', '#5BD35B', '#3DB5FF', '#B878FF', '#FF9A3D'],

  tune(fields):: { components: [super.components[0] + fields] + super.components[1:] },

  sprite(name, sprite, order=0, fields={})::
    { name: name, components: [{ type: 'SpriteRenderer', sprite: sprite, order: order } + fields] },

  // A sprite that adds light.
  light(name, sprite='Particles/Glow', order=0, fields={})::
    effects.sprite(name, sprite, order, { material: { shader: 'Additive' } } + fields),

  // A line between two points that the game sets.
  beam(name, color='#FFFFFF', width=40, order=0):: {
    name: name,
    components: [{
      type: 'LineRenderer',
      sprite: 'Particles/Streak',
      material: { shader: 'Additive' },
      color: color,
      width: width,
      order: order,
    }],
  },

  particles(name, fields):: { name: name, components: [{ type: 'ParticleSystem' } + fields] },

  // Layers that play together, the last on top, with orders counted up from `order`. Its own particle system emits
  // nothing, but lets the game play and stop them all.
  group(name, layers, order=0):: effects.particles(name, { lifetime: 0, order: order }) + {
    children: [layers[i] + effects.tune({ order: order + i }) for i in std.range(0, std.length(layers) - 1)],
  },

  // Layers that play once.

  flash(color='#FFF3C4', size=200):: effects.particles('Flash', {
    burst: 1,
    lifetime: 0.25,
    sprites: pictures(['Glow']),
    colors: colors(color),
    additive: true,
    size: size,
    sizeOverLife: [0.5, 1, 1.1],
  }),

  ring(color='#FFFFFF', size=220):: effects.particles('Ring', {
    burst: 1,
    lifetime: 0.4,
    sprites: pictures(['Ring']),
    colors: colors(color),
    size: size,
    sizeOverLife: [0.2, 0.65, 0.88, 1],
    alphaOverLife: [1, 0.7, 0],
  }),

  sparkles(color='#FFF3B0', count=8, reach=100):: effects.particles('Sparkles', {
    burst: count,
    shape: 'Disc',
    radius: reach / 4,
    lifetime: [0.35, 0.65],
    speed: [reach * 2, reach * 5],
    drag: 5,
    sprites: pictures(['Sparkle']),
    colors: colors(color),
    additive: true,
    size: [30, 60],
    spin: [-120, 120],
    sizeOverLife: [0.5, 1, 0.7, 0],
    alphaOverLife: [1],
  }),

  sparks(color='#FFD36B', count=14, reach=200):: effects.particles('Sparks', {
    burst: count,
    lifetime: [0.25, 0.45],
    speed: [reach * 4, reach * 7],
    drag: 6,
    sprites: pictures(['Streak']),
    colors: colors(color),
    additive: true,
    size: [36, 60],
    alignToVelocity: true,
    stretch: 0.08,
  }),

  // Pieces of something that broke: its own `sprites`, or tinted splinters.
  shards(color='#FFFFFF', count=8, sprites=pictures(['Shard', 'Splinter'])):: effects.particles('Shards', {
    burst: count,
    shape: 'Disc',
    radius: 30,
    spread: 240,
    lifetime: [0.45, 0.7],
    speed: [220, 520],
    gravity: 1900,
    sprites: sprites,
    colors: colors(color),
    size: [22, 42],
    rotation: [0, 360],
    spin: [-420, 420],
    sizeOverLife: [1, 1, 0.6],
    alphaOverLife: [1, 1, 1, 0],
  }),

  splash(color='#7FD4FF', count=10)::
    effects.shards(color, count, pictures(['Drop'])) + { name: 'Splash' }
    + effects.tune({ rotation: 0, spin: 0, alignToVelocity: true }),

  stars(color='#FFD23F', count=8)::
    effects.shards(color, count, pictures(['Star'])) + { name: 'Stars' }
    + effects.tune({ spread: 360, speed: [350, 650], drag: 3, gravity: 600, size: [30, 54] }),

  smoke(color='#FFF8EC', count=7, size=90):: effects.particles('Smoke', {
    burst: count,
    shape: 'Disc',
    radius: size / 3,
    lifetime: [0.45, 0.75],
    speed: [size * 1.5, size * 3.5],
    drag: 5,
    gravity: -size * 2,
    sprites: pictures(['Puff']),
    colors: colors(color),
    size: [size * 0.7, size * 1.1],
    rotation: [-40, 40],
    spin: [-50, 50],
    sizeOverLife: [0.5, 1, 1, 0.6],
    alphaOverLife: [1, 0.9, 0],
  }),

  hearts(color='#FF6B8B', count=5):: effects.particles('Hearts', {
    burst: count,
    shape: 'Disc',
    radius: 40,
    spread: 110,
    lifetime: [0.9, 1.4],
    speed: [90, 180],
    sway: 12,
    sprites: pictures(['Heart']),
    colors: colors(color),
    size: [30, 52],
    rotation: [-20, 20],
    sizeOverLife: [0.2, 1, 1, 1, 0.9],
  }),

  // Shot upwards, it flutters down over a good part of the screen.
  confetti(color=effects.partyColors, count=70):: effects.particles('Confetti', {
    burst: count,
    spread: 100,
    lifetime: [1.8, 2.8],
    speed: [500, 2000],
    drag: 3,
    gravity: 900,
    sway: 22,
    sprites: pictures(['Confetti']),
    colors: colors(color),
    size: [18, 32],
    rotation: [0, 360],
    spin: [-200, 200],
    tumble: [0.8, 2],
    alphaOverLife: [1, 1, 1, 1, 0],
  }),

  // Layers that go on until they are stopped.

  twinkle(color='#FFFFFF', box=[100, 100], rate=5):: effects.particles('Twinkle', {
    loop: true,
    prewarm: true,
    rate: rate,
    shape: 'Box',
    box: box,
    lifetime: [0.6, 1],
    sprites: pictures(['Sparkle']),
    colors: colors(color),
    additive: true,
    size: [26, 56],
    spin: [-60, 60],
    sizeOverLife: [0, 1, 0],
    alphaOverLife: [1],
  }),

  // Left behind by something that flies.
  trail(color='#FFE9A0', size=50):: effects.particles('Trail', {
    loop: true,
    rate: 70,
    worldSpace: true,
    shape: 'Disc',
    radius: size / 5,
    lifetime: [0.25, 0.45],
    speed: [10, 60],
    sprites: pictures(['Glow', 'Sparkle']),
    colors: colors(color),
    additive: true,
    size: [size * 0.6, size],
    sizeOverLife: [1, 0.1],
  }),

  // Whole effects.

  pop(name, color, order=0)::
    effects.group(name, [effects.flash(size=150), effects.ring(color, 150), effects.shards(color), effects.sparkles(count=4)], order),

  blast(name, reach=200, order=0):: effects.group(name, [
    effects.smoke(count=10, size=reach * 0.7),
    effects.flash('#FFB84D', reach * 3),
    effects.ring('#FFE9B0', reach * 2.6),
    effects.sparks(count=18, reach=reach * 1.3),
  ], order),
}
