// Chapter 2: the chef arrives, the eatery gets a terrace and herbs, and a parrot moves in and gets a name.
local s = import 'story.libsonnet';

{
  groups: [
    { id: 20, name: 'Terrace', title: 'Terrace', chapter: 2, map: 'Map', at: [3, 36], size: [3, 3], look: 'tables', styles: 3 },
    { id: 21, name: 'Herbs', title: 'Herb Garden', chapter: 2, map: 'Map', at: [11, 40], size: [2, 2], look: 'planter', styles: 3 },
    { id: 22, name: 'PorchLamp', title: 'Porch Lamp', chapter: 2, map: 'Map', at: [3, 44], size: [1, 1], look: 'lamp', styles: 3 },
    // Its third style is for those who watch a video.
    { id: 23, name: 'GardenBench', title: 'Garden Bench', chapter: 2, map: 'Map', at: [12, 47], size: [2, 1], look: 'bench', styles: 3, adsFlag: 4 },
  ],

  clutter: [
    { id: 201, name: 'Leaves1', chapter: 2, map: 'Map', at: [-8, 39], look: 'leaves' },
    { id: 202, name: 'Weeds3', chapter: 2, map: 'Map', at: [12, 43], look: 'weeds' },
    { id: 203, name: 'Rubbish3', chapter: 2, map: 'Map', at: [8, 39], look: 'rubbish' },
    { id: 204, name: 'Crates4', chapter: 2, map: 'Map', at: [-10, 49], look: 'crates' },
  ],

  chapter: {
    title: 'A Friend with Feathers',
    missions: [
      {
        id: [1, 1], star: 2, icon: 'Leaves',
        title: 'Sweep the leaves behind the bakery',
        story: [
          s.place('MainRole', [-6, 40]),
          s.place('Brisko', [-3, 46]),
          s.walk('Brisko', [-4, 44]),
          s.say('Brisko', 'Excite1', 'Chef Brisko, at your service! I heard this eatery needs a cook.'),
          s.say('MainRole', 'Surprise', 'It does! Can you also sweep?'),
          s.say('Brisko', 'Think', 'A broom is only a very long spoon.'),
          s.clear('Leaves1'),
          s.say('MainRole', 'Laugh1', "You're hired."),
        ],
      },
      {
        id: [2, 1], star: 2, icon: 'Terrace',
        title: 'Build a terrace for the guests',
        story: [
          s.place('MainRole', [1, 39]),
          s.place('Butler', [5, 39]),
          s.say('Butler', 'Smile1', 'If I may, miss: guests who dine outdoors tip in sunshine.'),
          s.say('MainRole', 'Think', 'Then we had better build them somewhere to sit in it.'),
          s.build(20),
          s.say('Butler', 'Smile2', 'Splendid. I shall fold the napkins into swans.'),
        ],
      },
      {
        id: [3, 1], star: 2, icon: 'Herbs',
        title: 'Plant a herb garden',
        story: [
          s.place('Brisko', [10, 42]),
          s.place('MainRole', [8, 42]),
          s.say('Brisko', 'Smile1', 'Basil, thyme, a little mint. My soup will sing!'),
          s.build(21),
          s.say('MainRole', 'Surprise', 'Did something just squawk "soup"?'),
          s.say('Brisko', 'Think', 'Soups do not squawk. Usually.'),
        ],
      },
      {
        id: [3, 2], star: 1, icon: 'Weeds',
        title: 'Pull up the weeds by the kiosk',
        story: [
          s.place('MainRole', [12, 45]),
          s.clear('Weeds3'),
          s.say('MainRole', 'Smile1', 'There. Now the herbs have no rivals.'),
        ],
      },
      {
        id: [4, 1], star: 2, icon: 'PorchLamp',
        title: 'Light up the porch',
        story: [
          s.place('MainRole', [2, 43]),
          s.place('Parrot', [4, 43]),
          s.build(22),
          s.say('Parrot', 'Excite1', 'Squawk! Shiny! Shiny!'),
          s.say('MainRole', 'Surprise', 'A parrot! So you were the soup critic.'),
          s.say('Parrot', 'Laugh1', 'Soup! Soup! More soup!'),
        ],
      },
      {
        id: [5, 1], star: 3, icon: 'GardenBench',
        title: 'Find a bench for our feathered guest',
        story: [
          s.place('MainRole', [12, 45]),
          s.place('Parrot', [10, 45]),
          s.say('MainRole', 'Think', 'If you are staying, you need a proper seat.'),
          s.build(23),
          s.say('Parrot', 'Smile2', 'Mine! Mine! Bench is mine!'),
        ],
      },
      {
        id: [6, 1], star: 2, icon: 'Rubbish',
        title: "Clear out the parrot's hoard",
        story: [
          s.place('Butler', [8, 42]),
          s.place('Parrot', [10, 42]),
          s.say('Butler', 'Worry', 'Miss, the bird has been collecting bottle caps. Hundreds of them.'),
          s.say('Parrot', 'Worry', 'Treasure! Treasure!'),
          s.clear('Rubbish3'),
          s.say('Butler', 'Smile1', 'I have kept the three shiniest for it. I am not a monster.'),
        ],
      },
      {
        id: [7, 1], star: 2, icon: 'Parrot',
        title: 'Give the parrot a name',
        story: [
          s.place('MainRole', [2, 43]),
          s.place('Parrot', [4, 43]),
          s.say('MainRole', 'Smile1', 'Anyone who lives here gets a name. What shall we call you?'),
          s.say('Parrot', 'Excite1', 'Pretty name! Pretty name!'),
          s.name('Parrot'),
          s.say('Parrot', 'Laugh1', 'Squawk! Home! Home!'),
          s.say('MainRole', 'Smile2', 'Welcome to the family.'),
        ],
      },
      {
        id: [8, 1], star: 2, icon: 'Crates',
        title: 'Unpack the crates for a welcome party',
        story: [
          s.place('Brisko', [-8, 48]),
          s.place('Butler', [-6, 47]),
          s.place('MainRole', [-4, 48]),
          s.say('Brisko', 'Excite1', 'Plates, cups, and forty lemons. Who ordered forty lemons?'),
          s.say('Butler', 'Think', 'The parrot, sir. It has learnt to use the telephone.'),
          s.clear('Crates4'),
          s.say('MainRole', 'Laugh1', 'Lemonade for the whole street, then!'),
        ],
      },
    ],
  },
}
