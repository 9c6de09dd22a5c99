// Marks and plates of the level windows.
local art = import 'art.libsonnet';
local p = art.paints;

{
  sprites: {
    Symbol_Mark_V: { svg: art.token(120, p.green, art.tick), size: [72, 72] },
    Symbol_Mark_X: { svg: art.token(120, p.red, art.cross), size: [72, 72] },
    // The heart of the consecutive pass: a violet flame.
    Spirit_Big: { svg: art.picture(140, 150, |||
      <path d="M70 140Q26 140 22 100Q18 66 52 34Q54 60 68 66Q60 30 86 8Q92 42 112 62Q130 82 120 108Q110 140 70 140Z"
            fill="url(#paint)" stroke="$dark" stroke-width="6" filter="url(#drop)"/>
      <path d="M70 126Q46 124 46 102Q46 86 62 74Q64 90 76 94Q74 78 88 68Q104 90 98 108Q92 126 70 126Z"
            fill="#FFE6FF" opacity=".8"/>
    |||, p.purple), size: [110, 118] },
    // The chef who keeps the player company in the level windows.
    Chef: { svg: art.picture(240, 330, |||
      <g filter="url(#drop)">
        <path d="M40 326Q40 222 120 222Q200 222 200 326Z" fill="#FFFFFF" stroke="#9CA6B5" stroke-width="5"/>
        <path d="M92 226L120 262L148 226" fill="#E03E3E" stroke="#8C1019" stroke-width="4"/>
        <circle cx="104" cy="280" r="6" fill="#9CA6B5"/><circle cx="104" cy="306" r="6" fill="#9CA6B5"/>
        <circle cx="136" cy="280" r="6" fill="#9CA6B5"/><circle cx="136" cy="306" r="6" fill="#9CA6B5"/>
        <circle cx="120" cy="160" r="64" fill="#FFD9B8" stroke="#C98B5E" stroke-width="5"/>
        <path d="M62 112Q40 60 78 48Q92 10 120 20Q148 10 162 48Q200 60 178 112Z" fill="#FFFFFF"
              stroke="#9CA6B5" stroke-width="5"/>
        <rect x="62" y="100" width="116" height="26" rx="10" fill="#FFFFFF" stroke="#9CA6B5" stroke-width="5"/>
        <circle cx="98" cy="158" r="8" fill="#4A2E19"/><circle cx="142" cy="158" r="8" fill="#4A2E19"/>
        <circle cx="95" cy="155" r="2.5" fill="#FFFFFF"/><circle cx="139" cy="155" r="2.5" fill="#FFFFFF"/>
        <path d="M92 184Q104 178 120 186Q136 178 148 184" fill="none" stroke="#6B3E1E" stroke-width="7"/>
        <path d="M102 198Q120 212 138 198" fill="none" stroke="#8C1019" stroke-width="5"/>
        <circle cx="80" cy="184" r="9" fill="#FF9B8A" opacity=".5"/><circle cx="160" cy="184" r="9" fill="#FF9B8A"
              opacity=".5"/>
      </g>
    |||), scale: 1 },
  },
}
