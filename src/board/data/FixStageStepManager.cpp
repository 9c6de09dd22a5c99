/*
 * Reads three text assets into memory and answers step and hard-level queries from them. Both
 * queries load the data on first use, and ReadTable turns a failed read into an empty table, so
 * one bad file doesn't spoil the others.
 */
#include "board/data/FixStageStepManager.h"

#include "core/Ports.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"

#include <nlohmann/json.hpp>

namespace board {

namespace {

// What `parse` makes of a text asset; an empty table when that is missing or malformed.
template <class Table>
Table ReadTable(const std::string& name, Table (*parse)(std::string_view)) {
    try {
        // A missing text is logged here and a parser's exception below; both paths end at the
        // empty table.
        if (const std::optional<std::string> text = core::BundleTexts::Get().Find(name, false))
            return parse(engine::StripByteOrderMark(*text));
        core::Debug::LogErrorFormat("{}.txt is missing", name);
    } catch (const std::exception& error) {
        core::Debug::LogErrorFormat("Cannot read {}.txt: {}", name, error.what());
    }
    return {};
}

std::map<int, int> ParseSteps(std::string_view text) {
    const engine::Json document = engine::Json::parse(text);
    std::map<int, int> steps;
    // A missing field counts as 0. For a repeated stage emplace keeps the first entry: steps 20
    // and then 25 for stage 5 leave 20.
    for (const engine::Json& entry : document.at("StageSteps"))
        steps.emplace(entry.value("stage", 0), entry.value("step", 0));
    return steps;
}

std::vector<int> ParseHardLevels(std::string_view text) {
    return core::CapsConfig::ParseStringToIntArray(engine::Trim(text));
}

} // namespace

FixStageStepManager& FixStageStepManager::Instance() {
    return engine::Singletons::Get<FixStageStepManager>();
}

void FixStageStepManager::LoadData() {
    // Tables that came out empty aren't read again by later queries; only a direct call of
    // LoadData rereads them.
    hasLoadData = true;
    m_stageStepData = ReadTable("StageStepConfig", ParseSteps);
    m_stageStepData_B = ReadTable("StageStepConfig_B", ParseSteps);
    m_hardLevels = ReadTable("HardLevels", ParseHardLevels);
}

int FixStageStepManager::GetFixStageStep(int stage) {
    if (!hasLoadData)
        LoadData();
    // Table B needs both the player's group and a B variant of the level. A stage absent from the
    // chosen table gives 0, without a look at the other one.
    const bool groupB = core::LocalUser::Current().ABTest == 1 && core::Util::HasLevel_B(stage);
    const StageSteps& steps = groupB ? m_stageStepData_B : m_stageStepData;
    const auto found = steps.find(stage);
    return found == steps.end() ? 0 : found->second;
}

const std::vector<int>& FixStageStepManager::GetHardLevel() {
    FixStageStepManager& manager = Instance();
    if (!manager.hasLoadData)
        manager.LoadData();
    return manager.m_hardLevels;
}

} // namespace board
