#pragma once

#include <memory>
#include <string>

namespace engine {
class Fields;
class Image;
class SpriteAtlas;
} // namespace engine

namespace ui {

// The sprites that a digit widget draws with: an atlas, held from first use, and the prefix of their names.
class DigitAtlas {
public:
    void Load();
    void Unload();

    // Activates the image and puts it at x, with the sprite of that name if the atlas could be loaded.
    void Show(engine::Image& image, const std::string& spriteName, int x) const;
    void ShowCharacter(engine::Image& image, char character, int x) const { Show(image, prefix + character, x); }

    void Describe(engine::Fields& fields);

    std::string atlasName;
    std::string prefix;

private:
    std::shared_ptr<engine::SpriteAtlas> m_atlas;
    bool m_counted = false;
};

} // namespace ui
