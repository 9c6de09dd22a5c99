// Panels, buttons and the other furniture of the windows. Light comes from the top left.
local drawing = import 'drawing.libsonnet';
local theme = import 'theme.libsonnet';

local picture = drawing.picture;
local paints = theme.paints;
local sliced(svg, border) = { svg: svg, border: border };
// Stretches sideways only; the widgets scale its ends with its height.
local strip(svg, end) = sliced(svg, [end, 0, end, 0]);

local panel(paint) = sliced(picture(240, 240, |||
  <rect x="10" y="14" width="220" height="212" rx="54" fill="$dark" stroke="$dark" stroke-width="5"
        filter="url(#drop)"/>
  <rect x="10" y="6" width="220" height="212" rx="54" fill="url(#paint)" stroke="$dark" stroke-width="5"/>
  <rect x="15" y="11" width="210" height="202" rx="49" fill="none" stroke="url(#gloss)" stroke-width="3"/>
  <rect x="30" y="26" width="180" height="172" rx="36" fill="#E9C48C" stroke="$dark" stroke-opacity=".75"
        stroke-width="5"/>
  <rect x="30" y="32" width="180" height="166" rx="36" fill="url(#sheet)"/>
  <linearGradient id="sheet" x2="0" y2="1">
    <stop offset=".25" stop-color="#FFFAEB"/><stop offset=".78" stop-color="#FFE9C2"/>
  </linearGradient>
|||, paint), [76, 84, 76, 76]);

local button(paint) = strip(picture(200, 132, |||
  <rect x="8" y="16" width="184" height="104" rx="44" fill="$dark" stroke="$dark" stroke-width="4"
        filter="url(#drop)"/>
  <rect x="8" y="5" width="184" height="105" rx="44" fill="url(#paint)" stroke="$dark" stroke-width="4"/>
  <path d="M22 82Q32 103 56 103H144Q168 103 178 82" fill="none" stroke="$light" stroke-opacity=".5"
        stroke-width="4"/>
  <path d="M54 12H146Q175 12 180 40Q181 50 168 50H32Q19 50 20 40Q25 12 54 12Z" fill="url(#gloss)" opacity=".8"/>
  <ellipse cx="37" cy="26" rx="10" ry="5" transform="rotate(-35 37 26)" fill="#FFF" opacity=".85"/>
|||, paint), 64);

local round(paint) = picture(132, 132, |||
  <circle cx="66" cy="66" r="55" fill="$dark" stroke="$dark" stroke-width="4" filter="url(#drop)"/>
  <circle cx="66" cy="60" r="55" fill="url(#paint)" stroke="$dark" stroke-width="4"/>
  <path d="M22 50A45 45 0 0 1 110 50Q66 36 22 50Z" fill="url(#gloss)" opacity=".8"/>
  <path d="M32 94A48 48 0 0 0 100 94" fill="none" stroke="$light" stroke-opacity=".5" stroke-width="4"/>
|||, paint);

local tile(paint) = sliced(picture(140, 140, |||
  <rect x="7" y="12" width="126" height="117" rx="32" fill="$dark" stroke="$dark" stroke-width="4"
        filter="url(#drop)"/>
  <rect x="7" y="5" width="126" height="118" rx="32" fill="url(#paint)" stroke="$dark" stroke-width="4"/>
  <rect x="12" y="10" width="116" height="108" rx="27" fill="none" stroke="url(#gloss)" stroke-width="4"/>
|||, paint), [42, 50, 42, 42]);

local ribbon(paint) = strip(picture(360, 150, |||
  <g filter="url(#drop)" stroke="$dark" stroke-width="4">
    <path d="M96 46H10L34 91 10 136H96ZM264 46H350L326 91 350 136H264Z" fill="$base"/>
    <path d="M96 46H10L34 91 10 136H96ZM264 46H350L326 91 350 136H264Z" fill="$dark" opacity=".25"/>
    <path d="M60 108L96 136V108ZM300 108L264 136V108Z" fill="$dark"/>
    <rect x="56" y="12" width="248" height="106" rx="24" fill="$dark"/>
    <rect x="56" y="5" width="248" height="106" rx="24" fill="url(#paint)"/>
  </g>
  <rect x="66" y="13" width="228" height="36" rx="17" fill="url(#gloss)" opacity=".65"/>
  <path d="M78 102H282" stroke="$light" stroke-opacity=".55" stroke-width="4"/>
|||, paint), 110);

