/*
 * Implements independent layout components that act on engine callbacks, messages or direct calls.
 * Atlas references are taken on waking and given back on destruction through the shared counter.
 * Localized labels remember the language and text they last wrote, to tell when to refresh and
 * when other code has taken over.
 */
#include "ui/widgets/LayoutComponents.h"

#include "core/helpers/Util.h"
#include "core/text/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RawImage.h"
#include "ui/widgets/UIAtlasRefCountManager.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(UIAtlasRef);
REGISTER_COMPONENT(ResourceUnloadMark);
REGISTER_COMPONENT(UICopyItem);
REGISTER_COMPONENT(UIPlaySound);
REGISTER_COMPONENT(LocalizeUGUI);
REGISTER_COMPONENT(RawImageColor);

void UIAtlasRef::LoadAtlas() {
    // The flag lets an early call and the one from Awake count as a single use of each atlas.
    if (std::exchange(isLoaded, true))
        return;
    for (const std::string& name : atlasPath)
        UIAtlasRefCountManager::Instance().Load(name);
}

void UIAtlasRef::Describe(Fields& fields) {
    fields("atlasPath", atlasPath);
}

void UIAtlasRef::OnDestroy() {
    // Only a component that has loaded may unload, or it would take away a use counted for
    // another. The same atlasPath is read again, so it must not change in between.
    if (!isLoaded)
        return;
    for (const std::string& name : atlasPath)
        UIAtlasRefCountManager::Instance().Unload(name);
}

void ResourceUnloadMark::Unload() {
    const auto unloadAll = [](const auto& assets) {
        for (const auto& asset : assets) {
            if (asset)
                Resources::UnloadAsset(*asset);
        }
    };
    // The list is emptied before its assets are unloaded, so a second call finds nothing to do.
    unloadAll(std::exchange(texture, {}));
    unloadAll(std::exchange(atlas, {}));
}

void ResourceUnloadMark::Describe(Fields& fields) {
    fields("texture", texture);
    fields("atlas", atlas);
}

void UICopyItem::Copy() {
    for (const NodeHandle& child : trans->Children())
        child->Clone(GetNode());
}

void UICopyItem::Describe(Fields& fields) {
    fields("trans", trans);
}

void UIPlaySound::PlaySound() {
    if (!IsBlank(playSound))
        core::Util::PlaySound(playSound);
}

void UIPlaySound::Describe(Fields& fields) {
    fields.Names("sound", "playSound", playSound);
}

void UIPlaySound::OnMessage(const Message& message) {
    if (message.name == "PlaySound")
        PlaySound();
}

void LocalizeUGUI::Describe(Fields& fields) {
    fields.Names("text", "key", key);
}

void LocalizeUGUI::Awake() {
    Localize();
}

void LocalizeUGUI::OnEnable() {
    if (m_language != core::Localization::Language())
        Localize();
}

void LocalizeUGUI::OnMessage(const Message& message) {
    if (message.name == "OnLocalize")
        Localize();
}

void LocalizeUGUI::SetKey(std::string newKey) {
    key = std::move(newKey);
    // An empty language makes Localize write without comparing, so the new key also replaces a
    // text set by other code.
    m_language.clear();
    Localize();
}

void LocalizeUGUI::Localize() {
    const Handle<Label> label = Owner().Get<Label>();
    // If this wrote "Start" and the label now says "Ready", the label belongs to other code and is
    // skipped.
    if (!label || (!m_language.empty() && label->Text() != m_written))
        return;
    m_language = core::Localization::Language();
    m_written = core::Localization::Get(key);
    label->SetText(m_written);
}

void RawImageColor::Describe(Fields& fields) {
    fields("rawImage_list", rawImage_list);
    fields("image_list", image_list);
    fields("color", color);
}

// A colour set elsewhere on a listed picture is overwritten at the next LateUpdate.
void RawImageColor::LateUpdate() {
    const auto tintAll = [this](const auto& graphics) {
        for (const auto& graphic : graphics) {
            if (graphic)
                graphic->SetColor(color);
        }
    };
    tintAll(rawImage_list);
    tintAll(image_list);
}

} // namespace ui
