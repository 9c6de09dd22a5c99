// Plain pieces, specials, digits and the marks that the board puts on cells.
local foods = import 'foods.libsonnet';
local k = import 'kit.libsonnet';
local specials = import 'specials.libsonnet';

local plain = k.numbered('Block', k.hues, foods.food);
local bombs = k.numbered('Bomb', [1, 2, 3, 4], specials.bomb) + { EatAColor: specials.rainbowBall };
local planes = k.numbered('Plane', k.hues, function(hue) specials.plane(k.hue(hue))) + {
  Plane: specials.plane(k.china),
  Plane7: specials.plane(),
};
local withShadows = plain + bombs + {
  RandColor: [k.plump(k.circle(0, 0, 44), k.stone, 4), k.letters(0, 0, 64, '?')],
  Step: specials.moveToken(),
};

local digits(name, size, canvas, rim='#3B1F4A', last=9) = k.numbered(name, std.range(0, last), function(number)
  k.sprite(k.letters(0, -1, size, number, rim), if number > 9 then [1.7 * canvas[0], canvas[1]] else canvas));

local planeCount(count) = k.sprite([k.slab(k.circle(35, 35, 18), k.cream), k.letters(35, 34, 27, count)]);

local corner = 'M-59-30V-45Q-59-59-45-59H-30';

// The level editor's mark on a piece that a reshuffle leaves where it is: two crossing arrows, struck through.
local unresort = [
  k.slab(k.circle(0, 0, 26), k.red),
  k.pen('M-14-8H8M2-14L9-8L2-2', '#FFFFFF', 4.5),
  k.pen('M14 8H-8M-2 14L-9 8L-2 2', '#FFFFFF', 4.5),
  k.pen('M-17 17L17-17', '#FFFFFF', 5),
];
local selectFrame = [
  k.tint(k.box(118, 118, 14), '#FFF6A8', 0.22),
  k.filtered(k.glow('#FFC629', 2), k.around(4, [k.pen(corner, k.gold.base, 8), k.pen(corner, '#FFFFFF', 4)])),
];

k.elements(
  k.merge([k.shadowed(name, withShadows[name]) for name in std.objectFields(withShadows)])
  + { [name]: k.sprite(planes[name]) for name in std.objectFields(planes) }
  + k.numbered('PlaneNum', std.range(2, 9), planeCount)
  // A plane of one hit shows no count.
  + { PlaneNum0: k.tile([], 8) + { scale: 1 }, PlaneNum1: k.tile([], 8) + { scale: 1 } }
  + digits('Num', 38, [36, 44], last=20)
  + digits('HP', 38, [36, 44])
  + digits('StepHP', 52, [46, 58], k.green.dark)
  + digits('StepHp', 40, [36, 46], k.green.dark)
  + {
    'Num-': k.sprite(k.letters(0, -1, 38, '-'), [36, 44]),
    PlaneRand: k.sprite(k.undecided(planes.Plane3)),
    PlaneRand_shadow: k.shadowOf(planes.Plane3),
    Plane_shadow: k.shadowOf(planes.Plane),
    Plane7_shadow: self.Plane_shadow,
    None: k.tile([], 8) + { scale: 1 },
    Dark: k.tile(k.tint(k.box(8, 8), '#000000', 0.65), 8) + { scale: 1 },
    SelectFrame: k.sprite(selectFrame, 132),
    Unresort: k.sprite(unresort, 60),
    GridFlash: k.sprite(k.tint(k.box(116, 116, 12), '#FFFFFF')) + { scale: 0.5 },
  },
  scale=1.25
)
+ k.atlas('PlaneFly', k.inHues('PlaneFly_C', function(hue) specials.planeFromAbove(k.hue(hue))) + {
  PlaneFly_C: k.sprite(specials.planeFromAbove(k.china)),
  PlaneFly_C7: k.sprite(specials.planeFromAbove()),
  // The soft patch a flying plane casts on the board; the template tints it.
  Shadow: k.sprite(k.halo(0, 0, 38, '#FFFFFF', 1), 80),
}, { pixelsPerUnit: 100, scale: 1.5 })
+ k.atlas('FlyEffect', { EndRewardEffect: k.sprite(k.scaled(0.8, specials.star), 90) })
+ k.targets(plain + bombs + planes + {
  Step: specials.moveToken('+'),
  Step1: specials.moveToken('+1'),
  Step2: specials.moveToken('+2'),
})
+ k.texture('Coin', k.sprite(specials.coin()))
+ k.texture('Coin_ConsencutivePass', k.sprite(specials.coin(k.purple)))