local badge(paint) = strip(picture(74, 72, |||
  <rect x="7" y="5" width="60" height="58" rx="29" fill="url(#paint)" stroke="#FFF" stroke-width="5"
        filter="url(#drop)"/>
|||, paint), 36);

local barFill(paint) = strip(picture(60, 44, |||
  <rect x="1.5" y="1.5" width="57" height="41" rx="20.5" fill="url(#paint)" stroke="$dark" stroke-width="3"/>
  <rect x="11" y="6" width="38" height="13" rx="6.5" fill="url(#gloss)"/>
|||, paint), 23);

// Sunk into the surface: the top edge casts a shadow.
local hollow(size, radius, fill, shade, rim) = sliced(picture(size, size, |||
  <rect x="2" y="4" width="%(inner)d" height="%(inner)d" rx="%(radius)d" fill="%(rim)s"/>
  <rect x="2" y="1" width="%(inner)d" height="%(inner)d" rx="%(radius)d" fill="%(shade)s"/>
  <rect x="2" y="6" width="%(inner)d" height="%(lower)d" rx="%(radius)d" fill="%(fill)s"/>
||| % { inner: size - 4, lower: size - 9, radius: radius, fill: fill, shade: shade, rim: rim }), radius + 8);

local switch(paint, knobX) = picture(164, 88, |||
  <rect x="6" y="8" width="152" height="70" rx="35" fill="$base" stroke="$dark" stroke-width="4"/>
  <path d="M20 30Q27 15 44 15H120Q137 15 144 30" fill="none" stroke="$dark" stroke-opacity=".3" stroke-width="8"/>
||| + |||
  <circle cx="%d" cy="41" r="35" fill="url(#cream)" stroke="#9C6A3D" stroke-width="4" filter="url(#drop)"/>
||| % knobX, paint);

local rays = std.join('', [
  '<path d="M256 256L218 0H294Z" transform="rotate(%d 256 256)" fill="url(#fade)"/>' % (30 * i)
  for i in std.range(0, 11)
]);
local fade = |||
  <radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="254">
    <stop stop-color="#FFF"/><stop offset=".3" stop-color="#FFF" stop-opacity=".7"/>
    <stop offset=".65" stop-color="#FFF" stop-opacity=".22"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/>
  </radialGradient>
|||;
local spinner = std.join('', [
  '<circle cx="64" cy="16" r="%.1f" transform="rotate(%d 64 64)" fill="#FFF" opacity="%.2f"/>'
  % [6 + 0.6 * i, 36 * i, 0.19 + 0.09 * i]
  for i in std.range(0, 9)
]);

local inEveryPaint(name, draw) = { [name + '_' + paint]: draw(paints[paint]) for paint in std.objectFields(paints) };

