// Chapter 4: the old gardens east of the eatery become a market garden, with a greenhouse, vegetable beds, a fountain and
// a farm stall, and a delivery of seed that waits to be sown.
local s = import 'story.libsonnet';

{
  groups: [
    { id: 40, name: 'Greenhouse', title: 'Greenhouse', chapter: 4, map: 'Map', at: [20, 29], size: [4, 3], look: 'glasshouse', styles: 3 },
    { id: 41, name: 'FarmStall', title: 'Farm Stall', chapter: 4, map: 'Map', at: [27, 29], size: [3, 3], look: 'stall', styles: 3 },
    { id: 42, name: 'VegBeds', title: 'Vegetable Beds', chapter: 4, map: 'Map', at: [20, 35], size: [3, 2], look: 'planter', styles: 3 },
    { id: 43, name: 'GardenFountain', title: 'Garden Fountain', chapter: 4, map: 'Map', at: [27, 35], size: [2, 2], look: 'fountain', styles: 3 },
    { id: 44, name: 'GateLamp', title: 'Gate Lamp', chapter: 4, map: 'Map', at: [16, 38], size: [1, 1], look: 'lamp', styles: 3 },
  ],

  clutter: [
    { id: 401, name: 'Weeds6', chapter: 4, map: 'Map', at: [17, 34], look: 'weeds' },
    // The seed is delivered in the middle of the chapter, and sown a mission later.
    { id: 402, name: 'Sacks1', chapter: 4, map: 'Map', at: [24, 33], look: 'sacks', needShow: true },
    { id: 403, name: 'Crates2', chapter: 4, map: 'Map', at: [28, 38], look: 'crates' },
    { id: 404, name: 'Leaves3', chapter: 4, map: 'Map', at: [23, 38], look: 'leaves' },
  ],

  chapter: {
    title: 'The Market Garden',
    missions: [
      {
        id: [1, 1], star: 2, icon: 'Weeds',
        title: 'Clear the weeds from the old gardens',
        story: [
          s.place('MainRole', [17, 32]),
          s.place('Brisko', [18, 38]),
          s.walk('Brisko', [18, 33]),
          s.say('Brisko', 'Excite1', 'Imagine it: tomatoes, beans, pumpkins! All grown ten steps from my stove.'),
          s.say('MainRole', 'Think', 'First we need to find the ground under all these weeds.'),
          s.clear('Weeds6'),
          s.say('Brisko', 'Smile2', 'Ah, soil. My old friend.'),
        ],
      },
      {
        id: [2, 1], star: 3, icon: 'Greenhouse',
        title: 'Raise a greenhouse',
        story: [
          s.place('MainRole', [23, 32]),
          s.place('Butler', [22, 32]),
          s.say('Butler', 'Think', 'A greenhouse, miss, so that the tomatoes may be warm while we are not.'),
          s.build(40),
          s.say('MainRole', 'Laugh1', 'Lucky tomatoes.'),
        ],
      },
      {
        id: [3, 1], star: 3, icon: 'VegBeds',
        title: 'Dig the vegetable beds',
        story: [
          s.place('Brisko', [23, 36]),
          s.place('Parrot', [22, 37]),
          s.build(42),
          s.say('Parrot', 'Think', 'Worms? Worms? Yuck!'),
          s.say('Brisko', 'Smile1', 'The worms are on our side, little friend. They dig for free.'),
        ],
      },
      {
        id: [4, 1], star: 2, icon: 'Sacks',
        title: 'Take in the seed delivery',
        story: [
          s.place('Butler', [23, 32]),
          s.place('MainRole', [23, 35]),
          s.say('Butler', 'Surprise', 'A delivery, miss. Forty sacks of seed. I counted them twice.'),
          s.reveal('Sacks1'),
          s.say('MainRole', 'Worry', 'Forty? I ordered four!'),
          s.say('Butler', 'Smile1', 'The parrot placed the order. It was very confident.'),
        ],
      },
      {
        id: [5, 1], star: 2, icon: 'Sacks',
        title: 'Sow the seeds',
        story: [
          s.place('MainRole', [23, 35]),
          s.place('Brisko', [24, 36]),
          s.clear('Sacks1'),
          s.say('Brisko', 'Excite1', 'All sown! We shall have beans until the end of time.'),
          s.say('MainRole', 'Laugh1', 'Bean soup on the menu for a year, then.'),
        ],
      },
      {
        id: [6, 1], star: 3, icon: 'GardenFountain',
        title: 'Put a fountain in the garden',
        story: [
          s.place('MainRole', [25, 37]),
          s.build(43),
          s.say('MainRole', 'Smile1', 'Water for the beans, and a bath for the birds.'),
        ],
      },
      {
        id: [6, 2], star: 2, icon: 'Crates',
        title: 'Move the old crates out of the way',
        story: [
          s.place('Butler', [29, 37]),
          s.clear('Crates2'),
          s.say('Butler', 'Smile1', 'Stacked, labelled and gone. Just the way I like it.'),
        ],
      },
      {
        id: [7, 1], star: 3, icon: 'FarmStall',
        title: 'Open a farm stall',
        story: [
          s.place('MainRole', [24, 32]),
          s.place('Brisko', [29, 33]),
          s.say('MainRole', 'Think', 'What we do not cook, we can sell to the neighbours.'),
          s.build(41),
          s.say('Brisko', 'Laugh1', 'Fresh from the garden! Only slightly nibbled by the parrot!'),
        ],
      },
      {
        id: [8, 1], star: 2, icon: 'GateLamp',
        title: 'Light the garden gate',
        story: [
          s.place('MainRole', [17, 39]),
          s.build(44),
          s.say('MainRole', 'Smile2', 'Now the garden says hello even at night.'),
        ],
      },
      {
        id: [9, 1], star: 2, icon: 'Leaves',
        title: 'Sweep the garden path',
        story: [
          s.place('MainRole', [24, 37]),
          s.place('Parrot', [22, 37]),
          s.clear('Leaves3'),
          s.say('Parrot', 'Excite1', 'Party! Party! Big party!'),
          s.say('MainRole', 'Surprise', 'A party? You know what, that is a brilliant idea.'),
        ],
      },
    ],
  },
}
