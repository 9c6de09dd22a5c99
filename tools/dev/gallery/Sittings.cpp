#include "dev/gallery/Sittings.h"

#include "engine/util/Strings.h"

#include <fmt/format.h>

namespace dev::gallery {

namespace {

// A player well into the second chapter, with stars, coins and boosters to spend, a named parrot, and the tutorials
// behind them.
const std::string Midway = R"(
store NewPlayerFinished 1
store StageBackup 35
store StageAvailableCount 35
store MissionProgress 2003
store StarAvailableCount 7
store Coins 3400
store ParrotName "Pip"
store FtueType_0 99999
store FtueType_1 99999
store FtueType_2 99999
store FtueType_3 99999
allow 还未装载
allow menu.txt
allow Idle报错
)";

// Through the login and the day's gift, doubled, up to whatever the town puts up first.
const std::string PastTheDaysGift = R"(
wait UILogin/LoginBtn 60
tap UILogin/LoginBtn
wait UIDailyReward/gift1 60
tap UIDailyReward/gift1
wait UIDailyRewardOPen/DoubleBtn
tap UIDailyRewardOPen/DoubleBtn
tap UIDailyRewardOPen/NormalBtn1
)";

// Through the login and the day's gift to the bare town.
const std::string ToTown = PastTheDaysGift + "map\n";

// The next mission bought, up to the question whether to skip its story.
const std::string AskToSkipStory = R"(
tap MissionBtn
wait UIMission/ActionBtn
tap UIMission/ActionBtn
gone UIMission
wait UIDialog/SkipBtn
run 1
tap UIDialog/SkipBtn
wait UIMessageBox
)";

// The next mission's story, skipped.
const std::string SkipStory = AskToSkipStory + R"(
tap UIMessageBox/RightBtn
map
)";

// The next mission bought and its story watched to the bare map.
const std::string BuyMission = R"(
tap MissionBtn
wait UIMission/ActionBtn
tap UIMission/ActionBtn
gone UIMission
map
)";

// A player at a mission of the story, with the stars and levels given and the first tutorials behind them.
std::string Player(int mission, int stars, int stages) {
    return fmt::format(R"(
store NewPlayerFinished 1
store MissionProgress {}
store StarAvailableCount {}
store StageAvailableCount {}
store FtueType_1 99999
allow menu.txt
allow Idle报错
allow 还未装载
)",
                       mission, stars, stages);
}

// Through the login and the day's gift, for a player who has not yet had it today.
const std::string LogInForTheGift = R"(
tap UILogin/LoginBtn
wait UIDailyReward/gift1 60
tap UIDailyReward/gift1
map
)";

// Through the login, for a player who has had the day's gift.
const std::string LogIn = R"(
tap UILogin/LoginBtn
map
)";

// The first mission of the list bought, its window gone.
const std::string BuyFirstMission = R"(
tap MissionBtn
wait UIMission/Item1
tap Item1/ActionBtn
gone UIMission
)";

// One chapter's mission window at its start, and its missions bought in turn, with the style window of each building
// that its story puts up, where the group's name shows. A mission given as "" changes nothing that has styles.
struct Chapter {
    int number;
    int stars;
    int stage;
    std::vector<std::string_view> builds;
};

std::string ChapterSteps(const Chapter& chapter) {
    std::string steps = Player(chapter.number * 1000 + 1, chapter.stars, chapter.stage) +
                        "store BuildingSel0 \"01111000003111\"\n" + LogInForTheGift +
                        fmt::format(R"(
tap MissionBtn
wait UIMission/ActionBtn
picture chapter{}-UIMission
tap UIMission/CloseBtn
gone UIMission
)",
                                    chapter.number);
    for (const std::string_view group : chapter.builds) {
        if (group.empty()) {
            steps += BuyMission;
            continue;
        }
        steps += fmt::format(R"(
tap MissionBtn
wait UIMission/ActionBtn
tap UIMission/ActionBtn
gone UIMission
until UIChangeBuilding
picture chapter{0}-UIChangeBuilding-{1}
map
)",
                             chapter.number, group);
    }
    return steps;
}

