#pragma once

#include "board/model/Position.h"
#include "engine/util/Enum.h"
#include "engine/util/Json.h"
#include "engine/util/Math.h"

#include <string>
#include <vector>

namespace levelui {

// Where a tutorial script runs: on the board, on the map and the windows opened from it, or in the pre-level window
// when a booster unlocks.
NAMED_ENUM(FtueType, Game, Map, PreGameItem);

// How a step's dialog ends: with a continue button, or with an action on the screen.
NAMED_ENUM(DialogType, Text, Button);

// One step of a script. Fields that a file leaves out are zero, so an omitted cell is the real cell (0, 0); scripts
// write -999999 for no cell.
struct FtueItem {
    int moveStep = 0;
    // Localization keys, one page each, joined by "@".
    std::string dialog;
    int dialogPos = 0;
    int dialogX = 0;
    int dialogY = 0;
    board::Position from;
    board::Position to;
    std::string pointToGameObject;
    engine::Vec3 pointArea{0};
    engine::Vec3 pointAreaPos{0};
    engine::Vec3 point{0};
    bool lockEvent = false;
    std::string triggerWindow;
    std::vector<board::Position> highlightArea;
    int highlightType = 0;
    int windowAction = 0;
    bool displayPoint = false;
    int arrivedStage = 0;
    DialogType dialogType = DialogType::Text;
    float delyTime = 0;
    bool pointInvert = false;
    // A map step that speaks of a building brings it into view first: the building's name, or empty.
    std::string showBuilding;
};

using FtueItems = std::vector<const FtueItem*>;

// One tutorial script, as its file "Ftue_" + name holds it, with the state of its run.
struct FtueProgress {
    bool finished = false;
    // Runs only while logged in, or offline.
    bool checkNet = false;
    int triggerStage = 0;
    FtueType ftueType = FtueType::Game;
    std::vector<FtueItem> ftueItems;

    // In file order, the steps shown once that many moves have been made.
    FtueItems GetGameFtue(int step) const;
    FtueItems GetWindowFtue(const std::string& windowname, int windowOpt) const;
    // The item is the last step of the whole script.
    bool IsEndFtue(const FtueItem* item) const;
};

void from_json(const engine::Json& json, FtueItem& item);
void from_json(const engine::Json& json, FtueProgress& progress);

} // namespace levelui
