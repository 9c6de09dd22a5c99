// The glows behind the coin reward while a video offers to multiply it.
local art = import 'art.libsonnet';

local glow(inner, outer) = { svg: art.picture(600, 600, |||
  <radialGradient id="glow"><stop offset="0" stop-color="%s"/><stop offset=".55" stop-color="%s" stop-opacity=".55"/>
    <stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>
  <circle cx="300" cy="300" r="300" fill="url(#glow)"/>
||| % [inner, outer, outer]), scale: 0.5 };

{
  sprites: {
    ADBG1: glow('#FFF6B8', '#FFB52E'),
    ADBG2: glow('#FFE0FA', '#C04CF0'),
  },
}
