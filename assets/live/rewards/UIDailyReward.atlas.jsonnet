// The seven boxes of the daily board and their day labels.
local gifts = import 'gifts.libsonnet';
local k = import 'board/art/kit.libsonnet';

local label(p) = [k.slab(k.box(190, 56, 28), p, 2, 3), k.shine(-58, -12, 34, 6, 0, 0.5)];
local arrow = k.plump(k.path('M-30-34H30V4H52L0 50-52 4H-30Z'), k.orange, 3, rim=3);

{
  scale: 1.5,
  sprites: {
    DailyBonus_giftbag: k.sprite(gifts.whole(k.purple), [250, 250]),
    DailyBonus_giftbag_open: k.sprite(gifts.open(k.purple), [250, 250]),
    // The seventh day's, larger and golden.
    DailyBonus_giftbag_big: k.sprite([k.halo(0, 0, 150, '#FFE98A', 0.7), k.scaled(1.25, gifts.whole(k.gold, k.red))], [330, 330]),
    DailyBonus_label_1: k.sprite(label(k.cream), [200, 66]) + { border: [30, 0, 30, 0] },
    DailyBonus_label_2: k.sprite(label(k.green), [200, 66]) + { border: [30, 0, 30, 0] },
    DailyBonus_arrow: k.sprite(arrow, [120, 110]),
  },
}
