// The sandwich's emblem in the challenge list.
local k = import 'board/art/kit.libsonnet';

local bread(y, top) = k.slab(if top then k.path('M-50 %dQ-50 %d 0 %d 50 %d 50 %dZ' % [y, y - 30, y - 36, y - 30, y])
                             else k.rect(-50, y, 100, 14, 7), k.dough, 2);

{
  scale: 2,
  sprites: {
    Sandwich: k.sprite(k.raised([
      bread(34, false),
      k.slab(k.path('M-54 26Q-40 16-26 26-12 16 2 26 16 16 30 26 44 16 54 26L50 34H-50Z'), k.leaf, 2),
      k.slab(k.rect(-48, 12, 96, 12, 5), k.red, 2),
      k.slab(k.path('M-50 4H50L36 12H-36Z'), k.yellow, 2),
      bread(6, true),
      k.dots([[-18, -14, 2.5], [4, -20, 2.5], [22, -12, 2.5]]) + k.fill(k.cream.light),
    ], 2), 124),
  },
}
