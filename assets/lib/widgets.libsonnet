// Builds windows and their parts in the theme's look; "Windows" in docs/assets.md is the guide.
// Every function gives a template object whose first argument is its name, and `+` adds a modifier to it.
local theme = import 'theme.libsonnet';
local windowAnimator = import 'window_animator.libsonnet';

local pair(value) = if std.isArray(value) then value else [value, value];
local list(value) = if std.isArray(value) then value else [value];
local component(type, fields={}) = { type: type } + fields;
local paintOf(paint) = theme.paints[paint];

// An object with a rectangle. The hidden members `box`, `image`, `label`, `layout` and `control` hold the fields of
// its components, so that `+ { image+: { grey: true } }` changes one.
local node(name, size, children=[]) = {
  name: name,
  box:: { size: pair(size) },
  components: [component('AnchoredRect', self.box)],
  children: children,
};
local withImage(fields) = { image:: fields, components+: [component('Image', self.image)] };
local withLayout(type, fields) = { layout:: fields, components+: [component(type, self.layout)] };
local withControl(type, fields) = { control:: fields, components+: [component(type, self.control)] };
local clicking = { sound: theme.clickSound };

local slicedSprite(sprite) = { sprite: sprite, mode: 'Sliced' };
// Glyphs that point along the reading, drawn mirrored where it runs from the right.
local pointsAlong(sprite) = std.isString(sprite) && std.length([
  glyph for glyph in ['arrowLeft', 'arrowRight', 'next', 'previous'] if std.endsWith(sprite, '_' + glyph)
]) > 0;
// A sprite drawn `nativeHeight` high whose ends grow with the object.
local withStrip(sprite, nativeHeight) = withImage(slicedSprite(sprite)) + {
  local height = self.box.size[1],
  image+: { borderScale: height / nativeHeight },
};

// How wide a screen the parts need: those in the middle as far as they reach either way, and those pinned to a side
// clear of them. Parts that stretch, cover any screen (a dim, an unseen button) or are parked far off it do not count.
local neededWidth(children) =
  local field(o, name, default) = if std.objectHasAll(o, name) then o[name] else default;
  local pinned(c) = std.objectHasAll(c, 'box')
                    && field(c.box, 'anchorMin', [0.5, 0.5])[0] == field(c.box, 'anchorMax', [0.5, 0.5])[0]
                    && pair(c.box.size)[0] < 4000
                    && std.abs(field(c, 'position', [0, 0])[1]) < 1500;
  local span(c, offset) =
    local box = c.box;
    local size = pair(box.size)[0];
    local position = field(c, 'position', [0, 0]);
    local pivot = field(box, 'pivot', [0.5, 0.5])[0];
    { left: offset + position[0] - size * pivot, right: offset + position[0] + size * (1 - pivot) };
  // A part pinned to a side of its holder can stand out past it, as a close button on a panel's corner does.
  local overhangs(c, outer) = [
    local at = outer.left + (outer.right - outer.left) * field(h.box, 'anchorMin', [0.5, 0.5])[0];
    span(h, at)
    for h in field(c, 'children', [])
    if pinned(h) && field(h.box, 'anchorMin', [0.5, 0.5])[0] != 0.5
  ];
  local spans = std.flattenArrays([
    local anchor = field(c.box, 'anchorMin', [0.5, 0.5])[0];
    local outer = span(c, 0);
    [{ anchor: anchor, left: s.left, right: s.right } for s in [outer] + overhangs(c, outer)]
    for c in children
    if pinned(c)
  ]);
  local middle = std.foldl(std.max, [std.max(std.abs(s.left), std.abs(s.right)) for s in spans if s.anchor == 0.5], 0);
  local side = std.foldl(std.max, [s.right for s in spans if s.anchor == 0]
                                  + [-s.left for s in spans if s.anchor == 1], 0);
  2 * (middle + side);

local anchors = {
  topLeft: [0, 1],
  top: [0.5, 1],
  topRight: [1, 1],
  left: [0, 0.5],
  center: [0.5, 0.5],
  right: [1, 0.5],
  bottomLeft: [0, 0],
  bottom: [0.5, 0],
  bottomRight: [1, 0],
};

