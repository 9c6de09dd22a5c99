#include "level/scene/LevelAhead.h"

#include "content/GameBundleManager.h"
#include "engine/assets/LoadedAssets.h"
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

// The pre-level window has the board's atlases read aside: the load that follows takes that reading rather than read
// the atlas again, and reads nothing aside once it is loaded.
TEST_F(LevelAheadTest, AnAtlasReadAsideIsReadOnce) {
    int reads = 0;
    engine::LoadedAssets::WatchDecodes([&](std::string_view kind, const std::string& key) {
        reads += kind == engine::SpriteAtlas::Kind && key.find("Match3Atlas_GameElement") != std::string::npos;
    });
    content::GameBundleManager::ReadAtlasAside("Match3Atlas_GameElement");
    const std::shared_ptr<engine::SpriteAtlas> atlas = content::GameBundleManager::LoadAtlas("Match3Atlas_GameElement");
    ASSERT_TRUE(atlas);
    EXPECT_FALSE(atlas->Sprites().empty());
    content::GameBundleManager::ReadAtlasAside("Match3Atlas_GameElement");
    EXPECT_EQ(content::GameBundleManager::LoadAtlas("Match3Atlas_GameElement"), atlas);
    EXPECT_EQ(reads, 1);
    engine::LoadedAssets::WatchDecodes({});
}

} // namespace
} // namespace level
