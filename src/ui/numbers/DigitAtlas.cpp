/*
 * Takes one counted reference to a sprite atlas and places digit images with its sprites.
 */
#include "ui/numbers/DigitAtlas.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/UIAtlasRefCountManager.h"
#include "ui/widgets/UI_Extensions.h"

namespace ui {

void DigitAtlas::Load() {
    // However often Load is called, one reference is counted, and Unload gives back just that one.
    // The name must stay the same in between. A load that yields null still counts.
    if (!std::exchange(m_counted, true))
        m_atlas = UIAtlasRefCountManager::Instance().Load(atlasName);
}

void DigitAtlas::Unload() {
    m_atlas = nullptr;
    if (std::exchange(m_counted, false))
        UIAtlasRefCountManager::Instance().Unload(atlasName);
}

void DigitAtlas::Show(engine::Image& image, const std::string& spriteName, int x) const {
    image.Owner().SetActive(true);
    if (m_atlas)
        image.SetSprite(m_atlas->Find(spriteName));
    UI_Extensions::LocalPositionX(image.GetNode(), static_cast<float>(x));
}

void DigitAtlas::Describe(engine::Fields& fields) {
    fields("atlasName", atlasName);
    fields("prefix", prefix);
}

} // namespace ui
