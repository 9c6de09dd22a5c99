// The layers of the sandwich, each named as the drawer names its kind, drawn 34 high as it stacks them.
local k = import 'board/art/kit.libsonnet';

local layer(shape) = k.sprite(k.raised(shape, 1.5), [220, 48]);

{
  scale: 2,
  sprites: {
    Bread: layer([k.slab(k.rect(-100, -16, 200, 32, 14), k.dough, 2), k.pen('M-80-4H80', k.dough.light, 3, 0.7)]),
    Bacon: layer([k.slab(k.path('M-100-8Q-60-20-20-8 20 4 60-8 90-16 100-8V8Q60-4 20 8-20 20-60 8-90 0-100 8Z'),
                         k.salmon, 2), k.pen('M-90 0Q-55-10-20 0 20 10 55 0', k.cream.light, 3, 0.8)]),
    Cheese: layer([k.slab(k.path('M-100-14H100V10L80 14V6L60 14H-100Z'), k.yellow, 2),
                   k.dots([[-60, -2, 4], [-10, 2, 3], [40, -4, 4]]) + k.fill(k.yellow.shade)]),
    Eggs: layer([k.slab(k.ellipse(-50, 0, 46, 16), k.cream, 2), k.slab(k.ellipse(50, 0, 46, 16), k.cream, 2),
                 k.slab(k.circle(-50, 0, 10), k.orange, rim=1.5), k.slab(k.circle(50, 0, 10), k.orange, rim=1.5)]),
    Lettuce: layer([k.slab(k.path('M-104 4Q-88-18-70 2-52-18-34 2-16-18 2 2 20-18 38 2 56-18 74 2 92-18 104 4V12H-104Z'),
                          k.leaf, 2)]),
    Tomatoes: layer([k.slab(k.ellipse(-52, 0, 44, 15), k.red, 2), k.slab(k.ellipse(52, 0, 44, 15), k.red, 2),
                     k.dots([[-60, 0, 3], [-44, 0, 3], [44, 0, 3], [60, 0, 3]]) + k.fill(k.yellow.light)]),
  },
}
