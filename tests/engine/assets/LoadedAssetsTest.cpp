#include "engine/assets/LoadedAssets.h"

#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LoadedAssetsTest : public test::EngineTest {
protected:
    LoadedAssetsTest() {
        const std::string first = R"({"name": "AheadFirst", "position": [1, 2, 3]})";
        const std::string second = R"({"name": "AheadSecond", "position": [4, 5, 6]})";
        const std::vector<BundleEntry> entries = {{"ahead/aheadfirst.prefab", "AheadFirst", Template::Kind, first},
                                                  {"ahead/aheadsecond.prefab", "AheadSecond", Template::Kind, second}};
        WriteFile(folder.Path() / "parts" / "ahead", BundleFile::Encode(entries));
        // Not a bundle: passed over.
        WriteFile(folder.Path() / "notes.txt", "nothing to decode");
    }

    std::shared_ptr<Template> Load(const std::string& name) {
        return Require(Bundle::Open(folder.Path() / "parts" / "ahead")).Load<Template>(name);
    }

    TemporaryFolder folder;
};

TEST_F(LoadedAssetsTest, WhatTheFirstRunDecodedIsDecodedAheadForEveryLaterRunAndTheRestAsEver) {
    std::vector<std::pair<std::string, std::string>> watched;
    const auto watch = [&watched](std::string_view kind, const std::string& key) { watched.emplace_back(kind, key); };
    LoadedAssets::WatchDecodes(watch);
    ASSERT_TRUE(Load("AheadFirst"));
    // Shared within the run, so told once.
    ASSERT_TRUE(Load("AheadFirst"));
    LoadedAssets::WatchDecodes({});
    ASSERT_THAT(watched, ElementsAre(Pair("template", testing::HasSubstr("AheadFirst"))));

    LoadedAssets::DecodeAhead(folder.Path(), {watched[0].second});
    Relaunch();
    watched.clear();
    LoadedAssets::WatchDecodes(watch);
    const std::shared_ptr<Template> first = Load("AheadFirst");
    const std::shared_ptr<Template> second = Load("AheadSecond");
    Relaunch();
    EXPECT_EQ(Load("AheadFirst"), first);
    EXPECT_NE(Load("AheadSecond"), second);
    LoadedAssets::WatchDecodes({});
    EXPECT_THAT(watched, ElementsAre(Pair("template", testing::HasSubstr("AheadSecond")),
                                     Pair("template", testing::HasSubstr("AheadSecond"))));
    EXPECT_EQ(first->Name(), "AheadFirst");
    EXPECT_EQ(first->Root().at("position"), Json({1, 2, 3}));
}

} // namespace
} // namespace engine
