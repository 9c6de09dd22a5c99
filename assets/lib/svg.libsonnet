// Drawings with parameters. An element is a plain object, so `+` sets its attributes:
//
//   svg.circle(50, 50, 40) + svg.shaded('#E8453C') + { filter: svg.shadow(), opacity: 0.9 }
//
// An underscore in an attribute stands for a hyphen and an array for its items with blanks between. A gradient, filter,
// clip or mask is given right where it is used. Children may be nested arrays, null, or strings of raw markup.
local digits = '0123456789ABCDEF';
local digitValues = { [digits[i]]: i for i in std.range(0, 15) } + { a: 10, b: 11, c: 12, d: 13, e: 14, f: 15 };
local channel(color, index) = digitValues[color[1 + 2 * index]] * 16 + digitValues[color[2 + 2 * index]];
local hex(value) = local byte = std.floor(value + 0.5); digits[byte >> 4] + digits[byte & 15];

// A stop is a colour, evenly spaced among the others, or [offset, colour] or [offset, colour, opacity].
local stopsOf(stops) = std.makeArray(std.length(stops), function(i)
  local stop = if std.isString(stops[i]) then [i / (std.length(stops) - 1), stops[i]] else stops[i];
  { tag: 'stop', offset: stop[0], stop_color: stop[1], stop_opacity: if std.length(stop) > 2 then stop[2] });

{
  local svg = self,

  // Colours, as '#RRGGBB'.

  mix(from, to, share):
    local blend(index) = hex(channel(from, index) + (channel(to, index) - channel(from, index)) * share);
    '#' + blend(0) + blend(1) + blend(2),
  lighten(color, share): svg.mix(color, '#FFFFFF', share),
  // Towards a deep plum rather than black, which keeps shades from going muddy.
  darken(color, share): svg.mix(color, '#24081C', share),
  grey(color):
    local level = hex(0.3 * channel(color, 0) + 0.59 * channel(color, 1) + 0.11 * channel(color, 2));
    '#' + level + level + level,
  alpha(color, opacity): color + hex(255 * opacity),

  // Elements. Later ones lie on top, and y runs down.

  // `origin` is the coordinate of the top left corner.
  picture(width, height, children, origin=[0, 0]): {
    tag: 'svg',
    xmlns: 'http://www.w3.org/2000/svg',
    'xmlns:xlink': 'http://www.w3.org/1999/xlink',
    width: width,
    height: height,
    viewBox: origin + [width, height],
    children: children,
  },
  // A picture with 0, 0 in its middle.
  centered(width, height, children): svg.picture(width, height, children, [-width / 2, -height / 2]),

  element(tag, children=null): { tag: tag, children: children },
  group(children): svg.element('g', children),
  rect(x, y, width, height, radius=null): { tag: 'rect', x: x, y: y, width: width, height: height, rx: radius },
  circle(x, y, radius): { tag: 'circle', cx: x, cy: y, r: radius },
  ellipse(x, y, rx, ry): { tag: 'ellipse', cx: x, cy: y, rx: rx, ry: ry },
  line(x1, y1, x2, y2): { tag: 'line', x1: x1, y1: y1, x2: x2, y2: y2 },
  // A string, or its words: ['M', x, y, 'l', 10, 0].
  path(commands): { tag: 'path', d: commands },
  polygon(points): { tag: 'polygon', points: points },
  star(x, y, outer, inner, points=5): svg.polygon(std.makeArray(2 * points, function(i)
    svg.polar(x, y, if i % 2 == 0 then outer else inner, 180 * i / points))),
  // Centred on x, with its baseline at y.
  text(x, y, size, content): svg.element('text', std.toString(content)) + {
    x: x,
    y: y,
    font_size: size,
    font_family: 'Quicksand',
    font_weight: 'bold',
    text_anchor: 'middle',
  },

  // The point at that distance from x, y, in degrees clockwise from straight up.
  polar(x, y, distance, degrees):
    local radians = degrees * 3.141592653589793 / 180;
    [x + distance * std.sin(radians), y - distance * std.cos(radians)],
  // Scales by a number or [x, y], turns clockwise, and then moves.
  place(x, y, children, scale=1, angle=0):
    svg.group(children) + { transform: ['translate(', x, y, ') rotate(', angle, ') scale(', scale, ')'] },

  // Paints. Their coordinates are fractions of the shape that they fill.

  linear(stops, from=[0, 0], to=[0, 1]):
    svg.element('linearGradient', stopsOf(stops)) + { x1: from[0], y1: from[1], x2: to[0], y2: to[1] },
  radial(stops, center=[0.5, 0.5], radius=0.5):
    svg.element('radialGradient', stopsOf(stops)) + { cx: center[0], cy: center[1], r: radius },

  // Styles, to add to an element.

  fill(paint, opacity=null): { fill: paint, fill_opacity: opacity },
  outline(paint, width): { stroke: paint, stroke_width: width, stroke_linejoin: 'round', stroke_linecap: 'round' },
  // A line with no fill.
  stroke(paint, width): svg.outline(paint, width) + { fill: 'none' },
  // The house look: lit from the top left, and outlined in a darker shade of the fill.
  shaded(color, outline=4): svg.outline(svg.darken(color, 0.45), outline) + {
    fill: svg.linear([svg.lighten(color, 0.35), color, svg.darken(color, 0.18)], [0.25, 0], [0.65, 1]),
  },
  // The same for something round.
  rounded(color, outline=4): svg.shaded(color, outline) + {
    fill: svg.radial([svg.lighten(color, 0.5), color, svg.darken(color, 0.25)], [0.35, 0.28], 0.8),
  },

  // For the attributes `clip_path`, `mask` and `filter`.

  clip(children): svg.element('clipPath', children),
  mask(children): svg.element('mask', children),
  filter(steps): svg.element('filter', steps) + {
    x: '-50%',
    y: '-50%',
    width: '200%',
    height: '200%',
    color_interpolation_filters: 'sRGB',
  },
  blur(radius): svg.filter({ tag: 'feGaussianBlur', stdDeviation: radius }),

  local silhouetteSteps(color, opacity, blur, dx, dy) = [
    { tag: 'feFlood', flood_color: color, flood_opacity: opacity },
    { tag: 'feComposite', in2: 'SourceAlpha', operator: 'in' },
    if blur > 0 then { tag: 'feGaussianBlur', stdDeviation: blur },
    { tag: 'feOffset', dx: dx, dy: dy },
  ],
  // Only the shape, in one colour.
  silhouette(color='#000000', opacity=1, blur=0): svg.filter(silhouetteSteps(color, opacity, blur, 0, 0)),
  // The picture needs room for it: the offset and three times the blur.
  shadow(dx=1, dy=3, blur=2, opacity=0.35, color='#24081C'): svg.filter([
    silhouetteSteps(color, opacity, blur, dx, dy),
    svg.element('feMerge', [{ tag: 'feMergeNode' }, { tag: 'feMergeNode', 'in': 'SourceGraphic' }]),
  ]),
  glow(color, blur=6, opacity=1): svg.shadow(0, 0, blur, opacity, color),
  // From 0 for grey to 1 for unchanged.
  saturate(share): svg.filter({ tag: 'feColorMatrix', type: 'saturate', values: share }),
}
