// The menu's switches and the top bar's parts.
local art = import 'art.libsonnet';
local p = art.paints;

local note = '<path d="M48 96V36L96 26V84" fill="none" stroke="#FFFFFF" stroke-width="10"/>'
             + '<circle cx="38" cy="96" r="14" fill="#FFFFFF"/><circle cx="86" cy="86" r="14" fill="#FFFFFF"/>';
local speaker = '<path d="M28 50H46L72 28V94L46 72H28Z" fill="#FFFFFF"/>'
                + '<path d="M84 44Q96 61 84 78M94 34Q114 61 94 88" fill="none" stroke="#FFFFFF" stroke-width="8"/>';
local off = '<path d="M24 24L100 100" stroke="#E03E3E" stroke-width="14"/>';
local glyph(markup) = art.picture(124, 124, markup);

{
  sprites: {
    MusicOn: glyph(note),
    MusicOff: glyph(note + off),
    SoundOn: glyph(speaker),
    SoundOff: glyph(speaker + off),
    PassScore: { svg: art.token(120, p.purple, '<path d="M60 28L70 52L96 54L76 70L82 96L60 82L38 96L44 70L24 54L50 52Z" fill="#FFFFFF"/>'), size: [92, 92] },
    EnergyBomb: { svg: art.picture(130, 130, |||
      <circle cx="62" cy="72" r="48" fill="#2B2F45" stroke="#10131F" stroke-width="6" filter="url(#drop)"/>
      <circle cx="62" cy="72" r="36" fill="none" stroke="#FF5A5A" stroke-width="8" stroke-dasharray="28 10"/>
      <circle cx="62" cy="72" r="14" fill="#FFE65C"/>
      <path d="M86 30Q96 14 112 18" fill="none" stroke="#A35F00" stroke-width="6"/>
      <ellipse cx="46" cy="52" rx="14" ry="8" fill="#FFFFFF" opacity=".45"/>
    |||), size: [110, 110] },
    // The energy gauge's track: the ring less the gap at its top. The fill, which runs the needle's way round, always
    // holds the gap's left half, which this leaves empty, so that an empty gauge shows nothing. Untrimmed, so that the
    // fill turns about the ring's centre.
    EnergyRing: {
      svg: art.picture(160, 160, '<path d="M136.63 38.86A70 70 0 1 1 18.19 47.14" fill="none" stroke="#FFF" stroke-width="18"/>'),
      trim: false,
    },
    Needle: { svg: art.picture(20, 70, '<path d="M10 2L17 62Q10 70 3 62Z" fill="#E03E3E" stroke="#8C1019" stroke-width="2"/>'),
              pivot: [0.5, 0] },
  },
}
