// The theme's glyphs: white with a dark rim, so that they sit on any paint, and a few in colours of their own.
local drawing = import 'drawing.libsonnet';
local theme = import 'theme.libsonnet';

local circle(x, y, r) = 'M%g %ga%g %g 0 1 0 %g 0a%g %g 0 1 0 %g 0Z' % [x - r, y, r, r, 2 * r, r, r, -2 * r];
local polar(radius, degrees) =
  local angle = degrees * 3.14159265 / 180;
  '%.1f %.1f' % [50 + radius * std.sin(angle), 50 - radius * std.cos(angle)];
local gear = 'M' + std.join('L', [
  polar(corner[0], 45 * tooth + corner[1])
  for tooth in std.range(0, 7)
  for corner in [[27, -14], [37, -8], [37, 8], [27, 14]]
]) + 'Z';
local star = 'M' + std.join('L', [polar(if i % 2 == 0 then 38 else 19, 36 * i) for i in std.range(0, 9)]) + 'Z';
local arrow(angle) = { area: 'M18 41H50V22L83 50 50 78V59H18Z', angle: angle };
local chevron(angle) = { line: 'M39 22L67 50 39 78', width: 16, angle: angle };

// On a square of 100: a `line` drawn with a pen of some `width`, and an `area` that is filled.
local glyphs = {
  tick: { line: 'M21 53L41 73 80 28', width: 17 },
  cross: { line: 'M27 27L73 73M73 27L27 73', width: 17 },
  plus: { line: 'M50 22V78M22 50H78', width: 18 },
  minus: { line: 'M22 50H78', width: 18 },
  gear: { area: gear + circle(50, 50, 14) },
  info: { line: 'M50 47V79', width: 16, area: circle(50, 22, 7) },
  alert: { line: 'M50 21V54', width: 16, area: circle(50, 78, 7) },
  help: { line: 'M33 34C33 13 68 13 68 34 68 47 50 45 50 59', width: 13, area: circle(50, 81, 5.5) },
  lock: { line: 'M35 46V34a15 15 0 0 1 30 0V46', width: 10, area: 'M25 47H75V83H25Z' + circle(50, 64, 9) },
  video: { area: 'M28 23H72Q86 23 86 37V63Q86 77 72 77H28Q14 77 14 63V37Q14 23 28 23ZM37 30V70L72 50Z' },
  clock: { line: circle(50, 50, 33) + 'M50 33V51L62 59', width: 9 },
  play: { area: 'M32 20L80 50 32 80Z' },
  pause: { line: 'M35 26V74M65 26V74', width: 18 },
  skip: { area: 'M18 28L48 50 18 72ZM54 28L84 50 54 72Z' },
  retry: { line: 'M76 60A28 28 0 1 1 68 30', width: 13, area: 'M82 18V44H56Z' },
  home: { area: 'M50 17L85 50H75V81H60V58H40V81H25V50H15Z' },
  exit: { line: 'M48 20H22V80H48M44 50H78M66 35L81 50 66 65', width: 10 },
  music: { line: 'M41 70V27L76 19V63', width: 9, area: circle(31, 72, 11) + circle(66, 65, 11) },
  sound: { line: 'M64 38Q72 50 64 62M75 27Q91 50 75 73', width: 8, area: 'M15 40H29L49 23V77L29 60H15Z' },
  bell: { area: 'M50 17C78 17 68 55 81 69H19C32 55 22 17 50 17Z' + circle(50, 82, 5) },
  globe: { line: circle(50, 50, 34) + 'M17 50H83M50 16C28 36 28 64 50 84 72 64 72 36 50 16', width: 7 },
  person: { area: circle(50, 32, 15) + 'M20 82C20 50 80 50 80 82Z' },
  mail: { line: 'M17 27H83V74H17ZM19 30L50 55 81 30', width: 8 },
  pencil: { area: 'M20 80L24 61 56 29 71 44 39 76ZM66 19L71 14 86 29 81 34Z' },
  list: { line: 'M42 27H80M42 50H80M42 73H80M21 27h.1M21 50h.1M21 73h.1', width: 12 },
  cart: { line: 'M13 22H25L35 63H75', width: 8, area: 'M29 31H84L77 52H34Z' + circle(40, 79, 5) + circle(70, 79, 5) },
  gift: {
    line: 'M50 33C30 33 28 10 42 18ZM50 33C70 33 72 10 58 18Z',
    width: 7,
    area: 'M19 38H43V80H24V52H19ZM81 38H57V80H76V52H81Z',
  },
  cloud: { area: 'M29 74C7 74 9 45 29 45 30 19 67 19 70 44 93 43 94 74 72 74Z' },
  download: { line: 'M50 18V58M33 44L50 61 67 44M22 80H78', width: 12 },
  camera: { area: 'M16 33H34L40 23H60L66 33H84V77H16Z' + circle(50, 54, 16) },
  star: { area: star },
  heart: { area: 'M50 81C2 50 20 6 50 33 80 6 98 50 50 81Z' },
  arrowRight: arrow(0),
  arrowDown: arrow(90),
  arrowLeft: arrow(180),
  arrowUp: arrow(270),
  next: chevron(0),
  previous: chevron(180),
};

