// The town chooser's chart: the land with its roads, the bay and the hills, and a small picture of each area that
// stands on its spot. Light from the top left; outlines a darker shade of the fill.

// Shared paints of the pictures.
local defs = |||
  <defs>
    <linearGradient id="roofRed" x2="0" y2="1"><stop stop-color="#FF8566"/><stop offset="1" stop-color="#D23A34"/></linearGradient>
    <linearGradient id="roofBlue" x2="0" y2="1"><stop stop-color="#6FD0FF"/><stop offset="1" stop-color="#2384E0"/></linearGradient>
    <linearGradient id="roofTeal" x2="0" y2="1"><stop stop-color="#3FC9C0"/><stop offset="1" stop-color="#178C96"/></linearGradient>
    <linearGradient id="wall" x2="0" y2="1"><stop stop-color="#FFFAEB"/><stop offset="1" stop-color="#F3DDB4"/></linearGradient>
    <linearGradient id="wallSide" x2="0" y2="1"><stop stop-color="#EBD3A6"/><stop offset="1" stop-color="#D8B887"/></linearGradient>
    <linearGradient id="wood" x2="0" y2="1"><stop stop-color="#E8B06B"/><stop offset="1" stop-color="#BD7A38"/></linearGradient>
    <linearGradient id="sea" x2="0" y2="1"><stop stop-color="#7FD3F2"/><stop offset="1" stop-color="#2F9FE0"/></linearGradient>
    <linearGradient id="hill" x2="0" y2="1"><stop stop-color="#B8E36F"/><stop offset="1" stop-color="#6DB842"/></linearGradient>
    <linearGradient id="hillFar" x2="0" y2="1"><stop stop-color="#9DD36A"/><stop offset="1" stop-color="#58A23A"/></linearGradient>
    <radialGradient id="leaf" cx=".35" cy=".3" r=".8"><stop stop-color="#A6E35C"/><stop offset=".6" stop-color="#5CAE32"/><stop offset="1" stop-color="#3A7F22"/></radialGradient>
    <filter id="drop" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dy="4"/><feComponentTransfer><feFuncA type="linear" slope=".3"/></feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>
  </defs>
|||;

local tree(x, y, r) = |||
  <g transform="translate(%(x)s %(y)s)">
    <rect x="-4" y="%(trunk)s" width="8" height="%(height)s" rx="3" fill="#8A5A2B" stroke="#5E3A17" stroke-width="2"/>
    <circle cx="0" cy="0" r="%(r)s" fill="url(#leaf)" stroke="#2F6B1C" stroke-width="3"/>
    <circle cx="%(hx)s" cy="%(hx)s" r="%(hr)s" fill="#FFFFFF" fill-opacity=".25"/>
  </g>
||| % { x: x, y: y, r: r, trunk: r * 0.6, height: r * 0.9, hx: -r * 0.35, hr: r * 0.3 };

// A house seen from the front and a little from the side; `awning` hangs striped over the door of the front wall,
// fixed to it.
local house(x, y, w, h, roof, awning=false) = |||
  <g transform="translate(%(x)s %(y)s)" filter="url(#drop)">
    <path d="M%(w)s 0 L%(ws)s -10 L%(ws)s %(hs)s L%(w)s %(h)s Z" fill="url(#wallSide)" stroke="#9C6A3D" stroke-width="3" stroke-linejoin="round"/>
    <rect x="0" y="0" width="%(w)s" height="%(h)s" fill="url(#wall)" stroke="#9C6A3D" stroke-width="3"/>
    <path d="M%(half)s -%(peak)s L%(ws)s -%(peakside)s L%(ws8)s -8 L%(w8)s 2 Z" fill="url(#%(roof)s)" stroke="#24324A" stroke-opacity=".45" stroke-width="3" stroke-linejoin="round"/>
    <path d="M%(half)s -%(peak)s L%(ws)s -%(peakside)s L%(ws8)s -8 L%(w8)s 2 Z" fill="#24081C" fill-opacity=".18"/>
    <path d="M-8 2 L%(half)s -%(peak)s L%(w8)s 2 Z" fill="url(#%(roof)s)" stroke="#24324A" stroke-opacity=".45" stroke-width="3" stroke-linejoin="round"/>
    <rect x="%(win)s" y="%(winy)s" width="16" height="16" rx="2" fill="#BFE6FF" stroke="#2B5E9C" stroke-width="2.5"/>
    <rect x="%(door)s" y="%(doory)s" width="16" height="%(doorh)s" rx="2" fill="#B5652E" stroke="#7A3E14" stroke-width="2.5"/>
    %(awning)s
  </g>
