// The box that the out-of-moves window offers to a player who is short of coins and keeps failing a level.
{
  GiftBox: {
    showName: 'UIGiftBag_AddStep_Name',
    code: 7,
    fakeMuti: 0.5,
    minPurchaseTotal: 0,
    gameRewards_str: 'gold:900,item:12-1,item:14-1',
  },
}
