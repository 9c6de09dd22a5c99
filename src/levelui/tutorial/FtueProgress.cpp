/*
 * Turns the JSON of a tutorial script into steps and picks groups of them. Both from_json
 * functions read through Read, which fills in a fallback for a missing or null field. The groups
 * are pointers into ftueItems in file order, so they hold only while the script lives and that
 * vector is not changed.
 */
#include "levelui/tutorial/FtueProgress.h"

#include <nlohmann/json.hpp>

namespace levelui {

using engine::Json;

namespace {

template <class T>
T Read(const Json& json, const char* key, T fallback = T()) {
    // Missing and null are treated alike, but a value of the wrong kind is not: get throws on it.
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return fallback;
    return it->get<T>();
}

board::Position ReadCell(const Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_object())
        return {0, 0};
    return {Read<int>(*it, "x"), Read<int>(*it, "y")};
}

engine::Vec3 ReadVector(const Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_object())
        return engine::Vec3(0);
    return {Read<float>(*it, "x"), Read<float>(*it, "y"), Read<float>(*it, "z")};
}

} // namespace

void from_json(const Json& json, FtueItem& item) {
    item.moveStep = Read<int>(json, "moveStep");
    item.dialog = Read<std::string>(json, "dialog");
    item.dialogPos = Read<int>(json, "dialogPos");
    item.dialogX = Read<int>(json, "dialogX");
    item.dialogY = Read<int>(json, "dialogY");
    item.from = ReadCell(json, "from");
    item.to = ReadCell(json, "to");
    item.pointToGameObject = Read<std::string>(json, "pointToGameObject");
    item.pointArea = ReadVector(json, "pointArea");
    item.pointAreaPos = ReadVector(json, "pointAreaPos");
    item.point = ReadVector(json, "point");
    item.lockEvent = Read<bool>(json, "lockEvent");
    item.triggerWindow = Read<std::string>(json, "triggerWindow");
    // Cleared because the loop below appends; an item read into twice would otherwise keep its old
    // cells.
    item.highlightArea.clear();
    if (const auto area = json.find("highlightArea"); area != json.end() && area->is_array())
        for (const Json& cell : *area)
            item.highlightArea.emplace_back(Read<int>(cell, "x"), Read<int>(cell, "y"));
    item.highlightType = Read<int>(json, "highlightType");
    item.windowAction = Read<int>(json, "windowAction");
    item.displayPoint = Read<bool>(json, "displayPoint");
    item.arrivedStage = Read<int>(json, "arrivedStage");
    // Only 1 means a button; a missing field or another number gives Text.
    item.dialogType = Read<int>(json, "dialogType") == 1 ? DialogType::Button : DialogType::Text;
    item.delyTime = Read<float>(json, "delyTime");
    item.pointInvert = Read<bool>(json, "pointInvert");
    item.showBuilding = Read<std::string>(json, "showBuilding");
}

void from_json(const Json& json, FtueProgress& progress) {
    progress.finished = Read<bool>(json, "finished");
    progress.checkNet = Read<bool>(json, "checkNet");
    progress.triggerStage = Read<int>(json, "triggerStage");
    const int type = Read<int>(json, "ftueType");
    // 1 is Map and 2 is PreGameItem; a missing type or another number falls back to Game.
    progress.ftueType = type == 1 ? FtueType::Map : type == 2 ? FtueType::PreGameItem : FtueType::Game;
    progress.ftueItems = Read<std::vector<FtueItem>>(json, "ftueItems");
}

FtueItems FtueProgress::GetGameFtue(int step) const {
    FtueItems steps;
    for (const FtueItem& item : ftueItems)
        if (item.moveStep == step)
            steps.push_back(&item);
    return steps;
}

FtueItems FtueProgress::GetWindowFtue(const std::string& windowname, int windowOpt) const {
    FtueItems steps;
    for (const FtueItem& item : ftueItems)
        if (item.triggerWindow == windowname && item.windowAction == windowOpt)
            steps.push_back(&item);
    return steps;
}

// Compares addresses, not contents: the item must point into this script's own vector, and a copy
// of the last step gives false. So do null and a script with no steps.
bool FtueProgress::IsEndFtue(const FtueItem* item) const {
    return item && !ftueItems.empty() && item == &ftueItems.back();
}

} // namespace levelui