||| % {
  x: x, y: y, w: w, h: h, roof: roof, half: w / 2, peak: h * 0.55, w8: w + 8, ws: w + 18, hs: h - 8,
  peakside: h * 0.55 + 8, ws8: w + 24, win: w * 0.16, winy: h * 0.25, door: w * 0.6, doory: h * 0.45, doorh: h * 0.55,
  awning: if !awning then '' else |||
    <path d="M%(a0)s %(ay)s H%(a1)s L%(a2)s %(ab)s H%(a3)s Z" fill="#FFFFFF" stroke="#8C1019" stroke-width="2.5" stroke-linejoin="round"/>
    <path d="M%(s1)s %(ay)s L%(t1)s %(ab)s H%(t1b)s L%(s1b)s %(ay)s Z M%(s2)s %(ay)s L%(t2)s %(ab)s H%(t2b)s L%(s2b)s %(ay)s Z" fill="#E03E3E"/>
  ||| % {
    a0: w * 0.5, a1: w * 0.98, a2: w * 1.04, a3: w * 0.44, ay: h * 0.36, ab: h * 0.5,
    s1: w * 0.56, s1b: w * 0.64, t1: w * 0.52, t1b: w * 0.61, s2: w * 0.74, s2b: w * 0.82, t2: w * 0.72, t2b: w * 0.81,
  },
};

// A market stall: a counter under a striped roof of cloth.
local stall(x, y, stripe) = |||
  <g transform="translate(%(x)s %(y)s)" filter="url(#drop)">
    <rect x="4" y="-30" width="5" height="42" fill="#9C6A3D"/><rect x="59" y="-30" width="5" height="42" fill="#9C6A3D"/>
    <rect x="0" y="8" width="68" height="26" rx="3" fill="url(#wood)" stroke="#8A5220" stroke-width="3"/>
    <circle cx="18" cy="6" r="7" fill="#F23C32" stroke="#8C1019" stroke-width="2"/>
    <circle cx="34" cy="6" r="7" fill="#FFD92E" stroke="#C98A00" stroke-width="2"/>
    <circle cx="50" cy="6" r="7" fill="#72CC2E" stroke="#2F8A1F" stroke-width="2"/>
    <path d="M-6 -30 L6 -48 H62 L74 -30 Z" fill="#FFFFFF" stroke="%(edge)s" stroke-width="3" stroke-linejoin="round"/>
    <path d="M8 -30 L14 -48 H24 L20 -30 Z M32 -30 L34 -48 H44 L44 -30 Z M56 -30 L54 -48 H62 L68 -30 Z" fill="%(stripe)s"/>
  </g>
||| % { x: x, y: y, stripe: stripe, edge: { '#E03E3E': '#8C1019', '#2384E0': '#12449C', '#F57F17': '#9C4507' }[stripe] };

// The ground under an area's picture.
local island(fill, edge) = |||
  <ellipse cx="150" cy="196" rx="140" ry="34" fill="#24081C" fill-opacity=".18"/>
  <ellipse cx="150" cy="186" rx="138" ry="36" fill="%(fill)s" stroke="%(edge)s" stroke-width="4"/>
||| % { fill: fill, edge: edge };

local area(body) = '<svg xmlns="http://www.w3.org/2000/svg" width="300" height="230">' + defs + body + '</svg>';

