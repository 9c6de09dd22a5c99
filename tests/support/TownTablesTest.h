#pragma once

#include "core/Ports.h"
#include "core/base/DB.h"
#include "core/player/LocalUser.h"
#include "support/EngineTest.h"

#include <map>
#include <string>

namespace test {

// Tables handed to the game as if they had been downloaded.
struct DownloadedTables : core::DownloadedConfig {
    std::optional<std::string> Find(const std::string& name) override {
        const auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }

    std::map<std::string, std::string> texts;
};

// The town's mission and building tables as a test writes them, on an empty profile, for the buildings, missions,
// story, map and town window tests.
class TownTablesTest : public EngineTest {
protected:
    TownTablesTest() : tables(std::make_shared<DownloadedTables>()) {
        core::DownloadedConfig::Wire(tables);
        // Every table reads as empty until a test fills it.
        for (const char* name :
             {"Mission", "MissionStep", "MissionTest", "MissionMinorTest", "BuildingGroup", "BuildingExConfig"})
            tables->texts[name] = "";
    }

    void SetTable(const std::string& name, std::string text) { tables->texts[name] = std::move(text); }
    static core::LocalUser& Record() { return core::LocalUser::Current(); }

    std::shared_ptr<DownloadedTables> tables;
};

} // namespace test
