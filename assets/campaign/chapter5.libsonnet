// Chapter 5: the square across the street is made ready for the eatery's grand reopening, and at last the eatery gets
// its name.
local s = import 'story.libsonnet';

{
  groups: [
    { id: 50, name: 'Bandstand', chapter: 5, map: 'Map', at: [0, 74], size: [3, 3], look: 'stall', styles: 3 },
    { id: 51, name: 'Cafe', chapter: 5, map: 'Map', at: [-4, 70], size: [3, 3], look: 'tables', styles: 3 },
    { id: 52, name: 'SquareBench', chapter: 5, map: 'Map', at: [5, 75], size: [2, 1], look: 'bench', styles: 3 },
    { id: 53, name: 'Lanterns', chapter: 5, map: 'Map', at: [4, 70], size: [1, 1], look: 'lamp', styles: 3, attachCount: 1 },
    { id: 54, name: 'SquareFountain', chapter: 5, map: 'Map', at: [-4, 75], size: [2, 2], look: 'fountain', styles: 3 },
    // The eatery's name: its sign shows the one that the player picks.
    { id: 83, name: 'EaterySign', chapter: 5, map: 'Map', at: [1, 44], size: [1, 1], look: 'sign', styles: 3 },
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
        id: [2, 1], star: 3, icon: 'Bandstand',
        title: 'Build a bandstand',
        story: [
          s.place('MainRole', [-1, 71]),
          s.place('Brisko', [2, 71]),
          s.say('Brisko', 'Surprise', 'A band? I play the spoons, you know. Professionally.'),
          s.build(50),
          s.say('MainRole', 'Laugh1', 'Then you are our opening act.'),
        ],
      },
      {
        id: [3, 1], star: 3, icon: 'Cafe',
        title: 'Set up café tables',
        story: [
          s.place('Butler', [-2, 67]),
          s.place('MainRole', [-1, 68]),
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
          s.place('Butler', [7, 74]),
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
          s.place('Butler', [1, 67]),
          s.place('MainRole', [0, 68]),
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
          s.place('MainRole', [-1, 45]),
          s.place('Brisko', [4, 46]),
          s.place('Butler', [-2, 45]),
          s.place('Parrot', [5, 46]),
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

  chinese: {
    'The Grand Reopening': '盛大的重新开张',
    'Clear the crates off the square': '清走广场上的木箱',
    "The eatery is ready. Let's throw it a grand reopening on the square!": '餐馆准备好了。我们在广场上办个盛大的重新开张吧！',
    'Then the square must be ready too, miss. It is currently a crate museum.': '那广场也得准备好，小姐。它现在简直是个木箱博物馆。',
    'The museum is closed. Permanently.': '博物馆闭馆了。永久闭馆。',
    'Build a bandstand': '搭一座演奏台',
    'A band? I play the spoons, you know. Professionally.': '乐队？我会敲勺子，你知道的。专业级别。',
    'Then you are our opening act.': '那你就是我们的开场表演。',
    'Set up café tables': '摆好咖啡座',
    'Tables in the sun. The guests will stay for hours.': '阳光下的餐桌。客人们会坐上好几个钟头。',
    'And order dessert. Twice.': '还会点两次甜点。',
    'Sweep the square': '打扫广场',
    'Clean enough to eat from. Not that we will.': '干净得能在上面吃饭。当然我们不会。',
    'Build a fountain for the square': '为广场建一座喷泉',
    'Bath! Bath! Splash!': '洗澡！洗澡！扑通！',
    'Fine, but only on Sundays.': '好吧，不过只限星期天。',
    'Put a bench on the square': '在广场上放一张长椅',
    'For those who have eaten too much. Which will be everybody.': '给吃撑了的人坐。也就是所有人。',
    'Hang up lanterns': '挂起灯笼',
    'Lanterns! Now we can dance until the soup goes cold.': '灯笼！现在我们可以一直跳舞，跳到汤都凉了。',
    'Clear away the rubbish': '清理垃圾',
    'Who leaves a boot in the middle of a square?': '谁会把一只靴子丢在广场中央？',
    'Never mind. I do not want to know.': '算了。我不想知道。',
    'Put flowers on the lanterns': '给灯笼装点鲜花',
    'Flowers make everything look like a party.': '有了花，什么都像在开派对。',
    'Take in the party supplies': '签收派对用品',
    'Bunting, balloons and a cake the size of a bicycle.': '彩旗、气球，还有一个自行车那么大的蛋糕。',
    'Who ordered the cake?': '蛋糕是谁订的？',
    'I did, miss. Some things are too important to leave to a parrot.': '是我，小姐。有些事太重要了，不能交给鹦鹉。',
    'Decorate the square': '装饰广场',
    'Everything is ready! The soup is hot, the spoons are polished.': '一切就绪！汤是热的，勺子擦亮了。',
    'Only one thing is missing, miss.': '只差一样东西了，小姐。',
    'Of course. The eatery still has no name!': '对了。餐馆还没有名字呢！',
    'Name the eatery': '给餐馆起名',
    'A new sign for a new beginning. What shall we call our eatery?': '新招牌，新开始。我们的餐馆叫什么好呢？',
    'Soup! Soup! Call it Soup!': '汤！汤！就叫汤！',
    'A fine name. Much better than Soup.': '好名字。比"汤"强多了。',
    'The street is alive again, miss. Your aunt would be proud.': '这条街又热闹起来了，小姐。您姑妈会为您骄傲的。',
    'Then let the party begin. Everybody, welcome!': '那就让派对开始吧。欢迎大家！',
  },
}
