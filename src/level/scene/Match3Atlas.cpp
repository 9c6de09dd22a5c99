#include "level/scene/Match3Atlas.h"

#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "engine/render/SpriteAtlas.h"

namespace level {

using content::GameBundleManager;

namespace {

// Every kind's sprite lies in the one colour atlas.
const std::string ColorAtlasName = "Match3Atlas_GameElement";

} // namespace

void Match3Atlas::Init() {
    if (!m_colorAtlas)
        m_colorAtlas = GameBundleManager::LoadAtlas(ColorAtlasName);
}

Match3Atlas::SpritePtr Match3Atlas::GetSpriteGameElement(const std::string& spriteName) {
    Init();
    return m_colorAtlas ? m_colorAtlas->Find(spriteName) : nullptr;
}

Match3Atlas::SpritePtr Match3Atlas::GetSprite(board::TBlockColor color, const std::string& sufix) {
    return GetSpriteGameElement(board::GameUtil::GetColorString(color) + sufix);
}

Match3Atlas::SpritePtr Match3Atlas::GetSprite(const std::string& atlas, const std::string& spriteName) {
    auto found = m_atlas.find(atlas);
    if (found == m_atlas.end())
        found = m_atlas.emplace(atlas, GameBundleManager::LoadAtlas(atlas)).first;
    return found->second ? found->second->Find(spriteName) : nullptr;
}

} // namespace level
