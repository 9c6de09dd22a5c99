#include "app/Launch.h"
#include "app/QuesselApplication.h"
#include "app/states/GameState.h"
#include "app/states/MapState.h"
#include "content/atlases/ArrivalPictures.h"
#include "core/GlobalVars.h"
#include "engine/assets/PackageResolver.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFilters.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Checked.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PointerRouter.h"
#include "map/scene/MapGlobal.h"
#include "support/EngineTest.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace app {
namespace {

using namespace engine;

// The whole game, from its start, on a small screen so that every frame can be looked at.
class ArrivalInTownTest : public test::EngineTest, public testing::WithParamInterface<double> {
protected:
    ArrivalInTownTest() {
        options.size = {320, 180};
        Relaunch();
        // A player past the prologue, whose town comes up bare.
        Preferences::SetInt("NewPlayerFinished", 1);
        Preferences::SetInt("MissionProgress", 1002);
        Preferences::SetString("ParrotName", "Pip");
        Launch();
    }

    static bool TownLoaded() {
        const QuesselApplication* application = QuesselApplication::Find();
        return application && application->LoadingFinished && application->CurStateEnum() == StateEnum::Map;
    }

    // The mean of the colour channels of all pixels, from 0 to 1.
    static double Brightness(const Bitmap& picture) {
        double sum = 0;
        for (size_t i = 0; i < picture.Bytes().size(); i += Bitmap::BytesPerPixel)
            sum += picture.Bytes()[i] + picture.Bytes()[i + 1] + picture.Bytes()[i + 2];
        return sum / (3 * 255.0 * picture.Width() * picture.Height());
    }

    // How far two pictures are apart, on the same scale.
    static double Change(const Bitmap& from, const Bitmap& to) {
        double sum = 0;
        for (size_t i = 0; i < from.Bytes().size(); i += Bitmap::BytesPerPixel) {
            for (size_t channel = 0; channel < 3; ++channel)
                sum += std::abs(from.Bytes()[i + channel] - to.Bytes()[i + channel]);
        }
        return sum / (3 * 255.0 * from.Width() * from.Height());
    }
};

// The login fades out over the town's loading screen, which looks like its own backdrop, and the town replaces that
// screen once the login has gone: no frame cuts from the login to the bare screen, none is blacked out, and the town
// never shows under the fading login. Frames come at the game's pace, and as quickly as a window runs them while the
// town loads, when the load can end before the login's fade.
TEST_P(ArrivalInTownTest, TheLoginFadesOutOverTheLoadingScreenAndTheTownComesOnceItHasGone) {
    ASSERT_TRUE(RunUntil([] { return Scene::Find("UILogin") != nullptr; }));
    RunSeconds(3);
    const Bitmap login = Graphics::Screenshot();
    // Each frame of the fade changes the picture by about a fiftieth; the bare screen cut in for it by a sixth.
    constexpr double MostChangeOfAFade = 0.06;

    const double pace = GetParam();
    Scene::Find("UILogin")->FindDeep<Button>("LoginBtn")->Click();
    Bitmap last = login;
    for (int frame = 1; !TownLoaded() || Scene::Find("UILoadMap"); ++frame) {
        ASSERT_LT(frame, 2000) << "the town did not come";
        runtime->Frame(pace);
        const Bitmap shown = Graphics::Screenshot();
        const bool leaving = Scene::Find("UILogin") != nullptr;
        const bool covered = Scene::Find("UILoadMap") != nullptr;
        EXPECT_GT(Brightness(shown), Brightness(login) / 2) << "frame " << frame << " is darkened";
        if (leaving) {
            EXPECT_TRUE(covered) << "frame " << frame << " shows the town under the login";
            EXPECT_LT(Change(last, shown), MostChangeOfAFade) << "frame " << frame << " cuts away from the login";
        }
        last = shown;
    }
}

// What the loading screen shows between the login's fade and the town: its hint and its bar, on the screen rather than
// pinned to the edges of a screen twice as large.
TEST_F(ArrivalInTownTest, TheLoadingScreenShowsItsHintAndItsBar) {
    ASSERT_TRUE(RunUntil([] { return Scene::Find("UILogin") != nullptr; }));
    RunSeconds(3);
    Scene::Find("UILogin")->FindDeep<Button>("LoginBtn")->Click();
    ASSERT_TRUE(RunUntil([] { return Scene::Find("UILoadMap") != nullptr; }));
    const NodeHandle screen = Scene::Find("UILoadMap");
    ASSERT_TRUE(screen);
    // The backdrop stands in the middle of the screen.
    const std::optional<Vec2> middle = PointerRouter::ScreenPointOf(*screen->FindDeep("Street"));
    ASSERT_TRUE(middle);
    for (const char* part : {"Hint", "Bar"}) {
        const std::optional<Vec2> point = PointerRouter::ScreenPointOf(*screen->FindDeep(part));
        ASSERT_TRUE(point) << part;
        EXPECT_LT(std::abs(point->x - middle->x), middle->x) << part;
        EXPECT_LT(std::abs(point->y - middle->y), middle->y) << part;
        EXPECT_GT(std::abs(point->y - middle->y), middle->y / 2) << part << " is not near an edge";
    }
}

// The same game in a window, whose pictures are decoded and uploaded as a player's are.
class ArrivalInTownWindowTest : public test::EngineTest {
protected:
    ArrivalInTownWindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.display = Display::Window;
        options.size = {480, 270};
        options.lockstep = false;
        Relaunch();
        Preferences::SetInt("NewPlayerFinished", 1);
        Preferences::SetInt("MissionProgress", 1002);
        Preferences::SetString("ParrotName", "Pip");
        // Only the pictures matter here; sounds decoded on the side under a loaded machine have failed to decode.
        Preferences::SetInt("Music", 0);
        Preferences::SetInt("SFX", 0);
        Launch();
    }

