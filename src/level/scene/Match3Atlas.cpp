/*
 * Loads sprite atlases on first use and keeps a shared pointer to each, so later lookups only
 * search an atlas already held. Colour sprites go through CheckAtlas, which fills a slot in an
 * array, while sprites asked for by atlas name go through a map. Two static calls warm up the
 * three atlases behind a board: ReadBoardAhead has them read aside, and PrepareBoard loads them
 * and hands their textures to Graphics. Without a window both return at once.
 */
#include "level/scene/Match3Atlas.h"

#include "board/BoardContext.h"
#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "level/scene/Match3Background.h"
#include "level/scene/Match3BlockBackground.h"

namespace level {

using content::GameBundleManager;

Match3Atlas::Match3Atlas() {
    // Every kind's sprite lies in the one colour atlas.
    m_colorAtlasName.fill(AtlasName::GameElement);
}

void Match3Atlas::Init() {
    CheckAtlas(AtlasName::GameElement);
}

namespace {

// The pieces' atlas first.
std::array<std::string, 3> BoardAtlases() {
    // The background follows the challenge that BoardContext reports at the moment of the call, so
    // the context must already describe the coming stage, or the wrong picture is warmed up.
    const bool pass = board::BoardContext::Instance().IsChallengeStage(board::Challenge::ConsecutivePass);
    return {"Match3Atlas_" + engine::EnumName(Match3Atlas::AtlasName::GameElement),
            std::string(Match3BlockBackground::ZoneAtlasName),
            Match3Background::AtlasName(pass ? Match3Background::EBackgroundType::ConsencutivePass
                                             : Match3Background::EBackgroundType::Normal)};
}

} // namespace

void Match3Atlas::ReadBoardAhead() {
    if (!engine::Window::Shown())
        return;
    for (const std::string& name : BoardAtlases())
        GameBundleManager::ReadAtlasAside(name);
}

void Match3Atlas::PrepareBoard(bool later) {
    if (!engine::Window::Shown())
        return;
    Match3Atlas& atlases = Instance();
    atlases.CheckAtlas(AtlasName::GameElement);
    const std::array<std::string, 3> names = BoardAtlases();
    const std::array<std::shared_ptr<engine::SpriteAtlas>, 3> board{
        atlases.m_colorAtlas[engine::ToInt(AtlasName::GameElement)], GameBundleManager::LoadAtlas(names[1]),
        GameBundleManager::LoadAtlas(names[2])};
    for (const std::shared_ptr<engine::SpriteAtlas>& atlas : board) {
        // An atlas that did not load is passed over, and the others are still prepared.
        if (!atlas)
            continue;
        // The pieces are drawn at a fraction of the size they are packed at, on any window up to 1080 lines.
        const bool pieces = atlas == board.front();
        for (const auto& [name, sprite] : atlas->Sprites()) {
            if (!sprite || !sprite->GetTexture())
                continue;
            if (later)
                engine::Graphics::PrepareForLater(*sprite->GetTexture(), pieces);
            else
                engine::Graphics::PrepareAhead(*sprite->GetTexture(), pieces);
        }
    }
}

void Match3Atlas::CheckAtlas(AtlasName name) {
    std::shared_ptr<engine::SpriteAtlas>& slot = m_colorAtlas.at(engine::ToInt(name));
    // Only a filled slot prevents a load: after a failure the slot stays null and the next call
    // tries again. The at() above throws for Max, which lies one past the last slot.
    if (!slot)
        slot = GameBundleManager::LoadAtlas("Match3Atlas_" + engine::EnumName(name));
}

Match3Atlas::SpritePtr Match3Atlas::GetSpriteGameElement(const std::string& spriteName) {
    CheckAtlas(AtlasName::GameElement);
    const std::shared_ptr<engine::SpriteAtlas>& atlas = m_colorAtlas[engine::ToInt(AtlasName::GameElement)];
    return atlas ? atlas->Find(spriteName) : nullptr;
}

Match3Atlas::SpritePtr Match3Atlas::GetSprite(board::TBlockColor color, const std::string& sufix) {
    // The colour picks the atlas and also the start of the sprite's name; with an empty suffix the
    // colour's string alone is looked up.
    const AtlasName name = m_colorAtlasName.at(engine::ToInt(color));
    CheckAtlas(name);
    const std::shared_ptr<engine::SpriteAtlas>& atlas = m_colorAtlas[engine::ToInt(name)];
    return atlas ? atlas->Find(board::GameUtil::GetColorString(color) + sufix) : nullptr;
}

Match3Atlas::SpritePtr Match3Atlas::GetSprite(const std::string& atlas, const std::string& spriteName) {
    auto found = m_atlas.find(atlas);
    // A failed load is stored as null too, so unlike in CheckAtlas it is not tried again, and
    // later requests for that atlas return null.
    if (found == m_atlas.end())
        found = m_atlas.emplace(atlas, GameBundleManager::LoadAtlas(atlas)).first;
    return found->second ? found->second->Find(spriteName) : nullptr;
}

} // namespace level
