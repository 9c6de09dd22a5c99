#pragma once

#include "board/FakeBoardContext.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/rules/Match3Logic.h"
#include "support/EngineTest.h"

#include <ostream>

namespace board {

void PrintTo(Position p, std::ostream* out);
void PrintTo(TBlockColor kind, std::ostream* out);

} // namespace board

namespace test {

using Rows = std::vector<std::string>;
using Lines = std::vector<std::string>;
using Cells = std::vector<board::Position>;

// The rules with hooks that write down what they are asked to do, a line each, such as "Nut 2,3". Of level play it has
// only this much: a swap or a landing eats its match, and collected pieces count towards the targets.
class RecordingBoard : public board::Match3Logic {
public:
    using Match3Logic::AddCollect;
    using Match3Logic::AddCustomeEffect;
    using Match3Logic::AddParticle;
    using Match3Logic::CreateBlock;
    using Match3Logic::HitBigChocolate;

    void CreateBlock(int x, int y, int inVisibleBeforeY) override;
    bool CalAndEatMatchResult(board::Position position) override;
    board::BlockPtr EatMatchResultReturnBomb(board::Position position) override;
    bool AddCollect(int x, int y, board::TBlockColor flyColor, board::TBlockColor collectColor) override;
    engine::NodeHandle AddParticle(board::EMatch3Effect effect, board::Position pos) override;
    engine::NodeHandle AddParticle(board::EMatch3Effect effect, int num, board::Position pos) override;
    engine::NodeHandle AddParticle(board::EMatch3Effect effect, const std::string& num, board::Position pos) override;
    engine::NodeHandle AddParticle(board::EMatch3Effect effect, const board::Area& area) override;
    engine::NodeHandle AddCustomeEffect(board::EMatch3Effect e, const board::Area& area) override;
    void GameAreaToGameArea(board::TBlockColor color, const board::Area& from, board::Position to,
                            std::function<void(int)> flyEndCallback) override;
    void EatEatAColor2(board::TBlockColor color, board::Position startPos, board::Position toPos) override;
    void EatEatAColor_Normal(board::TBlockColor color, board::Position startPos) override;
    void EatEatAColor_Plane(board::TBlockColor color, board::Position startPos) override;
    void ProcessBottle(board::Position pos, board::TBlockColor color, board::TDirection dir) override;
    void HitBigChocolate(board::Position pos, const board::BlockPtr& block) override;
    void HitBlockStep(board::Position p) override;
    void HitCollectBlockCollect(board::Position from, board::Position to) override;

    // "Nut 2,3", or "HardBlock1>HardBlock 2,3" when it flies as one kind and counts as another.
    Lines collected;
    // The effect's name, its variant if any, and the cell: "JellyEffect2 2,3".
    Lines particles;
    // The hooks that level play would act on: "EatEatAColor_Normal Block1 2,3".
    Lines calls;
    // The landings of the flights between two places of the board, for the test to call.
    std::vector<std::function<void(int)>> landings;
};

// Plays the rules on a small board drawn as text, a character a cell:
//
//     1-6  plain pieces     a-f  planes of those colours    A-D  bombs      *  colour bomb    @  match bomb
//     .    empty cell       ?    random piece               #    hole       x  being eaten (only in a Picture)
//
// Define adds characters. Layers, flags and element records go into `level` before the board starts.
class BoardTest : public EngineTest {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    BoardTest();

    void Define(char symbol, board::TBlockColor kind, int hp = 1);
    // Adds the cells and their pieces to `level`.
    void Draw(const Rows& rows);
    // Sets up a new board from `level`, by way of its file, and begins play.
    void Start();
    void Start(const Rows& rows);
    // Only provides the file, for a test that makes the board itself.
    void PublishLevel();
    // Forgets `level`, for the next case of a table.
    void NewLevel();

    // The board in the same characters. A kind without one shows as '%'.
    Rows Picture() const;
    // Throws for an empty cell.
    board::LogicBlock& At(int x, int y) const;
    board::StageDataRuntime& Layers() const { return *logic->runtimeStageData; }

    // Runs the board's own frames.
    void Run(float seconds);
    // Exchanges two cells and resolves the swap, or exchanges them back.
    bool Swap(board::Position a, board::Position b);
    // Takes the pieces that are being eaten off the board. Nothing falls until the test says so.
    void RemoveEaten();

    // The sounds since the last call.
    Lines TakeSounds();
    // What the piece on the cell has been told since the last call: "hit", "Hp 2", "3", "record", "anim Eat".
    Lines TakeEvents(int x, int y) const;
    bool IsVisible(int x, int y) const;

    FakeBoardContext& context = FakeBoardContext::Install();
    // Six colours and twenty moves unless the test says otherwise.
    board::StageData level;
    std::shared_ptr<RecordingBoard> logic;

private:
    char SymbolAt(board::Position cell) const;

    std::map<char, board::StageBlock> m_legend;
};

} // namespace test
