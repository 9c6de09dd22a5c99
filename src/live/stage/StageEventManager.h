#pragma once

#include "core/base/SingletonClass.h"
#include "core/base/StoredKey.h"

#include <memory>

namespace board {
class Match3Logic;
enum class TGameFailReason : int;
} // namespace board

namespace live {

// Where a running level reports its life to the rest of the game. The hooks advance the player, feed the live
// features, keep the level's counters and raise its analytics. Making it settles what a killed game left open: the
// coins of a win that were never paid, and a level that counted for the feast.
class StageEventManager : public core::Manager<StageEventManager> {
public:
    StageEventManager();

    // A level can be read before start-up has come to the hooks.
    static StageEventManager& GetOrCreate() { return Find() ? Instance() : Create(); }

    // The level has been set up.
    void DoLevelStart();
    // Play begins.
    void DoGameStart();
    // `bombNum` is the moves and the special pieces that are left.
    void DoStageWin(int bombNum);
    void DoGameEnd(board::TGameFailReason failReason);

    void DoContinueByAD() { ++m_continueByAD; }
    // In this attempt.
    int GetContinueTimeByAD() const { return m_continueByAD; }
    void BuyStep(int step) { buyStepCount += step; }
    void SetMatch3Logic(std::weak_ptr<board::Match3Logic> logic) { m_logic = std::move(logic); }

    // The coins of the level just won: the win must have advanced the stage already.
    static int CalCoin(int bombNum);
    // The mark holds a win's coins until they are paid. Remove it in the frame that credits them.
    static void SetGameWinMark(int coin);
    static void RemoveGameWinMark();

    // Makes this the player's level, without an upload.
    static void JumpStage(int num);

    // Not a level of the order challenge or the consecutive pass.
    static bool IsNormalStage();
    // The level whose file is played.
    static int CurStageNum();
    // Each series of levels has a range of its own in the reports.
    static int GetAnalyticsStageNum();
    // -1 for a level without a B variant.
    int GetAnalyticsStageNum_ABTest() const;

    // The key that counts the failures of the level being played.
    static const core::StoredKey& FailCountKey();

    // The level has a B variant, and the player gets it.
    bool IsABTestLevel = false;
    bool IsUseBLevel = false;
    // Moves added in this attempt, from any source.
    int buyStepCount = 0;

private:
    static void CheckGameWinMark();
    static void CheckForceQuit();
    static void CheckUseFTUEAnalytics(bool isWin);
    static void WinMainStage();

    std::weak_ptr<board::Match3Logic> m_logic;
    int m_continueByAD = 0;
};

} // namespace live
