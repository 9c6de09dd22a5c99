#include "level/scene/LevelAhead.h"

#include "content/GameBundleManager.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/util/Singletons.h"
#include "level/pieces/GameBlockPool.h"
#include "ui/widgets/UIAtlasRefCountManager.h"

#include <functional>
#include <utility>
#include <vector>

namespace level {

using content::GameBundleManager;

namespace {

// What the ahead has read, and the routine that reads it.
struct Ahead {
    std::vector<std::shared_ptr<const void>> held;
    std::vector<std::string> uiAtlases;
    engine::RoutineId reading{};
};

// An atlas that the level's first frame draws has its pictures decoded and uploaded ahead as well.
void Hold(Ahead& ahead, const std::shared_ptr<engine::SpriteAtlas>& atlas, bool drawnFirst) {
    if (!atlas)
        return;
    if (drawnFirst) {
        for (const auto& [name, sprite] : atlas->Sprites()) {
            if (sprite && sprite->GetTexture())
                engine::Graphics::PrepareAhead(*sprite->GetTexture());
        }
    }
    ahead.held.push_back(atlas);
}

// Every level builds these, the slowest to parse first: its bars, the pieces' views that its pool keeps spare, the
// plane's flight, and the atlases of the effects and layers that the board sets up.
std::vector<std::function<void(Ahead&)>> Reads() {
    std::vector<std::function<void(Ahead&)>> reads;
    const auto uiAtlas = [&](std::string name, bool drawnFirst) {
        reads.push_back([name, drawnFirst](Ahead& ahead) {
            ahead.uiAtlases.push_back(name);
            Hold(ahead, ui::UIAtlasRefCountManager::Instance().Load(name), drawnFirst);
        });
    };
    const auto atlas = [&](std::string name) {
        reads.push_back([name](Ahead& ahead) { Hold(ahead, GameBundleManager::LoadAtlas(name), true); });
    };
    const auto object = [&](std::string name) {
        reads.push_back([name](Ahead& ahead) {
            if (std::shared_ptr<engine::Template> found = GameBundleManager::GetGameObject(name, false))
                ahead.held.push_back(std::move(found));
        });
    };
    object("UIGameHead");
    uiAtlas("UIProps", false);
    object("UIGameItem");
    for (const board::BlockInstanceType type : {board::BlockInstanceType::Normal, board::BlockInstanceType::Bomb1,
                                                board::BlockInstanceType::Bomb2, board::BlockInstanceType::Plane})
        object(GameBlockPool::TemplateName(type));
    atlas("Match3Atlas_PlaneFly");
    atlas("Match3Atlas_LayerTransporter");
    object("UIGameMenu");
    object("UIBombComboEffect");
    object("Match3Effect_PlaneFly");
    uiAtlas("UIInGame", true);
    atlas("Match3Atlas_FlyEffect");
    return reads;
}

// A few a frame: under load the curtain comes down in as few as four frames, and each read is at most a few
// milliseconds.
constexpr size_t ReadsPerFrame = 4;

engine::Routine ReadAhead() {
    const std::vector<std::function<void(Ahead&)>> reads = Reads();
    for (size_t done = 0; done < reads.size(); ++done) {
        // Not in the frame of the tap, which makes the curtain.
        if (done % ReadsPerFrame == 0)
            co_await engine::NextFrame();
        reads[done](engine::Singletons::Get<Ahead>());
    }
}

} // namespace

void LevelAhead::Start() {
    if (!engine::Window::Shown())
        return;
    Finish();
    engine::Singletons::Get<Ahead>().reading = engine::Routines::Start(ReadAhead());
}

void LevelAhead::Finish() {
    Ahead* ahead = engine::Singletons::Find<Ahead>();
    if (!ahead)
        return;
    engine::Routines::Stop(ahead->reading);
    ahead->held.clear();
    for (const std::string& name : std::exchange(ahead->uiAtlases, {}))
        ui::UIAtlasRefCountManager::Instance().Unload(name);
}

} // namespace level
