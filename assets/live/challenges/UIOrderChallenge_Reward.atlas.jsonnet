// The order challenge's emblem in the challenge list: a ticket of orders.
local k = import 'board/art/kit.libsonnet';

{
  scale: 2,
  sprites: {
    OrderTicket: k.sprite(k.raised([
      k.slab(k.path('M-36-48H36V40L26 48 16 40 6 48-4 40-14 48-24 40-36 48Z'), k.cream, 3),
      k.pen('M-22-28H22M-22-12H22M-22 4H10', k.teal.dark, 5),
      k.place(20, 22, k.slab(k.circle(0, 0, 16), k.red, rim=2)),
      k.pen('M13 22L18 28 28 16', '#FFFFFF', 4.5),
    ], 2), 124),
  },
}
