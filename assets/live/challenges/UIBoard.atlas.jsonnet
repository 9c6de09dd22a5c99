// The tick of a reward that the sandwich has reached.
local k = import 'board/art/kit.libsonnet';

{
  scale: 2,
  sprites: {
    Symbol_Mark_V: k.sprite(k.raised([k.slab(k.circle(0, 0, 40), k.green, 3), k.pen('M-20 0L-6 16 22-16', '#FFFFFF', 11)], 2), 100),
  },
}
