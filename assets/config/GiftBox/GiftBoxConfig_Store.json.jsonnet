// The boxes that the store can feature; it shows the first one at or above a threshold of 0.
local box(code, name, threshold, rewards, hot, color) = {
  showName: name,
  code: code,
  fakeMuti: 0.6,
  minPurchaseTotal: threshold,
  gameRewards_str: rewards,
  isHot: hot,
  color: color,
};
{
  AllGiftBox: [
    box(12, 'UIGiftBag_Store_Name_1', 0, 'gold:1500,item:12-1,item:1-1,item:14-1', true, 'Red'),
    box(13, 'UIGiftBag_Store_Name_2', 5, 'gold:3000,item:12-2,item:1-2,item:14-1', false, 'Pupple'),
    box(14, 'UIGiftBag_Store_Name_3', 20, 'gold:6000,item:12-3,item:1-3,item:15-1', false, 'Blue'),
    box(15, 'UIGiftBag_Store_Name_4', 50, 'gold:12000,item:12-4,item:0-2,item:15-1', true, 'Red'),
    box(16, 'UIGiftBag_Store_Name_5', 100, 'gold:25000,item:12-5,item:0-4,item:15-2', true, 'Blue'),
  ],
}