    bool RunPacedUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3000; ++frame) {
            if (done())
                return true;
            runtime->PacedFrame();
        }
        return done();
    }
};

// The town's HUD draws from pages that the login drew too, and comes in only once the loading screen has gone: a
// release while the screen covers everything judges by frames that show the screen alone. Those pages are uploaded
// again by the time the screen goes, and stay so, rather than be decoded again for the town's first frames.
TEST_F(ArrivalInTownWindowTest, PagesThatTheLoginAndTheHudShareAreThereWhenTheTownComes) {
    // Play is tapped as soon as the login has been drawn, while the town's pictures are still coming in behind it.
    std::set<std::shared_ptr<Texture>> pages;
    const auto drawnByTheLogin = [&pages] {
        const std::shared_ptr<SpriteAtlas> theme = PackageResolver::TryFind<SpriteAtlas>("Theme");
        if (!theme || !Scene::Find("UILogin"))
            return false;
        for (const auto& [name, sprite] : theme->Sprites()) {
            if (sprite && sprite->GetTexture() && Graphics::HasDrawn(*sprite->GetTexture()))
                pages.insert(sprite->GetTexture());
        }
        return !pages.empty();
    };
    ASSERT_TRUE(RunPacedUntil(drawnByTheLogin));
    const GlDevice& device = Singletons::Get<GlDevice>();

    Scene::Find("UILogin")->FindDeep<Button>("LoginBtn")->Click();
    ASSERT_TRUE(RunPacedUntil([] {
        const QuesselApplication* application = QuesselApplication::Find();
        return application && application->LoadingFinished && !Scene::Find("UILoadMap");
    }));
    std::map<const Texture*, int> missing;
    for (int frame = 0; frame < 30; ++frame) {
        for (const std::shared_ptr<Texture>& page : pages)
            missing[page.get()] += device.HoldsPicture(*page) ? 0 : 1;
        runtime->PacedFrame();
    }
    int drawnByTheTown = 0;
    for (const std::shared_ptr<Texture>& page : pages) {
        if (!device.HasDrawn(*page))
            continue;
        ++drawnByTheTown;
        EXPECT_EQ(missing[page.get()], 0) << "a page of " << page->Width() << "x" << page->Height();
    }
    EXPECT_GT(drawnByTheTown, 0);
}

// Entered from a window that blurs the town, or as a story enters it, with the town as it stands.
class TheWayBackTest : public ArrivalInTownWindowTest, public testing::WithParamInterface<bool> {};

// The way back from a level asks again, under its curtain, for the pages that the town gave back for the level: they
// are in by the frame that shows the town again, rather than asked for by it and decoded all at once while it waits.
TEST_P(TheWayBackTest, HasTheTownsPagesInBeforeTheTownIsShownAgain) {
    // The login takes its tap once it has been drawn.
    ASSERT_TRUE(RunPacedUntil([] {
        const std::shared_ptr<SpriteAtlas> theme = PackageResolver::TryFind<SpriteAtlas>("Theme");
        return theme && Scene::Find("UILogin") &&
               std::ranges::any_of(theme->Pages(), [](const Texture* page) { return Graphics::HasDrawn(*page); });
    }));
    Scene::Find("UILogin")->FindDeep<Button>("LoginBtn")->Click();
    ASSERT_TRUE(RunPacedUntil([] {
        const QuesselApplication* application = QuesselApplication::Find();
        return application && application->LoadingFinished && !Scene::Find("UILoadMap");
    }));
    for (int frame = 0; frame < 30; ++frame)
        runtime->PacedFrame();
    // What the town's sprites have drawn.
    std::set<std::shared_ptr<const Texture>> pages;
    const NodeHandle town = map::MapGlobal::Instance().mapRoot->Parent();
    ASSERT_TRUE(town);
    for (const Handle<SpriteRenderer>& renderer : town->GetAllInChildren<SpriteRenderer>()) {
        const std::shared_ptr<Sprite>& sprite = renderer->GetSprite();
        if (sprite && sprite->GetTexture() && Graphics::HasDrawn(*sprite->GetTexture()))
            pages.insert(sprite->GetTexture());
    }
    ASSERT_FALSE(pages.empty());
    const GlDevice& device = Singletons::Get<GlDevice>();

    // As from the pre-level window, which blurs the town: the town is held still under the curtain and gives back its
    // pages once the still has been drawn. Without it, they go with the release on the way in.
    if (GetParam()) {
        ui::UIMessageBox::ShowConfirm("Loading");
        for (int frame = 0; frame < 60; ++frame)
            runtime->PacedFrame();
    } else {
        // No window is left over the town, nor its blur behind them.
        ui::UIManager::Instance().ReleaseAll();
        if (const Handle<BlurFilter> blur = map::MapGlobal::Instance().MapCamera->Owner().Get<BlurFilter>())
            blur->SetEnabled(false);
    }
    core::GlobalVars::Instance().CurStageNum = 1;
    MapState::Instance().GotoGame();
    ASSERT_TRUE(RunPacedUntil([] {
        const QuesselApplication* application = QuesselApplication::Find();
        return application->CurStateEnum() == StateEnum::Game && !Scene::Find("UILoadingGame");
    }));
    for (const auto& page : pages)
        ASSERT_FALSE(device.HoldsPicture(*page)) << "kept through the level";

    GameState::Instance().BackToMap();
    ASSERT_FALSE(town->IsActiveInHierarchy());
    ASSERT_TRUE(RunPacedUntil([&] { return town->IsActiveInHierarchy(); })) << "the town did not come back";
    for (const auto& page : pages)
        EXPECT_TRUE(device.HoldsPicture(*page)) << page->Name() << ", " << page->Width() << "x" << page->Height();
}

