// Chapter 3: the park by the pond comes back, with a fountain, a tea house, flowers and an ice cream cart that turns
// up one afternoon.
local s = import 'story.libsonnet';

{
  groups: [
    // The fountain's unlock plays as a scene of its own: dust, then water.
    { id: 30, name: 'Fountain', title: 'Fountain', chapter: 3, map: 'Map', at: [-23, 39], size: [2, 2], look: 'fountain', styles: 3, externAnim: true },
    { id: 31, name: 'TeaHouse', title: 'Tea House', chapter: 3, map: 'Map', at: [-28, 38], size: [3, 3], look: 'house', styles: 3 },
    // The cart stands in the park only once its owner has come by; its first style is the one on wheels.
    { id: 32, name: 'IceCream', title: 'Ice Cream Cart', chapter: 3, map: 'Map', at: [-17, 29], size: [2, 2], look: 'stall', styles: 3, needShow: true, turn: 1 },
    { id: 33, name: 'ParkLamp', title: 'Park Lamp', chapter: 3, map: 'Map', at: [-18, 36], size: [1, 1], look: 'lamp', styles: 3, attachCount: 1 },
    { id: 34, name: 'ParkBeds', title: 'Flower Beds', chapter: 3, map: 'Map', at: [-29, 32], size: [2, 2], look: 'planter', styles: 3, turn: 2 },
    { id: 35, name: 'ParkBench', title: 'Pond Bench', chapter: 3, map: 'Map', at: [-17, 34], size: [2, 1], look: 'bench', styles: 3 },
  ],

  clutter: [
    { id: 301, name: 'Leaves2', chapter: 3, map: 'Map', at: [-21, 40], look: 'leaves' },
    { id: 302, name: 'Weeds5', chapter: 3, map: 'Map', at: [-29, 35], look: 'weeds' },
    { id: 303, name: 'Rubbish4', chapter: 3, map: 'Map', at: [-20, 38], look: 'rubbish' },
  ],

  chapter: {
    title: 'A Day in the Park',
    missions: [
      {
        id: [1, 1], star: 2, icon: 'Leaves',
        title: 'Rake the leaves in the park',
        story: [
          s.place('MainRole', [-19, 42]),
          s.place('Butler', [-13, 44]),
          s.walk('Butler', [-17, 41]),
          s.say('Butler', 'Think', 'The park, miss. Once the pride of the street. Now the pride of the pigeons.'),
          s.say('MainRole', 'Smile1', "Then let's give it back to the people. And the ducks."),
          s.clear('Leaves2'),
          s.say('Butler', 'Smile1', 'The ducks will be delighted. They have said so, loudly.'),
        ],
      },
      {
        id: [2, 1], star: 3, icon: 'Fountain',
        title: 'Bring the fountain back to life',
        story: [
          s.place('MainRole', [-21, 41]),
          s.place('Brisko', [-24, 41]),
          s.say('Brisko', 'Surprise', 'A fountain! I shall rinse my lettuces here every morning.'),
          s.say('MainRole', 'Worry', 'Please do not rinse lettuces in the fountain.'),
          s.build(30),
          s.say('Brisko', 'Laugh1', 'Look at it sparkle! Fine, the lettuces stay in the kitchen.'),
        ],
      },
      {
        id: [3, 1], star: 2, icon: 'ParkBeds',
        title: 'Plant flower beds by the pond',
        story: [
          s.place('MainRole', [-30, 35]),
          s.place('Parrot', [-30, 34]),
          s.build(34),
          s.say('Parrot', 'Excite1', 'Flowers! Flowers! Tasty!'),
          s.say('MainRole', 'Worry', 'They are not for eating!'),
        ],
      },
      {
        id: [3, 2], star: 2, icon: 'Weeds',
        title: 'Pull up the weeds by the old hut',
        story: [
          s.place('MainRole', [-30, 35]),
          s.clear('Weeds5'),
          s.say('MainRole', 'Smile1', 'Under all those weeds there was a very nice spot.'),
        ],
      },
      {
        id: [4, 1], star: 3, icon: 'TeaHouse',
        title: 'Build a tea house',
        story: [
          s.place('Butler', [-26, 41]),
          s.place('MainRole', [-24, 42]),
          s.say('Butler', 'Excite1', 'A tea house. At last, a building that takes tea seriously.'),
          s.build(31),
          s.say('Butler', 'Smile2', 'I may weep. Discreetly. Into a saucer.'),
        ],
      },
      {
        id: [5, 1], star: 2, icon: 'ParkBench',
        title: 'Put a bench by the pond',
        story: [
          s.place('MainRole', [-15, 35]),
          s.build(35),
          s.say('MainRole', 'Smile2', 'The best seat in town for watching ducks.'),
        ],
      },
      {
        id: [6, 1], star: 2, icon: 'ParkLamp',
        title: 'Light the park path',
        story: [
          s.place('MainRole', [-16, 37]),
          s.place('Brisko', [-15, 38]),
          s.build(33),
          s.say('Brisko', 'Think', 'With a lamp, we could serve dinner in the park.'),
          s.say('MainRole', 'Excite1', 'Dinner with ducks. I love it.'),
        ],
      },
      {
        id: [7, 1], star: 2, icon: 'Rubbish',
        title: 'Clean up after the picnic',
        story: [
          s.place('MainRole', [-19, 39]),
          s.place('Butler', [-17, 40]),
          s.clear('Rubbish4'),
          s.say('Butler', 'Surprise', 'Miss, someone has parked a rather battered cart by the hedge.'),
          s.show(32),
          s.say('MainRole', 'Think', 'An ice cream cart! Its owner has gone to fetch a spanner.'),
        ],
      },
      {
        id: [8, 1], star: 3, icon: 'IceCream',
        title: 'Fix up the ice cream cart',
        story: [
          s.place('MainRole', [-15, 31]),
          s.place('Parrot', [-14, 36]),
          s.walk('Parrot', [-15, 29]),
          s.build(32),
          s.say('Parrot', 'Excite1', 'Ice cream! Ice cream! Pistachio!'),
          s.say('MainRole', 'Laugh1', 'Of course it is pistachio. It matches your feathers.'),
        ],
      },
      {
        id: [8, 2], star: 2, icon: 'ParkLamp',
        title: 'Hang flowers on the park lamp',
        story: [
          s.place('MainRole', [-16, 37]),
          s.attach(33, 1),
          s.say('MainRole', 'Smile1', 'A basket of flowers, and the park is complete.'),
        ],
      },
    ],
  },
}