local shape(glyph, color, growth) = std.join('', [
  '<g transform="rotate(%d 50 50)" stroke="%s">' % [std.get(glyph, 'angle', 0), color],
  if 'line' in glyph then '<path d="%s" fill="none" stroke-width="%g"/>' % [glyph.line, glyph.width + growth],
  if 'area' in glyph then
    '<path d="%s" fill="%s" fill-rule="evenodd" stroke-width="%g"/>' % [glyph.area, color, 5 + growth],
  '</g>',
]);
local rim(glyph, color) =
  shape(glyph, color, 7) + '<g transform="translate(0 3)">%s</g>' % shape(glyph, color, 7);

local white(glyph) =
  drawing.picture(100, 100, '<g opacity=".42">%s</g>' % rim(glyph, '#1B1020') + shape(glyph, '#FFF', 0));
local painted(glyph, paint) = drawing.picture(100, 100, |||
  <linearGradient id="tall" gradientUnits="userSpaceOnUse" x2="0" y1="15" y2="85">
    <stop stop-color="$light"/><stop offset="1" stop-color="$base"/>
  </linearGradient>
||| + rim(glyph, paint.dark) + shape(glyph, 'url(#tall)', 0), paint);

local stopwatch = drawing.picture(100, 100, |||
  <g filter="url(#drop)" stroke="$dark" stroke-width="3.5">
    <rect x="39" y="5" width="22" height="13" rx="5" fill="$light"/>
    <circle cx="50" cy="53" r="37" fill="url(#paint)"/>
  </g>
  <circle cx="50" cy="53" r="27" fill="#FFFDF5" stroke="$dark" stroke-width="2"/>
  <path d="M50 35V53L62 61" fill="none" stroke="#74451F" stroke-width="6"/>
|||, theme.paints.gold);

local paintedGlyphs = { tick: 'green', cross: 'red', plus: 'green', lock: 'gold', star: 'gold', video: 'blue' }
                      + { arrowRight: 'gold', arrowDown: 'gold', arrowLeft: 'gold', arrowUp: 'gold' };

local digit(character, paint) = drawing.picture(96, 116, |||
  <g font-family="Quicksand" font-weight="700" font-size="100" text-anchor="middle">
    <text x="48" y="96" stroke="$dark" stroke-width="18" fill="none">$text</text>
    <text x="48" y="92" stroke="$dark" stroke-width="18" fill="none">$text</text>
    <text x="48" y="92" fill="url(#paint)" stroke="url(#paint)" stroke-width="4">$text</text>
  </g>
|||, paint { text: character });
local characters = { [sign]: sign for sign in std.stringChars('0123456789-+') } + { X: '×', Colon: ':' };

{
  'Theme.atlas': {
    scale: 1.5,
    sprites: { ['Icon_' + name]: white(glyphs[name]) for name in std.objectFields(glyphs) } + {
      ['Mark_' + name]: painted(glyphs[name], theme.paints[paintedGlyphs[name]])
      for name in std.objectFields(paintedGlyphs)
    } + { Mark_clock: stopwatch },
  },
  'Digits.atlas': {
    scale: 1.5,
    sprites: {
      [set + name]: digit(characters[name], theme.digits[set])
      for set in std.objectFields(theme.digits)
      for name in std.objectFields(characters)
    },
  },
}
