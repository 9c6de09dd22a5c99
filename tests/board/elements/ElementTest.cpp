/*
 * Implements the helpers with which element tests set up a level, strike it and read the results.
 * Place, PlaceLarge and Target edit the level and therefore belong before Start; the others work
 * on the running board.
 */
#include "board/elements/ElementTest.h"

#include "board/elements/conveyor/Match3TransporterLogic.h"
#include "engine/util/Strings.h"

namespace test {

using namespace board;

namespace {

// The kinds that a line of RecordingBoard::collected names.
std::vector<TBlockColor> KindsIn(const std::string& line) {
    // The names before the first space are joined by '>': the first is the kind that flew, the
    // last the one it counted as. A single name serves as both, and an unknown name throws.
    std::vector<TBlockColor> kinds;
    for (const std::string& name : engine::Split(line.substr(0, line.find(' ')), '>'))
        kinds.push_back(engine::ParseEnum<TBlockColor>(name).value());
    return kinds;
}

} // namespace

ElementTest::ElementTest() {
    Draw(Rows(9, "........."));
    level.ColorCount = 5;
}

void ElementTest::Place(Position cell, TBlockColor kind, int hp) {
    level.AddStaticBlock(cell.ToInt(), {.BlockColor = kind, .Hp = hp});
}

void ElementTest::PlaceLarge(Position leftTop, const Area& shape, TBlockColor kind, TBlockColor empty, int hp) {
    // The left top cell alone carries the kind; the rest hold the filler, all with the same hp.
    for (const Position cell : shape.CellsAt(leftTop))
        Place(cell, cell == leftTop ? kind : empty, hp);
}

void ElementTest::Target(TBlockColor kind) {
    level.CollectTargets.push_back({kind, 99});
}

ElementTest::Kinds ElementTest::Collected() const {
    Kinds kinds;
    for (const std::string& line : logic->collected)
        kinds.push_back(KindsIn(line).back());
    return kinds;
}

ElementTest::Kinds ElementTest::Flown() const {
    Kinds kinds;
    for (const std::string& line : logic->collected)
        kinds.push_back(KindsIn(line).front());
    return kinds;
}

void ElementTest::Blast(Position cell) {
    // Without a fresh wave, an element already struck could ignore this hit.
    NewWave();
    logic->HitSpecialLayerOrBlock(cell, true, false, 0);
}

void ElementTest::MatchBeside(Position cell, TBlockColor color) {
    NewWave();
    // The match lies one column to the left, so 4,4 is struck from 3,4.
    logic->ClearThingsAround(cell.x - 1, cell.y, color);
}

void ElementTest::EndMove(ElementLogic& element) {
    element.OnDropEndStepChange();
    element.OnDelayProcess();
}

void ElementTest::MoveConveyors() {
    logic->m_transporterLogic->SetNeedMove();
    logic->m_transporterLogic->TryMove();
    logic->m_transporterLogic->Update(1);
}

void ElementTest::LandFlights() {
    for (auto* landings : {&flights.landings, &logic->landings}) {
        // The list is emptied before its callbacks run, so each runs once and a flight added to it
        // meanwhile waits for the next call.
        for (const auto& land : std::exchange(*landings, {}))
            land(0);
    }
}

} // namespace test
