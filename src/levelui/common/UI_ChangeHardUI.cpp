/*
 * Checks whether the current or the just-won stage is hard, then either toggles the owner node or
 * overrides the sprite of its image with one from an atlas. Awake keeps the image's own sprite
 * before the first Refresh, and the normal look hands that sprite back. Refresh can be called
 * again at any time, since it judges the stage afresh.
 */
#include "levelui/common/UI_ChangeHardUI.h"

#include "board/model/GameUtil.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/UIAtlasRefCountManager.h"

namespace levelui {

using namespace engine;

REGISTER_COMPONENT(UI_ChangeHardUI);

void UI_ChangeHardUI::Describe(Fields& fields) {
    fields("uiType", type);
    fields("afterWin", afterWin);
}

// The sprite has to be read before Refresh, which may put the hard one over it. In the other mode
// nothing is saved, because only the node's visibility changes.
void UI_ChangeHardUI::Awake() {
    if (type == HardLevelUIType::Switch_Image)
        if (Handle<Image> image = Owner().Get<Image>())
            saveSprite = image->GetSprite();
    Refresh();
}

void UI_ChangeHardUI::Refresh() {
    const core::GlobalVars& globals = core::GlobalVars::Instance();
    // GameUtil already answers no inside a consecutive-pass stage.
    const bool hard = board::GameUtil::IsHardLevel(afterWin ? globals.WonStageNum() : globals.CurStageNum);
    switch (type) {
    case HardLevelUIType::OnlyShowInHard:
        Owner().SetActive(hard);
        break;
    case HardLevelUIType::Switch_Image:
        if (hard)
            SwitchToHard();
        else
            SwitchToNormal();
        break;
    }
}

void UI_ChangeHardUI::SwitchToHard() {
    const Handle<Image> image = Owner().Get<Image>();
    if (!image)
        return;
    const std::shared_ptr<SpriteAtlas> atlas = ui::UIAtlasRefCountManager::Instance().Load(AtlasName);
    if (!atlas) {
        core::Debug::LogError("困难关模式：没找到图集： Atlas/UIStageInfo");
        return;
    }
    // The key is the image's sprite name without its first "(Clone)", which is seven characters:
    // "Title(Clone)" looks up "hard_Title". An image without a sprite looks up plain "hard_", and
    // a failed lookup leaves the image as it was.
    std::string name = image->GetSprite() ? image->GetSprite()->Name() : std::string();
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos)
        name.erase(clone, 7);
    std::shared_ptr<Sprite> hard = atlas->Find("hard_" + name);
    if (!hard) {
        core::Debug::LogError("困难关模式：图集Atlas/UIStageInfo中没有资源：hard_" + name);
        return;
    }
    image->SetOverrideSprite(std::move(hard));
}

void UI_ChangeHardUI::SwitchToNormal() {
    if (const Handle<Image> image = Owner().Get<Image>())
        image->SetOverrideSprite(saveSprite);
}

} // namespace levelui