{
  scale: 1.5,
  sprites:
    inEveryPaint('Panel', panel) + inEveryPaint('Button', button) + inEveryPaint('Round', round)
    + inEveryPaint('Tile', tile) + inEveryPaint('Ribbon', ribbon) + inEveryPaint('Badge', badge)
    + inEveryPaint('BarFill', barFill) + {
      Well: hollow(100, 28, theme.well, '#E2B97A', '#FFFDF4'),
      Shade: hollow(100, 28, '#0D5F6B', '#083F49', '#FFFFFF40'),
      Card: sliced(picture(110, 110, |||
        <rect x="6" y="9" width="98" height="92" rx="26" fill="#D9AE6E" stroke="#D9AE6E" stroke-width="3"/>
        <rect x="6" y="3" width="98" height="92" rx="26" fill="#FFFDF5" stroke="#D9AE6E" stroke-width="3"/>
      |||), [36, 44, 36, 36]),
      Input: sliced(picture(90, 90, |||
        <rect x="3" y="3" width="84" height="84" rx="24" fill="#EADBC0"/>
        <rect x="3" y="10" width="84" height="77" rx="22" fill="#FFF"/>
        <rect x="3" y="3" width="84" height="84" rx="24" fill="none" stroke="#C8975A" stroke-width="4"/>
      |||), 34),
      Toast: sliced(picture(100, 100, |||
        <rect x="3" y="3" width="94" height="94" rx="38" fill="#10233B" fill-opacity=".88" stroke="#FFE7BD"
              stroke-width="4"/>
      |||), 44),
      Pill: strip(picture(120, 88, |||
        <rect x="8" y="8" width="104" height="68" rx="34" fill="url(#cream)" stroke="$base" stroke-width="6"
              filter="url(#drop)"/>
      |||, paints.teal), 46),
      Medal: picture(180, 180, |||
        <circle cx="90" cy="87" r="81" fill="url(#paint)" stroke="$dark" stroke-width="4" filter="url(#drop)"/>
        <circle cx="90" cy="87" r="76" fill="none" stroke="url(#gloss)" stroke-width="3"/>
        <circle cx="90" cy="87" r="68" fill="url(#cream)" stroke="$dark" stroke-opacity=".5" stroke-width="3"/>
      |||, paints.teal),
      Close: picture(108, 108, |||
        <circle cx="54" cy="51" r="44" fill="url(#paint)" stroke="#FFF" stroke-width="7" filter="url(#drop)"/>
        <path d="M21 42A34 34 0 0 1 87 42Q54 32 21 42Z" fill="url(#gloss)" opacity=".6"/>
        <path d="M39 39l30 30m0-30-30 30" stroke="$dark" stroke-opacity=".6" stroke-width="12"/>
        <path d="M39 36l30 30m0-30-30 30" stroke="#FFF" stroke-width="11"/>
      |||, paints.red),
      Bar: strip(picture(80, 60, |||
        <rect x="2" y="2" width="76" height="56" rx="28" fill="#6B3F1D" stroke="#C8975A" stroke-width="4"/>
        <rect x="7" y="12" width="66" height="41" rx="20.5" fill="#8A5A2E"/>
      |||), 32),
      Knob: picture(84, 84, |||
        <circle cx="42" cy="40" r="33" fill="url(#cream)" stroke="#9C6A3D" stroke-width="4" filter="url(#drop)"/>
        <circle cx="42" cy="40" r="14" fill="url(#paint)"/>
      |||, paints.teal),
      Switch_on: switch(paints.green, 122),
      Switch_off: switch(paints.grey, 42),
      Bubble: sliced(picture(130, 130, |||
        <rect x="8" y="6" width="114" height="112" rx="38" fill="#FFFDF5" stroke="#9C6A3D" stroke-width="5"
              filter="url(#drop)"/>
      |||), 52),
      // Its top eight units cover the bubble's rim.
      BubbleTail: picture(64, 48, |||
        <path d="M6 0H58V8L35 40Q32 43 29 40L6 8Z" fill="#FFFDF5"/>
        <path d="M3 8Q8 8 11 13L29 40Q32 43 35 40L53 13Q56 8 61 8" fill="none" stroke="#9C6A3D" stroke-width="5"/>
      |||),
      Divider: strip(picture(40, 10, |||
        <path d="M4 7H36" stroke="#FFF" stroke-width="4"/><path d="M4 4H36" stroke="#E2B97A" stroke-width="4"/>
      |||), 10),

      // White, to be tinted.
      Rounded: sliced(picture(64, 64, '<rect width="64" height="64" rx="24" fill="#FFF"/>'), 26),
      Frame: sliced(picture(80, 80, |||
        <rect x="4" y="4" width="72" height="72" rx="26" fill="none" stroke="#FFF" stroke-width="7"/>
      |||), 34),
      Circle: picture(160, 160, '<circle cx="80" cy="80" r="79" fill="#FFF"/>'),
      Ring: picture(160, 160, '<circle cx="80" cy="80" r="70" fill="none" stroke="#FFF" stroke-width="18"/>'),
      Glow: { svg: picture(512, 512, fade + '<circle cx="256" cy="256" r="254" fill="url(#fade)"/>'), scale: 0.4 },
      Rays: { svg: picture(512, 512, fade + '<g filter="url(#soft)">' + rays + '</g>'), scale: 0.75 },
      Sparkle: picture(80, 80, '<path d="M40 2Q44 36 78 40 44 44 40 78 36 44 2 40 36 36 40 2Z" fill="#FFF"/>'),
      Spinner: picture(128, 128, spinner),
    },
}