INSTANTIATE_TEST_SUITE_P(Entries, TheWayBackTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Blurred" : "Story"; });

// The window that opens on arrival draws large pictures from its first frames: it opens once they are in, rather than
// hold the town's frames back for them, unless they have kept it waiting for a second.
TEST_F(ArrivalInTownWindowTest, TheWindowThatOpensOnArrivalWaitsForItsPictures) {
    ASSERT_TRUE(RunPacedUntil([] {
        const std::shared_ptr<SpriteAtlas> theme = PackageResolver::TryFind<SpriteAtlas>("Theme");
        return theme && Scene::Find("UILogin") &&
               std::ranges::any_of(theme->Pages(), [](const Texture* page) { return Graphics::HasDrawn(*page); });
    }));
    Scene::Find("UILogin")->FindDeep<Button>("LoginBtn")->Click();
    // The atlases that the welcome window draws, which only the windows that open on arrival draw.
    const auto windowsPages = [] {
        std::vector<const Texture*> pages;
        for (const char* name : {"UIGiftBag", "UIProps"}) {
            if (const std::shared_ptr<SpriteAtlas> atlas = PackageResolver::TryFind<SpriteAtlas>(name))
                std::ranges::copy(atlas->Pages(), std::back_inserter(pages));
        }
        return pages;
    };
    const GlDevice& device = Singletons::Get<GlDevice>();
    // What the check that opened the window found: the state that the frame before it left.
    bool onTheirWay = false;
    std::vector<const Texture*> notIn;
    std::optional<std::chrono::steady_clock::time_point> checkedSince;
    ASSERT_TRUE(RunPacedUntil([&] {
        if (ui::UIManager::Instance().HasUI())
            return true;
        onTheirWay = content::ArrivalPictures::WindowsOnTheirWay();
        notIn.clear();
        std::ranges::copy_if(windowsPages(), std::back_inserter(notIn),
                             [&](const Texture* page) { return !device.HoldsPicture(*page); });
        if (!checkedSince && core::GlobalVars::Instance().CurAppFlow() == core::TAppFlow::Map) {
            checkedSince = std::chrono::steady_clock::now();
            // However quickly this machine decoded them, they are on their way again as the checks begin.
            std::vector<std::shared_ptr<const Texture>> again;
            for (const Texture* page : windowsPages()) {
                Graphics::GiveBackUndrawn(*page);
                again.push_back(page->shared_from_this());
            }
            Graphics::PrepareForLaterInTurn(std::move(again));
            onTheirWay = content::ArrivalPictures::WindowsOnTheirWay();
        }
        return false;
    })) << "no window opened on arrival";
    ASSERT_TRUE(checkedSince);
    ASSERT_EQ(ui::UIManager::Instance().GetTop()->GetName(), "UIDailyRewardOPen");
    if (std::chrono::steady_clock::now() - *checkedSince > std::chrono::milliseconds(900))
        GTEST_SKIP() << "the pictures took over a second, and the window opened without them";
    EXPECT_FALSE(onTheirWay);
    EXPECT_FALSE(windowsPages().empty());
    for (const Texture* page : notIn)
        ADD_FAILURE() << "a page of " << page->Width() << "x" << page->Height() << " was not in as the window opened";
}

INSTANTIATE_TEST_SUITE_P(Paces, ArrivalInTownTest, testing::Values(Runtime::FrameSeconds, Runtime::FrameSeconds / 4),
                         [](const testing::TestParamInfo<double>& info) {
                             return info.index == 0 ? "AtTheGamesPace" : "RunAhead";
                         });

} // namespace
} // namespace app
