#include "app/QuesselApplication.h"
#include "app/states/MapState.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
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
#include "level/scene/BlockAreaGame.h"
#include "level/stage/Match3GameMain.h"
#include "story/StoryManager.h"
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

} // namespace

bool OnMap() {
    const app::QuesselApplication* application = app::QuesselApplication::Find();
    return application && application->LoadingFinished && application->CurStateEnum() == app::StateEnum::Map;
}

// ---- level N, level FILE

void EnterLevel(GameRun& game, const std::string& argument) {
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
    // A tutorial on the map lets no tap through but to what it points at, so a player follows it, and what it opens,
    // before a level can be chosen. Left standing, it would lie over the board.
    if (FindActive("UIFTUENew"))
        GoToMap(game, 4 * GameRun::DefaultTimeout);
    if (!fileText.empty()) {
        core::BundleTexts::Wire(
            std::make_shared<LevelFileTexts>(board::StageData::GetStageFileNameDefault(*number), fileText));
    }
    // A new player's first story is left unplayed, as the bot and most journeys want: "map" then says so.
    if (const story::StoryManager& stories = story::StoryManager::Instance(); stories.IsStoryMode())
        game.CutStory() = stories.CurrentStory();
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

namespace {

void EnterLevelStep(GameRun& game, const Step& step) {
    EnterLevel(game, step.Word(0));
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
    // A piece under a cover cannot be picked up, whatever it would match, and a rope between two cells holds them.
    if (!level.CanSelect(a.x, a.y) || !level.CanSelect(b.x, b.y))
        return -1;
    if (level.runtimeStageData->HasRope(a, board::GameUtil::GetDirection(a, b)))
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

// A tutorial step may allow only the move that it shows.
bool TutorialAllows(const Match3GameMain& level, Position from, Position to) {
    if (level.GetGameFlow() != TGameFlow::EGameState_FTUE || !level.TriggerFTUECheckMoveFrom ||
        !level.TriggerFTUECheckMoveTo)
        return true;
    return level.TriggerFTUECheckMoveFrom(from) && level.TriggerFTUECheckMoveTo(to);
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
            if (score < 0 || (best && score <= best->score))
                continue;
            if (TutorialAllows(level, cell, other))
                best = Move{cell, other, score};
            else if (TutorialAllows(level, other, cell))
                best = Move{other, cell, score};
        }
    }
    return best;
}

bool TapIfThere(GameRun& game, const char* path) {
    const NodeHandle button = FindActive(path);
    const std::optional<Vec2> point = button ? Finger::PointOf(*button) : std::nullopt;
    if (point)
        Finger(game).Tap(*point);
    return point.has_value();
}

// The skip asks to be confirmed.
bool SkipTutorial(GameRun& game) {
    if (!TapIfThere(game, "UIFTUENew/SkipBtn"))
        return false;
    const auto asked = [] { return FindActive("UIMessageBox/RightBtn") != nullptr; };
    if (!game.RunUntil(asked, 3))
        return true;
    Finger finger(game);
    finger.Tap(finger.Aim("UIMessageBox/RightBtn"));
    // The box closes itself once answered.
    if (!game.RunUntil([] { return !FindActive("UIMessageBox"); }, 3))
        throw std::runtime_error("the tutorial's skip question stayed open after its answer");
    return true;
}

// Taps a tutorial's dialog on, as a player reads it. False when none waits for a tap.
bool ReadTutorial(GameRun& game) {
    // The first tap shows the whole text, the second goes on.
    for (const char* button : {"UIFTUENew/FtueContinueBtn", "UIFTUENew/DialogJumpBtn"}) {
        const NodeHandle next = FindActive(button);
        if (const std::optional<Vec2> point = next ? Finger::PointOf(*next) : std::nullopt) {
            Finger(game).Tap(*point);
            return true;
        }
    }
    return false;
}

// Fires the first plane or bomb that can be picked up. False when there is none.
bool TapSpecial(GameRun& game, Match3GameMain& level) {
    for (Position cell : level.Geometry().ColumnCells()) {
        const board::BlockPtr piece = level.GetBlocks()[cell];
        if (piece && (piece->IsPlane() || piece->IsBomb()) && level.CanSelect(cell.x, cell.y)) {
            Finger(game).Tap(CellPoint(cell));
            game.RunFrames(2);
            return true;
        }
    }
    return false;
}

// A won level opens the win window, the streak's own one in a streak stage, or the piggy bank's before the win window.
bool IsWon() {
    const ui::UIManager& windows = ui::UIManager::Instance();
    return windows.HasUI("UIStageWin") || windows.HasUI("UIStageWin_ConsencutivePass") ||
           windows.HasUI("UIPiggyBank_StageWin");
}

bool IsOver() {
    return IsWon() || ui::UIManager::Instance().HasUI("UIGameEnd");
}

} // namespace

