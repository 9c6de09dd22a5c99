// The boxes behind the map's offer button. The first one at or above a threshold of 0 is offered, and kept for good.
local box(code, name, threshold, rewards) = {
  showName: name,
  code: code,
  fakeMuti: 0.4,
  minPurchaseTotal: threshold,
  gameRewards_str: rewards,
};
{
  AllGiftBox: [
    box(8, 'UIGiftBag_Prompt_Name_1', 0, 'gold:1200,item:12-2,item:1-1,item:14-1'),
    box(9, 'UIGiftBag_Prompt_Name_2', 5, 'gold:2500,item:12-2,item:1-2,item:15-1'),
    box(10, 'UIGiftBag_Prompt_Name_3', 20, 'gold:5000,item:12-3,item:1-3,item:0-2,item:15-1'),
    box(11, 'UIGiftBag_Prompt_Name_4', 50, 'gold:9000,item:12-4,item:1-4,item:0-3,item:15-2'),
  ],
}
