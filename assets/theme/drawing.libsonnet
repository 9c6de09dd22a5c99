// What the theme's pictures share.
{
  gradient(id, top, bottom)::
    '<linearGradient id="' + id + '" x2="0" y2="1"><stop stop-color="' + top + '"/>'
    + '<stop offset="1" stop-color="' + bottom + '"/></linearGradient>',

  // The markup may use the fills "paint", "cream" and "gloss", the filters "drop" and "soft", and the paint's colours
  // as $light, $base and $dark.
  picture(width, height, markup, paint={ light: '#FFF', base: '#FFF', dark: '#000' })::
    '<svg xmlns="http://www.w3.org/2000/svg" stroke-linejoin="round" stroke-linecap="round"'
    + ' width="' + width + '" height="' + height + '">'
    + '<defs>' + $.gradient('paint', paint.light, paint.base) + $.gradient('cream', '#FFFAEB', '#FFE7BD') + |||
      <linearGradient id="gloss" x2="0" y2="1">
        <stop stop-color="#FFF" stop-opacity=".62"/><stop offset="1" stop-color="#FFF" stop-opacity=".1"/>
      </linearGradient>
      <filter id="soft" filterUnits="userSpaceOnUse"><feGaussianBlur stdDeviation="3"/></filter>
      <filter id="drop" filterUnits="userSpaceOnUse">
        <feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/><feOffset dy="4"/>
        <feComponentTransfer><feFuncA type="linear" slope=".36"/></feComponentTransfer>
        <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
      </filter></defs>
    |||
    + std.foldl(function(text, key) std.strReplace(text, '$' + key, paint[key]), std.objectFields(paint), markup)
    + '</svg>',
}
