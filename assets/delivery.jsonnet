// How the packed assets reach the player. Nothing here changes when an asset is added.
local dueAtOnce = { silentDownloadStage: 0, forceDownloadStage: 0, forceDownloadChapter: 0 };

// The game expects five parts, and holds the story back once the fourth or fifth is due. All of ours fits in two.
local reserved = { silentDownloadStage: 1000000, forceDownloadStage: 1000000, forceDownloadChapter: 39 };

{
  // Part 0 is loaded before the login screen, the others with the map once they are due.
  parts: [dueAtOnce, dueAtOnce, reserved, reserved, reserved],

  // The top folders that do not simply become "loadable_part0/loadable_<folder>".
  bundles: {
    login: 'loadable_part0/loadable_login',
    login_animation: 'res_part0/res_login_animation',
    regional: 'res_cn/res_cn_init',
    story: 'loadable_part1/loadable_story',
    town: 'loadable_part1/loadable_town',
  },

  // What the town shows as the player arrives from the login: templates, whose pictures are found, and the atlases
  // that code loads by name. Their pictures are decoded while the login waits for the player.
  arrival: [
    'Map',
    'Eatery1',
    'MapUI_BuildingUpgrade',
    'Figure',
    'Cars',
    'UIHud',
  ],
  // The windows that open on arrival, the same way: their pictures, but those that the town has already, are decoded
  // one at a time once the town's load has begun, before the first of them opens.
  arrivalWindows: [
    'UIDailyRewardOPen',
    'UIDailyReward',
    'UIProps',
    'UIGiftBag',
  ],

  downloadGroups: [
    'Chapter3_5',
    'Chapter6_9',
    'Chapter10_12',
    'Chapter13_14',
    'Chapter15_16',
    'Chapter19_20',
    'Chapter21_22',
    'Chapter23_24',
  ],

  // What the server offers to installed games. They start at version 1.
  upgrade: {
    upgradeVersion: 1,
    minVersion: 10113,
    maxVersion: 10113,
    upgradeBundles: [],
    forceBundles: [],
  },
}