PlayResult PlayToTheEnd(GameRun& game) {
    // More than any level's moves need, with the waits between them.
    constexpr int MaxTurns = 400;
    std::optional<int> movesLeft;
    // The end of a level spends its leftover moves, so they are read when it is decided.
    const auto decided = [&movesLeft] {
        if (!movesLeft)
            movesLeft = RunningLevel().PlayingStageData->StepLimit;
    };
    for (int turn = 0;; ++turn) {
        if (turn == MaxTurns) {
            Match3GameMain& level = RunningLevel();
            const NodeHandle tutorial = FindActive("UIFTUENew");
            throw Stall(fmt::format("the level did not end; its flow is {}, {} moves are left{}",
                                    EnumName(level.GetGameFlow()), level.PlayingStageData->StepLimit,
                                    tutorial ? ", and the tutorial shows\n" + DescribeTree(*tutorial) : ""));
        }
        const auto ready = [] {
            const Match3GameMain* level = GameLogic::FindGame();
            return IsOver() || (level && level->GetGameFlow() >= TGameFlow::EGameState_SugarCrushAnim) ||
                   (level && level->IsAtRest() && !ui::UIManager::Instance().HasUI());
        };
        if (!game.RunUntil(ready, SettleSeconds)) {
            Match3GameMain& level = RunningLevel();
            level.Debug0StepInfo();
            level.DebugMovableInfo();
            std::string reasons;
            for (const std::string& reason : level.UnmovableReasons())
                reasons += "\n  " + reason;
            if (ui::UIManager::Instance().HasUI())
                reasons += "\n  the window " + ui::UIManager::Instance().GetTop()->GetName() + " is open";
            throw Stall(fmt::format("the board did not come to rest; its flow is {}{}", EnumName(level.GetGameFlow()),
                                    reasons));
        }
        if (IsOver())
            break;
        Match3GameMain& level = RunningLevel();
        if (level.GetGameFlow() >= TGameFlow::EGameState_SugarCrushAnim) {
            decided();
            if (!game.RunUntil(IsOver, SettleSeconds))
                throw Stall("the end of the level did not come; its flow is " + EnumName(RunningLevel().GetGameFlow()));
            break;
        }
        // The bot is a player who has seen the tutorials before.
        if (level.GetGameFlow() == TGameFlow::EGameState_FTUE && SkipTutorial(game))
            continue;
        const std::optional<Move> move = BestMove(level);
        if (!move && ReadTutorial(game))
            continue;
        // A plane or a bomb also goes off when tapped, and the board counts that as a move, so it never reshuffles
        // while one stands.
        if (!move && TapSpecial(game, level))
            continue;
        if (!move) {
            // The board reshuffles itself when it has no move left.
            game.RunSeconds(1);
            continue;
        }
        Finger(game).Drag(CellPoint(move->from), CellPoint(move->to));
        game.RunFrames(2);
    }
    if (GameLogic::FindGame())
        decided();
    return {.won = IsWon(), .movesLeft = movesLeft.value_or(0)};
}

bool SwipeBestMove(GameRun& game) {
    const std::optional<Move> move = BestMove(RunningLevel());
    if (move)
        Finger(game).Drag(CellPoint(move->from), CellPoint(move->to));
    return move.has_value();
}

std::string DescribeBoard() {
    Match3GameMain& level = RunningLevel();
    std::string text;
    for (int y = 0; y < board::BoardSize; ++y) {
        std::string row;
        for (int x = 0; x < board::BoardSize; ++x) {
            const Position cell(x, y);
            const board::BlockPtr piece = level.GetBlocks()[cell];
            if (level.PlayingStageData->GridData[cell] == 0)
                row += "    ";
            else
                row += piece ? fmt::format("{:>4}", ToInt(piece->color)) : "   .";
        }
        const size_t end = row.find_last_not_of(' ');
        if (end != std::string::npos)
            text += row.substr(0, end + 1) + "\n";
    }
    return text;
}

namespace {

// `solve lost` plays on until the moves run out, for journeys through the out-of-moves window. `solve continuing`
// buys more moves there until the level is won, for journeys that need the win however the bot's luck runs.
void Solve(GameRun& game, const Step& step) {
    constexpr int MostContinues = 6;
    const bool toLose = step.Count() > 0 && step.Word(0) == "lost";
    const bool continuing = step.Count() > 0 && step.Word(0) == "continuing";
    bool won = PlayToTheEnd(game).won;
    for (int continues = 0; continuing && !won; ++continues) {
        if (continues == MostContinues)
            throw std::runtime_error(fmt::format("the level was lost after {} continues", continues));
        const std::string playOn = "UIGameEnd/PlayOnBtn";
        if (!game.RunUntil([&playOn] { return FindActive(playOn) != nullptr; }))
            throw std::runtime_error("the out-of-moves window offered no continue");
        Finger finger(game);
        finger.Tap(finger.Aim(playOn));
        if (!game.RunUntil([] { return FindActive("UIGameEnd") == nullptr; }))
            throw std::runtime_error("the out-of-moves window stayed after its continue");
        won = PlayToTheEnd(game).won;
    }
    if (!won && !toLose)
        throw std::runtime_error("the level was lost");
    if (won && toLose)
        throw std::runtime_error("the level was won");
}

// ---- moves N, piece X,Y KIND

void MovesLeft(GameRun& game, const Step& step) {
    game.Start();
    const int left = RunningLevel().PlayingStageData->StepLimit;
    if (left != step.Int(0))
        throw std::runtime_error(fmt::format("{} moves are left", left));
}

// KIND is the name of what stands on the cell, as level files number them ("Block3"), or None for an empty cell.
void PieceOn(GameRun& game, const Step& step) {
    game.Start();
    const Position cell = CellOf(step, 0);
    if (!board::AllCells.Contains(cell))
        throw std::runtime_error("the board has no cell " + step.Word(0));
    const board::BlockPtr piece = RunningLevel().GetBlocks()[cell];
    const std::string kind = EnumName(piece ? piece->color : board::TBlockColor::None);
    if (kind != step.Word(1))
        throw std::runtime_error("it holds " + kind);
}

} // namespace

Commands LevelCommands() {
    return {{"level", EnterLevelStep}, {"swipe", Swipe},     {"cell", Cell},
            {"solve", Solve},          {"moves", MovesLeft}, {"piece", PieceOn}};
}

} // namespace dev
