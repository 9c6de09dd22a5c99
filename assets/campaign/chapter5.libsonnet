// Chapter 5: the square across the street is made ready for the eatery's grand reopening, and at last the eatery gets
// its name.
local s = import 'story.libsonnet';

{
  groups: [
    { id: 50, name: 'Lemonade', title: 'Lemonade Stand', chapter: 5, map: 'Map', at: [-4, 70], size: [3, 3], look: 'stall', styles: 3 },
    { id: 51, name: 'Cafe', title: 'Café Tables', chapter: 5, map: 'Map', at: [0, 74], size: [3, 3], look: 'tables', styles: 3 },
    { id: 52, name: 'SquareBench', title: 'Square Bench', chapter: 5, map: 'Map', at: [4, 73], size: [2, 1], look: 'bench', styles: 3 },
    { id: 53, name: 'Lanterns', title: 'Lanterns', chapter: 5, map: 'Map', at: [4, 70], size: [1, 1], look: 'lamp', styles: 3, attachCount: 1 },
    { id: 54, name: 'SquareFountain', title: 'Square Fountain', chapter: 5, map: 'Map', at: [-4, 75], size: [2, 2], look: 'fountain', styles: 3 },
    // The eatery's name: its sign shows the one that the player picks.
    { id: 83, name: 'EaterySign', title: "The Eatery's Sign", chapter: 5, map: 'Map', at: [1, 44], size: [1, 1], look: 'sign', styles: 3 },
  ],

  clutter: [
    { id: 501, name: 'Crates3', chapter: 5, map: 'Map', at: [-1, 70], look: 'crates' },
    { id: 502, name: 'Leaves4', chapter: 5, map: 'Map', at: [5, 72], look: 'leaves' },
    { id: 503, name: 'Rubbish5', chapter: 5, map: 'Map', at: [-6, 73], look: 'rubbish' },
    // The decorations for the party, delivered and then put up.
    { id: 504, name: 'Sacks2', chapter: 5, map: 'Map', at: [2, 69], look: 'sacks', needShow: true },
  ],

  chapter: {
    title: 'The Grand Reopening',
    missions: [
      {
        id: [1, 1], star: 2, icon: 'Crates',
        title: 'Clear the crates off the square',
        story: [
          s.place('MainRole', [0, 67]),
          s.place('Butler', [2, 67]),
          s.say('MainRole', 'Excite1', "The eatery is ready. Let's throw it a grand reopening on the square!"),
          s.say('Butler', 'Think', 'Then the square must be ready too, miss. It is currently a crate museum.'),
          s.clear('Crates3'),
          s.say('Butler', 'Smile1', 'The museum is closed. Permanently.'),
        ],
      },
      {
        id: [2, 1], star: 3, icon: 'Lemonade',
        title: 'Build a lemonade stand',
        story: [
          s.place('MainRole', [-1, 71]),
          s.place('Brisko', [2, 71]),
          s.say('Brisko', 'Think', 'We still have thirty-nine lemons from the welcome party.'),
          s.build(50),
          s.say('MainRole', 'Laugh1', 'Then nobody goes thirsty at the reopening!'),
        ],
      },
      {
        id: [3, 1], star: 3, icon: 'Cafe',
        title: 'Set up café tables',
        story: [
          s.place('Butler', [2, 72]),
          s.place('MainRole', [-2, 72]),
          s.build(51),
          s.say('Butler', 'Smile2', 'Tables in the sun. The guests will stay for hours.'),
          s.say('MainRole', 'Smile1', 'And order dessert. Twice.'),
        ],
      },
      {
        id: [4, 1], star: 2, icon: 'Leaves',
        title: 'Sweep the square',
        story: [
          s.place('MainRole', [3, 72]),
          s.clear('Leaves4'),
          s.say('MainRole', 'Smile1', 'Clean enough to eat from. Not that we will.'),
        ],
      },
      {
        id: [5, 1], star: 3, icon: 'SquareFountain',
        title: 'Build a fountain for the square',
        story: [
          s.place('MainRole', [-2, 76]),
          s.place('Parrot', [-2, 75]),
          s.build(54),
          s.say('Parrot', 'Excite1', 'Bath! Bath! Splash!'),
          s.say('MainRole', 'Laugh1', 'Fine, but only on Sundays.'),
        ],
      },
      {
        id: [6, 1], star: 2, icon: 'SquareBench',
        title: 'Put a bench on the square',
        story: [
          s.place('Butler', [6, 74]),
          s.build(52),
          s.say('Butler', 'Smile1', 'For those who have eaten too much. Which will be everybody.'),
        ],
      },
      {
        id: [7, 1], star: 3, icon: 'Lanterns',
        title: 'Hang up lanterns',
        story: [
          s.place('MainRole', [3, 68]),
          s.place('Brisko', [5, 68]),
          s.build(53),
          s.say('Brisko', 'Smile2', 'Lanterns! Now we can dance until the soup goes cold.'),
        ],
      },
      {
        id: [8, 1], star: 2, icon: 'Rubbish',
        title: 'Clear away the rubbish',
        story: [
          s.place('MainRole', [-6, 72]),
          s.clear('Rubbish5'),
          s.say('MainRole', 'Worry', 'Who leaves a boot in the middle of a square?'),
          s.say('MainRole', 'Think', 'Never mind. I do not want to know.'),
        ],
      },
      {
        id: [9, 1], star: 3, icon: 'Lanterns',
        title: 'Put flowers on the lanterns',
        story: [
          s.place('MainRole', [3, 68]),
          s.attach(53, 1),
          s.say('MainRole', 'Smile2', 'Flowers make everything look like a party.'),
        ],
      },
      {
        id: [10, 1], star: 2, icon: 'Sacks',
        title: 'Take in the party supplies',
        story: [
          s.place('Butler', [1, 62]),
          s.place('MainRole', [0, 68]),
          s.walk('Butler', [1, 67]),
          s.reveal('Sacks2'),
          s.say('Butler', 'Think', 'Bunting, balloons and a cake the size of a bicycle.'),
          s.say('MainRole', 'Surprise', 'Who ordered the cake?'),
          s.say('Butler', 'Smile1', 'I did, miss. Some things are too important to leave to a parrot.'),
        ],
      },
      {
        id: [11, 1], star: 3, icon: 'Sacks',
        title: 'Decorate the square',
        story: [
          s.place('MainRole', [0, 68]),
          s.place('Brisko', [3, 67]),
          s.place('Butler', [-1, 67]),
          s.clear('Sacks2'),
          s.say('Brisko', 'Excite1', 'Everything is ready! The soup is hot, the spoons are polished.'),
          s.say('Butler', 'Smile2', 'Only one thing is missing, miss.'),
          s.say('MainRole', 'Think', 'Of course. The eatery still has no name!'),
        ],
      },
      {
        id: [12, 1], star: 4, icon: 'EaterySign',
        title: 'Name the eatery',
        story: [
          s.place('MainRole', [-1, 49]),
          s.place('Brisko', [4, 46]),
          s.place('Butler', [-2, 45]),
          s.place('Parrot', [5, 46]),
          s.walk('MainRole', [-1, 45]),
          s.say('MainRole', 'Think', 'A new sign for a new beginning. What shall we call our eatery?'),
          s.say('Parrot', 'Excite1', 'Soup! Soup! Call it Soup!'),
          s.build(83),
          s.say('Brisko', 'Laugh1', 'A fine name. Much better than Soup.'),
          s.say('Butler', 'Smile2', 'The street is alive again, miss. Your aunt would be proud.'),
          s.say('MainRole', 'Excite1', 'Then let the party begin. Everybody, welcome!'),
        ],
      },
    ],
  },
}
