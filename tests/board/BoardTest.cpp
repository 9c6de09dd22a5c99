/*
 * Implements the board tests' fixture and the recording classes behind it. A test draws its cells
 * into a level, which is packed, handed to the fake context as text and loaded by the rules, so
 * each board passes through the real file format. RecordingBoard then overrides the hooks of the
 * rules and notes each request as a line of text, and it fills the board with blocks that log what
 * they are told. The test steps frames or swaps cells itself, then compares the picture, the lines
 * and the sounds.
 */
#include "board/BoardTest.h"

#include "board/model/GameSound.h"

#include <nlohmann/json.hpp>

using namespace board;
using engine::EnumName;

namespace {

std::string Text(Position p) {
    return fmt::format("{},{}", p.x, p.y);
}

} // namespace

// The test framework finds this by the argument's type, so it has to live in the same namespace as
// Position.
void board::PrintTo(Position p, std::ostream* out) {
    *out << '(' << Text(p) << ')';
}

void board::PrintTo(TBlockColor kind, std::ostream* out) {
    *out << EnumName(kind);
}

namespace test {

namespace {

// Turns every kind of notification into one line of text, so a test can compare a whole sequence,
// with its order, in one go.
class RecordingBlock : public LogicBlock {
public:
    using LogicBlock::LogicBlock;

    void BlockEvent(std::string_view name) override { events.emplace_back(name); }
    void BlockEvent(int value) override { events.push_back(std::to_string(value)); }
    void BlockEvent(std::string_view name, bool flag) override { events.push_back(fmt::format("{} {}", name, flag)); }
    void BlockEvent(std::string_view name, int value) override { events.push_back(fmt::format("{} {}", name, value)); }
    void BlockEvent(BaseExtBlock&) override { events.emplace_back("record"); }
    void PlayAnim(BlockAnimState animation) override { events.push_back("anim " + EnumName(animation)); }
    void SetVisible(bool shown) override { visible = shown; }

