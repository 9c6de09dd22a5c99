// The campaign: the building groups and clutter of each map, and the missions of each chapter with their stories.
// Everything else (the mission, map-state and building tables, the marks on the maps, the story, skip and end scripts
// and the texts) is made from this by build.libsonnet, so that none of them can disagree.
//
// A mission is { id: [major, minor], star, icon, after: [[major, minor], ...], title, story: [beat, ...] }. Its beats,
// made with the functions of story.libsonnet, are played in order; those that change the town (build, clear, show,
// attach) are also what its skip script and the map-state tables do.
local s = import 'story.libsonnet';
// The later chapters, each in its own file with its groups, clutter and missions.
local later = { '2': import 'chapter2.libsonnet', '3': import 'chapter3.libsonnet',
               '4': import 'chapter4.libsonnet',
               '5': import 'chapter5.libsonnet' };

{
  // The style's colours of each look: walls, roof, trim.
  groups: [
    { id: 1, name: 'Bench', chapter: 40, map: 'Map4', at: [8, 46], size: [2, 1], look: 'bench', styles: 3 },
    { id: 2, name: 'Planter', chapter: 41, map: 'Map4', at: [-7, 49], size: [2, 2], look: 'planter', styles: 3 },
    { id: 3, name: 'Lamp', chapter: 41, map: 'Map4', at: [3, 43], size: [1, 1], look: 'lamp', styles: 1, attachCount: 1 },
    { id: 4, name: 'Stall', chapter: 42, map: 'Map4', at: [-13, 50], size: [3, 3], look: 'stall', styles: 3 },
    // The eatery stands in the same place on both maps, in the style chosen in chapter 1.
    { id: 10, name: 'Eatery', chapter: 1, map: ['Map4', 'Map'], at: [-2, 41], size: [4, 4], look: 'house', styles: 3 },
    { id: 11, name: 'Bakery', chapter: 1, map: 'Map', at: [-7, 44], size: [4, 4], look: 'house', styles: 3 },
    { id: 12, name: 'Kiosk', chapter: 1, map: 'Map', at: [8, 45], size: [3, 3], look: 'stall', styles: 3 },
    { id: 13, name: 'Flowerbed', chapter: 1, map: 'Map', at: [1, 47], size: [2, 2], look: 'planter', styles: 1, turn: 0 },
  ] + std.flatMap(function(c) later[c].groups, std.objectFields(later)),

  clutter: [
    { id: 4001, name: 'Rubbish1', chapter: 40, map: 'Map4', at: [-3, 51], look: 'rubbish' },
    { id: 4002, name: 'Rubbish2', chapter: 40, map: 'Map4', at: [5, 56], look: 'rubbish' },
    { id: 4003, name: 'Weeds1', chapter: 41, map: 'Map4', at: [-9, 46], look: 'weeds' },
    { id: 101, name: 'Crates1', chapter: 1, map: 'Map', at: [3, 51], look: 'crates' },
    { id: 102, name: 'Weeds2', chapter: 1, map: 'Map', at: [-3, 49], look: 'weeds' },
  ] + std.flatMap(function(c) later[c].clutter, std.objectFields(later)),

  // What a new player sees before the first level.
  opening: [
    s.place('MainRole', [0, 57]),
    s.walk('MainRole', [0, 54]),
    s.say('MainRole', 'Excite1', 'So this is the lane my aunt left me. It needs some love!'),
    s.say('MainRole', 'Think', "Stars pay for the work here. Let's win a few in the kitchen first."),
  ],

  chapters: {
    '40': {
      title: 'A Lane of Our Own',
      missions: [
        {
          id: [1, 1], star: 1, icon: 'Rubbish',
          title: 'Sweep the rubbish off the lane',
          story: [
            s.place('MainRole', [0, 54]),
            s.say('MainRole', 'Worry', 'Who dumps rubbish in front of an eatery? Brooms out!'),
            s.clear('Rubbish1'),
            s.clear('Rubbish2'),
            s.say('MainRole', 'Smile1', 'Much better. The neighbours should know who cleaned up.'),
            s.name('Player'),
            s.say('MainRole', 'Excite1', 'There, now everybody will know my name.'),
          ],
        },
        {
          id: [2, 1], star: 1, icon: 'Bench', after: [[1, 1]],
          title: 'Put a bench by the door',
          story: [
            s.place('MainRole', [6, 49]),
            s.say('MainRole', 'Think', 'Guests need somewhere to wait. What kind of bench suits the lane?'),
            s.build(1),
            s.say('MainRole', 'Smile2', 'Perfect for a sunny afternoon.'),
          ],
        },
      ],
    },
    '41': {
      title: 'Green Fingers',
      missions: [
        {
          id: [1, 1], star: 1, icon: 'Planter',
          title: 'Plant flowers',
          story: [
            s.place('MainRole', [-5, 52]),
            s.clear('Weeds1'),
            s.build(2),
            s.say('MainRole', 'Smile1', 'Flowers make everything look friendlier.'),
          ],
        },
        {
          id: [1, 2], star: 1, icon: 'Lamp',
          title: 'Put up a street lamp',
          story: [
            s.place('MainRole', [3, 47]),
            s.build(3),
            s.say('MainRole', 'Excite1', 'Now guests can find us after dark.'),
          ],
        },
      ],
    },
    '42': {
      title: 'Open for Business',
      missions: [
        {
          id: [1, 1], star: 2, icon: 'Stall',
          title: 'Build a food stall',
          story: [
            s.place('MainRole', [-9, 54]),
            s.say('MainRole', 'Think', 'A stall will let passers-by taste our cooking.'),
            s.build(4),
            s.attach(3, 1),
            s.say('MainRole', 'Laugh1', 'Our first customers are already queuing! And the lamp has flowers now.'),
          ],
        },
      ],
    },
    '1': {
      title: 'The Eatery',
      missions: [
        {
          id: [1, 1], star: 2, icon: 'Eatery',
          title: 'Give the eatery a new front',
          story: [
            s.place('MainRole', [-1, 48]),
            s.say('MainRole', 'Surprise', "The old front is falling apart. Let's choose a new look."),
            s.build(10),
            s.say('MainRole', 'Excite1', 'The eatery is back! Time to see the rest of town.'),
          ],
        },
        {
          id: [2, 1], star: 2, icon: 'Bakery',
          title: 'Rebuild the bakery',
          story: [
            s.place('MainRole', [-3, 52]),
            s.clear('Weeds2'),
            s.build(11),
            s.say('MainRole', 'Smile2', 'Fresh bread next door. What luck!'),
            s.gift('Bakery', 200),
          ],
        },
        {
          id: [2, 2], star: 1, icon: 'Crates',
          title: 'Clear the crates',
          story: [
            s.place('MainRole', [2, 54]),
            s.clear('Crates1'),
            s.say('MainRole', 'Smile1', 'The square is clear again.'),
          ],
        },
        {
          id: [3, 1], star: 2, icon: 'Kiosk', after: [],
          title: 'Open a kiosk',
          story: [
            s.place('MainRole', [6, 50]),
            s.build(12),
            s.build(13),
            s.say('MainRole', 'Laugh1', 'The whole street is coming to life!'),
          ],
        },
      ],
    },
  } + { [c]: later[c].chapter for c in std.objectFields(later) },
}
