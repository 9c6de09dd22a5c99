#pragma once

#include "board/model/TBlockColor.h"
#include "core/base/SingletonClass.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Sprite;
class SpriteAtlas;
} // namespace engine

namespace level {

// Hands out the board's sprites, and keeps their atlases for the whole run. A sprite that is not there is null.
class Match3Atlas : public core::SingletonClass<Match3Atlas> {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // Loads the atlas of the pieces.
    void Init();

    SpritePtr GetSpriteGameElement(const std::string& spriteName);
    SpritePtr GetSprite(board::TBlockColor color, const std::string& sufix = {});
    SpritePtr GetSprite(const std::string& atlas, const std::string& spriteName);

private:
    std::shared_ptr<engine::SpriteAtlas> m_colorAtlas;
    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> m_atlas;
};

} // namespace level