std::string Steps(std::initializer_list<std::string_view> parts) {
    std::string steps;
    for (const std::string_view part : parts)
        steps += part;
    return steps;
}

} // namespace

std::vector<Sitting> Sittings() {
    std::vector<Sitting> sittings = {
        {"login", R"(
wait UILoading
picture login-UILoading 0.05
wait UILogin/LoginBtn
picture login-UILogin
)"},

        {"town", Steps({Midway, R"(
wait UILogin/LoginBtn 60
tap UILogin/LoginBtn
wait UIDailyReward/gift1 60
picture town-UIDailyReward
tap UIDailyReward/gift1
wait UIDailyRewardOPen/DoubleBtn
picture town-UIDailyRewardOPen
tap UIDailyRewardOPen/DoubleBtn
tap UIDailyRewardOPen/NormalBtn1
map
picture town
tap UIHud/PlayBtn
wait UIStageInfo/StageInfo_PlayBtn
picture town-UIStageInfo
tap UIStageInfo/CloseBtn
gone UIStageInfo
tap MissionBtn
wait UIMission/Item1
picture town-UIMission
tap UIMission/CloseBtn
gone UIMission
tap UIHud/CoinBoard
wait UIStore
picture town-UIStore
back
gone UIStore
)"})},

        {"settings", Steps({Midway, ToTown, R"(
tap UIHud/SettingBtn
wait UISetting/SupportBtn
picture settings-UISetting
tap UISetting/ChangeNameBtn
wait UIChangeNamePanel/RoleOpen
picture settings-UIChangeNamePanel
tap UIChangeNamePanel/RoleOpen
wait UIChangeName/NameTxt
type UIChangeName/NameTxt Ada
picture settings-UIChangeName
tap UIChangeName/OKBtn
gone UIChangeName
tap UIHud/SettingBtn
wait UISetting/VersionNumber
tap UISetting/VersionNumber
wait UIRewardCode/NameTxt
picture settings-UIRewardCode
tap UIRewardCode/CloseBtn
gone UIRewardCode
wait UISetting/ChangeLanguageBtn
tap UISetting/ChangeLanguageBtn
wait UIChangeLanguage/GermanBtn
picture settings-UIChangeLanguage
back
gone UIChangeLanguage
tap UIHud/SettingBtn
wait UISetting/SocialBtn
tap UISetting/SocialBtn
wait UISocial
picture settings-UISocial
back
gone UISocial
wait UISetting/FBBtn
tap UISetting/FBBtn
wait UISocialLoginConnect/OKBtn
picture settings-UISocialLoginConnect
tap UISocialLoginConnect/OKBtn
gone UISocialLoginConnect
)"})},

        // Any energy gathered in the level is at stake, so leaving asks first.
        {"level", Steps({Midway, R"(
store Coins 5000
remote EnergyLotteryGiveupConfirmCount 0
)",
                         ToTown, R"(
tap UIHud/PlayBtn
wait UIStageInfo/StageInfo_PlayBtn
tap UIStageInfo/StageInfo_PlayBtn
wait UIStageTarget 30
picture level-UIStageTarget 0.5
wait UIGameHead 30
run 3
open UIBombComboEffect
picture level-UIBombComboEffect 0.3
run 3
picture level
doubletap InGameItem1
wait UIGetItem/BuyBtn 10
picture level-UIGetItem
back
gone UIGetItem 10
back
wait UIQuitGame/PlayOnBtn 10
picture level-UIQuitGame
tap UIQuitGame/EndGameBtn
wait UIQuitGame/EnergyLotteryText 10
picture level-UIQuitGame-confirm
tap UIQuitGame/PlayOnBtn
gone UIQuitGame 10
play UIShowTime
picture level-UIShowTime 0.2
wait UIGameRewardSkip 30
picture level-UIGameRewardSkip 0.3
wait UIPiggyBank_StageWin/CloseBtn 60
tap UIPiggyBank_StageWin/CloseBtn
wait UIStageWin 60
picture level-UIStageWin
)"})},

        // Out of moves on a board that cannot be won, on the first failure, which brings the booster tip; the energy
        // gathered in the level makes giving up ask first.
        {"lost", Steps({Midway, R"(
store Coins 100
store FailInCurrentLevel 0
remote BoosterTipUnLockLevel 1
remote EnergyLotteryGiveupConfirmCount 0
level tests/journeys/levelui/out-of-moves.level.txt
wait UIGameHead 30
solve lost
wait UIGameEnd/PlayOnBtn 30
picture lost-UIGameEnd
tap UIGameEnd/PlayOnBtn
wait UIStore/CoinItem0/BuyBtn 10
picture lost-UIStore
back
gone UIStore 10
tap UIGameEnd/CloseBtn
wait UIGameEnd/EnergyLotteryText 10
picture lost-UIGameEnd-confirm
tap UIGameEnd/CloseBtn
wait UIBoosterTip 10
picture lost-UIBoosterTip
)"})},

        // Out of moves a second time, past the box's unlock level and short of coins: the window offers the gift box.
        {"lost-gift-box", Steps({Midway, R"(
store StageBackup 72
store StageAvailableCount 72
store Coins 600
store FailInCurrentLevel 1
level 72
wait UIGameHead 30
solve lost
wait UIGameEnd/GiftBoxBtn 30
picture lost-UIGameEnd-gift-box
)"})},

        // Given up on a level that a challenge runs through: the pre-level window to try again, with its chef and the
        // challenge's strip beside the panel.
        {"retry", Steps({Midway, R"(
store StageBackup 72
store StageAvailableCount 72
store Coins 100
store FailInCurrentLevel 1
level 72
wait UIGameHead 30
solve lost
wait UIGameEnd/CloseBtn 30
tap UIGameEnd/CloseBtn
wait UIGameEnd/NormalText 10
tap UIGameEnd/CloseBtn
wait UIStageInfo/PlayBtn2 10
picture retry-UIStageInfo
)"})},

        {"hearts", Steps({Midway, R"(
store HeartCount 2
)",
                          ToTown, R"(
tap UIHud/AddHeartBtn
wait UINoMoreHearts
picture hearts-UINoMoreHearts
)"})},

        // The eatery's new name, at the end of the fifth chapter's story.
        {"eatery-name", Steps({Player(5010, 9, 25), LogInForTheGift, SkipStory, SkipStory, AskToSkipStory, R"(
picture eatery-name-UIMessageBox
tap UIMessageBox/RightBtn
wait UIVelmoraChangeName/item2
picture eatery-name-UIVelmoraChangeName
)"})},

        // The bakery's story ends with the baker's purse.
        {"story-gift", Steps({Player(1002, 4, 12), LogIn, BuyFirstMission, R"(
wait UIChangeBuilding/ConfirmBtn 30
tap UIChangeBuilding/ConfirmBtn
wait UIDialog/NextBtn 30
run 2
tap UIDialog/NextBtn
wait UIStoryAddCoin/GetBtn 30
picture story-gift-UIStoryAddCoin
)"})},

        // A new player's first gift, with the star that comes with it and the boosters that later levels unlock.
        {"first-gift", R"(
allow 还未装载
allow menu.txt
until UIDailyRewardOPen/NormalBtn1 120
picture first-gift-UIDailyRewardOPen
)"},

        {"tutorial", R"(
allow 还未装载
allow menu.txt
level 1
wait UIFTUENew/SkipBtn 30
wait UIFTUENew/ClickLabel 30
picture tutorial-UIFTUENew
tap UIFTUENew/SkipBtn
wait UIMessageBox
picture tutorial-UIMessageBox
)"},

        {"no-stars", Steps({Midway, R"(
store StarAvailableCount 0
)",
                            ToTown, R"(
tap MissionBtn
wait UIMission/Item1
run 1
tap Item1/ActionBtn
wait UINoMoreStar/PlayBtn
picture mission-UINoMoreStar
)"})},

        {"renovation", Steps({Player(1003, 5, 10), LogIn, BuyFirstMission, R"(
wait UIChangeBuilding
picture renovation-UIChangeBuilding
tap UIChangeBuilding/ConfirmBtn
wait UIDialog
picture renovation-UIDialog
tap UIDialog/NextBtn
wait UIGetReward/ClickOpenText
picture renovation-UIGetReward
)"})},

        {"battle-pass", Steps({Midway, R"(
store StageBackup 50
store StageAvailableCount 50
)",
                               ToTown, R"(
tap BattlePassBtn
wait UIBattlePass_Menu/HelpBtn
picture battle-pass-UIBattlePass_Menu
tap UIBattlePass_Menu/HelpBtn
wait UIBattlePass_Help/CloseBtn
picture battle-pass-UIBattlePass_Help
tap UIBattlePass_Help/CloseBtn
gone UIBattlePass_Help
tap UIBattlePass_Menu/CloseBtn
gone UIBattlePass_Menu
tap UIHud/PlayBtn
wait UIStageInfo/StageInfo_PlayBtn
tap UIStageInfo/StageInfo_PlayBtn
wait UIStageTarget_BattlePass 30
picture battle-pass-UIStageTarget_BattlePass 0.5
)"})},

        {"piggy-bank", Steps({Midway, R"(
store DB_PiggyBank_Coins 5000
)",
                              ToTown, R"(
tap PiggyBankBtn
wait UIPiggyBank_Buy/BuyBtn
picture piggy-bank-UIPiggyBank_Buy
tap UIPiggyBank_Buy/HelpBtn
wait UIPiggyBank_Help/CloseBtn
picture piggy-bank-UIPiggyBank_Help
tap UIPiggyBank_Help/CloseBtn
gone UIPiggyBank_Help
tap UIPiggyBank_Buy/BuyBtn
wait UIDailyRewardOPen/NormalBtn1
tap UIDailyRewardOPen/NormalBtn1
wait UIPiggyBank_LevelUp/Close 10
picture piggy-bank-UIPiggyBank_LevelUp
tap UIPiggyBank_LevelUp/Close
gone UIPiggyBank_LevelUp
map
tap UIHud/PlayBtn
wait UIStageInfo/StageInfo_PlayBtn
tap UIStageInfo/StageInfo_PlayBtn
wait UIGameHead 30
solve
wait UIPiggyBank_StageWin 60
picture piggy-bank-UIPiggyBank_StageWin
)"})},

        {"sandwich", Steps({Midway, R"(
clock +30h
)",
                            ToTown, R"(
tap SandwichBtn
wait UISandwichChallengeStart/CloseBtn
picture sandwich-UISandwichChallengeStart
)"})},

        {"feast", Steps({Midway, ToTown, R"(
tap FeastBtn
wait UIFeastChallengeStart/CloseBtn
picture feast-UIFeastChallengeStart
tap UIFeastChallengeStart/CloseBtn
gone UIFeastChallengeStart
store DB_Feast_CurrentLevel 2
tap UIHud/PlayBtn
wait UIStageInfo/StageInfo_PlayBtn
tap UIStageInfo/StageInfo_PlayBtn
wait UIFeastUse 30
picture feast-UIFeastUse 0.5
wait UIGameHead 30
run 3
open UIEnergyLotteryEffect
picture feast-UIEnergyLotteryEffect 0.5
)"})},

        {"order", Steps({Midway, R"(
store StageBackup 121
store StageAvailableCount 121
store DB_ConsencutivePass_EndTime "178516800"
store DB_ConsencutivePass_HasFirstOpen 1
store EnergyLottery_EveryDayShow 1
store DB_PiggyBank_FirstTime 1
)",
                         PastTheDaysGift, R"(
wait UIOrderChallengeStart/OKBtn 60
picture order-UIOrderChallengeStart
tap UIOrderChallengeStart/OKBtn
wait UIOrderChallengeMenu/StageCurrent
picture order-UIOrderChallengeMenu
)"})},

        {"streak", Steps({Midway, R"(
store StageBackup 100
store StageAvailableCount 100
)",
                          PastTheDaysGift, R"(
wait UIConsencutivePassStart/OKBtn 60
picture streak-UIConsencutivePassStart
tap UIConsencutivePassStart/OKBtn
wait UIConsencutivePassMenu/ConsencutivePassPlayBtn 30
picture streak-UIConsencutivePassMenu
tap UIConsencutivePassMenu/TimeBoard
wait UIConsencutivePass_TimeDetail/CloseBtn
picture streak-UIConsencutivePass_TimeDetail
tap UIConsencutivePass_TimeDetail/CloseBtn
gone UIConsencutivePass_TimeDetail
tap UIConsencutivePassMenu/HeartBoardRoot
wait UIConsencutivePass_HeartDetail/CloseBtn
picture streak-UIConsencutivePass_HeartDetail
tap UIConsencutivePass_HeartDetail/CloseBtn
gone UIConsencutivePass_HeartDetail
# Out of the streak's hearts until two hours after the gallery's clock starts, in seconds since the year 1.
store DB_ConsencutivePass_Heart 0
store DB_ConsencutivePass_CDEndTime "63908046000"
tap UIConsencutivePassMenu/HeartBoardRoot
wait UINoMoreHearts_ConsencutivePass/FullHeartBtn
picture streak-UINoMoreHearts_ConsencutivePass
tap UINoMoreHearts_ConsencutivePass/CloseBtn
gone UINoMoreHearts_ConsencutivePass
store DB_ConsencutivePass_Heart 3
store DB_ConsencutivePass_CDEndTime "0"
tap UIConsencutivePassMenu/ConsencutivePassPlayBtn
wait UIStageInfo/StageInfo_PlayBtn 30
picture streak-UIStageInfo
tap UIStageInfo/StageInfo_PlayBtn
wait UIGameHead 60
solve
wait UIStageWin_ConsencutivePass/NormaltBtn 60
picture streak-UIStageWin_ConsencutivePass
)"})},

        // The streak's last stage won: its last milestone, and the finish.
        {"streak-finish", Steps({Midway, R"(
store StageBackup 100
store StageAvailableCount 100
store DB_ConsencutivePass_EndTime "178516800"
store DB_ConsencutivePass_HasFirstOpen 1
store DB_ConsencutivePass_HasFinished 1
store DB_ConsencutivePass_Stage 7
store DB_ConsencutivePass_HighStage 7
store DB_ConsencutivePass_Heart 3
store DB_ConsencutivePass_CDEndTime "0"
store DB_ConsencutivePass_Score 25000
store DB_ConsencutivePass_HighScore 25000
store DB_ConsencutivePass_RewardID 1
)",
                                 ToTown, R"(
tap ConsencutivePassBtn
wait UIConsencutivePassMenu/ConsencutivePassPlayBtn 30
run 2
tap UIConsencutivePassMenu/ConsencutivePassPlayBtn
wait UIStageInfo/StageInfo_PlayBtn
tap UIStageInfo/StageInfo_PlayBtn
wait UIGameHead 60
solve
wait UIStageWin_ConsencutivePass/NormaltBtn 30
tap UIStageWin_ConsencutivePass/NormaltBtn
wait UIDailyRewardOPen/NormalBtn1 30
tap UIDailyRewardOPen/NormalBtn1
wait UIConsencutivePassFinish/SubmitBtn 30
picture streak-finish-UIConsencutivePassFinish
)"})},

        // The sandwich run's twelfth layer, won with continues: on a level that the bot's first moves lose however the
        // screen reads, as the flights to a mirrored column take other times and so play out otherwise.
        {"sandwich-finish", Steps({Midway, R"(
store StageBackup 38
store StageAvailableCount 38
store Coins 5000
store DB_Sandwich_StartStage 27
store DB_Sandwich_EndTime "141696000"
store Sandwich_IsShowStart 1
store DB_PiggyBank_BuyTimes 3
store DB_PiggyBank_NextBuyTime "63908229213"
clock +30h
)",
                                   ToTown, R"(
tap UIHud/PlayBtn
wait UIStageInfo/StageInfo_PlayBtn
tap UIStageInfo/StageInfo_PlayBtn
wait UIGameHead 30
solve lost
wait UIGameEnd/PlayOnBtn 30
tap UIGameEnd/PlayOnBtn
gone UIGameEnd 30
solve lost
wait UIGameEnd/PlayOnBtn 30
tap UIGameEnd/PlayOnBtn
gone UIGameEnd 30
solve continuing
wait UIStageWin/CloseBtn 30
tap UIStageWin/CloseBtn
wait UISandwichChallenge_Finish/CloseButton 30
picture sandwich-finish-UISandwichChallenge_Finish
)"})},

        // A server that announces a newer version invites the player to update.
        {"version", Steps({Midway, R"(
set BackendSeed=tests/journeys/live/newer-version.seed.json
)",
                           PastTheDaysGift, R"(
wait UIVersionUpdate/OKBtn 60
picture version-UIVersionUpdate
)"})},

        // Back on the version that the server had announced to the last run's older one.
        {"version-reward", Steps({Midway, R"(
store ClientVersion 10112
store NewVersionHadDownload 1
store NewVersionLowVersion 10100
store NewVersionLatestVersion 10199
store NewVersionLevel 0
)",
                                  PastTheDaysGift, R"(
wait UIVersionUpdateGetReward/OKBtn 60
picture version-reward-UIVersionUpdateGetReward
)"})},

        {"lottery", Steps({Midway, ToTown, R"(
wait UIHud/EnergyLotteryBtn
tap UIHud/EnergyLotteryBtn
wait UIEnergyLottery/EnergyBtn
picture lottery-UIEnergyLottery
tap UIEnergyLottery/EnergyBtn
wait UIEnergyLotteryRewardOpen/Close 20
picture lottery-UIEnergyLotteryRewardOpen
)"})},

        {"gift-box", Steps({Midway, R"(
store FailInCurrentLevel 3
)",
                            ToTown, R"(
wait GiftBoxBtn 30
tap GiftBoxBtn
wait UIGameGiftBox 10
picture gift-box-UIGameGiftBox
)"})},

        // Offered as to a player on a later return to the map that day, not through the ads' debug mode, whose
        // overlay no player sees.
        {"free-coins", Steps({Midway, ToTown, R"(
store AdsFreeCoins_BackToMapTimes 3
wait UIHud/AdsFreeCoinsBtn 30
tap UIHud/AdsFreeCoinsBtn
wait UIMessageBox_ADS/RightBtn 10
picture free-coins-UIMessageBox_ADS
tap UIMessageBox_ADS/RightBtn
wait HouseAd/CloseBtn 10
picture free-coins-HouseAd
)"})},

        // Every feature of the left column running at once, so that it shrinks, and a timed offer on the right.
        {"side-buttons", Steps({Midway, R"(
store StageBackup 50
store StageAvailableCount 50
store FailInCurrentLevel 3
set BackendSeed=tests/journeys/live/newer-version.seed.json
clock +30h
)",
                                PastTheDaysGift, R"(
wait UIVersionUpdate/OKBtn 60
tap UIVersionUpdate/CloseBtn
map
wait UIHud/BattlePassBtn 30
wait UIHud/EnergyLotteryBtn 30
wait UIHud/FeastBtn 30
wait UIHud/SandwichBtn 30
wait UIHud/VersionUpdateBtn 30
wait UIHud/GiftBoxBtn 30
picture side-buttons
)"})},

        {"world-map", Steps({Midway, ToTown, R"(
tap WorldMapBtn
wait UIWorldMap/DestPos_1
picture world-map-UIWorldMap
)"})},

        {"developer",
         Steps({Midway, R"(
set DeveloperBuild=true
)",
                ToTown, R"(
wait UIHud/TestBtn 30
tap UIHud/TestBtn
wait UITest/LevelInput
picture developer-UITest
tap UIHud/TestBtn
gone UITest
tap UIHud/TestBtn
wait UITest/BuffBundleTestBtn
tap UITest/BuffBundleTestBtn
wait UIBundleDetail/ShowAll
picture developer-UIBundleDetail
)"}),
         false},

        // Neither has a way out, so the second comes over the first.
        {"developer-windows",
         Steps({Midway, R"(
set DeveloperBuild=true
)",
                ToTown, R"(
open UITestServer
picture developer-UITestServer
open UIADTest
picture developer-UIADTest
)"}),
         false},

        // The pages of the widget library.
        {"widgets", R"(
wait UILogin/LoginBtn
template SamplerControls
picture widgets-SamplerControls
)"},
        {"widgets-surfaces", R"(
wait UILogin/LoginBtn
template SamplerSurfaces
picture widgets-SamplerSurfaces
)"},

    };
    // Every building of the later chapters in its style window, up to the chapter's last building.
    for (const Chapter& chapter : {
             Chapter{2, 18, 20, {"", "Terrace", "Herbs", "", "PorchLamp", "GardenBench"}},
             Chapter{3, 23, 25, {"", "Fountain", "ParkBeds", "", "TeaHouse", "ParkBench", "ParkLamp", "", "IceCream"}},
             Chapter{4, 24, 28, {"", "Greenhouse", "VegBeds", "", "", "GardenFountain", "", "FarmStall", "GateLamp"}},
             Chapter{5, 32, 29, {"", "Lemonade", "Cafe", "", "SquareFountain", "SquareBench", "Lanterns"}},
         })
        sittings.push_back({fmt::format("chapter{}", chapter.number), ChapterSteps(chapter)});
    // Windows that play on this build never leads to: another market's, another platform's, or a moment that a
    // journey cannot bring about.
    for (const std::string_view window :
         {"UIOpenIDFA", "UIQuitConfirm", "UIComplaint", "UIPrivacyPolicy", "UIAntiIndulgenceInput",
          "UIAntiIndulgencePrompt", "UIAntiIndulgenceShowReward", "UIWait", "UICommentStar", "UISilentDownload",
          "UIDownload", "UITips_ADS"}) {
        // The download windows close themselves once nothing is being fetched: those are drawn as they open.
        const float settle = engine::HasText(window, "Download") ? 0 : 1.5F;
        sittings.push_back(
            {fmt::format("notice-{}", window),
             Steps({Midway, ToTown, fmt::format("open {0}\npicture notice-{0} {1}\n", window, settle)})});
    }
    // Between them, the boards of the element journeys hold every kind of piece, cover and carrier.
    for (const std::string_view board : {"elements", "gadgets", "large", "layers", "underice", "pantry"}) {
        sittings.push_back({fmt::format("board-{}", board), fmt::format(R"(
allow 还未装载
level tests/journeys/level/{0}.level.txt
wait UIFTUENew/SkipBtn
tap UIFTUENew/SkipBtn
wait UIMessageBox
tap UIMessageBox/RightBtn
gone UIFTUENew
gone UIMessageBox
picture board-{0}
kinds
)",
                                                                        board)});
    }
    return sittings;
}

} // namespace dev::gallery
