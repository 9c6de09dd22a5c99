// The story in Chinese, by its English text, so that lines keep their translation when a story gains or loses beats.
// A line that is missing here is shown in English.
(import 'campaign.libsonnet').chinese + {
  // The opening.
  'So this is the lane my aunt left me. It needs some love!': '这就是姑妈留给我的小巷啊。得好好收拾一番了！',
  "Stars pay for the work here. Let's win a few in the kitchen first.": '这里的活儿要用星星来付。先去厨房赢几颗吧。',

  // Lines of the missions.
  'Who dumps rubbish in front of an eatery? Brooms out!': '谁会把垃圾扔在餐馆门口啊？拿扫帚来！',
  'Much better. The neighbours should know who cleaned up.': '好多了。得让邻居们知道是谁打扫的。',
  'There, now everybody will know my name.': '好啦，现在大家都知道我的名字了。',
  'Guests need somewhere to wait. What kind of bench suits the lane?': '客人需要个地方等位。什么样的长椅适合这条小巷呢？',
  'Perfect for a sunny afternoon.': '最适合阳光明媚的午后。',
  'Flowers make everything look friendlier.': '有了花，一切都显得亲切多了。',
  'Now guests can find us after dark.': '这下天黑了客人也能找到我们。',
  'A stall will let passers-by taste our cooking.': '摆个小摊，路过的人就能尝尝我们的手艺。',
  'Our first customers are already queuing! And the lamp has flowers now.': '第一批客人已经在排队了！路灯上也开花了。',
  "The old front is falling apart. Let's choose a new look.": '旧门面快散架了。我们来挑个新样子吧。',
  'The eatery is back! Time to see the rest of town.': '餐馆回来了！该去看看小镇的其他地方了。',
  'Fresh bread next door. What luck!': '隔壁就有新鲜面包。太幸运了！',
  'The square is clear again.': '广场又干净了。',
  'The whole street is coming to life!': '整条街都热闹起来了！',

  // The missions' titles.
  'Sweep the rubbish off the lane': '清扫小巷的垃圾',
  'Put a bench by the door': '在门口放一张长椅',
  'Plant flowers': '种花',
  'Put up a street lamp': '立一盏路灯',
  'Build a food stall': '搭一个小吃摊',
  'Give the eatery a new front': '给餐馆换个新门面',
  'Rebuild the bakery': '重建面包店',
  'Clear the crates': '清理木箱',
  'Open a kiosk': '开一家报亭',

  // The chapters' titles.
  'A Lane of Our Own': '我们的小巷',
  'Green Fingers': '园艺巧手',
  'Open for Business': '开门营业',
  'The Eatery': '餐馆',
  'More to Come': '敬请期待',
}
