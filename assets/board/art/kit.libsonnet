// The paints and brushes that the board's pictures share, and the assets that they are packed as.
// A drawing is a list of elements round 0, 0; a cell reaches from -60 to 60 and a piece fills about 104 of that.
local svg = import 'svg.libsonnet';

local paint(light, base, shade, dark) = { light: light, base: base, shade: shade, dark: dark };

svg {
  local k = self,

  cell: 120,
  ink: '#24081C',

  red: paint('#FF9478', '#F23C32', '#B8161F', '#7F0E18'),
  blue: paint('#A8E6FF', '#2F9FF0', '#1760C4', '#103C8F'),
  green: paint('#D8F77F', '#72CC2E', '#36931F', '#216417'),
  yellow: paint('#FFF9B0', '#FFD92E', '#EDA400', '#A36400'),
  purple: paint('#E3A8FF', '#A344E0', '#6A21AD', '#421277'),
  orange: paint('#FFD18F', '#FF9224', '#D95E0A', '#8F4008'),
  pink: paint('#FFD6E8', '#FF8FBE', '#E2508F', '#961C57'),
  teal: paint('#8FF0E2', '#2DB8B2', '#178C96', '#0D5560'),
  gold: paint('#FFF6A8', '#FFC629', '#EB8F0A', '#9C5400'),
  leaf: paint('#A6E85C', '#4FB32B', '#2F8A1F', '#1D5C14'),
  wood: paint('#F5C887', '#D9964D', '#AD6A2D', '#66391A'),
  walnut: paint('#C98A52', '#96592B', '#6E3B1B', '#42210F'),
  cocoa: paint('#B57445', '#7A4122', '#542812', '#33160A'),
  dough: paint('#FFEBBD', '#F2BF73', '#D18A3D', '#8A4A17'),
  cream: paint('#FFFFFF', '#FFF4D9', '#EDCF9C', '#9C6A3D'),
  china: paint('#FFFFFF', '#F2F6FC', '#BFCCE3', '#5C6B94'),
  steel: paint('#FAFDFF', '#BCC8DB', '#7D8BA8', '#404A66'),
  iron: paint('#9AA6CC', '#474F75', '#22263F', '#0E1020'),
  stone: paint('#E0DDE3', '#A6A1B0', '#726C82', '#433E52'),
  ice: paint('#FFFFFF', '#B8EDFF', '#6FC2F0', '#3585C2'),
  salmon: paint('#FFC2A3', '#FF8359', '#E0512F', '#942A17'),

  // The six piece colours are numbered from 1.
  hues: std.range(1, 6),
  hue(number): [k.red, k.blue, k.green, k.yellow, k.purple, k.orange][number - 1],
  spectrum: [k.red, k.orange, k.yellow, k.green, k.blue, k.purple],
  rainbow: k.linear([p.base for p in k.spectrum], [1, 0], [0, 1]),

  // Brushes.

  ball(p): k.radial([[0, p.light], [0.5, p.base], [1, p.shade]], [0.36, 0.28], 0.85),
  slope(p): k.linear([[0, p.light], [0.4, p.base], [1, p.shade]], [0.2, -0.1], [0.7, 1.25]),
  // Across something upright and round, such as a jar.
  barrel(p): k.linear([[0, p.base], [0.22, p.light], [0.55, p.base], [1, p.shade]], [0, 0], [1, 0]),

  // Makes any shape look plump, with light inside its top left edge and shade inside the opposite one.
  bevel(p, depth=3):
    local edge(color, opacity, offset, under, result) = [
      { tag: 'feOffset', 'in': 'soft', dx: 0.7 * offset, dy: offset, result: 'moved' },
      { tag: 'feFlood', flood_color: color, flood_opacity: opacity },
      { tag: 'feComposite', in2: 'moved', operator: 'out' },
      { tag: 'feComposite', in2: under, operator: 'atop', result: result },
    ];
    k.filter([
      { tag: 'feGaussianBlur', 'in': 'SourceAlpha', stdDeviation: 0.45 * depth, result: 'soft' },
      edge('#FFFFFF', 0.55, 0.8 * depth, 'SourceGraphic', 'lit'),
      edge(p.shade, 0.9, -1.3 * depth, 'lit', 'shaded'),
    ]),

  // The outline lies under the fill, so a group of shapes gets one outline round them all.
  rim(shape, color, width=2.5): shape + k.outline(color, 2 * width) + { fill: color },
  plump(shape, p, depth=3, fill=k.ball(p), rim=2.5):
    [k.rim(shape, p.dark, rim), shape { fill: fill, filter: k.bevel(p, depth) }],
  slab(shape, p, depth=2, rim=2.5): k.plump(shape, p, depth, k.slope(p), rim),
  flat(shape, p, fill=k.slope(p), rim=2): [k.rim(shape, p.dark, rim), shape { fill: fill }],
  tint(shape, color, opacity=null): shape + k.fill(color, opacity),
  pen(commands, color, width=2.5, opacity=null): k.path(commands) + k.stroke(color, width) + { opacity: opacity },
  // A rope, handle or stalk.
  tube(commands, p, width): [
    k.pen(commands, p.dark, width + 4.5),
    k.pen(commands, p.base, width),
    k.place(-0.1 * width, -0.16 * width, k.pen(commands, p.light, 0.35 * width, 0.8)),
  ],
  shine(x, y, rx, ry, angle=0, opacity=0.85): k.place(x, y, angle=angle, children=k.ellipse(0, 0, rx, ry) + {
    fill: k.linear([[0, '#FFFFFF', opacity], [1, '#FFFFFF', 0.3 * opacity]]),
  }),
  gleam(commands, width=4, opacity=0.75): k.pen(commands, '#FFFFFF', width, opacity),
  halo(x, y, radius, color, opacity=0.8):
    k.circle(x, y, radius) + { fill: k.radial([[0.35, color, opacity], [1, color, 0]]) },
  twinkle(x, y, radius, color='#FFFFFF'):
    k.place(x, y, k.tint(k.path('M0-10Q1.5-1.5 10 0 1.5 1.5 0 10-1.5 1.5-10 0-1.5-1.5 0-10Z'), color), radius / 10),
  rivet(x, y, p=k.steel, radius=3): k.circle(x, y, radius) + k.outline(p.dark, 1.2) + { fill: k.ball(p) },
  // `spots` are [x, y, radius].
  dots(spots): k.group([k.circle(s[0], s[1], s[2]) for s in spots]),
  crack(commands, p): [k.place(1, 1.2, k.pen(commands, p.light, 2.5)), k.pen(commands, p.dark, 2.5)],
  // Fat letters centred on x, y.
  letters(x, y, size, words, rim='#3B1F4A', fill='#FFFFFF'):
    local text = k.text(x, y + 0.35 * size, size, words);
    [
      k.place(0, 0.04 * size, text + k.outline(rim, 0.24 * size)),
      text + k.outline(rim, 0.24 * size),
      text + k.outline(fill, 0.06 * size) + { fill: fill },
    ],
  eyes(x, y, apart, radius=3.5): [
    [k.tint(k.ellipse(at, y, radius, 1.2 * radius), '#33160A'), k.tint(k.circle(at - 0.3 * radius, y - 0.45 * radius, 0.4 * radius), '#FFFFFF')]
    for at in [x - apart, x + apart]
  ],
  bow(p): [
    k.mirrored(k.plump(k.path('M0 0C-8-20-30-22-28-6-27 6-10 5 0 0Z'), p, 2, rim=2)),
    k.mirrored(k.pen('M-5-2Q-12-8-19-7', p.shade, 2.5)),
    k.plump(k.rect(-6.5, -7, 13, 12, 5), p, 1.5, rim=2),
  ],

  // Arrangements.

  box(width, height, radius=0, x=0, y=0): k.rect(x - width / 2, y - height / 2, width, height, radius),
  scaled(scale, children): k.place(0, 0, children, scale),
  turned(angle, children): k.place(0, 0, children, angle=angle),
  mirrored(children): [children, k.scaled([-1, 1], children)],
  around(count, children, from=0): [k.turned(from + 360 * i / count, children) for i in std.range(0, count - 1)],
  within(shape, children): k.group(children) + { clip_path: k.clip(shape) },
  faded(opacity, children): k.group(children) + { opacity: opacity },
  filtered(filter, children): k.group(children) + { filter: filter },
  // Lifts a part off what it lies on.
  raised(children, height=2): k.filtered(k.shadow(0.4 * height, height, 0.6 * height, 0.45), children),
  // How the editor shows a piece whose colour is left to chance.
  undecided(drawing): [k.filtered(k.saturate(0), drawing), k.letters(0, 2, 60, '?')],

  // Assets. A size is a number or [width, height].

  sprite(drawing, size=k.cell):
    { svg: if std.isArray(size) then k.centered(size[0], size[1], drawing) else k.centered(size, size, drawing) },
  shadowOf(drawing, size=k.cell):
    k.sprite(k.place(1, 5, k.filtered(k.silhouette('#0B0A24', 0.5, 2), drawing), 0.97), size) + { scale: 0.5 },
  shadowed(name, drawing, size=k.cell): { [name]: k.sprite(drawing, size), [name + '_shadow']: k.shadowOf(drawing, size) },
  // Meets its neighbours without a seam.
  tile(drawing, size=k.cell): k.sprite(drawing, size) + { trim: false },
  // The sprites NAME1 to NAME6, and with `random` also NAMERand.
  inHues(name, draw, random=false):
    k.numbered(name, k.hues, function(hue) k.sprite(draw(hue)))
    + if random then { [name + 'Rand']: k.sprite(k.undecided(draw(3))) } else {},
  numbered(name, numbers, make): { [name + number]: make(number) for number in numbers },
  merge(objects): std.foldl(function(all, one) all + one, objects, {}),

  atlas(name, sprites, options={}): { ['Match3Atlas_%s.atlas' % name]: options { sprites: sprites } },
  elements(sprites, scale=1): k.atlas('GameElement', sprites, { scale: scale }),
  texture(name, sprite): { ['GameElemCollect_%s.texture' % name]: { scale: 1.5 } + sprite },
  // The pictures that stand for elements among a level's targets, and fly there.
  targets(drawings, size=k.cell): k.merge([
    k.texture(name, k.sprite(drawings[name], size)) + k.texture(name + '_shadow', k.shadowOf(drawings[name], size))
    for name in std.objectFields(drawings)
  ]),
}
