/*
 * Builds a board from rows of text and drives the level's controller over it frame by frame. The
 * fixture's constructor prepares bundles, window roots and settings; a test may then change the
 * level and the legend, and Start packs both into a running game. Touches and frames go to that
 * game, whose overridden hooks record what happened. The destructor tears the game down and fails
 * the test on logged errors that were neither taken nor listed as known.
 */
#include "level/board_play/ControllerTest.h"

#include "board/data/StageRecords.h"
#include "board/model/GameSound.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/config/CapsConfig.h"
#include "core/config/CustomConfig.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "level/flights/FlyEffectManager.h"
#include "level/flights/Match3PlaneEffect.h"
#include "level/scene/BlockAreaGame.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

using namespace board;

namespace test {

namespace {

// As the start scene has them: the windows' root covers the screen.
constexpr std::string_view WindowRoots = R"({"children": [
    {"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "UGUIRootUI", "tag": "UGUIRootUI",
     "components": [{"type": "AnchoredRect"}, {"type": "Canvas", "camera": "Camera"}],
     "children": [{"name": "UIRoot", "components": [{"type": "AnchoredRect", "anchorMin": [0, 0],
                                                     "anchorMax": [1, 1], "size": [0, 0]}]},
                  {"name": "TipsRoot"}, {"name": "WaitingRoot"}]}]})";

} // namespace

// A colour that is no target gives a negative index and is refused. Otherwise the win check runs
// inside this call, so the game flow may have changed by the time the caller goes on.
bool ControlledLevel::AddCollect(int /*x*/, int /*y*/, TBlockColor /*flyColor*/, TBlockColor collectColor) {
    const int target = GetCollectIndex(collectColor);
    if (target < 0)
        return false;
    --runtimeStageData->restCollectTarget.at(target);
    CheckStageFinish();
    return true;
}

void ControlledLevel::EndGameFailed(TGameFailReason failReason) {
    Match3Game::EndGameFailed(failReason);
    fails.push_back(failReason);
}

void ControlledLevel::StepRewardEffect(Position pos) {
    rewarded.emplace_back(pos, timer1.MillisecondNow());
}

ControllerTest::ControllerTest() {
    core::GlobalVars::Instance().UseSFX = true;
    content::GameBundleManager::LoadPackagedBundles();
    // The board's root draws under the windows' camera, and the end of a won level waits for screen flights.
    engine::Scene::Load("Roots", engine::Template(nlohmann::ordered_json::parse(WindowRoots)));
    ui::UIManager::Create();
    level::FlyEffectManager::Create();
    // What the shipped configuration gives and the board's own test configuration leaves out.
    core::CustomConfig& custom = core::CustomConfig::Instance();
    // The swipe tests rely on this value: 19 units leave the piece where it is and 20 swap it.
    custom.MoveBlockPixel = 20;
    custom.CheckAvailableTimeInterval = 0.5f;
    custom.HelpAnimLoopInterval = 3;
    core::CapsConfig& caps = core::CapsConfig::Instance();
    caps.EffectResortTime = 0.45f;
    caps.EffectResortInterval = 0.015f;
    caps.EatAColorPlaneDelay = 0.1f;
    level.ColorCount = PlainColorCount;
    level.StepLimit = 20;
    for (char i = 0; i < PlainColorCount; ++i) {
        Define(static_cast<char>('1' + i), TBlockColor::Block1 + i);
        Define(static_cast<char>('a' + i), TBlockColor::Plane1 + i);
    }
    for (int i = 0; i <= TBlockColor::Bomb4 - TBlockColor::Bomb1; ++i)
        Define(static_cast<char>('A' + i), TBlockColor::Bomb1 + i);
    Define('*', TBlockColor::EatAColor);
}

ControllerTest::~ControllerTest() {
    // The game is still null if a test never called Start.
    if (game) {
        game->ClearLogic(false);
        game->ClearGame();
        game.reset();
    }
    // The energy meter's sparks, the link and the nest are drawn from templates that other parts of the level bring.
    static constexpr std::string_view missingElsewhere[] = {"match3effect_energyinair", "match3attractor_energyget",
                                                            "match3block_link", "match3block_nest",
                                                            "GameBlock.SetBlockPos error"};
    // A test that provokes an error has to take it before it ends, or it is reported here.
    for (const std::string& line : TakeErrors()) {
        const auto known = [&line](std::string_view name) { return line.find(name) != std::string::npos; };
        if (std::none_of(std::begin(missingElsewhere), std::end(missingElsewhere), known))
            ADD_FAILURE() << line;
    }
}

void ControllerTest::Define(char symbol, TBlockColor kind, int hp) {
    m_legend[symbol] = {TSpecialBlock::Normal, kind, hp};
}

// The index in the string is x, and the row is y. A hole gets no flag at all, '?' gets a flag but
// no piece, and a symbol missing from the legend makes at() throw.
void ControllerTest::Start(const Rows& rows) {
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
    // Packing works on a copy, so level keeps its plain form. Changes made to level after this no
    // longer reach the game.
    StageData packed = level;
    packed.SavePreProcess();
    context.SetLevelText(packed.ToJson().dump());
    game = Match3Logic::Create<ControlledLevel>();
    game->SetGameFlow(TGameFlow::EGameState_Playing);
    // Drops the sounds of the setup, so that a test hears just what it caused itself.
    TakeSounds();
}

void ControlledLevel::StartFlights() {
    if (m_planeEffect)
        m_planeEffect->UpdatePerFrame();
}

// The flights have to move before the rules of the same frame, as they do in the running level.
// Sounds go last, so that those the rules asked for are handed on in this frame.
void ControllerTest::Frame() {
    RunFrames(1);
    game->StartFlights();
    game->OnUpdate(FrameTime);
    GameSound::Update();
}

void ControllerTest::Run(float seconds) {
    // Rounds to whole frames, so 0.25 s is 15 frames even if the division falls just short of
    // that.
    for (long frame = std::lround(seconds / FrameTime); frame > 0; --frame)
        Frame();
}

TBlockColor ControllerTest::ColorAt(int x, int y) const {
    // The controller's own GetBlock returns the drawn piece, so the version of the rules is named
    // here.
    const BlockPtr block = game->Match3Logic::GetBlock(x, y);
    return block ? block->color : TBlockColor::None;
}

std::vector<std::string> ControllerTest::TakeSounds() {
    GameSound::Update();
    return std::exchange(context.sounds, {});
}

engine::Gesture ControllerTest::TouchAt(Position cell) {
    const engine::Vec3 screen = game->Geometry().GetBlockScreenPosition(cell);
    engine::Gesture touch;
    touch.position = {screen.x, screen.y};
    touch.startPosition = touch.position;
    game->OnTouchBegin(touch);
    return touch;
}

void ControllerTest::MoveBy(engine::Gesture& touch, engine::Vec2 delta) {
    // Counted from where the finger went down: -19 followed by -20 is a swipe of 20, not of 39.
    touch.position = touch.startPosition + delta;
    game->OnTouchMove(touch);
}

} // namespace test