    Lines events;
    bool visible = true;
};

} // namespace

// Every piece made here is a RecordingBlock, which TakeEvents and IsVisible rely on when they
// cast.
void RecordingBoard::CreateBlock(int x, int y, int) {
    SetBlock(x, y, std::make_shared<RecordingBlock>(*this));
}

bool RecordingBoard::CalAndEatMatchResult(Position position) {
    return EatMatchResult(position)->matched;
}

// The bomb is looked up after the match has been eaten, at the cell the result names. Without a
// new bomb the answer is null.
BlockPtr RecordingBoard::EatMatchResultReturnBomb(Position position) {
    const PooledMatch result = EatMatchResult(position);
    return result->genBomb ? GetBlock(result->posToGenSpecial) : nullptr;
}

// The line is written even when the kind is no target of the level. Only a target lowers its
// remaining count and returns true.
bool RecordingBoard::AddCollect(int x, int y, TBlockColor flyColor, TBlockColor collectColor) {
    const std::string flight = flyColor == collectColor ? "" : EnumName(flyColor) + ">";
    collected.push_back(flight + EnumName(collectColor) + " " + Text({x, y}));
    const int target = GetCollectIndex(collectColor);
    if (target >= 0)
        --runtimeStageData->restCollectTarget.at(target);
    return target >= 0;
}

engine::NodeHandle RecordingBoard::AddParticle(EMatch3Effect effect, Position pos) {
    return AddParticle(effect, std::string(), pos);
}

engine::NodeHandle RecordingBoard::AddParticle(EMatch3Effect effect, int num, Position pos) {
    return AddParticle(effect, std::to_string(num), pos);
}

// The other overloads end up here. A variant of 2 is joined straight to the effect's name, and no
// node is created, so the returned handle is empty.
engine::NodeHandle RecordingBoard::AddParticle(EMatch3Effect effect, const std::string& num, Position pos) {
    particles.push_back(EnumName(effect) + num + " " + Text(pos));
    return {};
}

// Only the area's position is recorded; its size does not show in the line.
engine::NodeHandle RecordingBoard::AddParticle(EMatch3Effect effect, const Area& area) {
    return AddParticle(effect, area.pos);
}

engine::NodeHandle RecordingBoard::AddCustomeEffect(EMatch3Effect e, const Area& area) {
    return AddParticle(e, area.pos);
}

// The callback is kept, not called: whatever should follow the landing waits until the test runs
// it from `landings`, where the callbacks stand in call order.
void RecordingBoard::GameAreaToGameArea(TBlockColor color, const Area& from, Position to,
                                        std::function<void(int)> flyEndCallback) {
    calls.push_back(fmt::format("GameAreaToGameArea {} {} {}", EnumName(color), Text(from.pos), Text(to)));
    landings.push_back(std::move(flyEndCallback));
}

void RecordingBoard::EatEatAColor2(TBlockColor, Position startPos, Position toPos) {
    calls.push_back(fmt::format("EatEatAColor2 {} {}", Text(startPos), Text(toPos)));
}

void RecordingBoard::EatEatAColor_Normal(TBlockColor color, Position startPos) {
    calls.push_back(fmt::format("EatEatAColor_Normal {} {}", EnumName(color), Text(startPos)));
}

void RecordingBoard::EatEatAColor_Plane(TBlockColor color, Position startPos) {
    calls.push_back(fmt::format("EatEatAColor_Plane {} {}", EnumName(color), Text(startPos)));
}

void RecordingBoard::ProcessBottle(Position pos, TBlockColor color, TDirection dir) {
    calls.push_back(fmt::format("ProcessBottle {} {} {}", EnumName(color), Text(pos), EnumName(dir)));
}

void RecordingBoard::HitBigChocolate(Position pos, const BlockPtr&) {
    calls.push_back("HitBigChocolate " + Text(pos));
}

void RecordingBoard::HitBlockStep(Position p) {
    calls.push_back("HitBlockStep " + Text(p));
}

void RecordingBoard::HitCollectBlockCollect(Position from, Position to) {
    calls.push_back(fmt::format("HitCollectBlockCollect {} {}", Text(from), Text(to)));
}

// The context is a member with its own initializer, so the fake is already installed when this
// body runs.
BoardTest::BoardTest() {
    core::GlobalVars::Instance().UseSFX = true;
    NewLevel();
    // The symbols rely on the kinds being numbered in sequence: with i = 5, '6' stands for the
    // sixth plain piece and 'f' for its plane.
    for (char i = 0; i < PlainColorCount; ++i) {
        Define(static_cast<char>('1' + i), TBlockColor::Block1 + i);
        Define(static_cast<char>('a' + i), TBlockColor::Plane1 + i);
    }
    for (int i = 0; i <= TBlockColor::Bomb4 - TBlockColor::Bomb1; ++i)
        Define(static_cast<char>('A' + i), TBlockColor::Bomb1 + i);
    Define('*', TBlockColor::EatAColor);
    Define('@', TBlockColor::MatchBomb);
}

// The characters added with Define stay, so the cases of a table can share them.
void BoardTest::NewLevel() {
    level = StageData();
    level.ColorCount = PlainColorCount;
    level.StepLimit = 20;
}

void BoardTest::Define(char symbol, TBlockColor kind, int hp) {
    m_legend[symbol] = {TSpecialBlock::Normal, kind, hp};
}

// Row 0 of the text is y = 0. A hole gets no flag at all, which is how SymbolAt later tells it
// from an empty cell. A '?' gets a flag but no piece, and a character that was never defined
// throws.
void BoardTest::Draw(const Rows& rows) {
    for (int y = 0; y < engine::Count(rows); ++y) {
        for (int x = 0; x < engine::Count(rows[y]); ++x) {
            const char symbol = rows[y][x];
            if (symbol == '#')
                continue;
            level.AddFlag(x, y, symbol == '.' ? GridFlag::NotGenerateCap : GridFlag::GenerateCap);
            if (symbol != '.' && symbol != '?')
                level.AddStaticBlock(Position(x, y).ToInt(), m_legend.at(symbol));
        }
    }
}

// The preprocessing works on a copy, so `level` stays as the test wrote it and can be changed and
// started again.
void BoardTest::PublishLevel() {
    StageData packed = level;
    packed.SavePreProcess();
    context.SetLevelText(packed.ToJson().dump());
}

// The text has to be published before Create, which reads it from the context.
void BoardTest::Start() {
    PublishLevel();
    logic = Match3Logic::Create<RecordingBoard>();
    logic->SetGameFlow(TGameFlow::EGameState_Playing);
}

void BoardTest::Start(const Rows& rows) {
    Draw(rows);
    Start();
}

// Both ends are inclusive and counting starts at 0, so a BlockXEnd of 4 gives rows of five
// characters and indices in the picture equal board coordinates.
Rows BoardTest::Picture() const {
    Rows rows(logic->blockArea->BlockYEnd + 1);
    for (int y = 0; y < engine::Count(rows); ++y) {
        for (int x = 0; x <= logic->blockArea->BlockXEnd; ++x)
            rows[y] += SymbolAt({x, y});
    }
    return rows;
}

char BoardTest::SymbolAt(Position cell) const {
    const BlockPtr block = logic->GetBlock(cell);
    if (!block)
        return logic->PlayingStageData->GridData[cell] == 0 ? '#' : '.';
    if (block->IsEating())
        return 'x';
    // Only the kind is compared, not the hit points. If two characters share a kind, the one with
    // the lower character code is shown.
    for (const auto& [symbol, piece] : m_legend) {
        if (piece.BlockColor == block->color)
            return symbol;
    }
    return '%';
}

LogicBlock& BoardTest::At(int x, int y) const {
    return engine::Require(logic->m_blocks(x, y));
}

void BoardTest::Run(float seconds) {
    // Rounding keeps a float error from dropping a frame: 0.5 s gives 30 frames.
    for (long frame = std::lround(seconds / FrameTime); frame > 0; --frame)
        logic->OnUpdate(FrameTime);
}

bool BoardTest::Swap(Position a, Position b) {
    // ProcessExchange takes no arguments, so the pair is stored before it runs.
    logic->m_selectedPos = {a, b};
    logic->ExchangeBlock(a, b);
    const bool accepted = logic->ProcessExchange();
    if (!accepted)
        logic->ExchangeBlock(a, b);
    return accepted;
}

void BoardTest::RemoveEaten() {
    for (Position cell : AllCells) {
        if (logic->m_blocks[cell] && logic->m_blocks[cell]->IsEating())
            logic->MakeSpriteFree(cell);
    }
}

Lines BoardTest::TakeSounds() {
    // The update comes first, so that sounds it passes on to the context are in the list being
    // taken.
    GameSound::Update();
    return std::exchange(context.sounds, {});
}

// Reading empties the piece's log, although the method is const. A piece that is not a
// RecordingBlock makes the cast throw.
Lines BoardTest::TakeEvents(int x, int y) const {
    return std::exchange(dynamic_cast<RecordingBlock&>(At(x, y)).events, {});
}

bool BoardTest::IsVisible(int x, int y) const {
    return dynamic_cast<RecordingBlock&>(At(x, y)).visible;
}

} // namespace test
