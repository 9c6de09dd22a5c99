/*
 * Finds the text of a level, turns it into a checked StageData and saves edited levels. Loading
 * picks a file name, tries the loose files open to developers, then the regular level text, and
 * passes the result through Parse. Format errors found on the way leave as a StageDataError that
 * names the level. Choosing the name also records the level's test variant in BoardContext, so
 * GetStageFileName is more than a query.
 */
#include "board/BoardContext.h"
#include "board/data/StageData.h"
#include "board/data/StageJson.h"
#include "board/data/StageValidation.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/util/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace board {

namespace {

[[noreturn]] void Refuse(std::string_view name, std::string_view reason) {
    throw StageDataError(fmt::format("Cannot load {}: {}", name, reason));
}

std::optional<std::string> ReadLevelText(const std::string& name, int levelNum) {
    std::optional<std::string> text = StageData::LoadFileWindowsPlayer(name);
    // An empty file counts as absent, so the search goes on.
    if (text && !text->empty())
        return text;
    return core::Util::LoadLevelText(name, StageData::GetStageFileNameDefault(levelNum));
}

} // namespace

std::string StageData::GetStageFileNameDefault(int levelNum) {
    return "Level" + std::to_string(levelNum);
}

bool StageData::IsABTestLevel(int levelNum) {
    return core::Util::HasLevel_B(levelNum);
}

std::string StageData::GetStageFileName(int levelNum) {
    const bool tested = IsABTestLevel(levelNum);
    const bool useB = tested && core::LocalUser::Current().ABTest == 1;
    // Recorded for untested levels too, which clears what an earlier level left there.
    BoardContext::Instance().SetLevelVariant(tested, useB);
    if (!tested)
        return BoardContext::Instance().SegmentLevelName(levelNum);
    // Level 12 under test is "Level12_B" for users in group 1 and "Level12" for the others.
    return GetStageFileNameDefault(levelNum) + (useB ? "_B" : "");
}

std::optional<std::string> StageData::LoadFileWindowsPlayer(std::string_view fileName) {
    const bool developerBuild = core::Util::IsDeveloperBuild();
    // Without developer mode or a developer build, loose files are not looked at.
    if (!core::GlobalVars::Instance().DeveloperMode && !developerBuild)
        return std::nullopt;
    // What the level editor saved comes first, read afresh each time so that a save shows at the next start.
    if (developerBuild) {
        std::optional<std::string> saved =
            core::Util::LoadFileWindowsPlayer(core::Util::LevelSaveFolder() / fmt::format("{}.txt", fileName));
        if (saved && !saved->empty())
            return saved;
    }
    return core::Util::LoadFileWindowsPlayer(fmt::format("LevelData/{}.txt", fileName));
}

std::shared_ptr<StageData> StageData::LoadStageData(int levelNum) {
    const std::string name = GetStageFileName(levelNum);
    const std::optional<std::string> text = ReadLevelText(name, levelNum);
    if (!text)
        Refuse(name, "there is no such level");
    return LoadFromText(*text, name);
}

std::shared_ptr<StageData> StageData::LoadFromText(std::string_view text, std::string_view name) {
    auto stage = std::make_shared<StageData>(Parse(text, name));
    // The copy is made before Copy is assigned, so the level does not end up owning itself through
    // a cycle.
    stage->Copy = std::make_shared<StageData>(*stage);
    return stage;
}

StageData StageData::Parse(std::string_view text, std::string_view name) {
    try {
        StageData stage = ReadStageJson(text);
        // Validation comes before Init, so that Init works on values that have passed the checks.
        ValidateStage(stage);
        stage.Init();
        return stage;
    } catch (const engine::FormatError& error) {
        Refuse(name, error.what());
    }
}

std::optional<std::vector<CollectData>> StageData::LoadStageTarget(int levelNum) {
    const std::string name = GetStageFileName(levelNum);
    const std::string text = ReadLevelText(name, levelNum).value_or("");
    // Cuts the target list out of the text without parsing the whole level. If the key is missing,
    // npos runs through the following searches and ends in nullopt, as it does for a level without
    // text. The first closing bracket ends the list because a target contains no list of its own.
    const size_t open = text.find('[', text.find("\"CollectTargets\""));
    const size_t close = text.find(']', open);
    if (close == std::string::npos)
        return std::nullopt;
    try {
        return ReadTargetsJson(std::string_view(text).substr(open, close - open + 1));
    } catch (const engine::FormatError& error) {
        Refuse(name, error.what());
    }
}

engine::Json StageData::ToJson() const {
    return WriteStageJson(*this);
}

void StageData::SaveStageData(int levelNum) {
    // Preparation and version stamps have to precede ToJson to reach the file; Init then runs
    // again, as after loading.
    SavePreProcess();
    DataVersion = StageVersion::DataVersion;
    Version = StageVersion::Version;
    core::Util::SaveLevelData(ToJson(), levelNum, false);
    Init();
    core::Debug::LogFormat("Level {} Saved", levelNum);
}

} // namespace board
