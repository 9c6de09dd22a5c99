// The hard-level twins of the level windows' sprites, by the name "hard_" + the sprite's own.
local art = import 'art.libsonnet';

{
  sprites: {
    hard_LevelPlate: { svg: art.picture(260, 120, |||
      <rect x="8" y="14" width="244" height="96" rx="40" fill="$dark" filter="url(#drop)"/>
      <rect x="8" y="6" width="244" height="96" rx="40" fill="url(#paint)" stroke="$dark" stroke-width="5"/>
      <path d="M40 14H220Q240 14 242 34H18Q20 14 40 14Z" fill="url(#gloss)"/>
      <path d="M30 96L52 20M70 96L92 20M190 96L212 20M230 96L244 48" stroke="$dark" stroke-opacity=".35"
            stroke-width="10"/>
    |||, art.paints.red), border: [48, 0, 48, 0] },
  },
}
