// The pictures of the level windows, drawn in the theme's manner: light from the top left, outlines a darker shade.
local drawing = import 'theme/drawing.libsonnet';
local theme = import 'theme.libsonnet';

local p = theme.paints;

{
  picture:: drawing.picture,
  paints:: p,

  // A round token with a glyph drawn by `markup` on it.
  token(size, paint, markup)::
    drawing.picture(size, size, |||
      <circle cx="%(c)g" cy="%(d)g" r="%(r)g" fill="$dark" filter="url(#drop)"/>
      <circle cx="%(c)g" cy="%(c)g" r="%(r)g" fill="url(#paint)" stroke="$dark" stroke-width="5"/>
      <ellipse cx="%(c)g" cy="%(g)g" rx="%(gx)g" ry="%(gy)g" fill="url(#gloss)"/>
    ||| % { c: size / 2, d: size / 2 + 4, r: size / 2 - 8, g: size * 0.33, gx: size * 0.3, gy: size * 0.16 }
    + markup, paint),

  tick:: '<path d="M34 62L52 80L88 42" fill="none" stroke="#FFFFFF" stroke-width="14"/>',
  cross:: '<path d="M42 42L80 80M80 42L42 80" fill="none" stroke="#FFFFFF" stroke-width="14"/>',

  // A finger that points up and to the left, open or pressed.
  finger(pressed)::
    drawing.picture(140, 170, |||
      <g transform="rotate(-18 70 90)%(press)s" filter="url(#drop)">
        <path d="M58 22Q58 8 70 8Q82 8 82 22V76Q92 66 104 70Q116 76 112 92L104 134Q98 158 72 158H62Q40 158 32 138
                 L18 100Q14 88 24 84Q34 80 42 92L58 112Z" fill="#FFE1C2" stroke="#B9784A" stroke-width="6"/>
        <path d="M64 26V70" stroke="#FFFFFF" stroke-opacity=".55" stroke-width="6"/>
        <path d="M82 82V106M98 86V110" stroke="#B9784A" stroke-width="4" opacity=".6"/>
      </g>
    ||| % { press: if pressed then ' translate(0 8) scale(0.96)' else '' }),
}
