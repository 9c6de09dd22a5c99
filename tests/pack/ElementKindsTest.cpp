// The element kinds that the assets' code imports come from the game's own families.
#include "pack/sources/ElementKinds.h"

#include "pack/sources/Jsonnet.h"
#include "pack/sources/SourceTree.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace testing;
using Json = nlohmann::json;

TEST(ElementKinds, NameEveryKindInNumberOrderAndTheEditorsTools) {
    const pack::SourceTree sources(test::SourcePath("assets"));
    pack::SourceReader imports(sources);
    const Json kinds = Json::parse(
        pack::EvaluateJsonnet({"devtools/check.jsonnet", "local k = import '<element kinds>'; k"}, imports));
    ASSERT_EQ(kinds["names"].size(), 192U);
    EXPECT_EQ(kinds["names"][130], "Pizza");
    EXPECT_EQ(kinds["names"][191], "BubbleCoverCollect");
    // The first page holds single kinds, and only one member of a large piece: its main one.
    EXPECT_THAT(kinds["kindTools"],
                AllOf(Contains("Block6"), Contains("Pizza"), Contains("BigChocolateV"), Not(Contains("PizzaEmpty"))));
    EXPECT_EQ(kinds["kindTools"].front(), "None");
    EXPECT_EQ(kinds["specialTools"], Json::parse(R"(["Plane1", "Bottle1", "HardBlock1", "Randbox1", "HoneyCreator1",
        "Flower1", "PlaneFactory1", "Key1", "FoldingPaper1", "PuzzlePiece1", "CatPawCandy", "JamJar1"])"));
}

} // namespace