{
  scale: 1.5,
  sprites: {
    // The land, the bay along its top, the hills in its far corner and the roads between the four spots, all kept
    // within the land's rounded edge.
    Chart: |||
      <svg xmlns="http://www.w3.org/2000/svg" width="1200" height="640">
        <defs>
          <linearGradient id="land" x2="0" y2="1"><stop stop-color="#B7E07A"/><stop offset="1" stop-color="#8CCB57"/></linearGradient>
          <linearGradient id="water" x2="0" y2="1"><stop stop-color="#5CC3EE"/><stop offset="1" stop-color="#8FDCF5"/></linearGradient>
          <radialGradient id="leaf" cx=".35" cy=".3" r=".8"><stop stop-color="#A6E35C"/><stop offset=".6" stop-color="#5CAE32"/><stop offset="1" stop-color="#3A7F22"/></radialGradient>
          <clipPath id="edge"><rect x="0" y="0" width="1200" height="640" rx="36"/></clipPath>
        </defs>
        <g clip-path="url(#edge)">
        <rect x="0" y="0" width="1200" height="640" rx="36" fill="url(#land)"/>
        <path d="M250 0 C280 70 330 120 420 130 C520 140 560 90 640 110 C720 130 760 60 800 0 Z" fill="url(#water)"
              stroke="#2F9FE0" stroke-width="5"/>
        <path d="M320 40 q20 -8 40 0 M560 60 q20 -8 40 0 M680 30 q20 -8 40 0" fill="none" stroke="#FFFFFF"
              stroke-opacity=".7" stroke-width="4" stroke-linecap="round"/>
        <path d="M880 0 C900 60 960 90 1060 80 C1120 74 1170 40 1200 20 V0 Z" fill="#7DBF4C" fill-opacity=".7"/>
        <path d="M0 560 C120 520 200 600 320 580 C420 564 460 620 520 640 H0 Z" fill="#7DBF4C" fill-opacity=".55"/>
        <g fill="none" stroke-linecap="round" stroke-linejoin="round">
          <path d="M180 400 C270 360 360 280 460 240 M460 240 C560 300 650 360 740 400 M740 400 C840 340 930 280 1020 240"
                stroke="#C9A66B" stroke-width="34"/>
          <path d="M180 400 C270 360 360 280 460 240 M460 240 C560 300 650 360 740 400 M740 400 C840 340 930 280 1020 240"
                stroke="#F4DDA8" stroke-width="24"/>
          <path d="M180 400 C270 360 360 280 460 240 M460 240 C560 300 650 360 740 400 M740 400 C840 340 930 280 1020 240"
                stroke="#FFFFFF" stroke-opacity=".6" stroke-width="4" stroke-dasharray="14 18"/>
        </g>
||| + std.join('', [tree(t[0], t[1], t[2]) for t in [
      [70, 120, 26], [120, 190, 20], [60, 270, 22], [200, 80, 18], [620, 200, 18], [1160, 330, 20],
      [930, 140, 18], [300, 300, 16], [590, 300, 14], [1160, 200, 22],
    ]]) + |||
        </g>
        <rect x="2" y="2" width="1196" height="636" rx="34" fill="none" stroke="#6FA83F" stroke-width="4"/>
        </svg>
    |||,

    // The old town: houses close together, the eatery among them with its awning on its front.
    Area1: area(island('#CFE89A', '#7FB85A') + house(36, 104, 70, 62, 'roofBlue') + house(182, 100, 72, 66, 'roofTeal')
                + house(104, 118, 84, 70, 'roofRed', awning=true) + tree(268, 150, 18)),

    // The harbour: the quay, a pier into the water, a boat at its end and the lighthouse.
    Area2: area(|||
      <ellipse cx="150" cy="196" rx="140" ry="34" fill="#24081C" fill-opacity=".18"/>
      <ellipse cx="150" cy="186" rx="138" ry="36" fill="url(#sea)" stroke="#1F6FB0" stroke-width="4"/>
      <path d="M30 180 q12 -6 24 0 M210 200 q12 -6 24 0 M120 208 q12 -6 24 0" fill="none" stroke="#FFFFFF" stroke-opacity=".8" stroke-width="3" stroke-linecap="round"/>
      <path d="M16 186 C40 150 110 146 150 160 L150 176 C110 168 50 170 24 196 Z" fill="#E9D3A0" stroke="#9C6A3D" stroke-width="3"/>
      <g filter="url(#drop)">
        <rect x="120" y="160" width="110" height="14" rx="3" fill="url(#wood)" stroke="#8A5220" stroke-width="3"/>
        <rect x="132" y="172" width="6" height="18" fill="#8A5220"/><rect x="212" y="172" width="6" height="18" fill="#8A5220"/>
        <path d="M196 150 H262 L250 170 H206 Z" fill="#E03E3E" stroke="#8C1019" stroke-width="3" stroke-linejoin="round"/>
        <rect x="226" y="86" width="4" height="64" fill="#8A5220"/>
        <path d="M230 90 L262 140 H230 Z" fill="#FFFFFF" stroke="#9C6A3D" stroke-width="3" stroke-linejoin="round"/>
        <path d="M226 98 L204 140 H226 Z" fill="#FFF3C4" stroke="#9C6A3D" stroke-width="3" stroke-linejoin="round"/>
      </g>
      <g filter="url(#drop)">
        <path d="M50 160 L58 64 H86 L94 160 Z" fill="#FFFFFF" stroke="#555C6B" stroke-width="3" stroke-linejoin="round"/>
        <path d="M54 120 H90 L92 138 H52 Z M57 84 H87 L88 100 H56 Z" fill="#E03E3E"/>
        <rect x="54" y="44" width="36" height="22" rx="3" fill="#FFE98A" stroke="#A35F00" stroke-width="3"/>
        <path d="M50 46 L72 24 L94 46 Z" fill="#E03E3E" stroke="#8C1019" stroke-width="3" stroke-linejoin="round"/>
      </g>
    |||),

    // The market: striped stalls round a fountain.
    Area3: area(island('#F1DDAA', '#C9A66B') + |||
      <g filter="url(#drop)">
        <ellipse cx="150" cy="176" rx="34" ry="12" fill="#8FDCF5" stroke="#555C6B" stroke-width="3"/>
        <rect x="144" y="140" width="12" height="34" rx="4" fill="#D3D7DE" stroke="#555C6B" stroke-width="3"/>
        <path d="M150 138 C136 124 128 130 124 150 M150 138 C164 124 172 130 176 150" fill="none" stroke="#5CC3EE" stroke-width="5" stroke-linecap="round"/>
      </g>
    ||| + stall(30, 150, '#E03E3E') + stall(202, 150, '#2384E0') + stall(116, 96, '#F57F17')),

    // The hills: rolling green, trees on the slopes and a windmill on the top.
    Area4: area(|||
      <ellipse cx="150" cy="198" rx="140" ry="30" fill="#24081C" fill-opacity=".18"/>
      <path d="M14 196 C40 120 100 96 150 120 C190 80 260 90 288 196 Z" fill="url(#hillFar)" stroke="#3F7A2A" stroke-width="4" stroke-linejoin="round"/>
      <path d="M10 198 C50 150 120 140 170 160 C220 140 270 160 290 198 Z" fill="url(#hill)" stroke="#3F7A2A" stroke-width="4" stroke-linejoin="round"/>
      <g filter="url(#drop)">
        <path d="M140 112 L146 58 H164 L170 112 Z" fill="url(#wall)" stroke="#9C6A3D" stroke-width="3" stroke-linejoin="round"/>
        <path d="M142 60 L155 42 L168 60 Z" fill="url(#roofRed)" stroke="#8C1019" stroke-width="3" stroke-linejoin="round"/>
        <rect x="150" y="88" width="10" height="24" rx="2" fill="#B5652E" stroke="#7A3E14" stroke-width="2"/>
        <g stroke="#8A5220" stroke-width="3" stroke-linejoin="round">
          <path d="M155 58 L118 30 L112 40 Z" fill="#FFFAEB"/><path d="M155 58 L192 30 L198 40 Z" fill="#FFFAEB"/>
          <path d="M155 58 L124 92 L134 98 Z" fill="#FFFAEB"/><path d="M155 58 L186 92 L176 98 Z" fill="#FFFAEB"/>
        </g>
        <circle cx="155" cy="58" r="5" fill="#8A5220"/>
      </g>
    ||| + tree(52, 150, 18) + tree(86, 166, 14) + tree(234, 156, 16) + tree(262, 176, 12)),

    // Over an area that the story has not opened yet.
    Lock: |||
      <svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">
        <path d="M36 56 V40 Q36 16 60 16 Q84 16 84 40 V56" fill="none" stroke="#555C6B" stroke-width="12"/>
        <path d="M36 56 V40 Q36 16 60 16 Q84 16 84 40 V56" fill="none" stroke="#D3D7DE" stroke-width="5"/>
        <rect x="22" y="52" width="76" height="58" rx="12" fill="#FFC21F" stroke="#A35F00" stroke-width="6"/>
        <rect x="30" y="58" width="60" height="14" rx="7" fill="#FFFFFF" fill-opacity=".4"/>
        <circle cx="60" cy="82" r="8" fill="#A35F00"/><rect x="56" y="84" width="8" height="14" rx="3" fill="#A35F00"/>
      </svg>
    |||,
  },
}
