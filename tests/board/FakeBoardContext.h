#pragma once

#include "board/BoardContext.h"
#include "board/energy/GameEnergyLevel.h"
#include "core/GlobalVars.h"
#include "core/Ports.h"
#include "core/config/CapsConfig.h"

#include <map>

namespace test {

// The rest of the game as the board sees it, with answers that a test can set. It needs no test framework, so the
// benchmarks and fuzzers use it too.
class FakeBoardContext : public board::BoardContext {
public:
    using Files = std::map<std::string, std::string>;

    // Round numbers, apart from the shipped ones so that tuning the game breaks no test. A piece falls 10 cells a
    // second and slides 5. The bombs reach 1 and 2 cells along their row and column, then all of a 3 x 3, then 3 cells
    // right.
    static constexpr const char* GameConfig = "BlockWidth 100\nBlockHeight 100\n"
                                              "DropSpeed 10\nDropAccelarate 0\nSlideSpeed 5\nCreateBlockInterval 0.1\n"
                                              "EatTime 0.4\nEatAniTime 0.2\nMoveTime 0.2\nTableClothDelayTime 1.4\n"
                                              "BombEffectInterval 0.1\nBombEffectParam 1,1,1|1,1,1|1,1,1|1,1,1\n"
                                              "BombExplodeArea1 0,-1|1,0|0,1|-1,0\n"
                                              "BombExplodeArea2 0,-1|1,0|0,1|-1,0|0,-2|2,0|0,2|-2,0\n"
                                              "BombExplodeArea3 0,-1|1,0|0,1|-1,0|-1,-1|1,-1|1,1|-1,1\n"
                                              "BombExplodeArea4 1,0|2,0|3,0\n"
                                              "HoneyCreatorArea 0,-1|1,0|0,1|-1,0\n"
                                              "BombEnergy 100,200,300,400|150,250,350,450\nPlaneEnergy 50,75\n"
                                              "BombEnergyPlus 20\nBombEnergyExtraPlus 0,0,0\n";

    // Installs one, with the configuration above and empty tables. It lasts until the singletons are destroyed.
    static FakeBoardContext& Install() {
        auto owned = std::make_unique<FakeBoardContext>();
        FakeBoardContext& context = *owned;
        BoardContext::Install(std::move(owned));
        core::BundleTexts::Wire(context.m_bundle);
        core::DownloadedConfig::Wire(context.m_config);
        core::CapsConfig::Create(std::string(GameConfig));

        context.BundleTexts() = {{"StageStepConfig", R"({"StageSteps":[]})"},
                                 {"StageStepConfig_B", R"({"StageSteps":[]})"},
                                 {"HardLevels", ""}};
        context.ConfigTables() = {{"StageStep", ""}, {"BombEnergyGameFailPlus", ""}};
        return context;
    }

    // The one installed; it must be this kind.
    static FakeBoardContext& Installed() { return dynamic_cast<FakeBoardContext&>(board::BoardContext::Instance()); }

    // By the names under which they are authored, such as "Level12".
    Files& BundleTexts() { return m_bundle->files; }
    Files& ConfigTables() { return m_config->files; }

    // Makes this the file of the current level. Unless there are energy levels already, the level gets a neutral row.
    void SetLevelText(std::string text) {
        BundleTexts()[SegmentLevelName(CurStageNum())] = std::move(text);
        const auto [table, added] =
            ConfigTables().emplace(SegmentEnergyTable(), std::to_string(CurStageNum()) + " 0,0");
        board::GameEnergyLevel::Load();
        if (added)
            ConfigTables().erase(table);
    }

    void PlaySound(const std::string& name) override { sounds.push_back(name); }
    bool HasFtue() override { return tutorialRuns; }
    bool HasCurrentFtue() override { return hasTutorial; }
    int CurStageNum() override { return core::GlobalVars::Instance().CurStageNum; }
    bool IsChallengeStage(board::Challenge challenge) override { return challengeReductions.contains(challenge); }
    int GetReduceSteps(board::Challenge challenge) override { return challengeReductions.at(challenge); }
    int StepChangeGroup() override { return stepChangeGroup; }
    std::string SegmentLevelName(int levelNum) override { return "Level" + std::to_string(levelNum) + segmentSuffix; }
    std::string SegmentEnergyTable() override { return "GameEnergyLevel" + segmentSuffix; }

    void SetLevelVariant(bool tested, bool useB) override {
        isABTestLevel = tested;
        isUseBLevel = useB;
    }

    void RegisterLogic(std::weak_ptr<board::Match3Logic> logic) override { registered = std::move(logic); }
    void ClearPreGameItemCheck() override { ++preGameItemChecksCleared; }
    int NewSeed() override { return seed; }
    int AutoPlaySeed() override { return autoPlaySeed; }
    float RealTime() override { return realTime; }

    bool tutorialRuns = false;
    bool hasTutorial = false;
    // The challenges that are being played, with the moves that they take off.
    std::map<board::Challenge, int> challengeReductions;
    int stepChangeGroup = 0;
    std::string segmentSuffix;
    int seed = 1;
    int autoPlaySeed = 0;
    float realTime = 0;

    std::vector<std::string> sounds;
    bool isABTestLevel = false;
    bool isUseBLevel = false;
    std::weak_ptr<board::Match3Logic> registered;
    int preGameItemChecksCleared = 0;

private:
    static std::optional<std::string> Lookup(const Files& files, const std::string& name) {
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }

    struct Bundle : core::BundleTexts {
        std::optional<std::string> Find(const std::string& name, bool) override { return Lookup(files, name); }

        Files files;
    };

    struct Config : core::DownloadedConfig {
        std::optional<std::string> Find(const std::string& name) override { return Lookup(files, name); }

        Files files;
    };

    std::shared_ptr<Bundle> m_bundle = std::make_shared<Bundle>();
    std::shared_ptr<Config> m_config = std::make_shared<Config>();
};

} // namespace test
