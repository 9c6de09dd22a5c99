#include "app/QuesselApplication.h"
#include "app/states/MapState.h"
#include "board/data/StageData.h"
#include "board/model/GameUtil.h"
#include "board/rules/MatchResult.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/Ports.h"
#include "dev/Finger.h"
#include "dev/Objects.h"
#include "dev/drive/Commands.h"
#include "engine/assets/TextAsset.h"
#include "engine/storage/Files.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "level/GameLogic.h"
#include "level/running/Match3GameMain.h"
#include "level/scene/BlockAreaGame.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>

#include <filesystem>

namespace dev {

using namespace engine;
using board::Position;
using board::TGameFlow;
using level::GameLogic;
using level::Match3GameMain;

namespace {

// How long a level may take to load, to show its targets and to start.
constexpr float LevelStartSeconds = 60;
// How long the board may take to come to rest after a move.
constexpr float SettleSeconds = 60;

// Answers with the text of a level file in place of the packed level of that number; everything else as the game does.
class LevelFileTexts : public core::BundleTexts {
public:
    LevelFileTexts(std::string levelName, std::string text)
        : m_levelName(std::move(levelName)), m_text(std::move(text)) {}

    std::optional<std::string> Find(const std::string& name, bool logMissing) override {
        if (ToLower(name) == ToLower(m_levelName))
            return m_text;
        const auto asset = content::GameBundleManager::GetTxt(name, logMissing);
        return asset ? std::optional<std::string>(asset->Text()) : std::nullopt;
    }

private:
    std::string m_levelName;
    std::string m_text;
};

Match3GameMain& RunningLevel() {
    Match3GameMain* game = GameLogic::FindGame();
    if (!game)
        throw std::runtime_error("no level is being played");
    return *game;
}

bool OnMap() {
    const app::QuesselApplication* application = app::QuesselApplication::Find();
    return application && application->LoadingFinished && application->CurStateEnum() == app::StateEnum::Map;
}

// Plays through the login screen, as a player would, until the map has loaded.
bool ReachMap(GameRun& game) {
    constexpr int FramesBetweenLooks = 10;
    game.Start();
    for (float waited = 0; waited < LevelStartSeconds; waited += FramesBetweenLooks * Runtime::FrameSeconds) {
        if (OnMap())
            return true;
        if (const NodeHandle login = FindActive("UILogin/LoginBtn")) {
            if (const std::optional<Vec2> point = Finger::PointOf(*login))
                Finger(game).Tap(*point);
        }
        game.RunFrames(FramesBetweenLooks);
    }
    return OnMap();
}

// Where the middle of a cell is on the screen.
Vec2 CellPoint(Position cell) {
    const Vec3 point = RunningLevel().Geometry().GetBlockScreenPosition(cell);
    return {point.x, point.y};
}

Position CellOf(const Step& step, int index) {
    const Vec2 point = step.Point(index);
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

// ---- level N, level FILE

void EnterLevel(GameRun& game, const Step& step) {
    const std::string& argument = step.Word(0);
    std::optional<int> number = TryParseInt(argument);
    std::string fileText;
    if (!number) {
        const std::optional<std::string> text = TryReadFile(argument);
        if (!text)
            throw std::runtime_error("there is no level file " + argument);
        fileText = *text;
        // The file stands in for the first level, so that nothing else about the player changes.
        number = 1;
    }

    if (!ReachMap(game))
        throw std::runtime_error("the map did not come up");
    if (!fileText.empty()) {
        core::BundleTexts::Wire(
            std::make_shared<LevelFileTexts>(board::StageData::GetStageFileNameDefault(*number), fileText));
    }
    ui::UIManager::Instance().ReleaseAll();
    core::GlobalVars::Instance().CurStageNum = *number;
    app::MapState::Instance().GotoGame();

    const auto playing = [] {
        const Match3GameMain* level = GameLogic::FindGame();
        // A tutorial may hold the first moves.
        return level && (level->GetGameFlow() == TGameFlow::EGameState_Playing ||
                         level->GetGameFlow() == TGameFlow::EGameState_FTUE);
    };
    if (!game.RunUntil(playing, LevelStartSeconds)) {
        const Match3GameMain* level = GameLogic::FindGame();
        throw std::runtime_error(
            fmt::format("level {} did not begin: {}", *number,
                        level ? "its flow is " + EnumName(level->GetGameFlow()) : "it was not built"));
    }
}

// ---- swipe X,Y X,Y and cell X,Y [right] [ctrl]

void Swipe(GameRun& game, const Step& step) {
    const Position from = CellOf(step, 0);
    const Position to = CellOf(step, 1);
    Finger(game).Drag(CellPoint(from), CellPoint(to));
}

void Cell(GameRun& game, const Step& step) {
    bool right = false;
    bool ctrl = false;
    for (int i = 1; i < step.Count(); ++i) {
        const std::string& word = step.Word(i);
        if (word == "right")
            right = true;
        else if (word == "ctrl")
            ctrl = true;
        else
            throw std::runtime_error("a cell takes only right and ctrl after it, not " + word);
    }
    const Vec2 point = CellPoint(CellOf(step, 0));
    Finger finger(game);
    if (ctrl)
        Input::InjectKey(Key::Control, true);
    finger.Tap(point, right ? PointerButton::Secondary : PointerButton::Primary);
    if (ctrl)
        Input::InjectKey(Key::Control, false);
}

// ---- solve

struct Move {
    Position from;
    Position to;
    int score = -1;
};

bool IsTarget(const Match3GameMain& level, board::TBlockColor color) {
    for (const board::CollectData& target : level.PlayingStageData->CollectTargets) {
        if (target.BlockColor == color)
            return true;
    }
    return false;
}

// How good the swap of two cells would be: the more pieces it matches, and the more of them count, the better. Below
// zero when it matches nothing.
int Score(Match3GameMain& level, Position a, Position b) {
    const board::BlockPtr first = level.GetBlocks()[a];
    const board::BlockPtr second = level.GetBlocks()[b];
    if (!first || !second || !first->IsExchangeBlock() || !second->IsExchangeBlock())
        return -1;
    if (board::GameUtil::CanSpecialExchange(*first, *second))
        return 100;
    level.ExchangeBlock(a, b);
    int score = -1;
    for (Position cell : {a, b}) {
        const board::PooledMatch match = level.CalMatchResult(cell);
        if (!match || !match->matched)
            continue;
        score = std::max(score, 0);
        for (Position eaten : match->eatPos) {
            const board::BlockPtr piece = level.GetBlocks()[eaten];
            score += piece && IsTarget(level, piece->color) ? 3 : 1;
        }
        if (match->genBomb)
            score += 5;
    }
    level.ExchangeBlock(a, b);
    return score;
}

std::optional<Move> BestMove(Match3GameMain& level) {
    const level::BlockAreaGame& area = level.Geometry();
    std::optional<Move> best;
    for (Position cell : area.ColumnCells()) {
        for (Position step : {Position(1, 0), Position(0, 1)}) {
            const Position other = cell + step;
            if (!board::AllCells.Contains(other) || level.PlayingStageData->GridData[other] == 0)
                continue;
            const int score = Score(level, cell, other);
            if (score >= 0 && (!best || score > best->score))
                best = Move{cell, other, score};
        }
    }
    return best;
}

bool IsOver() {
    const ui::UIManager& windows = ui::UIManager::Instance();
    return windows.HasUI("UIStageWin") || windows.HasUI("UIGameEnd");
}

void Solve(GameRun& game, const Step&) {
    for (;;) {
        const auto ready = [] {
            const Match3GameMain* level = GameLogic::FindGame();
            return IsOver() || (level && level->GetGameFlow() >= TGameFlow::EGameState_SugarCrushAnim) ||
                   (level && level->IsAtRest() && !ui::UIManager::Instance().HasUI());
        };
        if (!game.RunUntil(ready, SettleSeconds)) {
            Match3GameMain& level = RunningLevel();
            level.Debug0StepInfo();
            level.DebugMovableInfo();
            throw std::runtime_error("the board did not come to rest");
        }
        if (IsOver())
            break;
        Match3GameMain& level = RunningLevel();
        if (level.GetGameFlow() >= TGameFlow::EGameState_SugarCrushAnim) {
            if (!game.RunUntil(IsOver, SettleSeconds))
                throw std::runtime_error("the end of the level did not come");
            break;
        }
        const std::optional<Move> move = BestMove(level);
        if (!move) {
            // The board reshuffles itself when it has no move left.
            game.RunSeconds(1);
            continue;
        }
        Finger(game).Drag(CellPoint(move->from), CellPoint(move->to));
        game.RunFrames(2);
    }
    if (ui::UIManager::Instance().HasUI("UIGameEnd"))
        throw std::runtime_error("the level was lost");
}

} // namespace

Commands LevelCommands() {
    return {{"level", EnterLevel}, {"swipe", Swipe}, {"cell", Cell}, {"solve", Solve}};
}

} // namespace dev
