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

#include <utility>
#include <vector>

namespace level {

using content::GameBundleManager;

namespace {

// What the ahead has read, and the routine that reads it.
struct Ahead {
    std::vector<std::shared_ptr<const void>> held;
    // Of those, the atlases whose pictures the level draws only later.
    std::vector<std::shared_ptr<engine::SpriteAtlas>> later;
    std::vector<std::string> windowAtlases;
    engine::RoutineId reading{};
};

// An atlas that the level's first frame draws has its pictures decoded and uploaded ahead as well.
void Hold(Ahead& ahead, const std::shared_ptr<engine::SpriteAtlas>& atlas, const LevelAhead::Read& read) {
    if (!atlas)
        return;
    if (read.drawnFirst) {
        for (const auto& [name, sprite] : atlas->Sprites()) {
            if (sprite && sprite->GetTexture())
                engine::Graphics::PrepareAhead(*sprite->GetTexture(), read.drawnSmaller);
        }
    } else {
        ahead.later.push_back(atlas);
    }
    ahead.held.push_back(atlas);
}

// A few a frame: under load the curtain comes down in as few as four frames, and each read is at most a few
// milliseconds.
constexpr size_t ReadsPerFrame = 4;

void Take(Ahead& ahead, const LevelAhead::Read& read) {
    using Kind = LevelAhead::Read::Kind;
    switch (read.kind) {
    case Kind::Template:
        if (std::shared_ptr<engine::Template> found = GameBundleManager::GetGameObject(read.name, false))
            ahead.held.push_back(std::move(found));
        break;
    case Kind::Atlas:
        Hold(ahead, GameBundleManager::LoadAtlas(read.name), read);
        break;
    case Kind::WindowAtlas:
        // Counted as the windows count their atlases, so that the last of them to let go unloads it.
        ahead.windowAtlases.push_back(read.name);
        Hold(ahead, ui::UIAtlasRefCountManager::Instance().Load(read.name), read);
        break;
    }
}

engine::Routine ReadAhead() {
    const std::vector<LevelAhead::Read> reads = LevelAhead::Reads();
    for (size_t done = 0; done < reads.size(); ++done) {
        // Not in the frame of the tap, which makes the curtain.
        if (done % ReadsPerFrame == 0)
            co_await engine::NextFrame();
        Take(engine::Singletons::Get<Ahead>(), reads[done]);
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
    ahead->later.clear();
    for (const std::string& name : std::exchange(ahead->windowAtlases, {}))
        ui::UIAtlasRefCountManager::Instance().Unload(name);
}

void LevelAhead::GiveBackLaterPages() {
    const Ahead* ahead = engine::Singletons::Find<Ahead>();
    if (!ahead)
        return;
    for (const std::shared_ptr<engine::SpriteAtlas>& atlas : ahead->later) {
        for (const engine::Texture* page : atlas->Pages())
            engine::Graphics::GiveBackOnceUndrawn(*page);
    }
}

// Every level builds these, the slowest to parse first: its bars, the pieces' views that its pool keeps spare, the
// plane's flight, and the atlases of the effects and layers that the board sets up. The props atlas is the pre-level
// window's, held through the release on the way in; the level's bar draws its boosters too, but only once the target
// window closes, and asks for their page then (Match3GameMain::ShowStageTarget).
std::vector<LevelAhead::Read> LevelAhead::Reads() {
    using enum Read::Kind;
    std::vector<Read> reads{{Template, "UIGameHead"}, {WindowAtlas, "UIProps"}, {Template, "UIGameItem"}};
    for (const board::BlockInstanceType type : {board::BlockInstanceType::Normal, board::BlockInstanceType::Bomb1,
                                                board::BlockInstanceType::Bomb2, board::BlockInstanceType::Plane})
        reads.push_back({Template, GameBlockPool::TemplateName(type)});
    reads.insert(reads.end(), {{Atlas, "Match3Atlas_PlaneFly", true},
                               {Atlas, "Match3Atlas_LayerTransporter", true},
                               {Template, "UIGameMenu"},
                               {Template, "UIBombComboEffect"},
                               {Template, "Match3Effect_PlaneFly"},
                               {WindowAtlas, "UIInGame", true},
                               {Atlas, "Match3Atlas_FlyEffect", true}});
    return reads;
}

} // namespace level
