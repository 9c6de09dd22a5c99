// The account windows' pictures: the built-in avatars, the social button, the rating stars and the sign of a local
// account. Light from the top left; outlines a darker shade of the fill.
local backdrops = ['#E8806B', '#2FA7A0', '#E9B04A', '#7FB85A', '#5B9BDC', '#A37ED1'];
local shade(color) = {
  '#E8806B': '#A8473A', '#2FA7A0': '#17676B', '#E9B04A': '#A06A12',
  '#7FB85A': '#3F7A2A', '#5B9BDC': '#2B5E9C', '#A37ED1': '#5E3F8F',
}[color];

// A head and shoulders, each avatar on its own colour with its own hair.
local hair = [
  'M54 66 Q60 34 100 34 Q140 34 146 66 Q130 52 100 54 Q70 52 54 66Z',
  'M52 74 Q52 30 100 30 Q148 30 148 74 L138 60 Q120 46 100 48 Q80 46 62 60Z',
  'M58 60 Q72 26 112 34 Q142 42 142 70 Q128 50 96 50 Q74 50 58 60Z',
  'M54 70 Q56 38 84 36 Q96 24 116 36 Q146 40 146 70 Q124 56 100 56 Q76 56 54 70Z',
  'M50 86 Q46 32 100 30 Q154 32 150 86 Q146 58 100 52 Q54 58 50 86Z',
  'M60 62 Q64 36 100 36 Q136 36 140 62 L128 50 L112 58 L100 46 L88 58 L72 50Z',
];
local head(i) = |||
  <svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
    <defs><clipPath id="c"><circle cx="100" cy="100" r="92"/></clipPath>
      <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity=".35"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient></defs>
    <circle cx="100" cy="100" r="96" fill="%(dark)s"/>
    <g clip-path="url(#c)">
      <rect width="200" height="200" fill="%(fill)s"/>
      <rect width="200" height="100" fill="url(#g)"/>
      <ellipse cx="100" cy="196" rx="70" ry="56" fill="#FFF6E3" stroke="%(dark)s" stroke-width="5"/>
      <circle cx="100" cy="82" r="42" fill="#FFE2C2" stroke="#C98E5E" stroke-width="5"/>
      <path d="%(hair)s" fill="#6B3F1D" stroke="#4A2A12" stroke-width="4" stroke-linejoin="round"/>
      <circle cx="86" cy="86" r="5" fill="#4A2A12"/><circle cx="114" cy="86" r="5" fill="#4A2A12"/>
      <path d="M88 102 Q100 112 112 102" fill="none" stroke="#B4553F" stroke-width="5" stroke-linecap="round"/>
    </g>
    <circle cx="100" cy="100" r="92" fill="none" stroke="#FFFFFF" stroke-width="6"/>
  </svg>
||| % { fill: backdrops[i], dark: shade(backdrops[i]), hair: hair[i] };

local star(fill, edge, glow='') = |||
  <svg xmlns="http://www.w3.org/2000/svg" width="150" height="150">
    %(glow)s
    <path d="M75 10 L94 52 L140 56 L105 86 L116 132 L75 108 L34 132 L45 86 L10 56 L56 52Z" fill="%(fill)s"
          stroke="%(edge)s" stroke-width="7" stroke-linejoin="round"/>
    <path d="M75 24 L88 54 L60 56Z" fill="#FFFFFF" fill-opacity=".45"/>
  </svg>
||| % { fill: fill, edge: edge, glow: glow };

{
  scale: 1.5,
  sprites: { ['Head%d' % (i + 1)]: head(i) for i in std.range(0, 5) } + {
    // The social button's picture carries no company's mark: two linked people.
    BtnFacebook: |||
      <svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">
        <circle cx="60" cy="60" r="54" fill="#2384E0" stroke="#12449C" stroke-width="6"/>
        <circle cx="44" cy="46" r="13" fill="#FFFFFF"/><path d="M20 86 Q22 64 44 64 Q66 64 68 86Z" fill="#FFFFFF"/>
        <circle cx="78" cy="50" r="11" fill="#BFE6FF"/><path d="M58 86 Q60 68 78 68 Q98 68 100 86Z" fill="#BFE6FF"/>
      </svg>
    |||,
    LocalAccount: |||
      <svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">
        <path d="M60 8 L104 26 V58 Q104 94 60 112 Q16 94 16 58 V26Z" fill="#45AB1F" stroke="#27701A" stroke-width="6"/>
        <path d="M38 60 L54 76 L84 44" fill="none" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"
              stroke-linejoin="round"/>
      </svg>
    |||,
    StarOn: star('#FFC21F', '#A35F00'),
    StarOff: star('#E8D5B0', '#C8975A'),
    StarFlash: star('#FFFFFF', '#FFE98A'),
  },
}
