#pragma once

#include "board/model/TBlockColor.h"
#include "core/base/SingletonClass.h"
#include "engine/util/Enum.h"

#include <array>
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

    // The atlases that hold the pieces' colour sprites; the template name is "Match3Atlas_" and the enumerator's.
    NAMED_MEMBER_ENUM(AtlasName, GameElement, Max);

    Match3Atlas();

    // Loads the atlas of the pieces.
    void Init();
    // In a window, loads the atlases that every board draws, as the board will, and has their pictures decoded and
    // uploaded ahead: begun as the curtain comes down, they are there when the level has been built. Asked for
    // `later`, while a window that leads to a level opens, they wait behind that window's own pictures.
    static void PrepareBoard(bool later = false);
    // In a window, has those atlases read on threads of their own, their pictures left for PrepareBoard to ask for:
    // the frame that asks for them then need not read them.
    static void ReadBoardAhead();
    void CheckAtlas(AtlasName name);

    SpritePtr GetSpriteGameElement(const std::string& spriteName);
    SpritePtr GetSprite(board::TBlockColor color, const std::string& sufix = {});
    SpritePtr GetSprite(const std::string& atlas, const std::string& spriteName);
    // The atlases stay loaded for the whole run.
    void Clear() {}

private:
    std::array<std::shared_ptr<engine::SpriteAtlas>, engine::ToInt(AtlasName::Max)> m_colorAtlas;
    std::array<AtlasName, board::KindCount> m_colorAtlasName;
    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> m_atlas;
};

} // namespace level
