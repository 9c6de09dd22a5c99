#include "level/scene/LevelAhead.h"

#include "content/GameBundleManager.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace level {
namespace {

class LevelAheadTest : public test::EngineTest {
protected:
    LevelAheadTest() { content::GameBundleManager::LoadPackagedBundles(); }
};

// What is read while the curtain comes down is named as the level's build names it: a name that the package lacks
// would be read for nothing, and the build would parse its asset again.
TEST_F(LevelAheadTest, EveryReadNamesSomethingThePackageHas) {
    const std::vector<LevelAhead::Read> reads = LevelAhead::Reads();
    ASSERT_FALSE(reads.empty());
    for (const LevelAhead::Read& read : reads) {
        if (read.kind == LevelAhead::Read::Kind::Template)
            EXPECT_TRUE(content::GameBundleManager::GetGameObject(read.name, false)) << read.name;
        else
            EXPECT_TRUE(content::GameBundleManager::LoadAtlas(read.name)) << read.name;
    }
}

} // namespace
} // namespace level