{
  local w = self,

  theme:: theme,

  // Modifiers

  // Puts the middle so far from a point of the parent, y upwards, and takes the object out of its parent's layout.
  pin(anchor, x=0, y=0):: {
    position: [x, y],
    box+: { anchorMin: anchors[anchor], anchorMax: anchors[anchor], ignoreLayout: true },
  },
  at(x, y):: w.pin('center', x, y),
  // Covers the parent, less a margin: one number, [x, y] or [left, bottom, right, top].
  fill(margin=0)::
    local m = if std.length(pair(margin)) == 2 then pair(margin) + pair(margin) else margin;
    {
      position: [(m[0] - m[2]) / 2, (m[1] - m[3]) / 2],
      box+: { anchorMin: [0, 0], anchorMax: [1, 1], size: [-m[0] - m[2], -m[1] - m[3]], ignoreLayout: true },
    },
  // Where the screen reads from the right, the object takes its mirrored place but keeps what it holds as laid out:
  // for what has no reading direction, such as digits, a clock, a map or a picture made of parts.
  leftToRight:: { box+: { leftToRight: true } },
  size(width, height=width):: { box+: { size: [width, height] } },
  pivot(anchor):: { box+: { pivot: anchors[anchor] } },
  hidden:: { active: false },
  holding(children):: { children+: list(children) },
  with(type, fields={}):: { components+: [component(type, fields)] },
  tint(color):: { image+:: { color: color }, label+:: { color: color } },
  align(horizontal, vertical='Middle'):: { label+: { align: horizontal, verticalAlign: vertical } },
  fontSize(size):: {
    local old = super.label,
    label+: if 'outline' in old then theme.outlined(size, old.outlineColor) + { color: old.color }
    else { fontSize: size },
  },
  // The text is meant to lie over the objects of these names, as a count over its picture; the check of what the
  // screen shows lets it.
  over(names):: { label+: { mayCover: list(names) } },
  // The rectangle follows the text, up to a width.
  snug(maxWidth=0):: { label+: { fit: 'Width', maxSize: [maxWidth, 0] } },
  clickable:: withControl('Button', clicking),
  // A control whose own code plays the sound of its tap, so that the tap is not heard twice.
  soundedByCode:: { control+: { sound: '' } },
  blocking:: { image+: { blocksPointer: true } },
  fading(alpha=1):: w.with('CanvasGroup', { alpha: alpha }),
  masking:: w.with('Mask'),
  // Cuts the children to the shape of the object's picture.
  shaping(show=true):: w.with('Mask', { useSprite: true, showGraphic: show }),
  // Draws particles, sprites and figures under it in their place among the widgets.
  inlay:: w.with('Inlay'),
  playing(clip):: w.with('Animator', { graph: { start: 'idle', states: { idle: { clip: clip } } } }),
  spinning(seconds=12):: w.playing({ loop: true, tracks: { 'angles.z': [[0, 0], [seconds, -360]] } }),
  pulsing(scale=1.06, seconds=1.3):: w.playing({
    loop: true,
    tracks: { scale: [[0, 1], [seconds / 2, scale, 'InOutSine'], [seconds, 1, 'InOutSine']] },
  }),

  // Groups

  group(name, children=[], size=0):: node(name, size, children),
  // Covers its parent, or the screen.
  layer(name, children=[]):: node(name, 0, children) + w.fill(),
  space(size):: node('Space', size),
  // These three close ranks when children come and go, and take the size of what they hold.
  row(name, children, gap=24)::
    node(name, 0, children) + withLayout('RowLayout', { spacing: [gap, 0], fitWidth: true, fitHeight: true }),
  column(name, children, gap=20)::
    node(name, 0, children) + withLayout('ColumnLayout', { spacing: [0, gap], fitWidth: true, fitHeight: true }),
  grid(name, children, columns, cell, gap=16):: node(name, 0, children) + withLayout('GridLayout', {
    columns: columns,
    cellSize: pair(cell),
    spacing: pair(gap),
    fitWidth: true,
    fitHeight: true,
  }),
  // Children at fixed steps around the middle: for those that code moves or the tutorial lifts.
  spread(name, children, step, size=null)::
    local steps = if std.isArray(step) then step else [step, 0];
    local last = std.length(children) - 1;
    local span(axis) = std.abs(steps[axis]) * last + children[0].box.size[axis];
    node(name, if size == null then [span(0), span(1)] else size, [
      children[i] + w.at(steps[0] * (i - last / 2), steps[1] * (i - last / 2))
      for i in std.range(0, last)
    ]),
  // `content` is a row, column or grid.
  scroll(name, size, content, vertical=true)::
    node(name, size, [content]) + w.masking + w.with('ScrollView', { vertical: vertical, content: content.name }),

  // Pictures

  // Keeps its proportions, whatever sprite code gives it. A null sprite is for code to set.
  image(name, sprite=null, size=120):: node(name, size) + withImage({ sprite: sprite, keepAspect: true }
                                                                    + (if pointsAlong(sprite) then { pointsAlong: true } else {})),
  texture(name, texture=null, size=120):: node(name, size) + {
    image:: { texture: texture, keepAspect: true },
    components+: [component('RawImage', self.image)],
  },
  sliced(name, sprite, size, children=[]):: node(name, size, children) + withImage(slicedSprite(sprite)),
  solid(name, color, size=0):: node(name, size) + withImage({ solid: true, color: color }),
  // Larger than any screen, so that it still covers one when its window is scaled.
  dim(name='WindowDim', color=theme.dim):: w.solid(name, color, [8000, 4000]) + w.at(0, 0) + w.blocking,
  icon(name, glyph, size=72):: w.image(name, theme.sprite('Icon', glyph), size),
  mark(name, glyph='tick', size=80):: w.image(name, theme.sprite('Mark', glyph), size),
  glow(name='Glow', size=420, color='#FFE98A')::
    w.image(name, theme.sprite('Glow'), size) + w.tint(color) + w.at(0, 0) + { image+: { decor: true } },
  // Light behind something, over which texts may lie.
  rays(name='Rays', size=640, color='#FFE98A')::
    w.image(name, theme.sprite('Rays'), size) + w.tint(color) + w.at(0, 0) + w.spinning() + { image+: { decor: true } },
  spinner(name='Spinner', size=128):: w.image(name, theme.sprite('Spinner'), size) + w.spinning(1.2),
  divider(width=640):: w.sliced('Divider', theme.sprite('Divider'), [width, 10]),

  // Surfaces

  panel(name, size, children=[], paint='teal'):: w.sliced(name, theme.sprite('Panel', paint), size, children),
  well(name, size, children=[]):: w.sliced(name, theme.sprite('Well'), size, children),
  card(name, size, children=[]):: w.sliced(name, theme.sprite('Card'), size, children),
  tile(name, size=140, children=[], paint='teal'):: w.sliced(name, theme.sprite('Tile', paint), size, children),
  toast(name, size, children=[]):: w.sliced(name, theme.sprite('Toast'), size, children),
  medal(name, size=180, children=[]):: w.image(name, theme.sprite('Medal'), size) + w.holding(children),
  // `tail` is "bottom", "top", "left", "right" or null, and `shift` moves it along that side.
  bubble(name, size, children=[], tail='bottom', shift=0)::
    local tails = {
      bottom: w.pin('bottom', shift, -4),
      top: w.pin('top', shift, 10) + { angles: 180 },
      left: w.pin('left', -8, shift) + { angles: -90 },
      right: w.pin('right', 8, shift) + { angles: 90 },
    };
    w.sliced(name, theme.sprite('Bubble'), size, children)
    + w.holding(if tail == null then [] else w.image('BubbleTail', theme.sprite('BubbleTail'), [64, 48]) + tails[tail]),
  // Make a surface line up its children. It keeps its width, and its height unless `fit` is set.
  asRow(gap=24, padding=20, fit=false)::
    withLayout('RowLayout', { spacing: [gap, 0], padding: pair(padding) + pair(padding), fitHeight: fit }),
  asColumn(gap=16, padding=24, fit=false)::
    withLayout('ColumnLayout', { spacing: [0, gap], padding: pair(padding) + pair(padding), fitHeight: fit }),

  // Text. `words` is a text key, w.literal('X3'), or null where code sets the text.

  // Words that read the same in every language: numbers and signs, with an "x" before a count. Anything else that a
  // player reads needs a text key, so that every language has it.
  literal(text)::
    local signs = { [c]: true for c in std.stringChars('0123456789+-%/.:, ') };
    local times = std.length(text) > 1 && (text[0] == 'x' || text[0] == 'X');
    local count = if times then std.substr(text, 1, std.length(text) - 1) else text;
    assert std.length([c for c in std.stringChars(count) if !std.objectHas(signs, c)]) == 0
           : 'w.literal(\'%s\') holds words: give it a text key, or w.developerText for what only developers see' % text;
    { text: text },
  // For the developers' panels and samples, which no player sees and which stay in the language they were written in.
  developerText(text):: { text: text },
  // `style` is a name in theme.text, or label fields. The text wraps, and shrinks when it still does not fit.
  text(name, words=null, style='body', size=null)::
    local fields = if std.isString(style) then theme.text[style] else style;
    node(name, if size == null then [640, fields.fontSize * 1.3] else size) + {
      label:: fields + (if std.isObject(words) then words else {}),
      components+: [component('Label', self.label)]
                   + (if std.isString(words) then [component('LocalizeUGUI', { key: words })] else []),
    },
  // As high as its text needs, up to `maxHeight`.
  paragraph(name, words=null, width=700, style='body', maxHeight=420)::
    w.text(name, words, style, [width, 60]) + { label+: { fit: 'Height', maxSize: [0, maxHeight] } },
  local caption(name, words, style, margin) = w.text(name, words, style) + w.fill(margin),
  // `oneLine` shrinks a long caption rather than breaking it. `ends` is what each folded end keeps free of it.
  ribbon(name, words=null, width=720, paint='red', label='Title', oneLine=false, ends=88)::
    local style = theme.outlined(60, paintOf(paint).dark) + (if oneLine then { wrap: false } else {});
    node(name, [width, 150], [caption(label, words, style, [ends, 50, ends, 14])])
    + withStrip(theme.sprite('Ribbon', paint), 150),
  // `over` names what a badge stuck onto a picture lies over.
  badge(name, words=null, paint='red', label='Num', size=68, over=[])::
    local height = pair(size)[1];
    node(name, size, [
      caption(label, words, { fontSize: height * 0.52 }, height * 0.16) + { position: [0, 2] } + w.over(over),
    ])
    + withStrip(theme.sprite('Badge', paint), 72),
  // A counter or a countdown, with a picture over its left end.
  pill(name, sprite=null, label='Num', width=280, words=null, icon='Icon')::
    node(name, [width, 88], [
      w.image(icon, sprite, 100) + w.pin('left', 26, 3),
      caption(label, words, 'body', [80, 16, 28, 12]),
    ]) + withStrip(theme.sprite('Pill'), 88),
  timer(name, label='LeftTime', width=300):: w.pill(name, theme.sprite('Mark', 'clock'), label, width, icon='Clock'),

  // Digit sprites. `height` is like a font size, and `set` a name in theme.digits.

  local digitImages(count, height, set) = [
    w.image('Digit%d' % i, 'Digits/%s0' % set, [height * 0.96, height * 1.16]) + w.hidden
    for i in std.range(0, count - 1)
  ],
  local digitStep(height) = std.floor(height * 0.64),
  digits(name, height=56, places=4, set='white', align='Center')::
    node(name, [digitStep(height) * places, height * 1.16], digitImages(places, height, set))
    + w.pivot(std.asciiLower(align)) + w.leftToRight
    + withControl('NumberDrawerUGUI', {
      atlasName: 'Digits',
      prefix: set,
      NumberInterval: digitStep(height),
      Align: align,
    }),
  // Hours that are zero leave their places empty. The digits run to the right from the object's position.
  clock(name, height=40, hours=true, set='white')::
    local step = digitStep(height);
    local colon = std.floor(step * 0.75);
    local width = if hours then 4 * step + 4 * colon else 3 * step + 2 * colon;
    node(name, [width, height * 1.16], digitImages(10, height, set))
    + { box+: { pivot: [step / 2 / width, 0.5] } } + w.leftToRight
    + withControl('TimeNumberUGUI', {
      atlasName: 'Digits',
      prefix: set,
      colonSprite: set + 'Colon',
      mode: if hours then 'Hour_Min_Sec' else 'Min_Sec',
      NumberXInterval: step,
      ColonInterval: colon,
    }),
  // A picture with its amount at the bottom right, as a label or, with `digits`, in digit sprites.
  item(name, sprite=null, words=null, size=150, icon='Icon', label='Num', digits=false):: node(name, size, [
    w.image(icon, sprite, size * 0.92),
    if digits then w.digits(label, size * 0.32, align='Right') + w.pin('bottomRight', 0, size * 0.12)
    else w.text(label, words, theme.outlined(size * 0.32), [size, size * 0.4]) + w.align('Right')
         + w.pin('bottom', 0, size * 0.12) + w.over(icon),
  ]),

  // Controls

  // The style of a text on a paint.
  on(paint, fontSize=54)::
    if paint == 'cream' then { fontSize: fontSize, color: theme.ink }
    else theme.outlined(fontSize, paintOf(paint).dark),
  // A button without a face of its own; the children are lined up on it.
  plate(name, children, paint='green', size=[380, 132])::
    node(name, size, children) + withStrip(theme.sprite('Button', paint), 132) + w.clickable
    + withLayout('RowLayout', { spacing: [10, 0], padding: [0, size[1] * 0.12, 0, 0] }),
  // `icon` is a sprite before the text.
  button(name, words=null, paint='green', size=[380, 132], icon=null, label='Text')::
    local height = size[1];
    local text = w.text(label, words, w.on(paint, height * 0.42), [size[0] - height * 0.5, height * 0.62]);
    if icon == null then
      node(name, size, [text + w.fill([height * 0.3, height * 0.27, height * 0.3, height * 0.15])])
      + withStrip(theme.sprite('Button', paint), 132) + w.clickable
    else
      w.plate(name, [w.image('Icon', icon, height * 0.58), text + w.snug(size[0] - height * 1.15)], paint, size),
  // A button's look that takes no taps of its own: the face of the chosen option, laid over the button that chooses
  // it, so that a tap still reaches that button.
  face(name, words=null, paint='green', size=[380, 132], label='Text')::
    local height = size[1];
    node(name, size, [w.text(label, words, w.on(paint, height * 0.42), [size[0] - height * 0.5, height * 0.62])
                      + w.fill([height * 0.3, height * 0.27, height * 0.3, height * 0.15])])
    + withStrip(theme.sprite('Button', paint), 132) + w.at(0, 0),
  roundButton(name, glyph, paint='blue', size=120)::
    w.image(name, theme.sprite('Round', paint), size) + w.clickable
    + w.holding(w.icon('Glyph', glyph, size * 0.6) + w.at(0, size * 0.05)),
  closeButton(name='CloseBtn'):: w.image(name, theme.sprite('Close'), 108) + w.clickable + w.pin('topRight', -30, -30),
  link(name, words=null, width=420, label='Text')::
    node(name, [width, 60], [caption(label, words, theme.text.caption { color: paintOf('teal').base }, 0)])
    + w.clickable,
  // An unseen button over the whole screen. List it before whatever else should take taps.
  tapAnywhere(name):: node(name, [8000, 4000]) + w.at(0, 0) + w.clickable + { control+: { pressedScale: 1 } },

  // `group` is the path of an object with w.toggleGroup.
  local toggling(on, group, faces) =
    withControl('Toggle', clicking { on: on } + faces + (if group == null then {} else { group: group })),
  toggleGroup(allowNone=false):: w.with('ToggleGroup', { allowNone: allowNone }),
  // Its knob goes the way the reading does.
  switch(name, on=false):: node(name, [164, 88], [
    w.image('Off', theme.sprite('Switch', 'off')) + w.fill() + { image+: { pointsAlong: true } },
    w.image('On', theme.sprite('Switch', 'on')) + w.fill() + { image+: { pointsAlong: true } },
  ]) + toggling(on, null, { whenOn: 'On', whenOff: 'Off' }),
  checkbox(name, words=null, on=false, group=null, size=[360, 68], label='Text')::
    local side = size[1];
    node(name, size, [
      w.image('Box', theme.sprite('Input'), side) + w.pin('left', side / 2),
      w.mark('Checkmark', 'tick', side) + w.pin('left', side * 0.56, side * 0.06),
      caption(label, words, { fontSize: side * 0.56, color: theme.ink }, [side * 1.2, 0, 0, 0]) + w.align('Left'),
    ]) + toggling(on, group, { whenOn: 'Checkmark' }),
  // A tile that turns gold while it is on.
  tab(name, words=null, on=false, group=null, size=[240, 96], label='Text')::
    local face(faceName, paint) =
      w.tile(faceName, 0, paint=paint) + w.fill() + { image+: { borderScale: std.min(size[1] / 140, 1) } };
    node(name, size, [
      face('Off', 'teal'),
      face('On', 'orange'),
      caption(label, words, theme.outlined(std.min(size[1] * 0.4, 44), theme.night), [12, size[1] * 0.16, 12, 6]),
    ]) + toggling(on, group, { whenOn: 'On', whenOff: 'Off' }),

  // A Slider that only shows its value. `label` names a text over it.
  bar(name, size=[560, 60], paint='green', value=0, label=null, fill='Fill')::
    local height = size[1];
    local inset = height * 0.12;
    node(name, size, [
      w.layer('FillArea', [
        w.sliced(fill, theme.sprite('BarFill', paint), 0) + w.fill()
        + { image+: { borderScale: (height - 2 * inset) / 44 } },
      ]) + w.fill(inset),
    ] + (if label == null then [] else [caption(label, null, theme.outlined(height * 0.6), [height / 2, 0])]))
    + withStrip(theme.sprite('Bar'), 60) + withControl('Slider', { interactable: false, value: value, fill: fill }),
  slider(name, width=480, value=0, paint='teal')::
    w.bar(name, [width, 52], paint, value) + { control+: { interactable: true, knob: 'Knob' } }
    + w.holding(w.layer('KnobArea', [w.image('Knob', theme.sprite('Knob'), 84)]) + w.fill([26, 0])),
  // A ring whose image code fills.
  dial(name, size=160, color=paintOf('gold').base, amount=0)::
    w.image(name, theme.sprite('Ring'), size) + w.tint(color) + { image+: { fill: 'Clockwise', fillAmount: amount } },
  // `filter` is "Any", "Integer" or "Alphanumeric".
  input(name, hint=null, size=[560, 96], limit=0, filter='Any')::
    local height = size[1];
    local style = { fontSize: height * 0.46, color: theme.ink, align: 'Left' };
    local line(lineName, words, fields) = caption(lineName, words, style + fields, [height * 0.12, 0]);
    w.sliced(name, theme.sprite('Input'), size, [
      w.layer('TextArea', [
        line('InputText', null, { wrap: false, shrink: false, rich: false }),
        line('Placeholder', hint, { color: theme.softInk + '80' }),
      ]) + w.fill([height * 0.14, 4]) + w.masking,
    ]) + { image+: { borderScale: std.min(height / 90, 1) } }
    + withControl('TextInput', { label: 'InputText', placeholder: 'Placeholder' })
    + { control+: { characterLimit: limit, filter: filter } },

  // Windows

  // A panel that stacks `content` under a ribbon and grows to hold it, with `buttons` across its bottom edge.
  // `title` is words, or false for no ribbon; `close` names the close button, or is null for none.
  dialog(name, title, content, buttons=[], width=900, close='CloseBtn', label='Title', paint='teal', gap=24)::
    local hasRibbon = title != false;
    local hasButtons = std.length(buttons) > 0;
    local ribbon = w.ribbon('TitleRibbon', title, std.min(width - 160, 820), label=label) + w.pin('top', 0, -22);
    local buttonRow = w.row('DialogButtons', buttons) + w.pin('bottom', 0, 22)
                      + { layout+: { shrinkTo: [width - 80, 0] } };
    w.panel(name, [width, 0], content, paint)
    + w.holding(if hasRibbon then ribbon else [])
    + w.holding(if hasButtons then buttonRow else [])
    + w.holding(if close == null then [] else w.closeButton(close))
    + w.blocking + withLayout('ColumnLayout', {
      shrinkTo: [0, 930],
      spacing: [0, gap],
      padding: [0, if hasButtons then 132 else 76, 0, if hasRibbon then 112 else 72],
      fitHeight: true,
    }),

  // The root of a window's template: it dims the scene, pops `children` in and out, and reports to the window.
  // `still` objects only fade. See window_animator.libsonnet for the other arguments.
  // `width` is how wide the window's parts need the screen to be, before code shrinks the window to fit it; by default
  // it is measured from `children`. A window that shrinks sets its texts no smaller than the theme's small text.
  window(children, still=[], dim=true, motion='pop', opens=[], closes=[], cues={}, firstStepAfter=[], width=null)::
    w.layer('Window', [
      w.layer('WindowBack', (if dim then [w.dim()] else []) + list(still)) + w.fading(),
      w.layer('WindowFront', list(children)) + w.fading(),
    ]) + w.with('Animator', { graph: windowAnimator(motion, opens, closes, cues, firstStepAfter) })
    + w.with('UIEffect')
    + w.with('ScreenFit', {
      width: if width == null then neededWidth(list(children)) else width,
      readable: theme.text.small.fontSize,
    }),
}
