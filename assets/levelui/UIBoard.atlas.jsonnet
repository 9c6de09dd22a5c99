// Marks and plates of the level windows.
local art = import 'art.libsonnet';
local p = art.paints;

local plate(paint) = { svg: art.picture(260, 120, |||
  <rect x="8" y="14" width="244" height="96" rx="40" fill="$dark" filter="url(#drop)"/>
  <rect x="8" y="6" width="244" height="96" rx="40" fill="url(#paint)" stroke="$dark" stroke-width="5"/>
  <path d="M40 14H220Q240 14 242 34H18Q20 14 40 14Z" fill="url(#gloss)"/>
|||, paint), border: [48, 0, 48, 0] };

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
    LevelPlate: plate(p.teal),
  },
}
