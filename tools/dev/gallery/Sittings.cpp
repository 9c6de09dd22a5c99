#include "dev/gallery/Sittings.h"

#include <fmt/format.h>

namespace dev::gallery {

namespace {

// A player well into the second chapter, with stars, coins and boosters to spend, a named parrot, and the tutorials
// behind them.
const std::string Midway = R"(
store NewPlayerFinished 1
store CurStage 35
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

// Through the login and the day's gift to the bare town.
const std::string ToTown = R"(
wait UILogin/LoginBtn 60
tap UILogin/LoginBtn
wait UIDailyReward/gift1 60
tap UIDailyReward/gift1
wait UIDailyRewardOPen/DoubleBtn
tap UIDailyRewardOPen/DoubleBtn
tap UIDailyRewardOPen/NormalBtn1
map
)";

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
picture login-UILoading 0.3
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

        {"level", Steps({Midway, R"(
store Coins 5000
level 35
wait UIGameHead 30
picture level
doubletap InGameItem1
wait UIGetItem/BuyBtn 10
picture level-UIGetItem
back
gone UIGetItem 10
back
wait UIQuitGame/PlayOnBtn 10
picture level-UIQuitGame
tap UIQuitGame/PlayOnBtn
gone UIQuitGame 10
play UIShowTime
picture level-UIShowTime 0.2
wait UIStageWin 60
picture level-UIStageWin
)"})},

        {"lost", Steps({Midway, R"(
store Coins 100
level 35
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
wait UIBoosterTip 10
picture lost-UIBoosterTip
)"})},

        {"tutorial", R"(
allow 还未装载
allow menu.txt
level 1
wait UIFTUENew 30
picture tutorial-UIFTUENew
)"},

        {"no-stars", Steps({Midway, R"(
store StarAvailableCount 0
)", ToTown, R"(
tap MissionBtn
wait UIMission/Item1
run 1
tap Item1/ActionBtn
wait UINoMoreStar/PlayBtn
picture mission-UINoMoreStar
)"})},

        {"renovation", Steps({R"(
store NewPlayerFinished 1
store MissionProgress 1003
store StarAvailableCount 5
store StageAvailableCount 10
store FtueType_1 99999
allow menu.txt
allow Idle报错
allow 还未装载
tap UILogin/LoginBtn
map
tap MissionBtn
wait UIMission/Item1
tap Item1/ActionBtn
gone UIMission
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
store CurStage 50
store StageBackup 50
store StageAvailableCount 50
)", ToTown, R"(
tap BattlePassBtn
wait UIBattlePass_Menu/HelpBtn
picture battle-pass-UIBattlePass_Menu
tap UIBattlePass_Menu/HelpBtn
wait UIBattlePass_Help/CloseBtn
picture battle-pass-UIBattlePass_Help
)"})},

        {"piggy-bank", Steps({Midway, R"(
store DB_PiggyBank_Coins 5000
)", ToTown, R"(
tap PiggyBankBtn
wait UIPiggyBank_Buy/BuyBtn
picture piggy-bank-UIPiggyBank_Buy
tap UIPiggyBank_Buy/BuyBtn
wait UIDailyRewardOPen/NormalBtn1
tap UIDailyRewardOPen/NormalBtn1
wait UIPiggyBank_LevelUp/Close 10
picture piggy-bank-UIPiggyBank_LevelUp
)"})},

        {"sandwich", Steps({Midway, R"(
clock +30h
)", ToTown, R"(
tap SandwichBtn
wait UISandwichChallengeStart/CloseBtn
picture sandwich-UISandwichChallengeStart
)"})},

        {"feast", Steps({Midway, ToTown, R"(
tap FeastBtn
wait UIFeastChallengeStart/CloseBtn
picture feast-UIFeastChallengeStart
)"})},

        {"order", Steps({Midway, R"(
store CurStage 121
store StageBackup 121
store StageAvailableCount 121
store DB_ConsencutivePass_EndTime "178516800"
store DB_ConsencutivePass_HasFirstOpen 1
store EnergyLottery_EveryDayShow 1
store DB_PiggyBank_FirstTime 1
wait UILogin/LoginBtn 60
tap UILogin/LoginBtn
wait UIDailyReward/gift1 60
tap UIDailyReward/gift1
wait UIDailyRewardOPen/DoubleBtn
tap UIDailyRewardOPen/DoubleBtn
tap UIDailyRewardOPen/NormalBtn1
wait UIOrderChallengeStart/OKBtn 60
picture order-UIOrderChallengeStart
tap UIOrderChallengeStart/OKBtn
wait UIOrderChallengeMenu/StageCurrent
picture order-UIOrderChallengeMenu
)"})},

        {"streak", Steps({Midway, R"(
store CurStage 100
store StageBackup 100
store StageAvailableCount 100
wait UILogin/LoginBtn 60
tap UILogin/LoginBtn
wait UIDailyReward/gift1 60
tap UIDailyReward/gift1
wait UIDailyRewardOPen/DoubleBtn
tap UIDailyRewardOPen/DoubleBtn
tap UIDailyRewardOPen/NormalBtn1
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
tap UIConsencutivePassMenu/ConsencutivePassPlayBtn
wait UIStageInfo/StageInfo_PlayBtn 30
picture streak-UIStageInfo
tap UIStageInfo/StageInfo_PlayBtn
wait UIGameHead 60
solve
wait UIStageWin_ConsencutivePass/NormaltBtn 60
picture streak-UIStageWin_ConsencutivePass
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
)", ToTown, R"(
wait GiftBoxBtn 30
tap GiftBoxBtn
wait UIGameGiftBox 10
picture gift-box-UIGameGiftBox
)"})},

        {"free-coins", Steps({Midway, R"(
store ADS_ShowDebug 1
)", ToTown, R"(
wait UIHud/AdsFreeCoinsBtn 30
tap UIHud/AdsFreeCoinsBtn
wait UIMessageBox_ADS/RightBtn 10
picture free-coins-UIMessageBox_ADS
tap UIMessageBox_ADS/RightBtn
wait HouseAd/CloseBtn 10
picture free-coins-HouseAd
)"})},

        // The second town opens far past the chapters that ship, whose texts are missing.
        {"world-map", Steps({Midway, R"(
allow 不能读取文本文件
store MissionProgress 15002
store StageAvailableCount 100
store CurStage 100
store StageBackup 100
)", ToTown, R"(
tap WorldMapBtn
wait UIWorldMap/DestPos_1
picture world-map-UIWorldMap
)"})},

        {"developer", Steps({Midway, R"(
set DeveloperBuild=true
)", ToTown, R"(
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
)"})},

    };
    // Between them, the boards of the element journeys hold every kind of piece, cover and carrier.
    for (const std::string_view board : {"elements", "gadgets", "large", "layers", "pantry", "underice"}) {
        sittings.push_back({fmt::format("board-{}", board), fmt::format(R"(
allow 还未装载
level tests/journeys/level/{0}.level.txt
wait UIFTUENew/SkipBtn
picture board-{0}-UIFTUENew
tap UIFTUENew/SkipBtn
wait UIMessageBox
picture board-{0}-UIMessageBox
tap UIMessageBox/RightBtn
gone UIFTUENew
gone UIMessageBox
picture board-{0}
)", board)});
    }
    return sittings;
}

} // namespace dev::gallery
