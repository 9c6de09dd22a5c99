// The hard-level twins of the level windows' sprites, by the name "hard_" + the sprite's own.
local art = import 'art.libsonnet';

{
  sprites: {
    // The panel of the pre-level window in the colours of a hard level.
    hard_Panel_teal: { svg: art.picture(240, 240, |||
      <rect x="10" y="14" width="220" height="212" rx="54" fill="$dark" stroke="$dark" stroke-width="5"
            filter="url(#drop)"/>
      <rect x="10" y="6" width="220" height="212" rx="54" fill="url(#paint)" stroke="$dark" stroke-width="5"/>
      <rect x="15" y="11" width="210" height="202" rx="49" fill="none" stroke="url(#gloss)" stroke-width="3"/>
      <rect x="30" y="26" width="180" height="172" rx="36" fill="#E9C48C" stroke="$dark" stroke-opacity=".75"
            stroke-width="5"/>
      <rect x="30" y="32" width="180" height="166" rx="36" fill="url(#sheet)"/>
      <linearGradient id="sheet" x2="0" y2="1">
        <stop offset=".25" stop-color="#FFF4EE"/><stop offset=".78" stop-color="#FFE0D6"/>
      </linearGradient>
    |||, art.paints.red), border: [76, 84, 76, 76] },
  },
}
